/*
 * Defers to checkVoiceType, so a part holding a normal voice answers 26 and nothing is routed.
 */
#include "cma/receive/SysExHighDrumVoice.h"

#include "cma/model/voice/VoiceTypeLookup.h"
#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHighDrumVoice::checkState(Assistant* assistant) {
    return checkVoiceType(assistant, VoiceType_Drum);
}

} // namespace CMA_vst_rack_qx
