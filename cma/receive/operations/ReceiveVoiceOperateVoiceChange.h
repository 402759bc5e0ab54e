#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 65 00 00 bank select MSB, 65 00 01 bank select LSB, 65 00 02 program number (voice state), one
// object under the three addresses. The bank bytes wait in the assistant's system-exclusive
// bank-select tool of part 1; the program number selects the voice of multi part 1: the waiting
// bank when both bytes came and name a voice bank, otherwise the part's own bank, with the
// program kept inside the bank. A message without its data byte is refused with
// ReceiveResult_RefusedContent and changes nothing. A request is answered with the addressed
// element of the part's voice selection.
class ReceiveVoiceOperateVoiceChange : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
