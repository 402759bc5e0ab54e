#pragma once

#include "syssrv/utilsrv/Command.h"

namespace EvtSrv_vst_rack_qx {
class EventPort;
class MemoryHolder;
} // namespace EvtSrv_vst_rack_qx

namespace UtilSrv_vst_rack_qx {

// A command that sends one event to the server port(s) of a port to do its work and another to
// undo it. It owns the three holders (any may be null); the port stays the caller's.
class EventServerCommand : public Command {
public:
    EventServerCommand(EvtSrv_vst_rack_qx::EventPort* port, unsigned int doType,
                       EvtSrv_vst_rack_qx::MemoryHolder* doData, unsigned int undoType,
                       EvtSrv_vst_rack_qx::MemoryHolder* undoData,
                       EvtSrv_vst_rack_qx::MemoryHolder* reply);
    ~EventServerCommand() override;
    EventServerCommand(const EventServerCommand&) = delete;
    EventServerCommand& operator=(const EventServerCommand&) = delete;

    // True when the send answers EvtResult_Success.
    bool execute() override;
    bool unexecute() override;

private:
    EvtSrv_vst_rack_qx::EventPort* port;
    unsigned int doType;
    EvtSrv_vst_rack_qx::MemoryHolder* doData;
    unsigned int undoType;
    EvtSrv_vst_rack_qx::MemoryHolder* undoData;
    EvtSrv_vst_rack_qx::MemoryHolder* reply;
};

} // namespace UtilSrv_vst_rack_qx
