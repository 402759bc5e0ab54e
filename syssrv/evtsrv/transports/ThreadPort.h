#pragma once

#include "syssrv/evtsrv/PortEntity.h"
#include "syssrv/evtsrv/PortEntityManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class EventPort;
class ThreadPortManager;

// An entity of the thread transport. Its peers are kept by id and name, so an entity never
// touches another thread's objects; every event for it is delivered on its manager's loop.
class ThreadPort : public PortEntity {
public:
    struct _ThreadPortInfo {
        std::uint32_t id = 0;
        std::string name;
    };

    ThreadPort(EventPort* port, const char* name, ThreadPortManager* manager);
    ~ThreadPort() override;
    ThreadPort(const ThreadPort&) = delete;
    ThreadPort& operator=(const ThreadPort&) = delete;

    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Thread; }
    unsigned int makePublic() override;
    unsigned int makeLocal() override;
    // 9 when no thread-transport manager has published server.
    unsigned int connect(const char* server, MemoryHolder* data) override;
    unsigned int disconnect() override;
    unsigned int getRegisteredPortsSum() const override;
    const char* getRegisteredPortName(unsigned int index) const override;
    const char* getConnectedPortName() const override;
    unsigned int sendRegisteredPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                    MemoryHolder* reply, unsigned int flags) override;
    unsigned int sendConnectedPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                   unsigned int flags) override;
    void flush(int how) override;

    // Server side of a connection request (kind 1, payload: client name, connect data). With
    // deferred set the request arrived during a synchronous wait: only the answer is sent now
    // and holder becomes a registration notice run later.
    unsigned int registerPort(MemoryHolder& holder, bool deferred);
    // 15 when no client has that id.
    unsigned int unregisterPort(std::uint32_t client);
    // Handles an event addressed to this entity (kinds 3 to 8).
    unsigned int receive(MemoryHolder& holder);

    std::uint32_t getId() const { return id; }
    const char* getName() const { return name; }
    EventPort* getEventPort() const { return eventPort; }
    // The name of a peer (the server or a client); "" when neither.
    const char* getPortNameFromPortInfo(std::uint32_t peer) const;

private:
    unsigned int sendReturn(std::uint32_t peer, unsigned int result, MemoryHolder* answer);
    bool isPeer(std::uint32_t peer) const;

    EventPort* eventPort;
    const char* name;
    ThreadPortManager* manager;
    std::uint32_t id;
    _ThreadPortInfo server;
    // Held by pointer so that the names handed out stay put while the list changes.
    std::vector<std::unique_ptr<_ThreadPortInfo>> clients;
};

} // namespace EvtSrv_vst_rack_qx
