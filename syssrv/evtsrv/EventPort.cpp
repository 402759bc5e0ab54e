#include "syssrv/evtsrv/EventPort.h"

#include "syssrv/evtsrv/DebugEventType.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/PortEntity.h"
#include "syssrv/evtsrv/UDebug.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

namespace EvtSrv_vst_rack_qx {

namespace {
// Size of the connect holder used when the caller gives none.
constexpr unsigned int DefaultHolderSize = 996;

bool isServerEntity(const PortEntity* entity) {
    return entity->getConnectedPortName()[0] == '\0';
}

const char* orEmpty(const char* text) {
    return text != nullptr ? text : "";
}
} // namespace

MemoryHolder EventPort::emptyMem(DefaultHolderSize);

EventPort::EventPort(EventPortManager* owner) : manager(owner) {
    if (manager != nullptr) {
        manager->addPort(this, "");
    }
}

EventPort::~EventPort() {
    finish();
}

void EventPort::finish() {
    if (manager == nullptr) {
        return;
    }
    disconnect(nullptr);
    makeLocal();
    // Whatever a failed transport left behind still belongs to the manager.
    while (!entities.empty()) {
        PortEntity* entity = entities.back();
        entities.pop_back();
        manager->destroyClientPortEntity(this, entity);
    }
    manager->removePort(this);
    manager = nullptr;
}

int EventPort::getConnectionLimitInSync() {
    return 1;
}

int EventPort::getDisconnectionLimitInSync() {
    return 2;
}

const char* EventPort::getServerPortName() {
    return "";
}

unsigned int EventPort::receiveMain(const char*, unsigned int, MemoryHolder*, MemoryHolder*) {
    return EvtResult_Success;
}

unsigned int EventPort::receiveConnection(const char* client, MemoryHolder*) {
    if (debugPortCount > 0) {
        reportEvent(EvtTyp_Debug_RegisteredPort);
        reportPortName(client, true, PortEntityKind_Void);
    }
    return EvtResult_Success;
}

unsigned int EventPort::receiveDisconnection(const char* client) {
    if (debugPortCount > 0) {
        reportEvent(EvtTyp_Debug_UnregisteredPort);
        reportPortName(client, true, PortEntityKind_Void);
    }
    return EvtResult_Success;
}

unsigned int EventPort::receiveMakeLocal(const char* server) {
    if (debugPortCount > 0) {
        reportEvent(EvtTyp_Debug_ReceiveMakeLocal);
        reportPortName(server, true, PortEntityKind_Void);
    }
    return EvtResult_Success;
}

void EventPort::notifyConnectPortEntityKind(_PortEntityKind) {}

void EventPort::flush(int how) {
    for (PortEntity* entity : entities) {
        entity->flush(how);
    }
}

void EventPort::sleepBetweenTries() const {
    const int ms = manager->getConnectRetrySleepTime();
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

unsigned int EventPort::makePublic(const char* name) {
    if (name == nullptr) {
        name = getServerPortName();
    }
    if (name == nullptr || name[0] == '\0') {
        return EvtResult_EmptyName;
    }
    if (manager == nullptr) {
        return EvtResult_NotConnected;
    }
    unsigned int result = EvtResult_Success;
    const unsigned int sum = manager->getServerPortEntitiesSum();
    for (unsigned int i = 0; i < sum; ++i) {
        PortEntity* entity = manager->createServerPortEntity(i, this, name);
        if (entity == nullptr) {
            UDebug::dumpError(
                "EventPort::makePublic:: don't create the server port [%s] - %d / %d.\n", name, i,
                sum);
            continue;
        }
        entities.push_back(entity);
        const unsigned int made = entity->makePublic();
        if (made != EvtResult_Success) {
            result = made;
        }
    }
    return result;
}

unsigned int EventPort::makeLocal() {
    unsigned int result = EvtResult_Success;
    if (manager == nullptr) {
        return result;
    }
    // Telling the clients may destroy entities of this very port (a port connected to itself),
    // so the next server entity is looked up afresh each time.
    for (;;) {
        const auto found = std::find_if(entities.begin(), entities.end(), isServerEntity);
        if (found == entities.end()) {
            break;
        }
        PortEntity* entity = *found;
        const unsigned int made = entity->makeLocal();
        if (made != EvtResult_Success) {
            result = made;
        }
        removeEntity(entity);
        manager->destroyServerPortEntity(this, entity);
    }
    return result;
}

unsigned int EventPort::connect(const char* server, const char* client, MemoryHolder* data) {
    if (server == nullptr) {
        server = getServerPortName();
    }
    if (server == nullptr || server[0] == '\0') {
        return EvtResult_EmptyName;
    }
    if (manager == nullptr) {
        return EvtResult_NotConnected;
    }
    for (const PortEntity* entity : entities) {
        if (!isServerEntity(entity) && std::strcmp(entity->getConnectedPortName(), server) == 0) {
            UDebug::dumpError("EventPort::connect:: already connected to [%s].\n", server);
            return EvtResult_AlreadyConnected;
        }
    }
    std::optional<MemoryHolder> ownData;
    if (data == nullptr) {
        ownData.emplace(DefaultHolderSize);
        data = &*ownData;
    }

    const int tries = std::max(manager->getConnectRetryTimes(), 1);
    int used = 0;
    PortEntity* entity = nullptr;
    for (;;) {
        entity = manager->createClientPortEntity(this, server, client);
        ++used;
        if (entity != nullptr) {
            break;
        }
        sleepBetweenTries();
        if (used >= tries) {
            UDebug::dumpError("EventPort::connect:: can't get a server from [%s] to [%s].\n",
                              orEmpty(client), server);
            return EvtResult_NoServer;
        }
    }
    notifyConnectPortEntityKind(entity->getPortEntityKind());

    const int connectTries = tries - used + 1;
    unsigned int result = EvtResult_Success;
    for (int i = 1;; ++i) {
        result = entity->connect(server, data);
        if (result == EvtResult_Success || i >= connectTries) {
            break;
        }
        sleepBetweenTries();
    }
    if (result != EvtResult_Success) {
        UDebug::dumpError("EventPort::connect:: can't connect to [%s] - %d.\n", server, result);
        manager->destroyClientPortEntity(this, entity);
        return result;
    }
    entities.push_back(entity);
    if (debugPortCount > 0) {
        reportEvent(EvtTyp_Debug_ConnectedPort);
        reportPortName(server, true, entity->getPortEntityKind());
    }
    return EvtResult_Success;
}

unsigned int EventPort::disconnect(const char* server) {
    if (manager == nullptr) {
        return EvtResult_NotConnected;
    }
    unsigned int result = EvtResult_Success;
    bool found = false;
    for (;;) {
        const auto match = std::find_if(entities.begin(), entities.end(), [server](PortEntity* e) {
            return !isServerEntity(e) &&
                   (server == nullptr || std::strcmp(e->getConnectedPortName(), server) == 0);
        });
        if (match == entities.end()) {
            break;
        }
        found = true;
        PortEntity* entity = *match;
        if (debugPortCount > 0) {
            reportEvent(EvtTyp_Debug_DisconnectedPort);
            reportPortName(entity->getConnectedPortName(), true, entity->getPortEntityKind());
        }
        const int tries = std::max(manager->getConnectRetryTimes(), 1);
        bool failed = false;
        for (int i = 1;; ++i) {
            const unsigned int done = entity->disconnect();
            if (done == EvtResult_Success) {
                if (!failed) {
                    result = EvtResult_Success;
                }
                break;
            }
            failed = true;
            result = done;
            if (i >= tries) {
                break;
            }
            sleepBetweenTries();
        }
        removeEntity(entity);
        manager->destroyClientPortEntity(this, entity);
        if (server != nullptr) {
            break;
        }
    }
    if (server != nullptr && !found) {
        return EvtResult_NotConnected;
    }
    return result;
}

MemoryHolder* EventPort::payloadOrEmpty(MemoryHolder* data) const {
    if (data != nullptr) {
        return data;
    }
    // A receiver may have written into the shared empty holder; it is empty again for each send.
    emptyMem.setCurrentOffset(EventHeaderSize);
    return &emptyMem;
}

PortEntity* EventPort::findServerEntity(unsigned int index) const {
    for (PortEntity* entity : entities) {
        if (isServerEntity(entity)) {
            continue;
        }
        if (index == 0) {
            return entity;
        }
        --index;
    }
    return nullptr;
}

PortEntity* EventPort::findClientEntity(unsigned int& index) const {
    for (PortEntity* entity : entities) {
        if (!isServerEntity(entity)) {
            continue;
        }
        const unsigned int sum = entity->getRegisteredPortsSum();
        if (index < sum) {
            return entity;
        }
        index -= sum;
    }
    return nullptr;
}

namespace {

// Sends again while a receiver on hold asks the synchronous sender to retry, at most tries
// times (at least once); the last result.
template <class Send> unsigned int sendWithRetries(int tries, Send send) {
    unsigned int result = EvtResult_Success;
    for (int i = 0; i < std::max(tries, 1); ++i) {
        result = send();
        if (result != EvtResult_SuspendRetryOver) {
            break;
        }
    }
    return result;
}

} // namespace

unsigned int EventPort::sendToServer(PortEntity* entity, unsigned int type, MemoryHolder* data,
                                     MemoryHolder* reply, unsigned int flags) {
    const unsigned int result = sendWithRetries(manager->getSendSyncRetryTimes(), [&] {
        return entity->sendConnectedPort(type, data, reply, flags);
    });
    if (result == EvtResult_SuspendRetryOver) {
        UDebug::dumpError("EventPort::sendServerPort:: can't send a synchronous event to [%s].\n",
                          entity->getConnectedPortName());
    }
    return result;
}

unsigned int EventPort::sendToClient(PortEntity* entity, unsigned int index, unsigned int type,
                                     MemoryHolder* data, MemoryHolder* reply, unsigned int flags) {
    const unsigned int result = sendWithRetries(manager->getSendSyncRetryTimes(), [&] {
        return entity->sendRegisteredPort(index, type, data, reply, flags);
    });
    if (result == EvtResult_SuspendRetryOver) {
        UDebug::dumpError("EventPort::sendClientPort:: can't send a synchronous event to [%s].\n",
                          entity->getRegisteredPortName(index));
    }
    return result;
}

template <class Peer, class Deliver>
unsigned int EventPort::reported(unsigned int sendType, unsigned int resultType, Peer peer,
                                 unsigned int eventType, MemoryHolder* data, MemoryHolder* reply,
                                 unsigned int flags, Deliver deliver) {
    if (debugPortCount > 0) {
        reportSend(sendType, peer(), eventType, data, flags);
    }
    const unsigned int result = deliver();
    if (debugPortCount > 0) {
        reportResult(resultType, result, reply);
    }
    return result;
}

unsigned int EventPort::sendServerPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                       unsigned int flags) {
    if (manager == nullptr) {
        return EvtResult_NotConnected;
    }
    data = payloadOrEmpty(data);
    unsigned int result = EvtResult_NotConnected;
    // Indexes, not iterators: a receiver may connect or disconnect this port meanwhile.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        PortEntity* entity = entities[i];
        if (isServerEntity(entity)) {
            continue;
        }
        result = reported(
            EvtTyp_Debug_SendConnectedPort, EvtTyp_Debug_SendConnectedPortResult,
            [entity] { return entity->getConnectedPortName(); }, type, data, reply, flags,
            [&] { return sendToServer(entity, type, data, reply, flags); });
    }
    return result;
}

unsigned int EventPort::sendServerPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                       MemoryHolder* reply, unsigned int flags) {
    if (manager == nullptr) {
        return EvtResult_NotConnected;
    }
    data = payloadOrEmpty(data);
    PortEntity* entity = findServerEntity(index);
    return reported(
        EvtTyp_Debug_SendConnectedPort, EvtTyp_Debug_SendConnectedPortResult,
        [entity] { return entity ? entity->getConnectedPortName() : ""; }, type, data, reply, flags,
        [&] {
            return entity != nullptr ? sendToServer(entity, type, data, reply, flags)
                                     : EvtResult_NoIndex;
        });
}

unsigned int EventPort::sendClientPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                       unsigned int flags) {
    if (manager == nullptr) {
        return EvtResult_NotConnected;
    }
    data = payloadOrEmpty(data);
    return reported(
        EvtTyp_Debug_SendRegisteredPort, EvtTyp_Debug_SendRegisteredPortResult, [] { return ""; },
        type, data, reply, flags, [&] { return sendToEveryClient(type, data, reply, flags); });
}

unsigned int EventPort::sendToEveryClient(unsigned int type, MemoryHolder* data,
                                          MemoryHolder* reply, unsigned int flags) {
    unsigned int result = EvtResult_Success;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        PortEntity* entity = entities[i];
        if (!isServerEntity(entity)) {
            continue;
        }
        for (unsigned int j = 0; j < entity->getRegisteredPortsSum(); ++j) {
            const unsigned int sent = sendToClient(entity, j, type, data, reply, flags);
            if (sent != EvtResult_Success) {
                result = sent;
            }
        }
    }
    return result;
}

unsigned int EventPort::sendClientPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                       MemoryHolder* reply, unsigned int flags) {
    if (manager == nullptr) {
        return EvtResult_NotConnected;
    }
    data = payloadOrEmpty(data);
    unsigned int local = index;
    PortEntity* entity = findClientEntity(local);
    return reported(
        EvtTyp_Debug_SendRegisteredPort, EvtTyp_Debug_SendRegisteredPortResult,
        [entity, local] { return entity ? entity->getRegisteredPortName(local) : ""; }, type, data,
        reply, flags,
        [&] {
            return entity != nullptr ? sendToClient(entity, local, type, data, reply, flags)
                                     : EvtResult_NoIndex;
        });
}

unsigned int EventPort::receive(const char* sender, unsigned int type, MemoryHolder* data,
                                MemoryHolder* reply, unsigned int flags) {
    return reported(
        EvtTyp_Debug_Receive, EvtTyp_Debug_ReceiveResult, [sender] { return sender; }, type, data,
        reply, flags,
        [&]() -> unsigned int {
            if (holdCount == 0) {
                return receiveMain(sender, type, data, reply);
            }
            if ((flags & EvtBehave_DiscardSuspend) != 0) {
                return EvtResult_Discarded;
            }
            if ((flags & EvtBehave_BypassSuspend) != 0) {
                return receiveMain(sender, type, data, reply);
            }
            // A synchronous sender retries; an asynchronous event is queued by the
            // transport.
            return reply != nullptr ? EvtResult_SuspendRetryOver : EvtResult_Suspended;
        });
}

unsigned int EventPort::getClientPortsSum() const {
    unsigned int sum = 0;
    for (const PortEntity* entity : entities) {
        if (isServerEntity(entity)) {
            sum += entity->getRegisteredPortsSum();
        }
    }
    return sum;
}

unsigned int EventPort::getServerPortsSum() const {
    return static_cast<unsigned int>(std::count_if(
        entities.begin(), entities.end(), [](const PortEntity* e) { return !isServerEntity(e); }));
}

const char* EventPort::getClientPortName(unsigned int index) const {
    PortEntity* entity = findClientEntity(index);
    return entity != nullptr ? entity->getRegisteredPortName(index) : "";
}

const char* EventPort::getServerPortName(unsigned int index) const {
    PortEntity* entity = findServerEntity(index);
    return entity != nullptr ? entity->getConnectedPortName() : "";
}

unsigned int EventPort::getClientPortIndex(const char* name) const {
    if (name == nullptr) {
        return EvtPortIndex_Max;
    }
    unsigned int found = EvtPortIndex_Max;
    unsigned int base = 0;
    for (const PortEntity* entity : entities) {
        if (!isServerEntity(entity)) {
            continue;
        }
        const unsigned int sum = entity->getRegisteredPortsSum();
        for (unsigned int j = 0; j < sum; ++j) {
            if (std::strcmp(entity->getRegisteredPortName(j), name) == 0) {
                found = base + j;
                break;
            }
        }
        base += sum;
    }
    return found;
}

unsigned int EventPort::getServerPortIndex(const char* name) const {
    if (name == nullptr) {
        return EvtPortIndex_Max;
    }
    unsigned int index = 0;
    for (const PortEntity* entity : entities) {
        if (isServerEntity(entity)) {
            continue;
        }
        if (std::strcmp(entity->getConnectedPortName(), name) == 0) {
            return index;
        }
        ++index;
    }
    return EvtPortIndex_Max;
}

unsigned int EventPort::suspendOther() {
    if (manager != nullptr) {
        manager->suspend(this);
    }
    return EvtResult_Success;
}

unsigned int EventPort::resume() {
    if (manager != nullptr) {
        manager->resume();
    }
    return EvtResult_Success;
}

unsigned int EventPort::holdReceive() {
    if (holdCount < 0xFF) {
        ++holdCount;
    }
    if (debugPortCount > 0) {
        reportEvent(EvtTyp_Debug_Hold);
    }
    return EvtResult_Success;
}

unsigned int EventPort::releaseReceive() {
    if (holdCount > 0) {
        --holdCount;
        if (debugPortCount > 0) {
            reportEvent(EvtTyp_Debug_Activate);
        }
    }
    return EvtResult_Success;
}

void EventPort::removeEntity(PortEntity* entity) {
    std::erase(entities, entity);
}

void EventPort::destroyClientPortEntity(PortEntity* entity) {
    removeEntity(entity);
    if (manager != nullptr) {
        manager->destroyClientPortEntity(this, entity);
    }
}

void EventPort::sendDebugPort(unsigned int type, MemoryHolder* data) {
    for (PortEntity* entity : entities) {
        if (entity->getDebugPortsSum() > 0) {
            entity->sendDebugPort(type, data);
        }
    }
}

unsigned int EventPort::countDebugPorts() const {
    unsigned int sum = 0;
    for (const PortEntity* entity : entities) {
        sum += entity->getDebugPortsSum();
    }
    return std::min(sum, 0xFFu);
}

void EventPort::receiveDebugConnection() {
    debugPortCount = static_cast<std::uint8_t>(countDebugPorts());
    if (debugPortCount == 0) {
        return;
    }
    reportEvent(EvtTyp_Debug_RegisteredPort);
    for (unsigned int i = 0; i < getClientPortsSum(); ++i) {
        reportPortName(getClientPortName(i), true, PortEntityKind_Void);
    }
    reportEvent(EvtTyp_Debug_ConnectedPort);
    for (const PortEntity* entity : entities) {
        if (!isServerEntity(entity)) {
            reportPortName(entity->getConnectedPortName(), true, entity->getPortEntityKind());
        }
    }
    reportEvent(holdCount > 0 ? EvtTyp_Debug_Hold : EvtTyp_Debug_Activate);
}

void EventPort::receiveDebugDisconnection() {
    const unsigned int count = countDebugPorts();
    debugPortCount = static_cast<std::uint8_t>(count > 0 ? count - 1 : 0);
}

void EventPort::reportEvent(unsigned int type) {
    MemoryHolder report(0);
    sendDebugPort(type, &report);
}

void EventPort::reportPortName(const char* name, bool withNul, unsigned int kind) {
    MemoryHolder report(64);
    name = orEmpty(name);
    const auto size = static_cast<unsigned int>(std::strlen(name) + (withNul ? 1 : 0));
    report.writeU32(size);
    report.writeBytes(name, size);
    report.writeU32(kind);
    sendDebugPort(EvtTyp_Debug_PortName, &report);
}

void EventPort::reportSend(unsigned int type, const char* peer, unsigned int eventType,
                           MemoryHolder* data, unsigned int flags) {
    sendDebugPort(type, data);
    reportPortName(peer, false, PortEntityKind_Void);
    MemoryHolder report(8);
    report.writeU32(eventType);
    report.writeU32(flags);
    sendDebugPort(EvtTyp_Debug_PortEventAndBehavior, &report);
}

void EventPort::reportResult(unsigned int type, unsigned int result, MemoryHolder* reply) {
    reportEvent(type);
    MemoryHolder report(4);
    report.writeU32(result);
    sendDebugPort(EvtTyp_Debug_PortResult, &report);
    if (reply != nullptr) {
        sendDebugPort(EvtTyp_Debug_PortReturn, reply);
    }
}

} // namespace EvtSrv_vst_rack_qx
