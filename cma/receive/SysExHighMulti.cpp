/*
 * Answers 25 outside the multi state, which keeps the base class from searching its children.
 */
#include "cma/receive/SysExHighMulti.h"

#include "cma/assistant/Assistant.h"
#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHighMulti::checkState(Assistant* assistant) {
    return assistant->isStateMulti() ? ReceiveResult_Handled : ReceiveResult_RefusedState;
}

} // namespace CMA_vst_rack_qx
