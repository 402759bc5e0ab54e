/*
 * Answers EvtResult_NotConnected to a debug send for entities that do not override it.
 */
#include "syssrv/evtsrv/PortEntity.h"

#include "syssrv/evtsrv/EventResult.h"

namespace EvtSrv_vst_rack_qx {

unsigned int PortEntity::sendDebugPort(unsigned int, MemoryHolder*) {
    return EvtResult_NotConnected;
}

} // namespace EvtSrv_vst_rack_qx
