#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 64 00 00 (multi state), data: switch, part. Muting a part ends the multi's solo first. A part
// beyond the sixteen, or a message without both data bytes, is refused with
// ReceiveResult_RefusedContent and changes nothing. A request is answered with the mute switch of
// every part, part 1 first.
class ReceiveMultiOperateMute : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
