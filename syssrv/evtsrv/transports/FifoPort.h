#pragma once

#include "syssrv/evtsrv/PeerPortEntity.h"
#include "syssrv/evtsrv/transports/FifoPortManager.h"

#include <cstdint>
#include <string>

namespace EvtSrv_vst_rack_qx {

class EventPort;

// An entity of the FIFO transport: a published port with its registered clients, or one
// connection of a client port to a server in another process.
class FifoPort : public PeerPortEntity<FifoPortManager> {
public:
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

    // Registers the client of a connection request; with deferred the registration becomes a
    // notice in that holder, run later.
    unsigned int registerPort(const std::string& client, std::uint32_t clientLink, int semKey,
                              MemoryHolder& connectData, MemoryHolder* deferred);
    unsigned int unregisterPort(const std::string& client, MemoryHolder* deferred);
    // The server went local: the connection and the own link go.
    void receiveMakeLocal();

    std::uint32_t getLinkId() const { return selfId; }

protected:
    bool isOpen(int fd) const override { return fd > 0; }
    void closePeer(int fd) override;
    const _port_info_t& peerOf(std::uint32_t source) const override;
    _port_info_t answerTo(const _port_info_t& found) const override { return fromSelf(found); }
    void dropConnection() override { receiveMakeLocal(); }
    unsigned int unregisterLater(const std::string& client) override;

private:
    bool linked = false;
};

} // namespace EvtSrv_vst_rack_qx
