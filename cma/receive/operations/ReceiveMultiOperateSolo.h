#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 64 01 00 (multi state), data: switch, part. The part becomes the selected part; the solo
// switch is written (forced) unless solo is on and merely moves to another part. A message
// without both data bytes is refused with ReceiveResult_RefusedContent and changes nothing. A
// request is answered with the solo switch.
class ReceiveMultiOperateSolo : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
