#pragma once

#include "syssrv/evtsrv/PortEntityManager.h"

#include <pthread.h>

#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class SocketPort;

// The TCP transport between event-port managers. It listens on the loopback interface only
// (EVTSRV_SOCKET_PORT, default 10000, raised past ports in use), opens at most one connection
// per peer address and port, and finds servers through EVTSRV_SOCKET_ADDRESS_<name> and
// EVTSRV_SOCKET_PORT_<name> or a port finder. Received frames are length-capped, and debug
// ports are refused unless EVTSRV_SOCKET_ALLOW_DEBUG is set.
class SocketPortManager : public PortEntityManager {
public:
    static constexpr unsigned short DefaultPort = 10000;

    // A peer as an entity sees it.
    struct _port_info_t {
        int fd = 0;
        std::uint32_t destination = 0;
        std::uint32_t source = 0;
        std::string name;
    };

    explicit SocketPortManager(EventPortManager* manager);
    ~SocketPortManager() override;

    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Socket; }
    PortEntity* createPort(EventPort* port, const char* name) override;
    bool canConnectPort(const char* server) override;
    bool addAddress(const char* name, const char* address, unsigned short port) override;
    int preSelect(fd_set& set) override;
    int postSelect(fd_set& set) override;
    unsigned int readData(int fd, unsigned char* buffer, unsigned int length) override;
    // One frame; see SocketFrame::readFrame. A refused frame drops its connection.
    unsigned int readEvent(int fd, MemoryHolder& holder) override;
    unsigned int execEvent(MemoryHolder& holder) override;
    unsigned int execEventInSync(_event_type_t kind, MemoryHolder& holder) override;
    void flush(int how) override;

    // The address of a named server: the environment first, then the port finder.
    bool getAddress(const char* name, std::string& address, unsigned short& port);
    void makeLink(const char* name);
    void destroyLink(const char* name);
    bool isExisting(const char* name);
    std::uint32_t getSocketPortId(SocketPort* port);
    void releaseSocketPortId(std::uint32_t id);

    // A connection to address and port, reused when open (use count + 1); 0 on failure.
    int openSocket(const std::string& address, unsigned short port);
    // Use count - 1; closed at 0.
    void closeSocket(int fd);
    unsigned int writeData(int fd, const unsigned char* data, unsigned int length);
    // Writes one event to peer (byte order marker 2); kind 8 with EvtBehave_CanDelay is held
    // back until the next event to that connection or flush. With a reply waits for it.
    unsigned int sendEvent(const char* name, const _port_info_t& peer, _event_type_t kind,
                           unsigned int value, MemoryHolder* data, MemoryHolder* reply,
                           unsigned int flags);

    unsigned short getListeningPort() const { return listeningPort; }
    const std::string& getLocalAddress() const { return localAddress; }
    bool debugPortsAllowed() const { return allowDebug; }
    // Open connections (for diagnostics and tests).
    std::size_t getConnectionSum();

private:
    struct Connection {
        int fd = 0;
        bool dead = false;
        std::string address;
        unsigned short port = 0;
        unsigned int useCount = 0;
        std::vector<unsigned char> heldBack;
    };

    void initSocket();
    void cleanupSocket();
    static void* callAcceptConnectionThread(void* self);
    void acceptConnection();
    static void setSocketOption(int fd);
    Connection* findConnection(int fd);
    // Reads length bytes; at the start of a frame (started false) 15 when nothing is there.
    unsigned int readBytes(int fd, unsigned char* buffer, unsigned int length, bool started);
    // Answers a request that cannot be served, so that the requester does not wait in vain.
    void refuseRequest(int fd, std::uint32_t destination, unsigned int result);
    void dropConnection(int fd);
    unsigned int registerFromRequest(MemoryHolder& holder, bool deferred);
    SocketPort* findPublicPort(const std::string& name);
    // The entity a disconnection request addresses, with the leaving client's name read into
    // client; null when either is missing.
    SocketPort* findLeaving(MemoryHolder& holder, std::string& client);

    std::map<std::uint32_t, SocketPort*> ports;
    std::mutex connectionsMutex;
    std::list<Connection> connections;
    std::uint32_t nextId = 0;
    pthread_t acceptThread{};
    bool acceptThreadRunning = false;
    int listenFd = -1;
    int stopPipe[2] = {-1, -1};
    std::string localAddress = "127.0.0.1";
    unsigned short listeningPort = DefaultPort;
    bool allowDebug = false;
    // The connection the frame being executed arrived on.
    int lastReadFd = 0;
};

} // namespace EvtSrv_vst_rack_qx
