#include "syssrv/evtsrv/EventPortManager.h"

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/PortEntity.h"
#include "syssrv/evtsrv/PortEntityKind.h"
#include "syssrv/evtsrv/PortEntityManager.h"
#include "syssrv/evtsrv/PortFinder.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/transports/DirectPortManager.h"
#include "syssrv/evtsrv/transports/FifoPortManager.h"
#include "syssrv/evtsrv/transports/SocketPortManager.h"
#include "syssrv/evtsrv/transports/ThreadPortManager.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace EvtSrv_vst_rack_qx {

namespace {

// Signal used to wake a thread out of a blocking call; its handler does nothing.
constexpr int WakeUpSignal = 49;

void ignoreWakeUp(int) {}

using TransportFactory = PortEntityManager* (*)(EventPortManager*);

PortEntityManager* createDirectTransport(EventPortManager* manager) {
    return new DirectPortManager(manager);
}

PortEntityManager* createThreadTransport(EventPortManager* manager) {
    return new ThreadPortManager(manager);
}

PortEntityManager* createFifoTransport(EventPortManager* manager) {
    return new FifoPortManager(manager);
}

PortEntityManager* createSocketTransport(EventPortManager* manager) {
    return new SocketPortManager(manager);
}

struct TransportSlot {
    _PortEntityKind kind;
    const char* stopVariable;
    // Null while the transport is not part of this library.
    TransportFactory create;
};

// The transports in their fixed order.
constexpr TransportSlot transportSlots[] = {
    {PortEntityKind_Direct, "EVTSRV_STOP_DIRECT", &createDirectTransport},
    {PortEntityKind_Thread, "EVTSRV_STOP_THREAD", &createThreadTransport},
    {PortEntityKind_Fifo, "EVTSRV_STOP_FIFO", &createFifoTransport},
    {PortEntityKind_Socket, "EVTSRV_STOP_SOCKET", &createSocketTransport},
};

void readSetting(const char* variable, int& value) {
    if (const char* text = std::getenv(variable)) {
        value = std::atoi(text);
    }
}

std::string formManagerName() {
    char host[256] = {};
    const std::string pid = std::to_string(getpid());
    if (gethostname(host, sizeof host - 1) != 0) {
        return pid + "-";
    }
    return std::string(host) + "-" + pid + "-";
}

using Clock = std::chrono::steady_clock;

timeval toTimeval(Clock::duration left) {
    if (left < Clock::duration::zero()) {
        left = Clock::duration::zero();
    }
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(us / 1000000);
    tv.tv_usec = static_cast<suseconds_t>(us % 1000000);
    return tv;
}

} // namespace

EventPortManager::StackEvent::StackEvent(const MemoryHolder& source, PortEntityManager* manager)
    : MemoryHolder(source), portEntityManager(manager) {}

EventPortManager::EventPortManager() {
    struct sigaction action {};
    action.sa_handler = &ignoreWakeUp;
    sigemptyset(&action.sa_mask);
    sigaction(WakeUpSignal, &action, nullptr);

    readSetting("EVTSRV_CONNECT_RETRY_TIMES", connectRetryTimes);
    readSetting("EVTSRV_CONNECT_RETRY_SLEEP_TIME", connectRetrySleepTime);
    readSetting("EVTSRV_SEND_SYNC_RETRY_TIMES", sendSyncRetryTimes);
    readSetting("EVTSRV_SYNC_TIME_OUT_TIME", syncTimeOutTime);
    managerName = formManagerName();

    int ends[2];
    if (pipe(ends) != 0) {
        UDebug::dumpError("!!! EventPortManager:EventPortManager) pid = %d pipe error = %s.\n",
                          static_cast<int>(getpid()), std::strerror(errno));
    } else {
        pipeRead = ends[0];
        pipeWrite = ends[1];
        fcntl(pipeRead, F_SETFL, fcntl(pipeRead, F_GETFL) | O_NONBLOCK);
        fcntl(pipeWrite, F_SETFL, fcntl(pipeWrite, F_GETFL) | O_NONBLOCK);
        fcntl(pipeRead, F_SETFD, FD_CLOEXEC);
        fcntl(pipeWrite, F_SETFD, FD_CLOEXEC);
    }

    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);

    for (const auto& slot : transportSlots) {
        if (slot.create == nullptr || std::getenv(slot.stopVariable) != nullptr) {
            continue;
        }
        transports.push_back({std::unique_ptr<PortEntityManager>(slot.create(this))});
    }
}

EventPortManager::~EventPortManager() {
    for (StackEvent* event : waitReturnStack) {
        UDebug::dumpError("!!! EventPortManager:~EventPortManager) pid = %d left a wait return "
                          "stack event.",
                          static_cast<int>(getpid()));
        delete event;
    }
    waitReturnStack.clear();
    for (StackEvent* event : suspendStack) {
        UDebug::dumpError("!!! EventPortManager:~EventPortManager) pid = %d left a suspend stack "
                          "event.",
                          static_cast<int>(getpid()));
        delete event;
    }
    suspendStack.clear();
    while (!ports.empty()) {
        EventPort* port = ports.front().port;
        port->finish();
        // finish removes the entry; make sure a port that did not is not finished twice.
        if (!ports.empty() && ports.front().port == port) {
            ports.pop_front();
        }
    }
    // Events queued while the ports finished refer to transports about to go.
    for (StackEvent* event : suspendStack) {
        delete event;
    }
    suspendStack.clear();
    transports.clear();
    pthread_mutex_destroy(&mutex);
    if (pipeRead >= 0) {
        close(pipeRead);
    }
    if (pipeWrite >= 0) {
        close(pipeWrite);
    }
}

void EventPortManager::lock() {
    pthread_mutex_lock(&mutex);
}

void EventPortManager::unlock() {
    pthread_mutex_unlock(&mutex);
}

EventPortManager::_EventPortInfo* EventPortManager::findPortInfo(EventPort* port) {
    for (auto& info : ports) {
        if (info.port == port) {
            return &info;
        }
    }
    return nullptr;
}

void EventPortManager::addPort(EventPort* port, const char* name) {
    ports.push_back({port, {}, name});
}

void EventPortManager::removePort(EventPort* port) {
    ports.remove_if([port](const _EventPortInfo& info) { return info.port == port; });
}

void EventPortManager::registerPortInfo(EventPort* port, PortEntity* entity, const char* name) {
    if (_EventPortInfo* info = findPortInfo(port)) {
        info->entities.push_back(entity);
        info->name = name;
    }
}

unsigned int EventPortManager::getServerPortEntitiesSum() const {
    return static_cast<unsigned int>(transports.size());
}

PortEntityManager* EventPortManager::getPortEntityManager(unsigned int index) const {
    return index < transports.size() ? transports[index].manager.get() : nullptr;
}

PortEntity* EventPortManager::createServerPortEntity(unsigned int index, EventPort* port,
                                                     const char* name) {
    if (index >= transports.size()) {
        return nullptr;
    }
    PortEntity* entity = transports[index].manager->createPort(port, name);
    if (entity != nullptr) {
        registerPortInfo(port, entity, name);
    }
    return entity;
}

PortEntity* EventPortManager::createClientPortEntity(EventPort* port, const char* server,
                                                     const char* client) {
    std::unique_ptr<std::string> generated;
    if (client == nullptr) {
        generated =
            std::make_unique<std::string>(managerName + std::to_string(clientNameCounter++));
        client = generated->c_str();
    }
    for (auto& transport : transports) {
        if (transport.manager->canConnectPort(server)) {
            PortEntity* entity = transport.manager->createPort(port, client);
            if (entity != nullptr) {
                registerPortInfo(port, entity, server);
                if (generated) {
                    generatedClientNames[entity] = std::move(generated);
                }
            }
            return entity;
        }
    }
    return nullptr;
}

void EventPortManager::removeEntity(EventPort* port, PortEntity* entity) {
    if (_EventPortInfo* info = findPortInfo(port)) {
        info->entities.remove(entity);
    }
    delete entity;
    generatedClientNames.erase(entity);
}

void EventPortManager::destroyServerPortEntity(EventPort* port, PortEntity* entity) {
    removeEntity(port, entity);
}

void EventPortManager::destroyClientPortEntity(EventPort* port, PortEntity* entity) {
    removeEntity(port, entity);
}

EventPort* EventPortManager::getServerOrClientPort(const char* name) const {
    if (name == nullptr) {
        return nullptr;
    }
    for (const auto& info : ports) {
        if (info.name != nullptr && std::strcmp(info.name, name) == 0) {
            return info.port;
        }
    }
    return nullptr;
}

void EventPortManager::suspend(EventPort* caller) {
    if (suspendDepth < 0xFF) {
        ++suspendDepth;
    }
    for (auto& info : ports) {
        if (info.port != caller && info.port->isSuspendable()) {
            info.port->holdReceive();
        }
    }
}

void EventPortManager::resume() {
    if (suspendDepth > 0) {
        --suspendDepth;
    }
    bool anyOnHold = false;
    for (auto& info : ports) {
        info.port->releaseReceive();
        anyOnHold = anyOnHold || info.port->getHoldCount() > 0;
    }
    if (!anyOnHold) {
        executeSuspendEvent();
    }
}

unsigned int EventPortManager::executeSuspendEvent() {
    // Only the events queued so far run; an event whose receiver is on hold again goes back to
    // the queue instead of being lost.
    std::deque<StackEvent*> batch;
    batch.swap(suspendStack);
    while (!batch.empty()) {
        StackEvent* event = batch.front();
        batch.pop_front();
        const unsigned int result = event->getPortEntityManager()->execEvent(*event);
        if (result == EvtResult_Suspended) {
            event->seek(EventHeaderSize, 0);
            suspendStack.push_back(event);
        } else {
            delete event;
        }
    }
    return EvtResult_Success;
}

void EventPortManager::flushSendEvent(int how) {
    for (auto& transport : transports) {
        transport.manager->flush(how);
    }
}

bool EventPortManager::addServerAddress(const char* name, char* address, unsigned short port) {
    for (auto& transport : transports) {
        if (transport.manager->addAddress(name, address, port)) {
            return true;
        }
    }
    return false;
}

void EventPortManager::setPortFinder(PortFinder* finder) {
    if (finder == nullptr) {
        return;
    }
    const _PortEntityKind kind = finder->getPortEntityKind();
    for (auto& transport : transports) {
        if (transport.manager->getPortEntityKind() == kind) {
            transport.manager->setPortFinder(finder);
        }
    }
}

void EventPortManager::clearPortFinder(PortFinder* finder) {
    for (auto& transport : transports) {
        if (transport.manager->getPortFinder() == finder) {
            transport.manager->setPortFinder(nullptr);
        }
    }
}

void EventPortManager::startSelect(fd_set& set, int& highest) {
    if (pipeRead >= 0) {
        FD_SET(pipeRead, &set);
        highest = std::max(highest, pipeRead);
    }
    inSelect = true;
}

void EventPortManager::finishSelect(fd_set& set, bool activity) {
    inSelect = false;
    if (!activity || pipeRead < 0 || !FD_ISSET(pipeRead, &set)) {
        return;
    }
    unsigned char drain[16];
    const ssize_t got = read(pipeRead, drain, sizeof drain);
    if (got < 0) {
        UDebug::dumpError("!!! EventPortManager:finishSelect) pid = %d ",
                          static_cast<int>(getpid()));
        UDebug::dumpError("read select exit data error = %s.\n", std::strerror(errno));
    } else if (got == 0) {
        UDebug::dumpError("!!! EventPortManager:finishSelect) pid = %d ",
                          static_cast<int>(getpid()));
        UDebug::dumpError("can't read select exit data.\n");
    }
}

void EventPortManager::exitSelect() {
    const unsigned char zero = 0;
    const ssize_t put = pipeWrite >= 0 ? write(pipeWrite, &zero, 1) : -1;
    if (put < 0) {
        UDebug::dumpError("!!! EventPortManager:exitSelect) pid = %d ", static_cast<int>(getpid()));
        UDebug::dumpError("write select exit data error = %s.\n", std::strerror(errno));
    } else if (put == 0) {
        UDebug::dumpError("!!! EventPortManager:exitSelect) pid = %d ", static_cast<int>(getpid()));
        UDebug::dumpError("can't write select exit data.\n");
    }
}

void EventPortManager::cancelSelect() {
    if (inSelect) {
        exitSelect();
    }
}

void EventPortManager::preSendEvent(bool waitsForReply) {
    if (waitsForReply && inSelect) {
        exitSelect();
    }
}

void EventPortManager::postSendEvent(bool) {}

int EventPortManager::buildReadSet(fd_set& set) {
    FD_ZERO(&set);
    int highest = 0;
    for (auto& transport : transports) {
        highest = std::max(highest, transport.manager->preSelect(set));
    }
    return highest;
}

template <class BeforeRead, class Handle>
bool EventPortManager::readReadyEvents(fd_set& set, MemoryHolder& holder, BeforeRead beforeRead,
                                       Handle handle) {
    for (auto& info : transports) {
        PortEntityManager* transport = info.manager.get();
        const int fd = transport->postSelect(set);
        if (fd <= 0) {
            continue;
        }
        do {
            beforeRead();
            holder.clear();
            if (transport->readEvent(fd, holder) != EvtResult_Success) {
                break;
            }
            if (handle(transport)) {
                return true;
            }
        } while (transport->canReadMultipleEvent());
    }
    return false;
}

unsigned int EventPortManager::receiveEvent(int period) {
    const auto start = Clock::now();
    const auto length = std::chrono::milliseconds(std::max(period, 0));
    for (;;) {
        executeWaitReturnEvent();
        fd_set set;
        int highest = buildReadSet(set);
        startSelect(set, highest);
        unlock();
        timeval left = toTimeval(length - (Clock::now() - start));
        const int ready = select(highest + 1, &set, nullptr, nullptr, &left);
        finishSelect(set, ready > 0);
        lock();
        if (ready <= 0) {
            return EvtResult_Success;
        }
        readReadyEvents(
            set, receiveBuffer, [this] { executeWaitReturnEvent(); },
            [this](PortEntityManager* transport) {
                if (transport->execEvent(receiveBuffer) == EvtResult_Suspended) {
                    stackSuspendEvent(receiveBuffer, transport);
                }
                return false;
            });
    }
}

unsigned int EventPortManager::waitReturnEvent(MemoryHolder& reply) {
    const bool limited = syncTimeOutTime >= 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(syncTimeOutTime, 0));
    for (;;) {
        fd_set set;
        int highest = buildReadSet(set);
        startSelect(set, highest);
        timeval left{};
        if (limited) {
            left = toTimeval(deadline - Clock::now());
        }
        const int ready = select(highest + 1, &set, nullptr, nullptr, limited ? &left : nullptr);
        finishSelect(set, ready > 0);
        if (ready == 0) {
            return EvtResult_SyncTimeOut;
        }
        if (ready < 0) {
            continue;
        }
        unsigned int answer = EvtResult_Success;
        const bool answered = readReadyEvents(
            set, reply, [] {},
            [&](PortEntityManager* transport) {
                const auto kind = static_cast<PortEntityManager::_event_type_t>(reply.peekU32(4));
                if (kind == PortEntityManager::EvtTyp_Return) {
                    reply.seek(EventHeaderSize, 0);
                    answer = reply.peekU32(20);
                    return true;
                }
                if (transport->execEventInSync(kind, reply) != EvtResult_Success) {
                    stackWaitReturnEvent(reply, transport);
                }
                return false;
            });
        if (answered) {
            return answer;
        }
    }
}

unsigned int EventPortManager::waitWriteAvailable(int fd) {
    if (inSelect) {
        exitSelect();
    }
    for (;;) {
        fd_set readSet;
        int highest = buildReadSet(readSet);
        if (pipeRead >= 0) {
            FD_SET(pipeRead, &readSet);
            highest = std::max(highest, pipeRead);
        }
        fd_set writeSet;
        FD_ZERO(&writeSet);
        FD_SET(fd, &writeSet);
        highest = std::max(highest, fd);
        if (select(highest + 1, &readSet, &writeSet, nullptr, nullptr) < 0) {
            continue;
        }
        if (FD_ISSET(fd, &writeSet)) {
            UDebug::dumpError("!!! EventPortManager::waitWriteAvailable) pid = %d write ok!\n",
                              static_cast<int>(getpid()));
            return EvtResult_Success;
        }
        readReadyEvents(
            readSet, receiveBuffer, [] {},
            [this](PortEntityManager* transport) {
                stackWaitReturnEvent(receiveBuffer, transport);
                return false;
            });
    }
}

unsigned int EventPortManager::executeWaitReturnEvent() {
    while (!waitReturnStack.empty()) {
        StackEvent* event = waitReturnStack.front();
        waitReturnStack.pop_front();
        if (event->getPortEntityManager()->execEvent(*event) == EvtResult_Suspended) {
            event->seek(EventHeaderSize, 0);
            suspendStack.push_back(event);
        } else {
            delete event;
        }
    }
    return EvtResult_Success;
}

void EventPortManager::stackSuspendEvent(MemoryHolder& data, PortEntityManager* manager) {
    suspendStack.push_back(new StackEvent(data, manager));
}

void EventPortManager::stackWaitReturnEvent(MemoryHolder& data, PortEntityManager* manager) {
    waitReturnStack.push_back(new StackEvent(data, manager));
}

void EventPortManager::sendSignal(pthread_t thread) {
    pthread_kill(thread, WakeUpSignal);
}

} // namespace EvtSrv_vst_rack_qx
