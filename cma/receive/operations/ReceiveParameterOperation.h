#pragma once

#include "cma/receive/MIDIBase.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// An operation that stands for one element of an editor block: a parameter change writes data[0]
// into it (unless the operation only answers requests), a request sends the element's current
// value back through the block's transmitter. A data byte that is not a 7-bit value (the message
// ended before it) is refused with ReceiveResult_RefusedContent and changes nothing. Both answer
// ReceiveResult_Handled otherwise, also when the block is missing.
class ReceiveParameterOperation : public MIDIBase {
public:
    enum class Write { None, Plain, Forced };

    ReceiveParameterOperation(OperationBlockLocator locate, unsigned int element, Write write)
        : locate_(locate), element_(element), write_(write) {}

    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;

private:
    OperationBlockLocator locate_;
    unsigned int element_;
    Write write_;
};

} // namespace CMA_vst_rack_qx
