#pragma once

#include "syssrv/evtsrv/PortEntity.h"

#include <vector>

namespace EvtSrv_vst_rack_qx {

class DirectPortManager;
class EventPort;

// An entity of the in-process transport. A server entity keeps its registered clients in
// registration order; a client entity points at its server. Sends run the receiving port's
// receive on the caller's thread; an asynchronous event that finds the receiver on hold is
// queued and the send answers EvtResult_Success.
class DirectPort final : public PortEntity {
public:
    // name is kept by pointer: the public name of a server entity or the client name.
    DirectPort(EventPort* port, const char* name, DirectPortManager* manager);
    ~DirectPort() override;
    DirectPort(const DirectPort&) = delete;
    DirectPort& operator=(const DirectPort&) = delete;

    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Direct; }
    unsigned int makePublic() override;
    unsigned int makeLocal() override;
    unsigned int connect(const char* server, MemoryHolder* data) override;
    unsigned int disconnect() override;
    unsigned int getRegisteredPortsSum() const override;
    const char* getRegisteredPortName(unsigned int index) const override;
    const char* getConnectedPortName() const override;
    unsigned int sendRegisteredPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                    MemoryHolder* reply, unsigned int flags) override;
    unsigned int sendConnectedPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                   unsigned int flags) override;

    // Appends a client and tells the server port (receiveConnection); data may carry an answer.
    virtual unsigned int registerPort(const char* client, DirectPort* clientPort,
                                      MemoryHolder* data);
    // Tells the server port (receiveDisconnection), then removes the client; 8 when unknown.
    virtual unsigned int unregisterPort(const char* client, DirectPort* clientPort);
    // Runs the owning port's receive with data (and reply) read from offset 28.
    virtual unsigned int receiveData(const char* sender, unsigned int type, MemoryHolder* data,
                                     MemoryHolder* reply, unsigned int flags);
    // The server named server went local: a client connected to it tells its port and is
    // destroyed (1); otherwise 8.
    virtual unsigned int receiveMakeLocal(const char* server);

    EventPort* getEventPort() const { return eventPort; }
    const char* getName() const { return name; }

private:
    unsigned int deliver(DirectPort* receiver, unsigned int type, MemoryHolder* data,
                         MemoryHolder* reply, unsigned int flags);

    EventPort* eventPort;
    const char* name;
    DirectPortManager* manager;
    std::vector<DirectPort*> clients;
    DirectPort* server = nullptr;
};

} // namespace EvtSrv_vst_rack_qx
