/*
 * Accepts messages in every state; the assistant is not read.
 */
#include "cma/SysExHigh.h"

#include "cma/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHigh::checkState(Assistant* /*assistant*/) {
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
