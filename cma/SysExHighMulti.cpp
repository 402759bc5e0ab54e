/*
 * Accepts messages in the multi state only; assistant must not be null.
 */
#include "cma/SysExHighMulti.h"

#include "cma/Assistant.h"
#include "cma/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHighMulti::checkState(Assistant* assistant) {
    return assistant->isStateMulti() ? ReceiveResult_Handled : ReceiveResult_RefusedState;
}

} // namespace CMA_vst_rack_qx
