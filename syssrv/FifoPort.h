#pragma once

#include "syssrv/FifoPortManager.h"
#include "syssrv/PortEntity.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class EventPort;

// An entity of the FIFO transport: a published port with its registered clients, or one
// connection of a client port to a server in another process.
class FifoPort : public PortEntity {
public:
    using _port_info_t = FifoPortManager::_port_info_t;

    FifoPort(EventPort* port, const char* name, FifoPortManager* manager);
    ~FifoPort() override;
    FifoPort(const FifoPort&) = delete;
    FifoPort& operator=(const FifoPort&) = delete;

    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Fifo; }
    unsigned int makePublic() override;
    unsigned int makeLocal() override;
    // 10 when the server's pipe cannot be opened.
    unsigned int connect(const char* server, MemoryHolder* data) override;
    unsigned int disconnect() override;
    unsigned int getRegisteredPortsSum() const override;
    unsigned int getDebugPortsSum() const override;
    const char* getRegisteredPortName(unsigned int index) const override;
    const char* getConnectedPortName() const override;
    unsigned int sendRegisteredPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                    MemoryHolder* reply, unsigned int flags) override;
    unsigned int sendConnectedPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                   unsigned int flags) override;
    unsigned int sendDebugPort(unsigned int type, MemoryHolder* data) override;
    void flush(int how) override;

    // Registers the client of a connection request; with deferred the registration becomes a
    // notice in that holder, run later.
    unsigned int registerPort(const std::string& client, std::uint32_t clientLink, int semKey,
                              MemoryHolder& connectData, MemoryHolder* deferred);
    unsigned int unregisterPort(const std::string& client, MemoryHolder* deferred);
    unsigned int receive(MemoryHolder& holder);
    // The server went local: the connection and the own link go.
    void receiveMakeLocal();

    std::uint32_t getLinkId() const { return linkId; }
    const char* getName() const { return name; }
    EventPort* getEventPort() const { return eventPort; }
    bool isPublic() const { return published; }

private:
    unsigned int sendReturn(const _port_info_t& peer, unsigned int result, MemoryHolder* answer);
    const _port_info_t& sender(std::uint32_t source) const;

    EventPort* eventPort;
    const char* name;
    FifoPortManager* manager;
    std::uint32_t linkId = 0;
    bool linked = false;
    bool published = false;
    _port_info_t server;
    std::vector<std::unique_ptr<_port_info_t>> clients;
    std::vector<std::unique_ptr<_port_info_t>> debugPorts;
};

} // namespace EvtSrv_vst_rack_qx
