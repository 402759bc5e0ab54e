#pragma once

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/PortEntity.h"
#include "syssrv/evtsrv/PortEntityManager.h"
#include "syssrv/evtsrv/transports/SocketFrame.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"
#include "syssrv/evtsrv/transports/TransportPayload.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {

// An entity whose peers sit in other managers behind descriptors: the server it is connected
// to, its registered clients and its debug ports. Holds what the FIFO and socket entities do
// alike; Manager supplies _port_info_t (fd, destination, source, name), sendEvent and flush.
// The transport says how its descriptors, peers and connection ending behave through the
// hooks below.
template <class Manager> class PeerPortEntity : public PortEntity {
public:
    using _port_info_t = typename Manager::_port_info_t;

    unsigned int getRegisteredPortsSum() const override {
        return static_cast<unsigned int>(clients.size());
    }
    unsigned int getDebugPortsSum() const override {
        return static_cast<unsigned int>(debugPorts.size());
    }
    const char* getRegisteredPortName(unsigned int index) const override {
        return index < clients.size() ? clients[index]->name.c_str() : "";
    }
    const char* getConnectedPortName() const override { return server.name.c_str(); }
    unsigned int sendRegisteredPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                    MemoryHolder* reply, unsigned int flags) override {
        if (index >= clients.size())
            return EvtResult_NoIndex;
        return manager->sendEvent(name, fromSelf(*clients[index]),
                                  TransportPayload::sendKind(reply), type, data, reply, flags);
    }
    unsigned int sendConnectedPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                   unsigned int flags) override {
        if (!isOpen(server.fd))
            return EvtResult_NotConnected;
        return manager->sendEvent(name, server, TransportPayload::sendKind(reply), type, data,
                                  reply, flags);
    }
    // Sends to every debug port; the last failure, else 1.
    unsigned int sendDebugPort(unsigned int type, MemoryHolder* data) override {
        unsigned int result = EvtResult_Success;
        for (const auto& d : debugPorts) {
            const unsigned int r = manager->sendEvent(
                name, fromSelf(*d), PortEntityManager::EvtTyp_Send, type, data, nullptr, 0);
            if (r != EvtResult_Success)
                result = r;
        }
        return result;
    }
    void flush(int how) override { manager->flush(how); }

    // Handles an event addressed to this entity (kinds 3 to 8); unknown kinds are ignored.
    unsigned int receive(MemoryHolder& holder) {
        holder.seek(EventHeaderSize, 0);
        const std::uint32_t source = TransportHeader::field(holder, TransportHeader::SourceOffset);
        const unsigned int value = TransportHeader::field(holder, TransportHeader::ValueOffset);
        const unsigned int flags = TransportHeader::field(holder, TransportHeader::FlagsOffset);
        switch (TransportHeader::field(holder, TransportHeader::KindOffset)) {
        case PortEntityManager::EvtTyp_Register:
            return receiveRegistration(holder);
        case PortEntityManager::EvtTyp_DisconnectLater: {
            std::string client;
            if (!SocketFrame::decodeName(holder, client))
                return EvtResult_NotConnected;
            return unregisterLater(client);
        }
        case PortEntityManager::EvtTyp_MakeLocal:
            if (isOpen(server.fd)) {
                const std::string serverName = server.name;
                eventPort->receiveMakeLocal(serverName.c_str());
                dropConnection();
                eventPort->destroyClientPortEntity(this); // deletes this entity
            }
            return EvtResult_Success;
        case PortEntityManager::EvtTyp_SendWithReturn: {
            const _port_info_t& found = peerOf(source);
            const _port_info_t peer = answerTo(found);
            if (!isOpen(peer.fd))
                return EvtResult_Success;
            MemoryHolder answer(TransportPayload::HolderSize);
            const unsigned int result =
                eventPort->receive(peer.name.c_str(), value, &holder, &answer, flags);
            answer.seek(EventHeaderSize, 0);
            sendReturn(peer, result, &answer);
            return EvtResult_Success;
        }
        case PortEntityManager::EvtTyp_Send: {
            const _port_info_t peer = peerOf(source);
            if (!isOpen(peer.fd))
                return EvtResult_Success;
            return eventPort->receive(peer.name.c_str(), value, &holder, nullptr, flags);
        }
        default:
            return EvtResult_Success;
        }
    }

    const char* getName() const { return name; }
    EventPort* getEventPort() const { return eventPort; }
    bool isPublic() const { return published; }

protected:
    // name is kept by pointer; null becomes "".
    PeerPortEntity(EventPort* port, const char* entityName, Manager* owner)
        : eventPort(port), name(entityName != nullptr ? entityName : ""), manager(owner) {}

    // Whether a descriptor of this transport names an open channel.
    virtual bool isOpen(int fd) const = 0;
    virtual void closePeer(int fd) = 0;
    // The client whose events carry that source, else the server record.
    virtual const _port_info_t& peerOf(std::uint32_t source) const = 0;
    // The peer as an answer to an event from found is addressed.
    virtual _port_info_t answerTo(const _port_info_t& found) const = 0;
    // The server went local: the connection goes.
    virtual void dropConnection() = 0;
    // Runs a disconnection that was deferred during a synchronous wait.
    virtual unsigned int unregisterLater(const std::string& client) = 0;

    // peer with this entity as the source.
    _port_info_t fromSelf(const _port_info_t& peer) const {
        _port_info_t to = peer;
        to.source = selfId;
        return to;
    }
    unsigned int sendReturn(const _port_info_t& peer, unsigned int result, MemoryHolder* answer) {
        return manager->sendEvent(name, peer, PortEntityManager::EvtTyp_Return, result, answer,
                                  nullptr, 0);
    }
    // Tells every client and debug port that this server went local, with the peer as toPeer
    // addresses it, and closes them.
    template <class Address> void dismissPeers(Address toPeer) {
        for (auto* list : {&clients, &debugPorts, &pendingClients}) {
            for (const auto& peer : *list) {
                manager->sendEvent(name, toPeer(*peer), PortEntityManager::EvtTyp_MakeLocal, 0,
                                   nullptr, nullptr, 0);
                closePeer(peer->fd);
            }
            list->clear();
        }
    }
    // The server's answer to a connect, left in data (when given) from its payload's start.
    static void takeConnectAnswer(MemoryHolder& reply, MemoryHolder* data) {
        if (data == nullptr)
            return;
        data->clear();
        TransportPayload::copyRest(reply, *data);
    }
    // Admits the client of a connection request: a debug port at once; with deferred the
    // registration becomes a notice (carrying noticeId) in that holder, run later; otherwise the
    // port is told now. The client gets answer, followed by the connect data, as its return.
    unsigned int admitClient(std::unique_ptr<_port_info_t> record, MemoryHolder& answer,
                             MemoryHolder& connectData, MemoryHolder* deferred,
                             std::uint32_t noticeId, unsigned char marker) {
        const _port_info_t peer = fromSelf(*record);
        if (record->name == "DebugPort") {
            debugPorts.push_back(std::move(record));
            eventPort->receiveDebugConnection();
            sendReturn(peer, EvtResult_Success, &answer);
            return EvtResult_Success;
        }
        if (deferred != nullptr) {
            deferred->clear();
            SocketFrame::encodeRegistrationNotice(*deferred,
                                                  {static_cast<std::uint32_t>(record->fd),
                                                   record->destination, noticeId, record->name});
            TransportPayload::append(*deferred, connectData);
            TransportHeader::write(*deferred, marker, PortEntityManager::EvtTyp_Register, selfId,
                                   record->source, 0, 0);
            TransportPayload::append(answer, connectData);
            // The record waits here for its notice: only a notice naming a channel that this
            // entity really opened may add a client.
            pendingClients.push_back(std::move(record));
            sendReturn(peer, EvtResult_Success, &answer);
            return EvtResult_Deferred;
        }
        clients.push_back(std::move(record));
        eventPort->receiveConnection(clients.back()->name.c_str(), &connectData);
        TransportPayload::append(answer, connectData);
        sendReturn(peer, EvtResult_Success, &answer);
        return EvtResult_Success;
    }

    EventPort* eventPort;
    const char* name;
    Manager* manager;
    // This entity's number in its manager, the source of what it sends.
    std::uint32_t selfId = 0;
    bool published = false;
    _port_info_t server;
    std::vector<std::unique_ptr<_port_info_t>> clients;
    std::vector<std::unique_ptr<_port_info_t>> debugPorts;
    // Clients accepted during a synchronous wait whose registration notice has not run yet.
    std::vector<std::unique_ptr<_port_info_t>> pendingClients;

private:
    // A registration deferred during a synchronous wait, run now. Notices arrive on the same
    // channels as peers' events, so one that names no client waiting here is refused.
    unsigned int receiveRegistration(MemoryHolder& holder) {
        SocketFrame::RegistrationNotice notice;
        if (!SocketFrame::decodeRegistrationNotice(holder, notice))
            return EvtResult_NotConnected;
        for (auto it = pendingClients.begin(); it != pendingClients.end(); ++it) {
            const _port_info_t& record = **it;
            if (static_cast<std::uint32_t>(record.fd) != notice.descriptor ||
                record.destination != notice.clientId || record.name != notice.client)
                continue;
            MemoryHolder connectData(TransportPayload::HolderSize);
            TransportPayload::copyRest(holder, connectData);
            clients.push_back(std::move(*it));
            pendingClients.erase(it);
            eventPort->receiveConnection(clients.back()->name.c_str(), &connectData);
            return EvtResult_Success;
        }
        return EvtResult_NotConnected;
    }
};

} // namespace EvtSrv_vst_rack_qx
