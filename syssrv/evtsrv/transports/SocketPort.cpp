/*
 * Keeps the records of one port's peers on the socket transport and runs the connect and
 * disconnect handshakes from both ends. As a client, connect sends a request and stores the answer
 * in server; as a server, registerPort and unregisterPort add and remove client records when the
 * manager hands over such requests. Each record names a descriptor on which it holds one use,
 * given back through the manager's closeSocket. The port's id in the manager's table is what
 * incoming frames are addressed to, so it must be held while events are expected.
 */
#include "syssrv/evtsrv/transports/SocketPort.h"

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/evtsrv/transports/TransportPayload.h"

#include <unistd.h>

#include <string>

namespace EvtSrv_vst_rack_qx {

std::uint32_t SocketPort::registeredPortIdMax = 0;

SocketPort::SocketPort(EventPort* port, const char* entityName, SocketPortManager* owner)
    : PeerPortEntity(port, entityName, owner) {}

// Gives back one use per peer record; the manager closes a descriptor only when its last user has
// gone. The id is released before destroyLink, because destroyLink keeps the name registered while
// a port of that name is still in the manager's table.
SocketPort::~SocketPort() {
    if (server.fd != 0)
        manager->closeSocket(server.fd);
    for (const auto& c : clients)
        manager->closeSocket(c->fd);
    for (const auto& d : debugPorts)
        manager->closeSocket(d->fd);
    for (const auto& c : pendingClients)
        manager->closeSocket(c->fd);
    if (hasId)
        manager->releaseSocketPortId(selfId);
    if (published)
        manager->destroyLink(name);
}

void SocketPort::closePeer(int fd) {
    manager->closeSocket(fd);
}

unsigned int SocketPort::makePublic() {
    // The link must come before the id: makeLink skips the registration when the table already
    // holds a port of this name, and getSocketPortId puts this port there.
    manager->makeLink(name);
    if (!hasId) {
        selfId = manager->getSocketPortId(this);
        hasId = true;
    }
    published = true;
    return EvtResult_Success;
}

unsigned int SocketPort::makeLocal() {
    // Reverse order of makePublic: with the id still held, destroyLink would find this port under
    // its own name and leave the registration in place.
    if (hasId) {
        manager->releaseSocketPortId(selfId);
        hasId = false;
    }
    if (published)
        manager->destroyLink(name);
    published = false;
    dismissPeers([](const _port_info_t& peer) { return peer; });
    return EvtResult_Success;
}

// Opens or shares a connection to the server's manager, sends the request and waits for the reply.
// The server fields are filled only after the reply has been decoded; on failure the connection
// use and the id are given back, so the port stays unconnected.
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
    // The id is needed before the request goes out: it travels in the header's destination field,
    // where the server's registerFromRequest reads it as the client id for its answers.
    selfId = manager->getSocketPortId(this);
    hasId = true;
    MemoryHolder request(TransportPayload::HolderSize);
    SocketFrame::encodeConnectRequest(
        request, {name, serverName, manager->getLocalAddress(), manager->getListeningPort()});
    if (data != nullptr)
        TransportPayload::append(request, *data);
    _port_info_t peer;
    peer.fd = fd;
    peer.destination = selfId;
    // There is no registration yet; the server assigns one and returns it in the reply.
    peer.source = 0;
    peer.name = serverName;
    MemoryHolder reply(TransportPayload::HolderSize);
    unsigned int result =
        manager->sendEvent(name, peer, PortEntityManager::EvtTyp_Connect, 0, &request, &reply, 0);
    std::uint32_t serverId = 0;
    std::uint32_t registration = 0;
    // The two numbers are the ones registerPort puts at the front of its answer, server id first.
    // A reply too short for both counts as a failed connection.
    if (result == EvtResult_Success && (!reply.readU32(serverId) || !reply.readU32(registration)))
        result = EvtResult_SocketError;
    if (result != EvtResult_Success) {
        manager->closeSocket(fd);
        manager->releaseSocketPortId(selfId);
        hasId = false;
        return result;
    }
    server.fd = fd;
    server.destination = serverId;
    server.source = registration;
    server.name = serverName;
    // The caller reads the server's answer from the start of its payload, as with every other
    // transport.
    takeConnectAnswer(reply, data);
    return EvtResult_Success;
}

unsigned int SocketPort::disconnect() {
    if (server.fd == 0)
        return EvtResult_NotConnected;
    MemoryHolder request(TransportPayload::HolderSize);
    Convertor::encode(request, name);
    MemoryHolder reply(TransportPayload::HolderSize);
    const unsigned int result = manager->sendEvent(
        name, server, PortEntityManager::EvtTyp_Disconnect, 0, &request, &reply, 0);
    // When the server does not confirm, the connection and the id are kept, so disconnect can be
    // called again.
    if (result == EvtResult_Success)
        clearConnection();
    return result;
}

void SocketPort::clearConnection() {
    if (server.fd != 0)
        manager->closeSocket(server.fd);
    if (hasId) {
        manager->releaseSocketPortId(selfId);
        hasId = false;
    }
    server = {};
}

// An unknown registration yields the server record, whose fd is 0 when this port has no
// connection. The reference points into the port's own records and is valid only while that record
// exists.
const SocketPort::_port_info_t& SocketPort::getPortInfo(std::uint32_t registration) const {
    for (const auto& c : clients) {
        if (c->source == registration)
            return *c;
    }
    return server;
}

unsigned int SocketPort::registerPort(int fd, const std::string& client, std::uint32_t clientId,
                                      MemoryHolder& connectData, MemoryHolder* deferred) {
    // The counter is shared by all ports of the process, so two ports do not hand out the same
    // registration number until it wraps around.
    const std::uint32_t registration = registeredPortIdMax++;
    auto record = std::make_unique<_port_info_t>();
    record->fd = fd;
    record->destination = clientId;
    record->source = registration;
    record->name = client;
    MemoryHolder answer(TransportPayload::HolderSize);
    answer.writeU32(selfId);
    answer.writeU32(registration);
    return admitClient(std::move(record), answer, connectData, deferred, registration,
                       ByteOrder_LittleEndian);
}

// Removes the first record with the client's name, looking through clients before debugPorts. An
// unknown name is reported as success, so a repeated request does no harm.
unsigned int SocketPort::unregisterPort(const std::string& client, MemoryHolder* deferred,
                                        bool answer) {
    for (auto* list : {&clients, &debugPorts}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->name != client)
                continue;
            // A copy, because the record may be gone from the list by the time its name and
            // descriptor are used below.
            const _port_info_t peer = fromSelf(**it);
            if (answer)
                sendReturn(peer, EvtResult_Success, nullptr);
            if (list == &debugPorts) {
                eventPort->receiveDebugDisconnection();
                manager->closeSocket(peer.fd);
                list->erase(it);
                return EvtResult_Success;
            }
            // The request is only relabelled here and the record stays. When the client was
            // already answered above, the later run through unregisterLater does not answer it a
            // second time.
            if (deferred != nullptr) {
                TransportHeader::setKind(*deferred, PortEntityManager::EvtTyp_DisconnectLater);
                return EvtResult_Deferred;
            }
            eventPort->receiveDisconnection(peer.name.c_str());
            manager->closeSocket(peer.fd);
            // The event port's handler has run in between and may have changed the list, so the
            // old iterator is not used; the record is looked up again by name and may already be
            // missing.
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

unsigned int SocketPort::unregisterLater(const std::string& client) {
    return unregisterPort(client, nullptr, false);
}

} // namespace EvtSrv_vst_rack_qx
