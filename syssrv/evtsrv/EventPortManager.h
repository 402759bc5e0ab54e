#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <pthread.h>
#include <string>
#include <sys/select.h>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class EventPort;
class PortEntity;
class PortEntityManager;
class PortFinder;

// Owns the event ports of a process: their registry, the transports that carry their events
// (direct, thread, FIFO, socket, each switched off by its EVTSRV_STOP_* variable), the events
// queued for ports on hold, and the receive loop of the channel transports.
//
// The mutex is recursive: the thread that runs the receive loop holds it except while it sits
// in select, and every other thread that sends to a service port holds it around the send
// (lock/unlock), so that handlers run one at a time, nested sends included. The rest of the
// manager is used under that mutex.
class EventPortManager {
public:
    // The queued copy of an event: shares the event's buffer and remembers the transport that
    // must execute it.
    class StackEvent : public MemoryHolder {
    public:
        StackEvent(const MemoryHolder& source, PortEntityManager* manager);
        PortEntityManager* getPortEntityManager() const { return portEntityManager; }

    private:
        PortEntityManager* portEntityManager;
    };

    struct _PortEntityManagerInfo {
        std::unique_ptr<PortEntityManager> manager;
    };

    struct _EventPortInfo {
        EventPort* port;
        std::list<PortEntity*> entities;
        const char* name;
    };

    // Reads the EVTSRV_* settings and creates the transports that are not switched off.
    EventPortManager();
    // Drops queued events, finishes every port still registered, deletes the transports.
    virtual ~EventPortManager();
    EventPortManager(const EventPortManager&) = delete;
    EventPortManager& operator=(const EventPortManager&) = delete;

    // The manager's recursive mutex.
    void lock();
    void unlock();

    void addPort(EventPort* port, const char* name);
    void removePort(EventPort* port);
    // Adds entity to port's registry entry and makes name the entry's name.
    void registerPortInfo(EventPort* port, PortEntity* entity, const char* name);

    // Number of transports.
    unsigned int getServerPortEntitiesSum() const;
    PortEntityManager* getPortEntityManager(unsigned int index) const;
    // A server entity of transport index for port; null for an index out of range.
    PortEntity* createServerPortEntity(unsigned int index, EventPort* port, const char* name);
    // A client entity on the first transport that can reach server; null when none can. A null
    // client name is replaced by the manager name and a counter (the manager owns it).
    PortEntity* createClientPortEntity(EventPort* port, const char* server, const char* client);
    void destroyServerPortEntity(EventPort* port, PortEntity* entity);
    void destroyClientPortEntity(EventPort* port, PortEntity* entity);
    // The first port whose registry name (public name or last server connected to) is name.
    EventPort* getServerOrClientPort(const char* name) const;

    // Holds every other suspendable port.
    void suspend(EventPort* caller);
    // Releases one hold on every port; runs the queued events once no port is on hold.
    void resume();
    // Runs the queued events in order; an event whose receiver is on hold again stays queued.
    unsigned int executeSuspendEvent();
    unsigned int getSuspendDepth() const { return suspendDepth; }
    std::size_t getSuspendEventsSum() const { return suspendStack.size(); }

    void flushSendEvent(int how);
    bool addServerAddress(const char* name, char* address, unsigned short port);
    void setPortFinder(PortFinder* finder);
    void clearPortFinder(PortFinder* finder);

    // select support for the channel transports; the self-pipe wakes a thread in select.
    void startSelect(fd_set& set, int& highest);
    void finishSelect(fd_set& set, bool activity);
    void exitSelect();
    void cancelSelect();
    void preSendEvent(bool waitsForReply);
    void postSendEvent(bool waitsForReply);

    // Runs the receive loop for period milliseconds; call with the mutex held.
    unsigned int receiveEvent(int period);
    // Waits for the return event of a synchronous send; 12 after the sync time-out.
    unsigned int waitReturnEvent(MemoryHolder& reply);
    // Waits until fd is writable, draining the transports meanwhile.
    unsigned int waitWriteAvailable(int fd);
    unsigned int executeWaitReturnEvent();
    void stackSuspendEvent(MemoryHolder& data, PortEntityManager* manager);
    void stackWaitReturnEvent(MemoryHolder& data, PortEntityManager* manager);
    // Sends the manager's wake-up signal (number 49) to a thread.
    void sendSignal(pthread_t thread);

    int getConnectRetryTimes() const { return connectRetryTimes; }
    int getConnectRetrySleepTime() const { return connectRetrySleepTime; }
    int getSendSyncRetryTimes() const { return sendSyncRetryTimes; }
    int getSyncTimeOutTime() const { return syncTimeOutTime; }
    const std::string& getManagerName() const { return managerName; }
    // Replaces the name from which client names are generated.
    void setManagerName(const char* name) { managerName = name != nullptr ? name : ""; }

private:
    _EventPortInfo* findPortInfo(EventPort* port);
    void removeEntity(EventPort* port, PortEntity* entity);
    int buildReadSet(fd_set& set);
    // Reads the events of every transport that select found ready in set into holder, one at a
    // time: beforeRead runs before each read, handle(transport) after it. True as soon as
    // handle returns true (the rest stay unread).
    template <class BeforeRead, class Handle>
    bool readReadyEvents(fd_set& set, MemoryHolder& holder, BeforeRead beforeRead, Handle handle);

    MemoryHolder receiveBuffer{996};
    std::deque<StackEvent*> waitReturnStack;
    std::deque<StackEvent*> suspendStack;
    std::atomic<bool> inSelect{false};
    int pipeRead = -1;
    int pipeWrite = -1;
    pthread_mutex_t mutex;
    int connectRetryTimes = 10;
    int connectRetrySleepTime = 100;
    int sendSyncRetryTimes = 10;
    int syncTimeOutTime = 1000;
    std::string managerName;
    unsigned int clientNameCounter = 0;
    std::vector<_PortEntityManagerInfo> transports;
    // The names made for clients that gave none, each kept while its entity (which holds it by
    // pointer) lives: a client that connects and disconnects again and again leaves nothing.
    std::map<PortEntity*, std::unique_ptr<std::string>> generatedClientNames;
    std::list<_EventPortInfo> ports;
    std::uint8_t suspendDepth = 0;
};

} // namespace EvtSrv_vst_rack_qx
