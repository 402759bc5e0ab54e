/*
 * Shares checkVoiceType with the drum dispatcher, differing only in the voice type it asks for.
 */
#include "cma/receive/SysExHighNormalVoice.h"

#include "cma/model/voice/VoiceTypeLookup.h"
#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHighNormalVoice::checkState(Assistant* assistant) {
    return checkVoiceType(assistant, VoiceType_Normal);
}

} // namespace CMA_vst_rack_qx
