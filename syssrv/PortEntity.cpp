/*
 * Reports not connected for debug sends unless a transport overrides sendDebugPort.
 */
#include "syssrv/PortEntity.h"

#include "syssrv/EventResult.h"

namespace EvtSrv_vst_rack_qx {

unsigned int PortEntity::sendDebugPort(unsigned int, MemoryHolder*) {
    return EvtResult_NotConnected;
}

} // namespace EvtSrv_vst_rack_qx
