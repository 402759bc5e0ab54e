#include "syssrv/evtsrv/transports/DirectPort.h"

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/evtsrv/transports/DirectPortManager.h"

#include <algorithm>
#include <cstring>

namespace EvtSrv_vst_rack_qx {

DirectPort::DirectPort(EventPort* port, const char* entityName, DirectPortManager* owner)
    : eventPort(port), name(entityName), manager(owner) {
    manager->addPort(this, name);
}

DirectPort::~DirectPort() {
    // Entities normally leave through disconnect and makeLocal; unlink whatever is left so no
    // peer keeps a pointer to this one.
    if (server != nullptr) {
        std::erase(server->clients, this);
    }
    for (DirectPort* client : clients) {
        if (client != nullptr && client->server == this) {
            client->server = nullptr;
        }
    }
    manager->removePort(this);
}

unsigned int DirectPort::makePublic() {
    return manager->makePublicPort(this);
}

unsigned int DirectPort::makeLocal() {
    // Each client destroys itself while it is told, so the list is taken first.
    std::vector<DirectPort*> leaving;
    leaving.swap(clients);
    for (DirectPort* client : leaving) {
        if (client != nullptr) {
            client->receiveMakeLocal(name);
        }
    }
    manager->makeLocalPort(this);
    return EvtResult_Success;
}

unsigned int DirectPort::connect(const char* serverName, MemoryHolder* data) {
    DirectPort* target = manager->findPublicPort(serverName);
    if (target == nullptr) {
        return EvtResult_NoDirectPort;
    }
    server = target;
    if (data != nullptr) {
        data->seek(EventHeaderSize, 0);
    }
    target->registerPort(name, this, data);
    if (data != nullptr) {
        data->seek(EventHeaderSize, 0);
    }
    return EvtResult_Success;
}

unsigned int DirectPort::disconnect() {
    if (server == nullptr) {
        return EvtResult_NoDirectPort;
    }
    DirectPort* target = server;
    const unsigned int result = target->unregisterPort(name, this);
    server = nullptr;
    return result;
}

unsigned int DirectPort::getRegisteredPortsSum() const {
    return static_cast<unsigned int>(clients.size());
}

const char* DirectPort::getRegisteredPortName(unsigned int index) const {
    if (index >= clients.size() || clients[index] == nullptr) {
        return "";
    }
    return clients[index]->name;
}

const char* DirectPort::getConnectedPortName() const {
    return server != nullptr ? server->name : "";
}

unsigned int DirectPort::deliver(DirectPort* receiver, unsigned int type, MemoryHolder* data,
                                 MemoryHolder* reply, unsigned int flags) {
    const unsigned int result = receiver->receiveData(name, type, data, reply, flags);
    if (result != EvtResult_Suspended) {
        return result;
    }
    manager->stackSuspendEvent(this, receiver, type, data, flags);
    return EvtResult_Success;
}

unsigned int DirectPort::sendRegisteredPort(unsigned int index, unsigned int type,
                                            MemoryHolder* data, MemoryHolder* reply,
                                            unsigned int flags) {
    if (index >= clients.size()) {
        return EvtResult_NoIndex;
    }
    if (clients[index] == nullptr) {
        return EvtResult_NoDirectPort;
    }
    return deliver(clients[index], type, data, reply, flags);
}

unsigned int DirectPort::sendConnectedPort(unsigned int type, MemoryHolder* data,
                                           MemoryHolder* reply, unsigned int flags) {
    if (server == nullptr) {
        return EvtResult_NoDirectPort;
    }
    return deliver(server, type, data, reply, flags);
}

unsigned int DirectPort::registerPort(const char* client, DirectPort* clientPort,
                                      MemoryHolder* data) {
    clients.push_back(clientPort);
    return eventPort->receiveConnection(client, data);
}

unsigned int DirectPort::unregisterPort(const char* client, DirectPort* clientPort) {
    eventPort->receiveDisconnection(client);
    const auto found = std::find(clients.begin(), clients.end(), clientPort);
    if (found == clients.end()) {
        return EvtResult_NoDirectPort;
    }
    clients.erase(found);
    return EvtResult_Success;
}

unsigned int DirectPort::receiveData(const char* sender, unsigned int type, MemoryHolder* data,
                                     MemoryHolder* reply, unsigned int flags) {
    if (data == nullptr) {
        EventPort::emptyMem.setCurrentOffset(EventHeaderSize);
        data = &EventPort::emptyMem;
    }
    data->seek(EventHeaderSize, 0);
    const unsigned int result = eventPort->receive(sender, type, data, reply, flags);
    if (reply != nullptr) {
        reply->seek(EventHeaderSize, 0);
    }
    return result;
}

unsigned int DirectPort::receiveMakeLocal(const char* serverName) {
    if (server == nullptr || std::strcmp(server->name, serverName) != 0) {
        return EvtResult_NoDirectPort;
    }
    EventPort* port = eventPort;
    port->receiveMakeLocal(serverName);
    server = nullptr;
    // Destroys this entity; nothing of it may be touched afterwards.
    port->destroyClientPortEntity(this);
    return EvtResult_Success;
}

} // namespace EvtSrv_vst_rack_qx
