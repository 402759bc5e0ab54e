/*
 * Connects one event port with others through a thread port manager, acting as server to the
 * entries in clients and as client to at most one server. Outgoing calls check the local peer
 * state and hand a frame to the manager. Incoming frames come in through registerPort for a
 * connection request, unregisterPort for a leaving client and receive for the rest, which call the
 * event port's handlers. A server id of 0 means not connected, and sends to the server are refused
 * until connect has succeeded in setting it.
 */
#include "syssrv/evtsrv/transports/ThreadPort.h"

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/evtsrv/transports/ThreadPortManager.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"
#include "syssrv/evtsrv/transports/TransportPayload.h"

#include <string>

namespace EvtSrv_vst_rack_qx {

ThreadPort::ThreadPort(EventPort* port, const char* entityName, ThreadPortManager* owner)
    : eventPort(port), name(entityName != nullptr ? entityName : ""), manager(owner),
      id(ThreadPortManager::registerEntity(this, owner)) {}

// Withdraws the public name only if it is held by this very entity, since another one may be
// public under the same name. The id taken in the constructor is given back last, after the
// manager has dropped its other uses of this entity.
ThreadPort::~ThreadPort() {
    if (manager->getPublicPort(name) == this)
        manager->makeLocal(this);
    manager->removeReceivePort(this);
    ThreadPortManager::unregisterEntity(id);
}

unsigned int ThreadPort::makePublic() {
    return manager->makePublic(this);
}

unsigned int ThreadPort::makeLocal() {
    std::vector<std::unique_ptr<_ThreadPortInfo>> leaving;
    // Emptying the member list first means the loop walks a list that no handler can change, and a
    // client that disconnects in answer to the notice is simply not found.
    leaving.swap(clients);
    for (const auto& c : leaving)
        manager->sendEvent(this, c->id, PortEntityManager::EvtTyp_MakeLocal, 0, nullptr, nullptr,
                           0);
    return manager->makeLocal(this);
}

// Sends this entity's name followed by the optional connect data. data serves both ways: it is
// appended to the request and then passed as the holder for the server's answer, so a caller must
// not count on its old content afterwards.
unsigned int ThreadPort::connect(const char* serverName, MemoryHolder* data) {
    const std::uint32_t target = ThreadPortManager::getConnectEnablePort(serverName);
    if (target == 0)
        return EvtResult_NoThreadPort;
    // Set before the request goes out, so that isPeer already accepts the target's id while the
    // call is under way. A failed request resets it below.
    server.id = target;
    server.name = serverName;
    MemoryHolder request(TransportPayload::HolderSize);
    Convertor::encode(request, name);
    if (data != nullptr)
        TransportPayload::append(request, *data);
    MemoryHolder scratch(TransportPayload::HolderSize);
    MemoryHolder* reply = data != nullptr ? data : &scratch;
    const unsigned int result =
        manager->sendEvent(this, target, PortEntityManager::EvtTyp_Connect, 0, &request, reply, 0);
    if (result == EvtResult_Success) {
        manager->addReceivePort(this);
    } else {
        server = {};
    }
    return result;
}

unsigned int ThreadPort::disconnect() {
    if (server.id == 0)
        return EvtResult_NotConnected;
    const unsigned int result = manager->sendEvent(
        this, server.id, PortEntityManager::EvtTyp_Disconnect, 0, nullptr, nullptr, 0);
    // On failure the server stays recorded, so the connection still counts as open and disconnect
    // can be called again.
    if (result == EvtResult_Success) {
        server = {};
        manager->removeReceivePort(this);
    }
    return result;
}

unsigned int ThreadPort::getRegisteredPortsSum() const {
    return static_cast<unsigned int>(clients.size());
}

// Indexes are positions, not stable handles: with clients a, b and c, removing a moves b from 1 to
// 0. The returned pointer lasts only as long as that client's entry.
const char* ThreadPort::getRegisteredPortName(unsigned int index) const {
    return index < clients.size() ? clients[index]->name.c_str() : "";
}

const char* ThreadPort::getConnectedPortName() const {
    return server.name.c_str();
}

bool ThreadPort::isPeer(std::uint32_t peer) const {
    if (peer != 0 && server.id == peer)
        return true;
    for (const auto& c : clients) {
        if (c->id == peer)
            return true;
    }
    return false;
}

const char* ThreadPort::getPortNameFromPortInfo(std::uint32_t peer) const {
    if (peer != 0 && server.id == peer)
        return server.name.c_str();
    for (const auto& c : clients) {
        if (c->id == peer)
            return c->name.c_str();
    }
    return "";
}

unsigned int ThreadPort::sendRegisteredPort(unsigned int index, unsigned int type,
                                            MemoryHolder* data, MemoryHolder* reply,
                                            unsigned int flags) {
    if (index >= clients.size())
        return EvtResult_NoIndex;
    return manager->sendEvent(this, clients[index]->id, TransportPayload::sendKind(reply), type,
                              data, reply, flags);
}

unsigned int ThreadPort::sendConnectedPort(unsigned int type, MemoryHolder* data,
                                           MemoryHolder* reply, unsigned int flags) {
    if (server.id == 0)
        return EvtResult_NotConnected;
    return manager->sendEvent(this, server.id, TransportPayload::sendKind(reply), type, data, reply,
                              flags);
}

void ThreadPort::flush(int how) {
    manager->flush(how);
}

unsigned int ThreadPort::sendReturn(std::uint32_t peer, unsigned int result, MemoryHolder* answer) {
    return manager->sendEvent(this, peer, PortEntityManager::EvtTyp_Return, result, answer, nullptr,
                              0);
}

// Answers a connection request. Undeferred, the client is added and the handler may change the
// answer before it is sent. Deferred, the client gets its success at once and the handler runs
// later, from receive.
unsigned int ThreadPort::registerPort(MemoryHolder& holder, bool deferred) {
    holder.seek(EventHeaderSize, 0);
    const std::uint32_t client = TransportHeader::field(holder, TransportHeader::SourceOffset);
    std::string clientName;
    if (!Convertor::decode(holder, clientName))
        return EvtResult_NotConnected;
    MemoryHolder answer(TransportPayload::HolderSize);
    // The connect data that follows the client name, as a holder the server port reads and may
    // answer into.
    TransportPayload::copyRest(holder, answer);
    if (deferred) {
        // Rewriting the kind in the frame itself makes receive finish the registration when this
        // same holder is delivered to it.
        TransportHeader::setKind(holder, PortEntityManager::EvtTyp_Register);
        sendReturn(client, EvtResult_Success, &answer);
        return EvtResult_Deferred;
    }
    // Each entry is a separate heap object, so the name passed to the handler stays in place even
    // if the vector grows meanwhile.
    clients.push_back(std::make_unique<_ThreadPortInfo>(_ThreadPortInfo{client, clientName}));
    eventPort->receiveConnection(clients.back()->name.c_str(), &answer);
    answer.seek(EventHeaderSize, 0);
    sendReturn(client, EvtResult_Success, &answer);
    return EvtResult_Success;
}

unsigned int ThreadPort::unregisterPort(std::uint32_t client) {
    for (auto it = clients.begin(); it != clients.end(); ++it) {
        if ((*it)->id == client) {
            // The handler runs while the client is still listed, so it can still look the peer up.
            // The iterator may be invalid afterwards, hence the fresh search by id.
            eventPort->receiveDisconnection((*it)->name.c_str());
            // The handler may have changed the list.
            for (auto again = clients.begin(); again != clients.end(); ++again) {
                if ((*again)->id == client) {
                    clients.erase(again);
                    break;
                }
            }
            return EvtResult_Success;
        }
    }
    return EvtResult_NotConnected;
}

unsigned int ThreadPort::receive(MemoryHolder& holder) {
    holder.seek(EventHeaderSize, 0);
    const std::uint32_t source = TransportHeader::field(holder, TransportHeader::SourceOffset);
    const unsigned int value = TransportHeader::field(holder, TransportHeader::ValueOffset);
    const unsigned int flags = TransportHeader::field(holder, TransportHeader::FlagsOffset);
    switch (TransportHeader::field(holder, TransportHeader::KindOffset)) {
    // Second half of a deferred registration. The client has already had its reply from
    // registerPort, so whatever the handler writes into answer is not sent.
    case PortEntityManager::EvtTyp_Register: {
        std::string clientName;
        if (!Convertor::decode(holder, clientName))
            return EvtResult_NotConnected;
        MemoryHolder answer(TransportPayload::HolderSize);
        TransportPayload::copyRest(holder, answer);
        clients.push_back(std::make_unique<_ThreadPortInfo>(_ThreadPortInfo{source, clientName}));
        eventPort->receiveConnection(clients.back()->name.c_str(), &answer);
        return EvtResult_Success;
    }
    case PortEntityManager::EvtTyp_DisconnectLater:
        unregisterPort(source);
        return EvtResult_Success;
    case PortEntityManager::EvtTyp_MakeLocal:
        // Only a notice from the current server counts; one from an earlier server leaves the
        // present connection alone.
        if (server.id != 0 && server.id == source) {
            // Copied so that the handler's argument does not depend on the server member, which
            // may change during the call.
            const std::string serverName = server.name;
            eventPort->receiveMakeLocal(serverName.c_str());
            server = {};
            manager->removeReceivePort(this);
            eventPort->destroyClientPortEntity(this); // deletes this entity
        }
        return EvtResult_Success;
    case PortEntityManager::EvtTyp_SendWithReturn: {
        if (!isPeer(source))
            return EvtResult_Success;
        const std::string sender = getPortNameFromPortInfo(source);
        MemoryHolder answer(TransportPayload::HolderSize);
        // The handler's result travels to the sender in the return frame, not through this
        // function: if the handler gives 5, the sender is sent 5 and receive still returns
        // success.
        const unsigned int result =
            eventPort->receive(sender.c_str(), value, &holder, &answer, flags);
        answer.seek(EventHeaderSize, 0);
        sendReturn(source, result, &answer);
        return EvtResult_Success;
    }
    case PortEntityManager::EvtTyp_Send: {
        // Events from an id that is neither the server nor a client are dropped without reaching
        // the handler.
        if (!isPeer(source))
            return EvtResult_Success;
        const std::string sender = getPortNameFromPortInfo(source);
        return eventPort->receive(sender.c_str(), value, &holder, nullptr, flags);
    }
    default:
        return EvtResult_Success;
    }
}

} // namespace EvtSrv_vst_rack_qx
