#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 70 05 00: the instrument's assignable function switches of a part, data: bit field (bit 0
// switch 1, bit 1 switch 2), part. Each switch is taken into the additional "asgnSw" block of
// the part (forced) and played to the tone generator as its controller (13 and 14, 127 on, 0
// off) on the part's channel. In the voice state only part 0 counts (others: 1, nothing). A
// part beyond the sixteen or a message without both data bytes is refused with
// ReceiveResult_RefusedContent and changes nothing. A request is answered with switch 1 of part 1
// (voice state) or of every part (multi state); in other states it answers
// ReceiveResult_RefusedState.
class ReceiveGeneralOperateAsgnFuncSw : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
