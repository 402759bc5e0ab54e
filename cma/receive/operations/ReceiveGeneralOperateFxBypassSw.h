#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 70 03 00: the instrument's effect bypass, data[0] a bit field (bit 0 insertion, bit 2 reverb,
// bit 3 chorus; a set bit means off) taken into the additional effect switches, all forced.
// The master effect switch is not touched. A message without its data byte is refused with
// ReceiveResult_RefusedContent and changes nothing. A request is answered with the reverb switch.
class ReceiveGeneralOperateFxBypassSw : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
