#pragma once

#include "syssrv/evtsrv/PortEntityManager.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class ThreadPort;

// The transport between event-port managers of one process whose loops run on different
// threads: a sender copies the event into the receiving manager's queue and wakes it through
// its pipe; the receiving manager's loop delivers it on its own thread. Entities are named in
// event headers by process-wide ids, never by address.
class ThreadPortManager : public PortEntityManager {
public:
    // Events queued for one manager beyond which every sender pauses 100 ms per event.
    static constexpr std::size_t QueueLimit = 10000;

    explicit ThreadPortManager(EventPortManager* manager);
    ~ThreadPortManager() override;

    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Thread; }
    PortEntity* createPort(EventPort* port, const char* name) override;
    // A port of that name is public in any thread-transport manager of the process.
    bool canConnectPort(const char* server) override;
    int preSelect(fd_set& set) override;
    int postSelect(fd_set& set) override;
    // Takes the next queued event into holder; 15 (after draining the wake-up pipe) when none.
    unsigned int readEvent(int fd, MemoryHolder& holder) override;
    unsigned int execEvent(MemoryHolder& holder) override;
    unsigned int execEventInSync(_event_type_t kind, MemoryHolder& holder) override;
    // Wakes every manager that was sent events held back with EvtBehave_CanDelay.
    void flush(int how) override;

    // Id of the public port of that name in any manager (0 when none).
    static std::uint32_t getConnectEnablePort(const char* name);
    // The public port of that name in this manager, or null.
    ThreadPort* getPublicPort(const char* name);
    // 6 when a port of this manager already had the name (it is replaced), else 1.
    unsigned int makePublic(ThreadPort* port);
    // 7 when the port was not public.
    unsigned int makeLocal(ThreadPort* port);
    void addReceivePort(ThreadPort* port);
    void removeReceivePort(ThreadPort* port);
    bool isReceivePort(ThreadPort* port);

    // Copies data into the queue of the manager that holds destination and wakes it (unless
    // the event may be delayed); with a reply waits for the answer. 15 when the destination
    // has gone.
    unsigned int sendEvent(ThreadPort* source, std::uint32_t destination, _event_type_t kind,
                           unsigned int value, MemoryHolder* data, MemoryHolder* reply,
                           unsigned int flags);
    // Appends to the queue; returns its length.
    std::size_t pushEvent(MemoryHolder* holder);
    void exitSelect();

    // Process-wide entity ids.
    static std::uint32_t registerEntity(ThreadPort* port, ThreadPortManager* manager);
    static void unregisterEntity(std::uint32_t id);

private:
    ThreadPort* findReceivePort(std::uint32_t id);

    std::vector<ThreadPort*> publicPorts;
    std::set<ThreadPort*> receivePorts;
    std::deque<MemoryHolder*> queue;
    std::mutex queueMutex;
    int pipeRead = -1;
    int pipeWrite = -1;
    std::map<ThreadPortManager*, int> delayed;
};

} // namespace EvtSrv_vst_rack_qx
