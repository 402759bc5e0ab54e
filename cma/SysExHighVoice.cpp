/*
 * Accepts messages in the voice state only; assistant must not be null.
 */
#include "cma/SysExHighVoice.h"

#include "cma/Assistant.h"
#include "cma/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHighVoice::checkState(Assistant* assistant) {
    return assistant->isStateVoice() ? ReceiveResult_Handled : ReceiveResult_RefusedState;
}

} // namespace CMA_vst_rack_qx
