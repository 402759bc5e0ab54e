/*
 * Links named ports over FIFOs that the manager opens, and hands what arrives to the EventPort's
 * callbacks. After makePublic an entity is a server, and registerPort fills clients or debugPorts;
 * after connect it is a client, and server holds its one peer. The server tells a client which
 * descriptor it opened for it, the client puts that number in its events as source, and sender()
 * finds the client by it. With a deferred holder, registerPort and unregisterPort only prepare an
 * event, and receive() finishes the work when given it.
 */
#include "syssrv/FifoPort.h"

#include "syssrv/Convertor.h"
#include "syssrv/EventPort.h"
#include "syssrv/EventResult.h"
#include "syssrv/MemoryHolder.h"
#include "syssrv/SocketFrame.h"
#include "syssrv/TransportHeader.h"

#include <string>

namespace EvtSrv_vst_rack_qx {

namespace {

constexpr unsigned int kHolderSize = 996;
// A client that connects under this name is kept in debugPorts, apart from the ordinary clients.
constexpr const char* kDebugPortName = "DebugPort";

// Copies what follows the event header, as the target has its own. The length test also keeps the
// unsigned subtraction from wrapping for a holder shorter than a header.
void appendPayload(MemoryHolder& to, const MemoryHolder& from) {
    if (from.getLength() > EventHeaderSize)
        to.writeBytes(from.getData() + EventHeaderSize, from.getLength() - EventHeaderSize);
}

} // namespace

// A null entity name becomes an empty one. Port and manager are kept as plain pointers and used
// without a check, so both must outlive the entity.
FifoPort::FifoPort(EventPort* port, const char* entityName, FifoPortManager* owner)
    : eventPort(port), name(entityName != nullptr ? entityName : ""), manager(owner) {}

// Closes the descriptors and drops the link without telling the peers; a server that wants its
// clients told calls makeLocal first.
FifoPort::~FifoPort() {
    if (server.fd > 0)
        manager->closeFIFO(server.fd);
    for (const auto& c : clients)
        manager->closeFIFO(c->fd);
    for (const auto& d : debugPorts)
        manager->closeFIFO(d->fd);
    if (linked)
        manager->destroyLink(name, linkId, published);
}

// The members change only on success. published is kept because destroyLink must be told which
// sort of link it removes.
unsigned int FifoPort::makePublic() {
    const int id = manager->makeLink(this, name, true);
    if (id < 0)
        return EvtResult_FifoError;
    linkId = static_cast<std::uint32_t>(id);
    linked = true;
    published = true;
    return EvtResult_Success;
}

// Withdraws the server: the link goes first, then each peer is sent a MakeLocal event, which its
// own receive() answers by closing its side. Send results are ignored, so one dead peer does not
// keep the others from being told.
unsigned int FifoPort::makeLocal() {
    if (linked)
        manager->destroyLink(name, linkId, published);
    linked = false;
    published = false;
    for (auto* list : {&clients, &debugPorts}) {
        for (const auto& peer : *list) {
            _port_info_t to = *peer;
            // linkId outlives the link for this use: it still tells the peer who is speaking.
            to.source = linkId;
            manager->sendEvent(name, to, PortEntityManager::EvtTyp_MakeLocal, 0, nullptr, nullptr,
                               0);
            manager->closeFIFO(peer->fd);
        }
        list->clear();
    }
    return EvtResult_Success;
}

// Opens the server's FIFO, makes a private link, sends a request with both names and the caller's
// payload, and waits for the answer registerPort writes. Each failure undoes the steps before it,
// and server is assigned only at the end, so a failed attempt leaves it unchanged.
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
    linkId = static_cast<std::uint32_t>(id);
    linked = true;
    MemoryHolder request(kHolderSize);
    Convertor::encode(request, name);
    Convertor::encode(request, serverName);
    if (data != nullptr)
        appendPayload(request, *data);
    _port_info_t peer;
    peer.fd = fd;
    peer.semId = semId;
    // The server's link is not known yet, so the request carries our own link here; registerPort
    // receives such a link as clientLink and sends to it from then on.
    peer.destination = linkId;
    peer.source = static_cast<std::uint32_t>(fd);
    peer.name = serverName;
    MemoryHolder reply(kHolderSize);
    unsigned int result = manager->sendEvent(name, peer, PortEntityManager::EvtTyp_Connect,
                                             static_cast<unsigned int>(manager->getSemaphoreKey()),
                                             &request, &reply, 0);
    std::uint32_t serverLink = 0;
    std::uint32_t descriptor = 0;
    // The answer must begin with the server's link and the descriptor it opened, in that order.
    // One too short for both counts as a failure, even though the send succeeded.
    if (result == EvtResult_Success && (!reply.readU32(serverLink) || !reply.readU32(descriptor)))
        result = EvtResult_FifoError;
    if (result != EvtResult_Success) {
        manager->closeFIFO(fd);
        manager->destroyLink(name, linkId, false);
        linked = false;
        return result;
    }
    server = peer;
    server.destination = serverLink;
    // This is the server's number for us, not a descriptor of this side. If the server opened 12,
    // later events carry 12 as source.
    server.source = descriptor;
    if (data != nullptr) {
        // The caller reads the server's answer from the start of its payload.
        data->clear();
        // Whatever follows the two numbers is the server's own answer.
        const unsigned int rest = reply.getRemainingLength();
        if (rest > 0)
            data->writeBytes(reply.getData() + reply.currentOffset(0), rest);
        data->seek(EventHeaderSize, 0);
    }
    return EvtResult_Success;
}

// Tears down this side only when the send succeeds; after a failure the server record stays, so
// the call can be repeated.
unsigned int FifoPort::disconnect() {
    if (server.fd <= 0)
        return EvtResult_NotConnected;
    MemoryHolder request(kHolderSize);
    Convertor::encode(request, name);
    const unsigned int result = manager->sendEvent(
        name, server, PortEntityManager::EvtTyp_Disconnect, 0, &request, nullptr, 0);
    if (result == EvtResult_Success)
        receiveMakeLocal();
    return result;
}

// Ends the client side, after our own disconnect or the server's MakeLocal event. The cleared
// record and flag make a second call do nothing, and keep the destructor from closing the
// descriptor again.
void FifoPort::receiveMakeLocal() {
    if (server.fd > 0)
        manager->closeFIFO(server.fd);
    server = {};
    if (linked)
        manager->destroyLink(name, linkId, false);
    linked = false;
}

unsigned int FifoPort::getRegisteredPortsSum() const {
    return static_cast<unsigned int>(clients.size());
}

unsigned int FifoPort::getDebugPortsSum() const {
    return static_cast<unsigned int>(debugPorts.size());
}

// The pointer leads into the client's record and lasts only until that client is removed. An index
// past the end gives an empty string.
const char* FifoPort::getRegisteredPortName(unsigned int index) const {
    return index < clients.size() ? clients[index]->name.c_str() : "";
}

const char* FifoPort::getConnectedPortName() const {
    return server.name.c_str();
}

// Finds the client whose descriptor here equals the event's source. Without a match the answer is
// server, which is right on the client side; on an entity with no server its fd is not positive,
// and receive() tests for that.
const FifoPort::_port_info_t& FifoPort::sender(std::uint32_t source) const {
    for (const auto& c : clients) {
        if (static_cast<std::uint32_t>(c->fd) == source)
            return *c;
    }
    return server;
}

// Works on a copy, because the source stored for a client is its descriptor here, while an answer
// must carry our link.
unsigned int FifoPort::sendReturn(const _port_info_t& peer, unsigned int result,
                                  MemoryHolder* answer) {
    _port_info_t to = peer;
    to.source = linkId;
    return manager->sendEvent(name, to, PortEntityManager::EvtTyp_Return, result, answer, nullptr,
                              0);
}

// Passing a reply holder is what turns the event into one that expects an answer.
unsigned int FifoPort::sendRegisteredPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                          MemoryHolder* reply, unsigned int flags) {
    if (index >= clients.size())
        return EvtResult_NoIndex;
    _port_info_t peer = *clients[index];
    peer.source = linkId;
    return manager->sendEvent(name, peer,
                              reply != nullptr ? PortEntityManager::EvtTyp_SendWithReturn
                                               : PortEntityManager::EvtTyp_Send,
                              type, data, reply, flags);
}

unsigned int FifoPort::sendConnectedPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                         unsigned int flags) {
    if (server.fd <= 0)
        return EvtResult_NotConnected;
    // Unlike the sends to clients, this one leaves source alone: it already holds the number by
    // which the server knows us.
    return manager->sendEvent(name, server,
                              reply != nullptr ? PortEntityManager::EvtTyp_SendWithReturn
                                               : PortEntityManager::EvtTyp_Send,
                              type, data, reply, flags);
}

// One failure does not stop the loop; the last one is returned. Without debug ports the result is
// success.
unsigned int FifoPort::sendDebugPort(unsigned int type, MemoryHolder* data) {
    unsigned int result = EvtResult_Success;
    for (const auto& d : debugPorts) {
        _port_info_t peer = *d;
        peer.source = linkId;
        const unsigned int r =
            manager->sendEvent(name, peer, PortEntityManager::EvtTyp_Send, type, data, nullptr, 0);
        if (r != EvtResult_Success)
            result = r;
    }
    return result;
}

void FifoPort::flush(int how) {
    manager->flush(how);
}

// The server's half of connect: opens the client's FIFO, records the client and answers with our
// link and the new descriptor. Debug ports are handled at once; for others a deferred holder puts
// off the recording and the callback until receive() gets the notice.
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
    MemoryHolder answer(kHolderSize);
    answer.writeU32(linkId);
    answer.writeU32(static_cast<std::uint32_t>(fd));
    // The record is moved into a list, or dropped, before the answer is sent, so the answer needs
    // its own copy.
    const _port_info_t peer = *record;
    if (client == kDebugPortName) {
        debugPorts.push_back(std::move(record));
        eventPort->receiveDebugConnection();
        sendReturn(peer, EvtResult_Success, &answer);
        return EvtResult_Success;
    }
    if (deferred != nullptr) {
        // The open descriptor travels in the notice as a number. The local record is dropped
        // without closing it, and receive() builds a new one from the notice.
        deferred->clear();
        SocketFrame::encodeRegistrationNotice(*deferred,
                                              {static_cast<std::uint32_t>(fd), clientLink,
                                               static_cast<std::uint32_t>(peer.semId), client});
        appendPayload(*deferred, connectData);
        TransportHeader::write(*deferred, 0, PortEntityManager::EvtTyp_Register, linkId,
                               static_cast<std::uint32_t>(fd), 0, 0);
        // The callback has not run at this point, so the client gets its own connect data back.
        appendPayload(answer, connectData);
        sendReturn(peer, EvtResult_Success, &answer);
        return EvtResult_Deferred;
    }
    clients.push_back(std::move(record));
    eventPort->receiveConnection(clients.back()->name.c_str(), &connectData);
    // Appended after the callback, so anything receiveConnection writes into connectData reaches
    // the client.
    appendPayload(answer, connectData);
    sendReturn(peer, EvtResult_Success, &answer);
    return EvtResult_Success;
}

// Removes the first peer with this name, looking among clients before debug ports. Debug ports are
// never deferred.
unsigned int FifoPort::unregisterPort(const std::string& client, MemoryHolder* deferred) {
    for (auto* list : {&clients, &debugPorts}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->name != client)
                continue;
            if (list == &debugPorts) {
                eventPort->receiveDebugDisconnection();
            } else if (deferred != nullptr) {
                // The incoming event is reused: with its kind changed, receive() later decodes the
                // name from it and calls this method again without a holder.
                TransportHeader::setKind(*deferred, PortEntityManager::EvtTyp_DisconnectLater);
                return EvtResult_Deferred;
            } else {
                eventPort->receiveDisconnection(client.c_str());
            }
            // The callback may have changed the list and made the iterator stale, so the entry is
            // looked up again by name.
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

// Dispatches one event by the kind in its header. Reading starts just behind the header, and the
// header fields are copied out before a callback gets the holder.
unsigned int FifoPort::receive(MemoryHolder& holder) {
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
        // The bytes after the decoded notice are the client's connect data, moved to a holder of
        // their own so the callback sees only those.
        if (rest > 0)
            connectData.writeBytes(holder.getData() + holder.currentOffset(0), rest);
        connectData.seek(EventHeaderSize, 0);
        auto record = std::make_unique<_port_info_t>();
        record->fd = static_cast<int>(notice.descriptor);
        // registerPort put the semaphore's id into this field of the notice.
        record->semId = static_cast<int>(notice.registrationId);
        record->destination = notice.clientId;
        record->source = notice.descriptor;
        record->name = notice.client;
        // Recorded before the callback, so receiveConnection can already send to the new client.
        clients.push_back(std::move(record));
        eventPort->receiveConnection(clients.back()->name.c_str(), &connectData);
        return EvtResult_Success;
    }
    case PortEntityManager::EvtTyp_DisconnectLater: {
        std::string client;
        if (!SocketFrame::decodeName(holder, client))
            return EvtResult_NotConnected;
        return unregisterPort(client, nullptr);
    }
    case PortEntityManager::EvtTyp_MakeLocal:
        if (server.fd > 0) {
            // A copy, since receiveMakeLocal clears the server record.
            const std::string serverName = server.name;
            eventPort->receiveMakeLocal(serverName.c_str());
            receiveMakeLocal();
            eventPort->destroyClientPortEntity(this); // deletes this entity
        }
        return EvtResult_Success;
    case PortEntityManager::EvtTyp_SendWithReturn: {
        // A copy, since the handler may remove the client that sender() refers to while the answer
        // still has to reach it. An event from an unknown source is dropped and reported as
        // success.
        const _port_info_t peer = sender(source);
        if (peer.fd <= 0)
            return EvtResult_Success;
        MemoryHolder answer(kHolderSize);
        const unsigned int result =
            eventPort->receive(peer.name.c_str(), value, &holder, &answer, flags);
        answer.seek(EventHeaderSize, 0);
        sendReturn(peer, result, &answer);
        return EvtResult_Success;
    }
    case PortEntityManager::EvtTyp_Send: {
        const _port_info_t peer = sender(source);
        if (peer.fd <= 0)
            return EvtResult_Success;
        // No answer holder is passed, so the handler's result goes to the caller of receive(), not
        // to the peer.
        return eventPort->receive(peer.name.c_str(), value, &holder, nullptr, flags);
    }
    default:
        return EvtResult_Success;
    }
}

} // namespace EvtSrv_vst_rack_qx
