#pragma once

#include "syssrv/PortEntity.h"
#include "syssrv/SocketPortManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class EventPort;

// An entity of the socket transport: a published port with its registered clients, or one
// connection of a client port to a server in another manager.
class SocketPort : public PortEntity {
public:
    using _port_info_t = SocketPortManager::_port_info_t;
    // Numbers registrations process-wide.
    static std::uint32_t registeredPortIdMax;

    SocketPort(EventPort* port, const char* name, SocketPortManager* manager);
    ~SocketPort() override;
    SocketPort(const SocketPort&) = delete;
    SocketPort& operator=(const SocketPort&) = delete;

    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Socket; }
    unsigned int makePublic() override;
    unsigned int makeLocal() override;
    // 3 without an address for server, 11 without a connection.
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

    // Registers a client that connected over fd; connectData is what it sent with its request.
    // With deferred the registration is written into holder as a notice run later.
    unsigned int registerPort(int fd, const std::string& client, std::uint32_t clientId,
                              MemoryHolder& connectData, MemoryHolder* deferred);
    // answer: send the client its return event now.
    unsigned int unregisterPort(const std::string& client, MemoryHolder* deferred, bool answer);
    unsigned int receive(MemoryHolder& holder);
    // The client with that registration id, else the server record.
    const _port_info_t& getPortInfo(std::uint32_t registration) const;
    void clearConnection();

    std::uint32_t getId() const { return id; }
    const char* getName() const { return name; }
    EventPort* getEventPort() const { return eventPort; }
    bool isPublic() const { return published; }

private:
    unsigned int sendReturn(const _port_info_t& peer, unsigned int result, MemoryHolder* answer);

    EventPort* eventPort;
    const char* name;
    SocketPortManager* manager;
    std::uint32_t id = 0;
    bool hasId = false;
    bool published = false;
    _port_info_t server;
    std::vector<std::unique_ptr<_port_info_t>> clients;
    std::vector<std::unique_ptr<_port_info_t>> debugPorts;
};

} // namespace EvtSrv_vst_rack_qx
