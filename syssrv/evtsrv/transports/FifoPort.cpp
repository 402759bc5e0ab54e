#include "syssrv/evtsrv/transports/FifoPort.h"

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/evtsrv/transports/TransportPayload.h"

#include <string>

namespace EvtSrv_vst_rack_qx {

FifoPort::FifoPort(EventPort* port, const char* entityName, FifoPortManager* owner)
    : PeerPortEntity(port, entityName, owner) {}

FifoPort::~FifoPort() {
    if (server.fd > 0)
        manager->closeFIFO(server.fd);
    for (const auto& c : clients)
        manager->closeFIFO(c->fd);
    for (const auto& d : debugPorts)
        manager->closeFIFO(d->fd);
    for (const auto& c : pendingClients)
        manager->closeFIFO(c->fd);
    if (linked)
        manager->destroyLink(name, selfId, published);
}

void FifoPort::closePeer(int fd) {
    manager->closeFIFO(fd);
}

unsigned int FifoPort::makePublic() {
    const int id = manager->makeLink(this, name, true);
    if (id < 0)
        return EvtResult_FifoError;
    selfId = static_cast<std::uint32_t>(id);
    linked = true;
    published = true;
    return EvtResult_Success;
}

unsigned int FifoPort::makeLocal() {
    if (linked)
        manager->destroyLink(name, selfId, published);
    linked = false;
    published = false;
    dismissPeers([this](const _port_info_t& peer) { return fromSelf(peer); });
    return EvtResult_Success;
}

unsigned int FifoPort::connect(const char* serverName, MemoryHolder* data) {
    const int fd = manager->openFIFO(serverName);
    if (fd < 0)
        return EvtResult_FifoError;
    const int semId = manager->getSemaphoreID(serverName);
    const int id = manager->makeLink(this, name, false);
    if (id < 0) {
        manager->closeFIFO(fd);
        return EvtResult_FifoError;
    }
    selfId = static_cast<std::uint32_t>(id);
    linked = true;
    MemoryHolder request(TransportPayload::HolderSize);
    Convertor::encode(request, name);
    Convertor::encode(request, serverName);
    if (data != nullptr)
        TransportPayload::append(request, *data);
    _port_info_t peer;
    peer.fd = fd;
    peer.semId = semId;
    peer.destination = selfId;
    peer.source = static_cast<std::uint32_t>(fd);
    peer.name = serverName;
    MemoryHolder reply(TransportPayload::HolderSize);
    unsigned int result = manager->sendEvent(name, peer, PortEntityManager::EvtTyp_Connect,
                                             static_cast<unsigned int>(manager->getSemaphoreKey()),
                                             &request, &reply, 0);
    std::uint32_t serverLink = 0;
    std::uint32_t descriptor = 0;
    if (result == EvtResult_Success && (!reply.readU32(serverLink) || !reply.readU32(descriptor)))
        result = EvtResult_FifoError;
    if (result != EvtResult_Success) {
        manager->closeFIFO(fd);
        manager->destroyLink(name, selfId, false);
        linked = false;
        return result;
    }
    server = peer;
    server.destination = serverLink;
    server.source = descriptor;
    takeConnectAnswer(reply, data);
    return EvtResult_Success;
}

unsigned int FifoPort::disconnect() {
    if (server.fd <= 0)
        return EvtResult_NotConnected;
    MemoryHolder request(TransportPayload::HolderSize);
    Convertor::encode(request, name);
    const unsigned int result = manager->sendEvent(
        name, server, PortEntityManager::EvtTyp_Disconnect, 0, &request, nullptr, 0);
    if (result == EvtResult_Success)
        receiveMakeLocal();
    return result;
}

void FifoPort::receiveMakeLocal() {
    if (server.fd > 0)
        manager->closeFIFO(server.fd);
    server = {};
    if (linked)
        manager->destroyLink(name, selfId, false);
    linked = false;
}

const FifoPort::_port_info_t& FifoPort::peerOf(std::uint32_t source) const {
    for (const auto& c : clients) {
        if (static_cast<std::uint32_t>(c->fd) == source)
            return *c;
    }
    return server;
}

unsigned int FifoPort::registerPort(const std::string& client, std::uint32_t clientLink, int semKey,
                                    MemoryHolder& connectData, MemoryHolder* deferred) {
    const int fd = manager->openFIFO(client.c_str());
    if (fd < 0)
        return EvtResult_FifoError;
    auto record = std::make_unique<_port_info_t>();
    record->fd = fd;
    record->semId = manager->semaphoreFromKey(semKey);
    record->destination = clientLink;
    record->source = static_cast<std::uint32_t>(fd);
    record->name = client;
    MemoryHolder answer(TransportPayload::HolderSize);
    answer.writeU32(selfId);
    answer.writeU32(static_cast<std::uint32_t>(fd));
    const auto semId = static_cast<std::uint32_t>(record->semId);
    return admitClient(std::move(record), answer, connectData, deferred, semId, 0);
}

unsigned int FifoPort::unregisterPort(const std::string& client, MemoryHolder* deferred) {
    for (auto* list : {&clients, &debugPorts}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->name != client)
                continue;
            if (list == &debugPorts) {
                eventPort->receiveDebugDisconnection();
            } else if (deferred != nullptr) {
                TransportHeader::setKind(*deferred, PortEntityManager::EvtTyp_DisconnectLater);
                return EvtResult_Deferred;
            } else {
                eventPort->receiveDisconnection(client.c_str());
            }
            for (auto again = list->begin(); again != list->end(); ++again) {
                if ((*again)->name == client) {
                    manager->closeFIFO((*again)->fd);
                    list->erase(again);
                    break;
                }
            }
            return EvtResult_Success;
        }
    }
    return EvtResult_NotConnected;
}

unsigned int FifoPort::unregisterLater(const std::string& client) {
    return unregisterPort(client, nullptr);
}

} // namespace EvtSrv_vst_rack_qx
