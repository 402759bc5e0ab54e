#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 70 00 00: the instrument announces that it stores the edited voice; the editor stores it too,
// through the assistant's store job (run inside this call). Data: 0 (voice state) or the part
// (multi state), then the destination bank select LSB and program. The destination must be a
// user bank of the voice's type (in the multi state also the mixing-voice bank for a normal
// voice) and the program must lie in that bank; otherwise 24 and no job. Any state other than
// voice and multi: ReceiveResult_RefusedState. Requests answer ReceiveResult_Handled in those two
// states, else ReceiveResult_RefusedState, and send nothing.
class ReceiveGeneralOperateStoreInformationMessage : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
