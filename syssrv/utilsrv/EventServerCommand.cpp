#include "syssrv/utilsrv/EventServerCommand.h"

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace UtilSrv_vst_rack_qx {

EventServerCommand::EventServerCommand(EvtSrv_vst_rack_qx::EventPort* port, unsigned int doType,
                                       EvtSrv_vst_rack_qx::MemoryHolder* doData,
                                       unsigned int undoType,
                                       EvtSrv_vst_rack_qx::MemoryHolder* undoData,
                                       EvtSrv_vst_rack_qx::MemoryHolder* reply)
    : port(port), doType(doType), doData(doData), undoType(undoType), undoData(undoData),
      reply(reply) {}

EventServerCommand::~EventServerCommand() {
    delete doData;
    delete undoData;
    delete reply;
}

bool EventServerCommand::execute() {
    return port != nullptr &&
           port->sendServerPort(doType, doData, reply, 0) == EvtSrv_vst_rack_qx::EvtResult_Success;
}

bool EventServerCommand::unexecute() {
    return port != nullptr && port->sendServerPort(undoType, undoData, reply, 0) ==
                                  EvtSrv_vst_rack_qx::EvtResult_Success;
}

} // namespace UtilSrv_vst_rack_qx
