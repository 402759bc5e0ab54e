/*
 * Accepts messages only as checkVoiceType answers for the drum voice type.
 */
#include "cma/SysExHighDrumVoice.h"

#include "cma/ReceiveResult.h"
#include "cma/VoiceTypeLookup.h"

namespace CMA_vst_rack_qx {

int SysExHighDrumVoice::checkState(Assistant* assistant) {
    return checkVoiceType(assistant, VoiceType_Drum);
}

} // namespace CMA_vst_rack_qx
