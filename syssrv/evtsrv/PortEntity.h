#pragma once

#include "syssrv/evtsrv/PortEntityKind.h"

namespace EvtSrv_vst_rack_qx {

class MemoryHolder;

// One endpoint of one transport: the server side of a published port (its connected-port name
// is empty) or one connection of a client port. Entities are created and destroyed through the
// EventPortManager only. All results are _EventResult codes or codes passed through from the
// receiver.
class PortEntity {
public:
    virtual ~PortEntity() = default;
    virtual _PortEntityKind getPortEntityKind() const = 0;
    // Makes the server entity reachable by its name / withdraws it, telling registered clients.
    virtual unsigned int makePublic() = 0;
    virtual unsigned int makeLocal() = 0;
    // Connects this client entity to the named server; data carries the connect data and
    // receives the server's answer (current offset 28 again on return).
    virtual unsigned int connect(const char* server, MemoryHolder* data) = 0;
    virtual unsigned int disconnect() = 0;
    // Clients registered with this server entity, and their names ("" out of range).
    virtual unsigned int getRegisteredPortsSum() const = 0;
    virtual unsigned int getDebugPortsSum() const { return 0; }
    virtual const char* getRegisteredPortName(unsigned int index) const = 0;
    // The server this client entity is connected to; "" for a server entity.
    virtual const char* getConnectedPortName() const = 0;
    // Sends to the registered client with that index (13 when there is none) or to the
    // connected server. A non-null reply makes the send synchronous.
    virtual unsigned int sendRegisteredPort(unsigned int index, unsigned int type,
                                            MemoryHolder* data, MemoryHolder* reply,
                                            unsigned int flags) = 0;
    virtual unsigned int sendConnectedPort(unsigned int type, MemoryHolder* data,
                                           MemoryHolder* reply, unsigned int flags) = 0;
    virtual unsigned int sendDebugPort(unsigned int type, MemoryHolder* data);
    // Sends events held back with EvtBehave_CanDelay; nothing in transports that hold none.
    virtual void flush(int) {}
};

} // namespace EvtSrv_vst_rack_qx
