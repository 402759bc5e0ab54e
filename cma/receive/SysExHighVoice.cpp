/*
 * Looks at the voice state alone; the type of the voice held plays no part.
 */
#include "cma/receive/SysExHighVoice.h"

#include "cma/assistant/Assistant.h"
#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHighVoice::checkState(Assistant* assistant) {
    return assistant->isStateVoice() ? ReceiveResult_Handled : ReceiveResult_RefusedState;
}

} // namespace CMA_vst_rack_qx
