#pragma once

#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/PortEntityKind.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class EventPortManager;
class PortEntity;

// Index answered when no client of a name exists.
constexpr unsigned int EvtPortIndex_Max = 0xFFFFFFFF;

// A named endpoint that exchanges typed events with other ports. A port publishes itself as
// a server (makePublic) and connects as a client to published servers by name (connect); both
// sides then send events: a 32-bit type, a payload holder, an optional reply holder (which
// makes the send synchronous) and a flags word. Incoming events arrive in receive, which hands
// them to receiveMain. Results are _EventResult codes or the receiver's own codes.
//
// Port names are kept by pointer: the caller keeps them alive while the port uses them. A port
// has no lock; callers that use it from several threads serialise their calls (usually by
// holding the manager's mutex).
class EventPort {
public:
    // Registers the still nameless port with manager.
    explicit EventPort(EventPortManager* manager);
    // finish()
    virtual ~EventPort();
    EventPort(const EventPort&) = delete;
    EventPort& operator=(const EventPort&) = delete;

    // Connects this port as client (named client, or a name made by the manager when null)
    // to the server published as server (null: getServerPortName()). data carries connect data
    // to the server and returns its answer from offset 28. Tries EVTSRV_CONNECT_RETRY_TIMES
    // times with EVTSRV_CONNECT_RETRY_SLEEP_TIME ms between tries. 1, 3 no such server,
    // 4 already connected, 14 empty name, or the transport's failure.
    virtual unsigned int connect(const char* server, const char* client = nullptr,
                                 MemoryHolder* data = nullptr);
    // Closes the connection to server, or every connection when null.
    virtual unsigned int disconnect(const char* server = nullptr);
    // What a waiting transport does with a connection / disconnection request meanwhile:
    // 0 handle it, 1 refuse it, 2 register it and finish it after the wait.
    virtual int getConnectionLimitInSync();
    virtual int getDisconnectionLimitInSync();
    // The service's fixed port name; "" by default. A subclass that overrides it hides the
    // indexed getServerPortName below unless it adds `using EventPort::getServerPortName;`.
    virtual const char* getServerPortName();
    // Called by the transport for every incoming event; applies the hold rules and calls
    // receiveMain. 17 tells the transport to queue the event.
    virtual unsigned int receive(const char* sender, unsigned int type, MemoryHolder* data,
                                 MemoryHolder* reply, unsigned int flags);
    // The service's handler; data is read from offset 28, an answer goes into reply.
    virtual unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* data,
                                     MemoryHolder* reply);
    // A client joined (it can already be addressed); data may receive an answer.
    virtual unsigned int receiveConnection(const char* client, MemoryHolder* data);
    // A client is leaving (still addressable during the call).
    virtual unsigned int receiveDisconnection(const char* client);
    // The server this port was connected to went local; the connection is gone afterwards.
    virtual unsigned int receiveMakeLocal(const char* server);
    virtual void notifyConnectPortEntityKind(_PortEntityKind kind);
    // Sends events that transports held back; nothing in the in-process transport.
    virtual void flush(int how);

    // Finishes the port: all connections closed, made local, removed from the manager.
    void finish();

    // Publishes the port under name (null: getServerPortName()) on every transport.
    // 14 for an empty name. Does not check whether the name is already in use.
    unsigned int makePublic(const char* name = nullptr);
    // Withdraws the port from every transport; its clients are told and disconnected.
    unsigned int makeLocal();

    // Sends to every connected server (15 when there is none; else the last result) or to the
    // one with that index (13 when there is none). A null data sends an empty payload.
    unsigned int sendServerPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                unsigned int flags);
    unsigned int sendServerPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                MemoryHolder* reply, unsigned int flags);
    // Sends to every registered client (1 when all succeeded, else the last failure) or to the
    // client with that index (13 when there is none).
    unsigned int sendClientPort(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                unsigned int flags);
    unsigned int sendClientPort(unsigned int index, unsigned int type, MemoryHolder* data,
                                MemoryHolder* reply, unsigned int flags);

    unsigned int getClientPortsSum() const;
    unsigned int getServerPortsSum() const;
    // Names by index; "" when out of range.
    const char* getClientPortName(unsigned int index) const;
    const char* getServerPortName(unsigned int index) const;
    // EvtPortIndex_Max when no client / server connection has that name.
    unsigned int getClientPortIndex(const char* name) const;
    unsigned int getServerPortIndex(const char* name) const;

    // Puts every other suspendable port on hold / releases one hold on every port and
    // delivers queued events once no port is on hold any more.
    unsigned int suspendOther();
    unsigned int resume();
    // Raise / lower this port's own hold count.
    unsigned int holdReceive();
    unsigned int releaseReceive();
    unsigned int getHoldCount() const { return holdCount; }
    bool isSuspendable() const { return suspendable; }
    // A port that must never be held by another port's suspendOther clears this.
    void setSuspendable(bool value) { suspendable = value; }

    // Destroys a client entity whose server went local.
    void destroyClientPortEntity(PortEntity* entity);
    // Sends a report to every entity that has debug ports.
    void sendDebugPort(unsigned int type, MemoryHolder* data);
    // A debug port registered with / left one of this port's entities.
    void receiveDebugConnection();
    void receiveDebugDisconnection();

    EventPortManager* getEventPortManager() const { return manager; }

    // The payload sent when a caller passes none; its payload is always empty when sent.
    static MemoryHolder emptyMem;

private:
    MemoryHolder* payloadOrEmpty(MemoryHolder* data) const;
    PortEntity* findServerEntity(unsigned int index) const;
    PortEntity* findClientEntity(unsigned int& index) const;
    unsigned int sendToServer(PortEntity* entity, unsigned int type, MemoryHolder* data,
                              MemoryHolder* reply, unsigned int flags);
    unsigned int sendToClient(PortEntity* entity, unsigned int index, unsigned int type,
                              MemoryHolder* data, MemoryHolder* reply, unsigned int flags);
    // Sends to every registered client of every server entity; the last failure, else 1.
    unsigned int sendToEveryClient(unsigned int type, MemoryHolder* data, MemoryHolder* reply,
                                   unsigned int flags);
    void removeEntity(PortEntity* entity);
    void sleepBetweenTries() const;
    unsigned int countDebugPorts() const;
    void reportEvent(unsigned int type);
    void reportPortName(const char* name, bool withNul, unsigned int kind);
    void reportSend(unsigned int type, const char* peer, unsigned int eventType, MemoryHolder* data,
                    unsigned int flags);
    void reportResult(unsigned int type, unsigned int result, MemoryHolder* reply);
    // Runs deliver, reporting the event to the debug ports (as sendType with the name peer()
    // gives) before and its result (as resultType) after, while any is connected. The name is
    // looked up only then: a send with no debug port pays nothing for it.
    template <class Peer, class Deliver>
    unsigned int reported(unsigned int sendType, unsigned int resultType, Peer peer,
                          unsigned int eventType, MemoryHolder* data, MemoryHolder* reply,
                          unsigned int flags, Deliver deliver);

    EventPortManager* manager;
    std::vector<PortEntity*> entities;
    bool suspendable = true;
    std::uint8_t holdCount = 0;
    std::uint8_t debugPortCount = 0;
};

} // namespace EvtSrv_vst_rack_qx
