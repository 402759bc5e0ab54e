#pragma once

#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/PortEntityKind.h"

#include <sys/select.h>
#include <sys/types.h>

#include <cstddef>

namespace EvtSrv_vst_rack_qx {

class EventPort;
class EventPortManager;
class MemoryHolder;
class PortEntity;
class PortFinder;

// One transport of one EventPortManager: creates its entities and executes the events that
// its channel delivers or that were queued for a port on hold.
class PortEntityManager {
public:
    // Kind of an event on a transport's channel (header offset 4).
    enum _event_type_t : unsigned int {
        EvtTyp_Void = 0,
        EvtTyp_Connect = 1,
        EvtTyp_Disconnect = 2,
        EvtTyp_Register = 3,
        EvtTyp_DisconnectLater = 4,
        EvtTyp_MakeLocal = 5,
        EvtTyp_SendWithReturn = 6,
        EvtTyp_Return = 7,
        EvtTyp_Send = 8,
    };

    // What postSelect answers when no descriptor of the transport is ready.
    static constexpr int Fd_Void = 0;

    explicit PortEntityManager(EventPortManager* manager) : eventPortManager(manager) {}
    virtual ~PortEntityManager() = default;
    PortEntityManager(const PortEntityManager&) = delete;
    PortEntityManager& operator=(const PortEntityManager&) = delete;

    virtual _PortEntityKind getPortEntityKind() const = 0;
    // Creates an entity of this transport for port under name (kept by pointer).
    virtual PortEntity* createPort(EventPort* port, const char* name) = 0;
    // True when this transport can reach a server of that name.
    virtual bool canConnectPort(const char* server) = 0;
    // Records a server address; false when this transport keeps no addresses.
    virtual bool addAddress(const char* name, const char* address, unsigned short port);
    // Adds the transport's descriptors to set and returns the highest (0 when none).
    virtual int preSelect(fd_set& set);
    // A descriptor of this transport that select found ready, or 0.
    virtual int postSelect(fd_set& set);
    // Reads exactly length bytes from a descriptor; 15 when the transport has none.
    virtual unsigned int readData(int fd, unsigned char* buffer, unsigned int length);
    // Reads one event (header, then payload) into holder, which must be cleared first.
    virtual unsigned int readEvent(int fd, MemoryHolder& holder);
    // True when another event may follow on the same descriptor.
    virtual bool canReadMultipleEvent() { return true; }
    // Delivers an event read from the channel or queued; 17 = receiver on hold.
    virtual unsigned int execEvent(MemoryHolder& holder) = 0;
    // Handles a request arriving while a synchronous send waits; 1 = handled.
    virtual unsigned int execEventInSync(_event_type_t kind, MemoryHolder& holder);
    virtual void flush(int) {}

    void setPortFinder(PortFinder* finder) { portFinder = finder; }
    PortFinder* getPortFinder() const { return portFinder; }
    EventPortManager* getEventPortManager() const { return eventPortManager; }

protected:
    // Handles a connection or disconnection request met during a synchronous wait as the
    // receiving port's limit says: 0 runs it now, 1 refuses it (both answer EvtResult_Success), 2
    // defers it (defer's result); any other limit answers EvtResult_NotConnected.
    template <class Now, class Refuse, class Defer>
    static unsigned int handleInSync(int limit, Now now, Refuse refuse, Defer defer) {
        switch (limit) {
        case 0:
            now();
            return EvtResult_Success;
        case 1:
            refuse();
            return EvtResult_Success;
        case 2:
            return defer();
        default:
            return EvtResult_NotConnected;
        }
    }
    // preSelect and postSelect of a transport with one descriptor (none while it is negative).
    static int selectOne(int fd, fd_set& set);
    static int readyOne(int fd, fd_set& set);
    // Writes all length bytes to fd with put, waiting while the channel is full; 0 when all
    // went, else the errno that stopped it (-1 when put wrote nothing without an error).
    int writeAll(int fd, const unsigned char* data, unsigned int length,
                 ssize_t (*put)(int, const void*, std::size_t));

    PortFinder* portFinder = nullptr;
    EventPortManager* eventPortManager;
};

} // namespace EvtSrv_vst_rack_qx
