/*
 * Accepts messages only as checkVoiceType answers for the normal voice type.
 */
#include "cma/SysExHighNormalVoice.h"

#include "cma/ReceiveResult.h"
#include "cma/VoiceTypeLookup.h"

namespace CMA_vst_rack_qx {

int SysExHighNormalVoice::checkState(Assistant* assistant) {
    return checkVoiceType(assistant, VoiceType_Normal);
}

} // namespace CMA_vst_rack_qx
