#pragma once

#include "syssrv/evtsrv/PeerPortEntity.h"
#include "syssrv/evtsrv/transports/SocketPortManager.h"

#include <cstdint>
#include <string>

namespace EvtSrv_vst_rack_qx {

class EventPort;

// An entity of the socket transport: a published port with its registered clients, or one
// connection of a client port to a server in another manager.
class SocketPort : public PeerPortEntity<SocketPortManager> {
public:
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

    // Registers a client that connected over fd; connectData is what it sent with its request.
    // With deferred the registration is written into holder as a notice run later.
    unsigned int registerPort(int fd, const std::string& client, std::uint32_t clientId,
                              MemoryHolder& connectData, MemoryHolder* deferred);
    // answer: send the client its return event now.
    unsigned int unregisterPort(const std::string& client, MemoryHolder* deferred, bool answer);
    // The client with that registration id, else the server record.
    const _port_info_t& getPortInfo(std::uint32_t registration) const;
    void clearConnection();

    std::uint32_t getId() const { return selfId; }

protected:
    bool isOpen(int fd) const override { return fd != 0; }
    void closePeer(int fd) override;
    const _port_info_t& peerOf(std::uint32_t source) const override { return getPortInfo(source); }
    // A client is answered from this entity; the server as it addressed us.
    _port_info_t answerTo(const _port_info_t& found) const override {
        return &found != &server ? fromSelf(found) : found;
    }
    void dropConnection() override { clearConnection(); }
    unsigned int unregisterLater(const std::string& client) override;

private:
    bool hasId = false;
};

} // namespace EvtSrv_vst_rack_qx
