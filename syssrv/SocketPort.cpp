/*
 * Carries an EventPort over sockets in one of two roles: a published port keeps client and debug
 * records, while a client entity keeps one server record whose fd is 0 when unconnected. The
 * manager does the sending and hands out ids and links; this code fills in the peer records and
 * handles incoming events. connect and registerPort are the two ends of one handshake, after which
 * a client sends under the registration number it was given and the server under its own id.
 * Registrations and disconnections may be deferred: a holder is filled and receive finishes the
 * work later.
 */
#include "syssrv/SocketPort.h"

#include "syssrv/Convertor.h"
#include "syssrv/EventPort.h"
#include "syssrv/EventResult.h"
#include "syssrv/MemoryHolder.h"
#include "syssrv/SocketFrame.h"
#include "syssrv/TransportHeader.h"
#include "syssrv/UDebug.h"

#include <unistd.h>

#include <string>

namespace EvtSrv_vst_rack_qx {

// Shared by all SocketPort objects in the process, so registration numbers differ between ports as
// well as within one; a number is used up even when the registration is deferred.
std::uint32_t SocketPort::registeredPortIdMax = 0;

namespace {

constexpr unsigned int kHolderSize = 996;
// A client of this name goes to debugPorts: it is left out of the registered ports' count and is
// never deferred.
constexpr const char* kDebugPortName = "DebugPort";

void appendPayload(MemoryHolder& to, const MemoryHolder& from) {
    if (from.getLength() > EventHeaderSize)
        to.writeBytes(from.getData() + EventHeaderSize, from.getLength() - EventHeaderSize);
}

} // namespace

SocketPort::SocketPort(EventPort* port, const char* entityName, SocketPortManager* owner)
    : eventPort(port), name(entityName != nullptr ? entityName : ""), manager(owner) {}

// Closes every socket and gives back the id and link through the manager, which must therefore
// outlive this object. No EvtTyp_MakeLocal is sent to the peers; makeLocal does that.
SocketPort::~SocketPort() {
    if (server.fd != 0)
        manager->closeSocket(server.fd);
    for (const auto& c : clients)
        manager->closeSocket(c->fd);
    for (const auto& d : debugPorts)
        manager->closeSocket(d->fd);
    if (hasId)
        manager->releaseSocketPortId(id);
    if (published)
        manager->destroyLink(name);
}

unsigned int SocketPort::makePublic() {
    manager->makeLink(name);
    if (!hasId) {
        id = manager->getSocketPortId(this);
        hasId = true;
    }
    published = true;
    return EvtResult_Success;
}

unsigned int SocketPort::makeLocal() {
    if (hasId) {
        manager->releaseSocketPortId(id);
        hasId = false;
    }
    if (published)
        manager->destroyLink(name);
    published = false;
    // Each peer is sent EvtTyp_MakeLocal before its socket is closed, since the message needs that
    // socket. The peer's receive then drops the connection and the client entity.
    for (auto* list : {&clients, &debugPorts}) {
        for (const auto& peer : *list) {
            manager->sendEvent(name, *peer, PortEntityManager::EvtTyp_MakeLocal, 0, nullptr,
                               nullptr, 0);
            manager->closeSocket(peer->fd);
        }
        list->clear();
    }
    return EvtResult_Success;
}

unsigned int SocketPort::connect(const char* serverName, MemoryHolder* data) {
    std::string address;
    unsigned short port = 0;
    if (serverName == nullptr || !manager->getAddress(serverName, address, port)) {
        UDebug::dumpError("!!! SocketPort::connect) pid = %d can't get address ( name = %s ).\n",
                          static_cast<int>(getpid()), serverName != nullptr ? serverName : "");
        return EvtResult_NoServer;
    }
    const int fd = manager->openSocket(address, port);
    if (fd == 0)
        return EvtResult_SocketError;
    id = manager->getSocketPortId(this);
    hasId = true;
    MemoryHolder request(kHolderSize);
    SocketFrame::encodeConnectRequest(
        request, {name, serverName, manager->getLocalAddress(), manager->getListeningPort()});
    if (data != nullptr)
        appendPayload(request, *data);
    _port_info_t peer;
    peer.fd = fd;
    peer.destination = id;
    peer.source = 0;
    peer.name = serverName;
    MemoryHolder reply(kHolderSize);
    unsigned int result =
        manager->sendEvent(name, peer, PortEntityManager::EvtTyp_Connect, 0, &request, &reply, 0);
    std::uint32_t serverId = 0;
    std::uint32_t registration = 0;
    // The reply starts with the server's id and the registration number, in the order registerPort
    // writes them; a success without both counts as a socket error.
    if (result == EvtResult_Success && (!reply.readU32(serverId) || !reply.readU32(registration)))
        result = EvtResult_SocketError;
    // Failure undoes both steps taken so far, the socket and the id. server is filled only past
    // this point, so a failed connect leaves that record as it was.
    if (result != EvtResult_Success) {
        manager->closeSocket(fd);
        manager->releaseSocketPortId(id);
        hasId = false;
        return result;
    }
    // From here destination addresses the server port and source carries the registration number,
    // by which the server's getPortInfo finds this client.
    server.fd = fd;
    server.destination = serverId;
    server.source = registration;
    server.name = serverName;
    if (data != nullptr) {
        // The caller reads the server's answer from the start of its payload, as with every
        // other transport.
        data->clear();
        const unsigned int rest = reply.getRemainingLength();
        if (rest > 0)
            data->writeBytes(reply.getData() + reply.currentOffset(0), rest);
        data->seek(EventHeaderSize, 0);
    }
    return EvtResult_Success;
}

unsigned int SocketPort::disconnect() {
    if (server.fd == 0)
        return EvtResult_NotConnected;
    MemoryHolder request(kHolderSize);
    Convertor::encode(request, name);
    MemoryHolder reply(kHolderSize);
    const unsigned int result = manager->sendEvent(
        name, server, PortEntityManager::EvtTyp_Disconnect, 0, &request, &reply, 0);
    if (result == EvtResult_Success)
        clearConnection();
    return result;
}

void SocketPort::clearConnection() {
    if (server.fd != 0)
        manager->closeSocket(server.fd);
    if (hasId) {
        manager->releaseSocketPortId(id);
        hasId = false;
    }
    server = {};
}

unsigned int SocketPort::getRegisteredPortsSum() const {
    return static_cast<unsigned int>(clients.size());
}

unsigned int SocketPort::getDebugPortsSum() const {
    return static_cast<unsigned int>(debugPorts.size());
}

const char* SocketPort::getRegisteredPortName(unsigned int index) const {
    return index < clients.size() ? clients[index]->name.c_str() : "";
}

const char* SocketPort::getConnectedPortName() const {
    return server.name.c_str();
}

// A number that no client has yields the server record: on an entity without clients, every source
// therefore means the server. On a port without a server that record has fd 0, which receive takes
// as a reason to drop the message.
const SocketPort::_port_info_t& SocketPort::getPortInfo(std::uint32_t registration) const {
    for (const auto& c : clients) {
        if (c->source == registration)
            return *c;
    }
    return server;
}

unsigned int SocketPort::sendReturn(const _port_info_t& peer, unsigned int result,
                                    MemoryHolder* answer) {
    return manager->sendEvent(name, peer, PortEntityManager::EvtTyp_Return, result, answer, nullptr,
                              0);
}

unsigned int SocketPort::sendRegisteredPort(unsigned int index, unsigned int type,
                                            MemoryHolder* data, MemoryHolder* reply,
                                            unsigned int flags) {
    if (index >= clients.size())
        return EvtResult_NoIndex;
    // The stored source is the client's registration number, used for lookups here. The copy gets
    // the port's id instead, so the record stays intact while the client sees the port as sender.
    _port_info_t peer = *clients[index];
    peer.source = id;
    return manager->sendEvent(name, peer,
                              reply != nullptr ? PortEntityManager::EvtTyp_SendWithReturn
                                               : PortEntityManager::EvtTyp_Send,
                              type, data, reply, flags);
}

unsigned int SocketPort::sendConnectedPort(unsigned int type, MemoryHolder* data,
                                           MemoryHolder* reply, unsigned int flags) {
    if (server.fd == 0)
        return EvtResult_NotConnected;
    return manager->sendEvent(name, server,
                              reply != nullptr ? PortEntityManager::EvtTyp_SendWithReturn
                                               : PortEntityManager::EvtTyp_Send,
                              type, data, reply, flags);
}

unsigned int SocketPort::sendDebugPort(unsigned int type, MemoryHolder* data) {
    unsigned int result = EvtResult_Success;
    for (const auto& d : debugPorts) {
        _port_info_t peer = *d;
        peer.source = id;
        const unsigned int r =
            manager->sendEvent(name, peer, PortEntityManager::EvtTyp_Send, type, data, nullptr, 0);
        if (r != EvtResult_Success)
            result = r;
    }
    return result;
}

void SocketPort::flush(int how) {
    manager->flush(how);
}

unsigned int SocketPort::registerPort(int fd, const std::string& client, std::uint32_t clientId,
                                      MemoryHolder& connectData, MemoryHolder* deferred) {
    const std::uint32_t registration = registeredPortIdMax++;
    auto record = std::make_unique<_port_info_t>();
    record->fd = fd;
    record->destination = clientId;
    record->source = registration;
    record->name = client;
    _port_info_t peer = *record;
    peer.source = id;
    MemoryHolder answer(kHolderSize);
    answer.writeU32(id);
    answer.writeU32(registration);
    if (client == kDebugPortName) {
        debugPorts.push_back(std::move(record));
        eventPort->receiveDebugConnection();
        sendReturn(peer, EvtResult_Success, &answer);
        return EvtResult_Success;
    }
    // The record made above is dropped here; receive rebuilds it from the notice, so the socket,
    // client id, registration and name must all be in it, followed by the connect data. The client
    // is answered at once, and since receiveConnection has not run, it gets its own connect data
    // back.
    if (deferred != nullptr) {
        deferred->clear();
        SocketFrame::encodeRegistrationNotice(
            *deferred, {static_cast<std::uint32_t>(fd), clientId, registration, client});
        appendPayload(*deferred, connectData);
        TransportHeader::write(*deferred, ByteOrder_LittleEndian,
                               PortEntityManager::EvtTyp_Register, id, registration, 0, 0);
        appendPayload(answer, connectData);
        sendReturn(peer, EvtResult_Success, &answer);
        return EvtResult_Deferred;
    }
    // The record joins clients before the callback, so the port can already see it there. The
    // answer is completed afterwards because it takes connectData as the callback left it.
    clients.push_back(std::move(record));
    eventPort->receiveConnection(clients.back()->name.c_str(), &connectData);
    appendPayload(answer, connectData);
    sendReturn(peer, EvtResult_Success, &answer);
    return EvtResult_Success;
}

unsigned int SocketPort::unregisterPort(const std::string& client, MemoryHolder* deferred,
                                        bool answer) {
    for (auto* list : {&clients, &debugPorts}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->name != client)
                continue;
            // Works on a copy, since the record may vanish during the callback while its name and
            // fd are still needed.
            _port_info_t peer = **it;
            peer.source = id;
            // The reply goes out before the socket is closed and before any deferral; receive
            // later passes answer as false, so the client is not answered twice.
            if (answer)
                sendReturn(peer, EvtResult_Success, nullptr);
            if (list == &debugPorts) {
                eventPort->receiveDebugDisconnection();
                manager->closeSocket(peer.fd);
                list->erase(it);
                return EvtResult_Success;
            }
            if (deferred != nullptr) {
                // Only the kind of the event in the holder changes, so its payload still carries
                // the client name that receive decodes when the event comes back.
                TransportHeader::setKind(*deferred, PortEntityManager::EvtTyp_DisconnectLater);
                return EvtResult_Deferred;
            }
            eventPort->receiveDisconnection(peer.name.c_str());
            manager->closeSocket(peer.fd);
            // The search starts over because receiveDisconnection may have changed the list, which
            // would leave the iterator invalid; if the record is already gone, nothing is erased.
            for (auto again = list->begin(); again != list->end(); ++again) {
                if ((*again)->name == client) {
                    list->erase(again);
                    break;
                }
            }
            return EvtResult_Success;
        }
    }
    return EvtResult_Success;
}

unsigned int SocketPort::receive(MemoryHolder& holder) {
    holder.seek(EventHeaderSize, 0);
    const std::uint32_t source = TransportHeader::field(holder, TransportHeader::SourceOffset);
    const unsigned int value = TransportHeader::field(holder, TransportHeader::ValueOffset);
    const unsigned int flags = TransportHeader::field(holder, TransportHeader::FlagsOffset);
    switch (TransportHeader::field(holder, TransportHeader::KindOffset)) {
    case PortEntityManager::EvtTyp_Register: {
        SocketFrame::RegistrationNotice notice;
        if (!SocketFrame::decodeRegistrationNotice(holder, notice))
            return EvtResult_NotConnected;
        MemoryHolder connectData(kHolderSize);
        const unsigned int rest = holder.getRemainingLength();
        if (rest > 0)
            connectData.writeBytes(holder.getData() + holder.currentOffset(0), rest);
        connectData.seek(EventHeaderSize, 0);
        auto record = std::make_unique<_port_info_t>();
        record->fd = static_cast<int>(notice.descriptor);
        record->destination = notice.clientId;
        record->source = notice.registrationId;
        record->name = notice.client;
        clients.push_back(std::move(record));
        eventPort->receiveConnection(clients.back()->name.c_str(), &connectData);
        return EvtResult_Success;
    }
    case PortEntityManager::EvtTyp_DisconnectLater: {
        std::string client;
        if (!SocketFrame::decodeName(holder, client))
            return EvtResult_NotConnected;
        return unregisterPort(client, nullptr, false);
    }
    case PortEntityManager::EvtTyp_MakeLocal:
        if (server.fd != 0) {
            // The name is copied so that it holds through the callback even if server is reset.
            // clearConnection has to run before destroyClientPortEntity, after which no member may
            // be touched.
            const std::string serverName = server.name;
            eventPort->receiveMakeLocal(serverName.c_str());
            clearConnection();
            eventPort->destroyClientPortEntity(this); // deletes this entity
        }
        return EvtResult_Success;
    case PortEntityManager::EvtTyp_SendWithReturn: {
        _port_info_t peer = getPortInfo(source);
        if (peer.fd == 0)
            return EvtResult_Success;
        // Comparing addresses tells the role: a reply to a client is sent under the port's id,
        // while a reply to the server keeps the registration number as source.
        if (&getPortInfo(source) != &server)
            peer.source = id;
        MemoryHolder answer(kHolderSize);
        const unsigned int result =
            eventPort->receive(peer.name.c_str(), value, &holder, &answer, flags);
        answer.seek(EventHeaderSize, 0);
        // The port's result travels inside the return event, so receive itself reports success
        // whatever the port answered.
        sendReturn(peer, result, &answer);
        return EvtResult_Success;
    }
    case PortEntityManager::EvtTyp_Send: {
        const _port_info_t peer = getPortInfo(source);
        if (peer.fd == 0)
            return EvtResult_Success;
        // The sender expects no answer here, so the port's result goes back to the local caller
        // instead.
        return eventPort->receive(peer.name.c_str(), value, &holder, nullptr, flags);
    }
    default:
        return EvtResult_Success;
    }
}

} // namespace EvtSrv_vst_rack_qx
