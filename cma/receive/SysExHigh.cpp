/*
 * Accepts messages in every state, so only the address decides routing.
 */
#include "cma/receive/SysExHigh.h"

#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHigh::checkState(Assistant* /*assistant*/) {
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
