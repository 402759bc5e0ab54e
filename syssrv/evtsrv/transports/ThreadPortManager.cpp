/*
 * Carries events between threads of one process by copying each into a queue of the receiving
 * manager and writing one byte to that manager's pipe, so its select loop wakes up. A sender looks
 * the destination id up in the shared registry, queues the copy, wakes the target and, if it wants
 * a reply, waits for it. The receiving loop takes copies out with readEvent and hands them to
 * execEvent, or to execEventInSync for connection changes met during a synchronous wait. Locks
 * nest in one order: the registry mutex first, then a queue mutex inside it.
 */
#include "syssrv/evtsrv/transports/ThreadPortManager.h"

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/transports/ThreadPort.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"
#include "syssrv/evtsrv/transports/TransportPayload.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace EvtSrv_vst_rack_qx {

namespace {

// Everything the thread-transport managers of a process share: the managers, their public
// ports and the entity ids. One mutex guards it all.
struct Registry {
    std::mutex mutex;
    std::vector<ThreadPortManager*> managers;
    // Neither pointer is owned. The manager is kept beside the port so that a sender can find the
    // right queue without touching the port object.
    struct Entity {
        ThreadPort* port;
        ThreadPortManager* manager;
    };
    std::map<std::uint32_t, Entity> entities;
    // Starts at 1 because 0 means no entity: it is the answer of a failed name lookup and the
    // source field of an event without a sender.
    std::uint32_t nextId = 1;
};

Registry& registry() {
    // Never destroyed: managers may outlive static destruction order.
    static Registry* r = new Registry;
    return *r;
}

// The name of the entity with that id, for reports; "" when there is none.
std::string entityName(std::uint32_t id) {
    // The mutex is not recursive, so callers must have released it. The name is returned as a
    // copy, which stays valid once the entry is gone.
    std::lock_guard<std::mutex> lock(registry().mutex);
    auto it = registry().entities.find(id);
    if (it == registry().entities.end() || it->second.port == nullptr ||
        it->second.port->getName() == nullptr)
        return "";
    return it->second.port->getName();
}

} // namespace

ThreadPortManager::ThreadPortManager(EventPortManager* manager) : PortEntityManager(manager) {
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        registry().managers.push_back(this);
    }
    int fds[2];
    // Non-blocking at both ends, so that neither a sender facing a full pipe nor a loop draining
    // an empty one can stall. On failure both descriptors stay -1 and exitSelect does nothing,
    // though events can still be queued.
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        UDebug::dumpError("!!! ThreadPortManager:ThreadPortManager) pid = %d pipe error = %s.\n",
                          static_cast<int>(getpid()), std::strerror(errno));
        return;
    }
    pipeRead = fds[0];
    pipeWrite = fds[1];
}

ThreadPortManager::~ThreadPortManager() {
    {
        // Leaving the registry comes first: afterwards no sender can find this manager to queue an
        // event or to write to its pipe, so the queue and the descriptors can be released below
        // without further locking.
        std::lock_guard<std::mutex> lock(registry().mutex);
        std::erase(registry().managers, this);
        for (auto it = registry().entities.begin(); it != registry().entities.end();) {
            it = it->second.manager == this ? registry().entities.erase(it) : std::next(it);
        }
    }
    for (MemoryHolder* h : queue)
        delete h;
    queue.clear();
    if (pipeRead >= 0)
        close(pipeRead);
    if (pipeWrite >= 0)
        close(pipeWrite);
}

std::uint32_t ThreadPortManager::registerEntity(ThreadPort* port, ThreadPortManager* manager) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    // Ids count up rather than being reused on removal, so an event for an entity that has gone
    // finds no entry instead of reaching a newer one, as long as the counter has not wrapped.
    const std::uint32_t id = registry().nextId++;
    registry().entities[id] = {port, manager};
    return id;
}

void ThreadPortManager::unregisterEntity(std::uint32_t id) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().entities.erase(id);
}

PortEntity* ThreadPortManager::createPort(EventPort* port, const char* name) {
    return new ThreadPort(port, name, this);
}

std::uint32_t ThreadPortManager::getConnectEnablePort(const char* name) {
    if (name == nullptr)
        return 0;
    std::lock_guard<std::mutex> lock(registry().mutex);
    // Managers are searched in the order they were constructed, so when two of them publish the
    // same name the older manager's port is found.
    for (ThreadPortManager* m : registry().managers) {
        for (ThreadPort* p : m->publicPorts) {
            if (std::strcmp(p->getName(), name) == 0)
                return p->getId();
        }
    }
    return 0;
}

bool ThreadPortManager::canConnectPort(const char* server) {
    return getConnectEnablePort(server) != 0;
}

ThreadPort* ThreadPortManager::getPublicPort(const char* name) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    for (ThreadPort* p : publicPorts) {
        if (std::strcmp(p->getName(), name) == 0)
            return p;
    }
    return nullptr;
}

unsigned int ThreadPortManager::makePublic(ThreadPort* port) {
    unsigned int result = EvtResult_Success;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        // Names are unique only within this manager, so at most one entry can match and the loop
        // stops after erasing it. The replaced port also stops receiving, and publishing the same
        // port twice takes this path too.
        for (auto it = publicPorts.begin(); it != publicPorts.end(); ++it) {
            if (std::strcmp((*it)->getName(), port->getName()) == 0) {
                UDebug::dumpError("ThreadPortManager::already public [ %s ].\n", port->getName());
                receivePorts.erase(*it);
                publicPorts.erase(it);
                result = EvtResult_AlreadyPublic;
                break;
            }
        }
        publicPorts.push_back(port);
    }
    // publicPorts is read by other managers and needs the registry mutex; receivePorts is changed
    // here without it, so it belongs to this manager's own thread.
    addReceivePort(port);
    return result;
}

unsigned int ThreadPortManager::makeLocal(ThreadPort* port) {
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        auto it = std::find(publicPorts.begin(), publicPorts.end(), port);
        if (it == publicPorts.end()) {
            UDebug::dumpError("ThreadPortManager::already local [ %s ].\n", port->getName());
            // Returns before receivePorts is touched, so a port that receives without being public
            // goes on receiving.
            return EvtResult_NotPublic;
        }
        publicPorts.erase(it);
    }
    removeReceivePort(port);
    return EvtResult_Success;
}

void ThreadPortManager::addReceivePort(ThreadPort* port) {
    receivePorts.insert(port);
}

void ThreadPortManager::removeReceivePort(ThreadPort* port) {
    receivePorts.erase(port);
}

bool ThreadPortManager::isReceivePort(ThreadPort* port) {
    return receivePorts.count(port) != 0;
}

ThreadPort* ThreadPortManager::findReceivePort(std::uint32_t id) {
    ThreadPort* port = nullptr;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        auto it = registry().entities.find(id);
        // An id held by another manager counts as unknown here, since its port must be run on that
        // manager's thread.
        if (it == registry().entities.end() || it->second.manager != this)
            return nullptr;
        port = it->second.port;
    }
    // The pointer is only compared with the set, not dereferenced, so a port that no longer
    // receives is filtered out without being touched.
    return isReceivePort(port) ? port : nullptr;
}

int ThreadPortManager::preSelect(fd_set& set) {
    return selectOne(pipeRead, set);
}

int ThreadPortManager::postSelect(fd_set& set) {
    return readyOne(pipeRead, set);
}

std::size_t ThreadPortManager::pushEvent(MemoryHolder* holder) {
    std::lock_guard<std::mutex> lock(queueMutex);
    // The queue owns the holder from here on; readEvent or the destructor deletes it.
    queue.push_back(holder);
    return queue.size();
}

void ThreadPortManager::exitSelect() {
    if (pipeWrite < 0)
        return;
    const unsigned char zero = 0;
    const ssize_t n = write(pipeWrite, &zero, 1);
    if (n == 0) {
        UDebug::dumpError(
            "!!! ThreadPortManager::exitSelect:: can't write a data to exit select.\n");
    } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        UDebug::dumpError(
            "!!! ThreadPortManager::exitSelect:: can't write a data to exit select / error = %s.\n",
            std::strerror(errno));
    }
}

unsigned int ThreadPortManager::readEvent(int, MemoryHolder& holder) {
    MemoryHolder* next = nullptr;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        if (queue.empty()) {
            // Drained under the queue lock, so a wake-up for an event queued meanwhile is kept.
            unsigned char bytes[256];
            // Wake-up bytes carry no data and may outnumber the events, so up to 256 are dropped
            // at once; with 300 pending, 44 keep the pipe readable for another pass. Without a
            // pipe, n is set to 1 to skip both error reports.
            const ssize_t n = pipeRead >= 0 ? read(pipeRead, bytes, sizeof(bytes)) : 1;
            if (n == 0) {
                UDebug::dumpError(
                    "!!! ThreadPortManager::readEvent:: can't read a data to exit select.\n");
            } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                UDebug::dumpError("!!! ThreadPortManager::readEvent:: can't read a data to exit "
                                  "select / error = %s.\n",
                                  std::strerror(errno));
            }
            return EvtResult_NotConnected;
        }
        next = queue.front();
        queue.pop_front();
    }
    holder.clear();
    // The length includes the header, so only the excess is requested as payload room before the
    // raw copy: a 40-byte event with its 28-byte header asks for 12. The seek then places reading
    // at the payload.
    const unsigned int length = next->getLength();
    if (length > EventHeaderSize)
        holder.getCurrentOffset(length - EventHeaderSize);
    std::memcpy(holder.getData(), next->getData(), length);
    holder.seek(EventHeaderSize, 0);
    delete next;
    return EvtResult_Success;
}

unsigned int ThreadPortManager::sendEvent(ThreadPort* source, std::uint32_t destination,
                                          _event_type_t kind, unsigned int value,
                                          MemoryHolder* data, MemoryHolder* reply,
                                          unsigned int flags) {
    eventPortManager->preSendEvent(reply != nullptr);
    // The header is written into the duplicate, so the caller's holder keeps its own and can be
    // reused or destroyed at once. Without data the event is built from the shared empty holder.
    MemoryHolder* copy = (data != nullptr ? data : &EventPort::emptyMem)->duplicate();
    // Marker 0 means this machine's byte order, as both ends are in one process.
    TransportHeader::write(*copy, 0, kind, destination, source != nullptr ? source->getId() : 0,
                           value, flags);
    ThreadPortManager* target = nullptr;
    std::size_t queued = 0;
    {
        // Lookup and push share one lock, so the target manager cannot leave the registry between
        // them and be destroyed with the copy still on its way.
        std::lock_guard<std::mutex> lock(registry().mutex);
        auto it = registry().entities.find(destination);
        if (it != registry().entities.end()) {
            target = it->second.manager;
            queued = target->pushEvent(copy);
        }
    }
    if (target == nullptr) {
        // Nobody took the copy, so it is still owned here. Every return path calls postSendEvent
        // to balance preSendEvent.
        delete copy;
        eventPortManager->postSendEvent(reply != nullptr);
        return EvtResult_NotConnected;
    }
    // The event is already queued, so nothing is dropped; the sender is merely slowed, from the
    // 10001st waiting event on. The pause runs without the registry mutex, so other senders are
    // not held up.
    if (queued > QueueLimit) {
        UDebug::dumpError(
            "ThreadPortManager::sendEvent:: write buffer full / count = %d [ %s -> %s ].\n",
            static_cast<int>(queued), source != nullptr ? source->getName() : "",
            entityName(destination).c_str());
        usleep(100 * 1000);
    }
    // Only a plain send may be held back; any other kind wakes the target at once. The event is
    // queued already, and just the wake-up waits for flush or for the next undelayed send to that
    // target.
    if (kind == EvtTyp_Send && (flags & EvtBehave_CanDelay) != 0) {
        ++delayed[target];
        eventPortManager->postSendEvent(reply != nullptr);
        return EvtResult_Success;
    }
    // One wake-up serves the whole queue, so events held back earlier for this target need no
    // flush of their own.
    delayed[target] = 0;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        // The target may have been destroyed since the push, so its pointer is looked up in the
        // list before it is used.
        if (std::find(registry().managers.begin(), registry().managers.end(), target) !=
            registry().managers.end())
            target->exitSelect();
    }
    // Must follow the wake-up, or the target could sleep on while this thread waits for its
    // answer. The registry mutex is free by now, so the other side can send.
    const unsigned int result =
        reply != nullptr ? eventPortManager->waitReturnEvent(*reply) : EvtResult_Success;
    eventPortManager->postSendEvent(reply != nullptr);
    return result;
}

void ThreadPortManager::flush(int) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    for (auto& [target, count] : delayed) {
        if (count == 0)
            continue;
        count = 0;
        // Entries for destroyed managers stay in the map, so the pointer serves only as a key
        // until the list confirms it.
        if (std::find(registry().managers.begin(), registry().managers.end(), target) !=
            registry().managers.end())
            target->exitSelect();
    }
}

unsigned int ThreadPortManager::execEvent(MemoryHolder& holder) {
    ThreadPort* port =
        findReceivePort(TransportHeader::field(holder, TransportHeader::DestinationOffset));
    if (port == nullptr)
        return EvtResult_NotConnected;
    switch (TransportHeader::field(holder, TransportHeader::KindOffset)) {
    case EvtTyp_Disconnect:
        return port->unregisterPort(TransportHeader::field(holder, TransportHeader::SourceOffset));
    case EvtTyp_Connect:
        return port->registerPort(holder, false);
    default:
        return port->receive(holder);
    }
}

unsigned int ThreadPortManager::execEventInSync(_event_type_t kind, MemoryHolder& holder) {
    const std::uint32_t destination =
        TransportHeader::field(holder, TransportHeader::DestinationOffset);
    const std::uint32_t source = TransportHeader::field(holder, TransportHeader::SourceOffset);
    if (kind == EvtTyp_Disconnect) {
        ThreadPort* port = findReceivePort(destination);
        if (port == nullptr)
            return EvtResult_NotConnected;
        // The three callables handle the event now, refuse it, or postpone it; refusing a
        // disconnection does nothing.
        return handleInSync(
            port->getEventPort()->getDisconnectionLimitInSync(),
            [&] { port->unregisterPort(source); }, [] {},
            [&] {
                // Changed in place, so that when execEvent gets this holder it goes to receive
                // instead of straight to unregisterPort.
                TransportHeader::setKind(holder, EvtTyp_DisconnectLater);
                return EvtResult_Deferred;
            });
    }
    if (kind == EvtTyp_Connect) {
        // Looked up before the block below, because findReceivePort takes the same non-recursive
        // mutex.
        ThreadPort* port = findReceivePort(destination);
        bool isPublic = false;
        {
            std::lock_guard<std::mutex> lock(registry().mutex);
            isPublic = std::find(publicPorts.begin(), publicPorts.end(), port) != publicPorts.end();
        }
        if (port == nullptr || !isPublic) {
            UDebug::dumpError(
                "ThreadPortManager::execEventInSync:: can't find a sever port [ %s -> "
                "%s ].\n",
                entityName(source).c_str(), entityName(destination).c_str());
            return EvtResult_NotConnected;
        }
        return handleInSync(
            port->getEventPort()->getConnectionLimitInSync(),
            [&] { port->registerPort(holder, false); },
            [&] {
                UDebug::dumpError(
                    "ThreadPortManager::execEventInSync:: can't connect [ %s -> %s ].\n",
                    entityName(source).c_str(), port->getName());
                MemoryHolder answer(TransportPayload::HolderSize);
                // The refusal is itself an answer, so it asks for no reply and does not wait. The
                // local holder may go out of scope because sendEvent queues a duplicate.
                sendEvent(port, source, EvtTyp_Return, EvtResult_SuspendRetryOver, &answer, nullptr,
                          0);
            },
            [&] { return port->registerPort(holder, true); });
    }
    return EvtResult_NotConnected;
}

} // namespace EvtSrv_vst_rack_qx
