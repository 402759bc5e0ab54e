/*
 * Carries events between managers over loopback TCP, sharing one connection among the ports that
 * talk to the same peer. An accept thread adds incoming connections to the connections list; the
 * event loop selects on them, reads a frame with readEvent and passes it to execEvent or
 * execEventInSync, which register clients or forward the event to the port its header addresses.
 * The list is guarded by connectionsMutex, which is not recursive, while the ports table has no
 * lock and is not touched by the accept thread. Connections are counted by use, and a dropped one
 * keeps its descriptor until its last user lets go.
 */
#include "syssrv/evtsrv/transports/SocketPortManager.h"

#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/PortFinder.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/transports/SocketFrame.h"
#include "syssrv/evtsrv/transports/SocketPort.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"
#include "syssrv/evtsrv/transports/TransportPayload.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace EvtSrv_vst_rack_qx {

namespace {

// How long the rest of a frame that has begun may take to arrive.
constexpr int kFrameCompletionMs = 1000;

int pid() {
    return static_cast<int>(getpid());
}

std::string envName(const char* prefix, const char* name) {
    return std::string(prefix) + name;
}

// Addresses that peers announce are accepted only on the loopback network.
bool isLoopback(const std::string& address) {
    in_addr a{};
    // inet_pton stores the address in network order, so it is converted before the top octet is
    // compared; the whole 127 block passes. Text that is not a dotted IPv4 address, such as a host
    // name, is refused.
    return inet_pton(AF_INET, address.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

} // namespace

SocketPortManager::SocketPortManager(EventPortManager* manager) : PortEntityManager(manager) {
    initSocket();
}

SocketPortManager::~SocketPortManager() {
    cleanupSocket();
}

// Sets up the listening socket, the stop pipe and the accept thread, in that order.
// acceptThreadRunning is set last, so cleanupSocket joins only a thread that was really started.
void SocketPortManager::initSocket() {
    allowDebug = std::getenv("EVTSRV_SOCKET_ALLOW_DEBUG") != nullptr;
    if (const char* p = std::getenv("EVTSRV_SOCKET_PORT")) {
        const long v = std::strtol(p, nullptr, 10);
        // Text that is not a number parses as 0 and is ignored like values out of range: "70000"
        // leaves the preset port in place.
        if (v > 0 && v <= 65535)
            listeningPort = static_cast<unsigned short>(v);
    }
    listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0) {
        UDebug::dumpError("!!! SocketPortManager::acceptConnection) pid = %d socket error = %s.\n",
                          pid(), std::strerror(errno));
        return;
    }
    const int on = 1;
    setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    // Tries ports upwards until one is free: if 5000 and 5001 are taken, it ends on 5002.
    // listeningPort then holds the port really bound, which makeLink, the greeting and connect
    // requests announce to others.
    for (;;) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // Binding to loopback keeps the listener out of reach of other machines.
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(listeningPort);
        if (bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0)
            break;
        if (errno == EADDRINUSE && listeningPort < 65535) {
            ++listeningPort;
            continue;
        }
        UDebug::dumpError("!!! SocketPortManager::acceptConnection) pid = %d bind error = %s ( "
                          "address = %s port = %d ).\n",
                          pid(), std::strerror(errno), localAddress.c_str(), listeningPort);
        close(listenFd);
        listenFd = -1;
        return;
    }
    if (listen(listenFd, 128) != 0 || pipe2(stopPipe, O_CLOEXEC) != 0) {
        close(listenFd);
        listenFd = -1;
        return;
    }
    if (pthread_create(&acceptThread, nullptr, &callAcceptConnectionThread, this) != 0) {
        UDebug::dumpError("!!! SocketPortManager:initSocket) pid = %d pthread create failure.\n",
                          pid());
        return;
    }
    acceptThreadRunning = true;
}

void SocketPortManager::cleanupSocket() {
    if (acceptThreadRunning) {
        // A byte on the stop pipe ends the accept thread's select; no signal can be lost.
        const unsigned char zero = 0;
        if (write(stopPipe[1], &zero, 1) < 0)
            UDebug::dumpError("!!! SocketPortManager:cleanupSocket) pid = %d stop error = %s.\n",
                              pid(), std::strerror(errno));
        // The join comes before the descriptors are closed and the list is cleared, since the
        // thread selects on those descriptors and adds to that list.
        pthread_join(acceptThread, nullptr);
        acceptThreadRunning = false;
    }
    for (int fd : {listenFd, stopPipe[0], stopPipe[1]}) {
        if (fd >= 0)
            close(fd);
    }
    listenFd = stopPipe[0] = stopPipe[1] = -1;
    std::lock_guard<std::mutex> lock(connectionsMutex);
    for (Connection& c : connections)
        close(c.fd);
    connections.clear();
}

void* SocketPortManager::callAcceptConnectionThread(void* self) {
    static_cast<SocketPortManager*>(self)->acceptConnection();
    return nullptr;
}

// Body of the accept thread. It waits without a timeout for a new peer or for the stop pipe, and a
// select error other than an interruption ends it.
void SocketPortManager::acceptConnection() {
    for (;;) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(listenFd, &set);
        FD_SET(stopPipe[0], &set);
        const int ready =
            select(std::max(listenFd, stopPipe[0]) + 1, &set, nullptr, nullptr, nullptr);
        if (ready < 0 && errno == EINTR)
            continue;
        // The stop pipe is looked at before the listener, so a shutdown wins over a connection
        // that arrives at the same moment.
        if (ready < 0 || FD_ISSET(stopPipe[0], &set))
            return;
        sockaddr_in peer{};
        socklen_t size = sizeof(peer);
        const int fd = accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        if (fd < 0) {
            UDebug::dumpError("!!! SocketPortManager::acceptConnection) pid = %d accept error = "
                              "%s.\n",
                              pid(), std::strerror(errno));
            continue;
        }
        setSocketOption(fd);
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &peer.sin_addr, text, sizeof(text));
        {
            std::lock_guard<std::mutex> lock(connectionsMutex);
            Connection c;
            c.fd = fd;
            c.address = text;
            // This is the port the peer's system picked for the outgoing socket, not the one it
            // listens on. The peer's greeting replaces it later in execEvent.
            c.port = ntohs(peer.sin_port);
            connections.push_back(std::move(c));
        }
        // The mutex has been released by now, which matters because preSelect takes it too. The
        // new descriptor enters the select set only at the next preSelect, hence the wake-up.
        eventPortManager->cancelSelect();
    }
}

void SocketPortManager::setSocketOption(int fd) {
    const int on = 1;
    if (setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) != 0)
        UDebug::dumpError("!!! SocketPortManager::setSocketOption) can't disable the nagle (TCP "
                          "no delay) algorithm!\n");
    // Lingering on with zero seconds makes close reset the connection at once and discard unsent
    // data instead of waiting in the background.
    const linger l{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
    // A receive timeout of one microsecond lets recv give up almost at once when there is no data,
    // which readBytes relies on, while the socket stays blocking for writes. Zero would mean no
    // timeout at all, and recv would then block.
    const timeval t{0, 1};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof(t));
}

PortEntity* SocketPortManager::createPort(EventPort* port, const char* name) {
    return new SocketPort(port, name, this);
}

// Environment variables win over the port finder: for a port "abc" the address comes from
// EVTSRV_SOCKET_ADDRESS_abc and the port from EVTSRV_SOCKET_PORT_abc. A port variable that is
// missing or outside 1 to 65535 gives DefaultPort.
bool SocketPortManager::getAddress(const char* name, std::string& address, unsigned short& port) {
    if (name == nullptr)
        return false;
    const char* a = std::getenv(envName("EVTSRV_SOCKET_ADDRESS_", name).c_str());
    if (a != nullptr) {
        address = a;
        port = DefaultPort;
        if (const char* p = std::getenv(envName("EVTSRV_SOCKET_PORT_", name).c_str())) {
            const long v = std::strtol(p, nullptr, 10);
            if (v > 0 && v <= 65535)
                port = static_cast<unsigned short>(v);
        }
        return true;
    }
    if (portFinder == nullptr)
        return false;
    char text[256] = {};
    if (!portFinder->getAddress(name, text, port))
        return false;
    // The last byte is set to NUL so that the conversion to a string stops inside the buffer,
    // whatever the finder wrote.
    text[sizeof(text) - 1] = '\0';
    address = text;
    return true;
}

// No connection is tried; a known address is enough for a yes, even if nobody listens there.
bool SocketPortManager::canConnectPort(const char* server) {
    std::string address;
    unsigned short port = 0;
    if (getAddress(server, address, port))
        return true;
    return portFinder != nullptr && server != nullptr && portFinder->canConnectPort(server);
}

// Stores the address where getAddress looks first, replacing earlier values for the name. A port
// of 0 is stored as given, but getAddress does not accept it and falls back to DefaultPort.
bool SocketPortManager::addAddress(const char* name, const char* address, unsigned short port) {
    if (name == nullptr || address == nullptr)
        return false;
    setenv(envName("EVTSRV_SOCKET_ADDRESS_", name).c_str(), address, 1);
    setenv(envName("EVTSRV_SOCKET_PORT_", name).c_str(), std::to_string(port).c_str(), 1);
    return true;
}

// Looks at every port that holds an id, public or not, so a connected client port of the same name
// counts as well.
bool SocketPortManager::isExisting(const char* name) {
    for (const auto& [id, port] : ports) {
        if (std::strcmp(port->getName(), name) == 0)
            return true;
    }
    return false;
}

// Registers the name only for the first port that carries it. The caller must not hold its own id
// yet, or it would be found here and nothing would be registered.
void SocketPortManager::makeLink(const char* name) {
    if (!isExisting(name) && portFinder != nullptr)
        portFinder->registerPort(name, localAddress.c_str(), listeningPort);
}

// Counterpart of makeLink: the registration goes only with the last port of that name, so the
// caller releases its id first.
void SocketPortManager::destroyLink(const char* name) {
    if (!isExisting(name) && portFinder != nullptr)
        portFinder->unregisterPort(name, localAddress.c_str(), listeningPort);
}

// The id is the address that peers put into the destination field. The table does not own the
// port, so a port must release its id before it is destroyed.
std::uint32_t SocketPortManager::getSocketPortId(SocketPort* port) {
    const std::uint32_t id = nextId++;
    ports[id] = port;
    return id;
}

void SocketPortManager::releaseSocketPortId(std::uint32_t id) {
    ports.erase(id);
}

std::size_t SocketPortManager::getConnectionSum() {
    std::lock_guard<std::mutex> lock(connectionsMutex);
    return static_cast<std::size_t>(std::count_if(connections.begin(), connections.end(),
                                                  [](const Connection& c) { return !c.dead; }));
}

// Dropped connections are skipped, so sendEvent to a peer whose connection has failed answers
// NotConnected although the descriptor is still open.
SocketPortManager::Connection* SocketPortManager::findConnection(int fd) {
    std::lock_guard<std::mutex> lock(connectionsMutex);
    for (Connection& c : connections) {
        if (c.fd == fd && !c.dead)
            return &c;
    }
    return nullptr;
}

// Ends the traffic on a connection without taking the descriptor from its users. With a use count
// of 2 it is only marked dead, and two closeSocket calls later it is closed; with a count of 0 it
// is closed and removed here. Bytes held back for the peer are discarded.
void SocketPortManager::dropConnection(int fd) {
    std::lock_guard<std::mutex> lock(connectionsMutex);
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        if (it->fd != fd || it->dead)
            continue;
        // The descriptor stays reserved while entities still name it, so that its number is
        // not reused under them.
        shutdown(fd, SHUT_RDWR);
        it->dead = true;
        it->heldBack.clear();
        if (it->useCount == 0) {
            close(fd);
            connections.erase(it);
        }
        return;
    }
}

// Returns a descriptor with one use added, or 0 on failure, the value that peer records treat as
// "no connection". The caller gives the use back with closeSocket.
int SocketPortManager::openSocket(const std::string& address, unsigned short port) {
    {
        std::lock_guard<std::mutex> lock(connectionsMutex);
        for (Connection& c : connections) {
            // Incoming connections match too once their greeting has set the peer's listening
            // port, so a server answers a client over the connection the client opened instead of
            // making a second one.
            if (!c.dead && c.address == address && c.port == port) {
                ++c.useCount;
                return c.fd;
            }
        }
    }
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        UDebug::dumpError("!!! SocketPortManager::openSocket) pid = %d socket error = %s ( address "
                          "= %s port = %d ).\n",
                          pid(), std::strerror(errno), address.c_str(), port);
        return 0;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    // The mutex is not held while connecting, since connect may block and the accept thread and
    // the event loop need the list meanwhile.
    if (inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        UDebug::dumpError("!!! SocketPortManager::openSocket) pid = %d connect error = %s ( "
                          "address = %s port = %d ).\n",
                          pid(), std::strerror(errno), address.c_str(), port);
        close(fd);
        return 0;
    }
    setSocketOption(fd);
    {
        std::lock_guard<std::mutex> lock(connectionsMutex);
        Connection c;
        c.fd = fd;
        c.address = address;
        c.port = port;
        c.useCount = 1;
        connections.push_back(std::move(c));
    }
    // The greeting must name this socket's own port, because that is what the accepting side has
    // on record. Say this socket uses 40000 and the manager listens on 5000: the peer finds its
    // entry with 40000, changes it to 5000, and its later openSocket for 5000 shares this
    // connection.
    sockaddr_in local{};
    socklen_t size = sizeof(local);
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size);
    MemoryHolder greeting(TransportPayload::HolderSize);
    SocketFrame::encodeGreeting(greeting, {localAddress, ntohs(local.sin_port), listeningPort});
    _port_info_t peer;
    peer.fd = fd;
    // Sent outside the locked block above, because sendEvent takes the same mutex through
    // findConnection.
    sendEvent("", peer, EvtTyp_Void, 0, &greeting, nullptr, 0);
    return fd;
}

// Gives back one use; at a count of 2 the first call leaves the connection open and the second
// closes it. Dead connections are found here as well, since this is how their descriptors are
// finally freed. An unknown descriptor is ignored.
void SocketPortManager::closeSocket(int fd) {
    std::lock_guard<std::mutex> lock(connectionsMutex);
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        if (it->fd != fd)
            continue;
        if (it->useCount > 0)
            --it->useCount;
        if (it->useCount == 0) {
            close(fd);
            connections.erase(it);
        }
        return;
    }
}

// Adds the live connections to the set and returns the highest descriptor, or 0 when there are
// none. Dead connections that nobody uses any more are closed on the way.
int SocketPortManager::preSelect(fd_set& set) {
    std::lock_guard<std::mutex> lock(connectionsMutex);
    int highest = 0;
    for (auto it = connections.begin(); it != connections.end();) {
        if (it->dead && it->useCount == 0) {
            close(it->fd);
            it = connections.erase(it);
            continue;
        }
        if (!it->dead) {
            FD_SET(it->fd, &set);
            highest = std::max(highest, it->fd);
        }
        ++it;
    }
    return highest;
}

// Reports one ready descriptor per call, the first in list order, or Fd_Void when none of this
// transport's connections is ready.
int SocketPortManager::postSelect(fd_set& set) {
    std::lock_guard<std::mutex> lock(connectionsMutex);
    for (const Connection& c : connections) {
        if (!c.dead && FD_ISSET(c.fd, &set))
            return c.fd;
    }
    return Fd_Void;
}

// Collects exactly length bytes, however the stream splits them: a 28-byte header may come as 10
// and then 18. NotConnected means that nothing was consumed and the connection is intact; a socket
// error means that the connection has been dropped.
unsigned int SocketPortManager::readBytes(int fd, unsigned char* buffer, unsigned int length,
                                          bool started) {
    unsigned int got = 0;
    while (got < length) {
        const ssize_t r = recv(fd, buffer + got, length - got, 0);
        if (r > 0) {
            got += static_cast<unsigned int>(r);
            continue;
        }
        if (r == 0) {
            UDebug::dumpError(
                "!!! SocketPortManager::readData) pid = %d read socket terminated = EOF.\n", pid());
            dropConnection(fd);
            return EvtResult_SocketError;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Leaving is allowed only while no byte of the frame has been taken; later the next
            // read would start in the middle of a frame and take payload for a header.
            if (got == 0 && !started)
                return EvtResult_NotConnected;
            // A frame that has begun must arrive whole, but a stalled peer cannot hold the
            // loop for ever.
            pollfd p{fd, POLLIN, 0};
            // The wait starts anew after each piece received, so the limit applies to a pause in
            // the data, not to the frame as a whole.
            if (poll(&p, 1, kFrameCompletionMs) <= 0) {
                UDebug::dumpError("!!! SocketPortManager::readData) pid = %d read socket error = "
                                  "%s\n",
                                  pid(), "frame incomplete");
                dropConnection(fd);
                return EvtResult_SocketError;
            }
            continue;
        }
        UDebug::dumpError("!!! SocketPortManager::readData) pid = %d read socket error = %s\n",
                          pid(), std::strerror(errno));
        dropConnection(fd);
        return EvtResult_SocketError;
    }
    return EvtResult_Success;
}

unsigned int SocketPortManager::readData(int fd, unsigned char* buffer, unsigned int length) {
    return readBytes(fd, buffer, length, false);
}

unsigned int SocketPortManager::readEvent(int fd, MemoryHolder& holder) {
    // Remembered for the handling that follows: greetings and refusals of connect requests refer
    // to the connection the frame came on, which the frame itself does not name. The event must
    // therefore be executed before the next one is read.
    lastReadFd = fd;
    unsigned int readResult = EvtResult_Success;
    const unsigned int result = SocketFrame::readFrame(
        [&](unsigned char* buffer, unsigned int length, bool started) {
            // The reader's own result is kept apart, because readFrame reports a failed read and a
            // refused length with the same code.
            readResult = readBytes(fd, buffer, length, started);
            return readResult;
        },
        holder);
    // A failed read has dropped its connection already, and the accept thread may have given
    // the freed descriptor number to a new peer since: only a refusal of a frame that was read
    // whole drops the connection here.
    if (result == EvtResult_SocketError && readResult != EvtResult_SocketError) {
        // An oversized frame leaves the stream out of step: the connection goes.
        UDebug::dumpError("!!! SocketPortManager::readData) pid = %d read socket error = %s\n",
                          pid(), "frame refused");
        dropConnection(fd);
    }
    return result;
}

unsigned int SocketPortManager::writeData(int fd, const unsigned char* data, unsigned int length) {
    const int error = writeAll(fd, data, length, [](int to, const void* bytes, std::size_t size) {
        // MSG_NOSIGNAL turns a write to a closed peer into the error EPIPE; without it SIGPIPE
        // would by default end the process.
        return send(to, bytes, size, MSG_NOSIGNAL);
    });
    if (error == 0)
        return EvtResult_Success;
    if (error == EPIPE || error == ECONNRESET)
        UDebug::dumpError("!!! SocketPortManager::writeData) write buffer broken!\n");
    // The connection is not dropped here; its state is settled by the reading side, when recv
    // reports the end or an error.
    return EvtResult_SocketError;
}

// Builds a frame from the payload and the peer's ids, then either holds it back or writes it,
// after any frames already held for that connection. With a reply holder it blocks until the
// return event arrives, and the result is then that of the wait.
unsigned int SocketPortManager::sendEvent(const char* name, const _port_info_t& peer,
                                          _event_type_t kind, unsigned int value,
                                          MemoryHolder* data, MemoryHolder* reply,
                                          unsigned int flags) {
    if (name == nullptr)
        name = "";
    if (peer.fd == 0) {
        UDebug::dumpError("!!! SocketPortManager::sendEvent) pid = %d file descripter is void! "
                          "[%s->%s]\n",
                          pid(), name, peer.name.c_str());
        return EvtResult_NotConnected;
    }
    Connection* connection = findConnection(peer.fd);
    if (connection == nullptr) {
        UDebug::dumpError("!!! SocketPortManager::sendEvent) pid = %d can't get the socket "
                          "information! [%s->%s]\n",
                          pid(), name, peer.name.c_str());
        return EvtResult_NotConnected;
    }
    // The frame is built apart from the caller's holder, which may be shared.
    const MemoryHolder& source = data != nullptr ? *data : EventPort::emptyMem;
    MemoryHolder frame(source.getLength());
    TransportPayload::append(frame, source);
    TransportHeader::write(frame, ByteOrder_LittleEndian, kind, peer.destination, peer.source,
                           value, flags);
    // Success means only that the frame is queued. A write error shows up later, at the next event
    // sent at once on this connection or in flush.
    if (kind == EvtTyp_Send && (flags & EvtBehave_CanDelay) != 0) {
        connection->heldBack.insert(connection->heldBack.end(), frame.getData(),
                                    frame.getData() + frame.getLength());
        return EvtResult_Success;
    }
    // Held frames go out first so that the peer sees events in the order they were sent. The queue
    // is emptied before the write, so after a failure these frames are not sent again.
    if (!connection->heldBack.empty()) {
        std::vector<unsigned char> held;
        held.swap(connection->heldBack);
        if (writeData(peer.fd, held.data(), static_cast<unsigned int>(held.size())) != 1) {
            UDebug::dumpError("!!! SocketPortManager::sendEvent) pid = %d fail to flush! "
                              "[%s->%s]\n",
                              pid(), name, peer.name.c_str());
            return EvtResult_SocketError;
        }
    }
    // From here to postSendEvent there is no early return, so the two calls stay paired even when
    // the write fails.
    eventPortManager->preSendEvent(reply != nullptr);
    unsigned int result = writeData(peer.fd, frame.getData(), frame.getLength());
    if (result != EvtResult_Success) {
        UDebug::dumpError("!!! SocketPortManager::sendEvent) pid = %d fail to send! [%s->%s]\n",
                          pid(), name, peer.name.c_str());
    } else if (reply != nullptr) {
        result = eventPortManager->waitReturnEvent(*reply);
    }
    eventPortManager->postSendEvent(reply != nullptr);
    return result;
}

void SocketPortManager::flush(int) {
    // The bytes are moved out under the lock and written after it is released, so a slow peer does
    // not keep the accept thread from the list. One failed write does not stop the others.
    std::vector<std::pair<int, std::vector<unsigned char>>> pending;
    {
        std::lock_guard<std::mutex> lock(connectionsMutex);
        for (Connection& c : connections) {
            if (!c.dead && !c.heldBack.empty()) {
                pending.emplace_back(c.fd, std::move(c.heldBack));
                c.heldBack.clear();
            }
        }
    }
    for (auto& [fd, bytes] : pending) {
        if (writeData(fd, bytes.data(), static_cast<unsigned int>(bytes.size())) != 1)
            UDebug::dumpError("!!! SocketPortManager::flush) pid = %d fail to flush!\n", pid());
    }
}

// Only published ports can be connected to; a client port of the same name is passed over.
SocketPort* SocketPortManager::findPublicPort(const std::string& name) {
    for (const auto& [id, port] : ports) {
        if (port->isPublic() && name == port->getName())
            return port;
    }
    return nullptr;
}

// Sends a return event carrying only a result, so that a requester waiting in sendEvent gets an
// answer. destination is the id the requester gave for itself, and no answer is awaited in turn.
void SocketPortManager::refuseRequest(int fd, std::uint32_t destination, unsigned int result) {
    _port_info_t peer;
    peer.fd = fd;
    peer.destination = destination;
    sendEvent("", peer, EvtTyp_Return, result, nullptr, nullptr, 0);
}

// The port comes from the header and the client's name from the start of the payload. The seek
// makes this independent of where the holder was left, so it can be repeated on the same event.
SocketPort* SocketPortManager::findLeaving(MemoryHolder& holder, std::string& client) {
    auto it = ports.find(TransportHeader::field(holder, TransportHeader::DestinationOffset));
    if (it == ports.end())
        return nullptr;
    holder.seek(EventHeaderSize, 0);
    return SocketFrame::decodeName(holder, client) ? it->second : nullptr;
}

// Checks a connect request, opens the way back to the client and hands over to the port. The
// refusals travel over the connection the request came on, because until openSocket succeeds there
// is no other descriptor for this client.
unsigned int SocketPortManager::registerFromRequest(MemoryHolder& holder, bool deferred) {
    holder.seek(EventHeaderSize, 0);
    // In a connect request the destination field holds the client's own id, not that of a port
    // here; SocketPort::connect fills it that way.
    const std::uint32_t clientId =
        TransportHeader::field(holder, TransportHeader::DestinationOffset);
    SocketFrame::ConnectRequest request;
    if (!SocketFrame::decodeConnectRequest(holder, request)) {
        refuseRequest(lastReadFd, clientId, EvtResult_NotConnected);
        return EvtResult_NotConnected;
    }
    SocketPort* port = findPublicPort(request.server);
    if (port == nullptr) {
        UDebug::dumpError("SocketPortManager::execEvent:: can't find a sever port [ %s -> %s ].\n",
                          request.client.c_str(), request.server.c_str());
        refuseRequest(lastReadFd, clientId, EvtResult_NotConnected);
        return EvtResult_NotConnected;
    }
    const bool debug = request.client == "DebugPort";
    // The address is chosen by the peer and is about to be connected to, so it is checked before
    // openSocket. A client named "DebugPort" is admitted only when EVTSRV_SOCKET_ALLOW_DEBUG is
    // set; its value does not matter.
    if (!isLoopback(request.address) || (debug && !allowDebug)) {
        refuseRequest(lastReadFd, clientId, EvtResult_NotConnected);
        return EvtResult_NotConnected;
    }
    // Normally finds the connection the request came on, relabelled by the greeting, and adds a
    // use to it. That use passes to the client record, which gives it back when the client leaves.
    const int fd = openSocket(request.address, request.listenPort);
    if (fd == 0) {
        UDebug::dumpError("SocketPortManager::execEvent:: can't find a sever port [ %s -> %s ].\n",
                          request.client.c_str(), request.server.c_str());
        refuseRequest(lastReadFd, clientId, EvtResult_SocketError);
        return EvtResult_NotConnected;
    }
    // What follows the request's own fields is the client's data for the event port. It is copied
    // out because a deferred registration writes its notice into the same holder.
    MemoryHolder connectData(TransportPayload::HolderSize);
    TransportPayload::copyRest(holder, connectData);
    return port->registerPort(fd, request.client, clientId, connectData,
                              deferred ? &holder : nullptr);
}

// Connect, greeting and disconnect events are handled by the manager itself, since they concern
// connections and registrations; any other kind goes to the port whose id is in the destination
// field.
unsigned int SocketPortManager::execEvent(MemoryHolder& holder) {
    const auto kind =
        static_cast<_event_type_t>(TransportHeader::field(holder, TransportHeader::KindOffset));
    if (kind == EvtTyp_Connect)
        return registerFromRequest(holder, false);
    if (kind == EvtTyp_Void) {
        holder.seek(EventHeaderSize, 0);
        SocketFrame::Greeting greeting;
        if (!SocketFrame::decodeGreeting(holder, greeting))
            return EvtResult_NotConnected;
        // Address and port must both match what was recorded at accept time. Once the port has
        // been replaced, a repeated greeting with the old one no longer matches and is refused.
        std::lock_guard<std::mutex> lock(connectionsMutex);
        for (Connection& c : connections) {
            // Only the connection the greeting came on learns the peer's listening port.
            if (!c.dead && c.fd == lastReadFd && c.address == greeting.address &&
                c.port == greeting.localPort) {
                c.port = greeting.listenPort;
                return EvtResult_Success;
            }
        }
        return EvtResult_NotConnected;
    }
    if (kind == EvtTyp_Disconnect) {
        std::string client;
        SocketPort* port = findLeaving(holder, client);
        return port != nullptr ? port->unregisterPort(client, nullptr, true)
                               : EvtResult_NotConnected;
    }
    // An id that has been released is no longer in the table, so late events for a port that has
    // gone end here with NotConnected.
    auto it = ports.find(TransportHeader::field(holder, TransportHeader::DestinationOffset));
    return it != ports.end() ? it->second->receive(holder) : EvtResult_NotConnected;
}

// Variant of execEvent for events that come in during a synchronous wait. Disconnects and connects
// are given to handleInSync with the port's limit and three actions: carry out now, refuse with
// SuspendRetryOver, or turn the holder into a notice for later. Kinds other than these and the
// greeting are not taken.
unsigned int SocketPortManager::execEventInSync(_event_type_t kind, MemoryHolder& holder) {
    if (kind == EvtTyp_Void) {
        // The outcome of the greeting is not passed on: one that fails to match changes nothing,
        // and the event still counts as dealt with.
        execEvent(holder);
        return EvtResult_Success;
    }
    if (kind == EvtTyp_Disconnect) {
        std::string client;
        SocketPort* port = findLeaving(holder, client);
        if (port == nullptr)
            return EvtResult_NotConnected;
        return handleInSync(
            port->getEventPort()->getDisconnectionLimitInSync(),
            [&] { port->unregisterPort(client, nullptr, true); },
            [&] {
                // A leaving client is already registered, so the refusal uses its own record,
                // found by the registration id in the source field.
                refuseRequest(
                    port->getPortInfo(TransportHeader::field(holder, TransportHeader::SourceOffset))
                        .fd,
                    0, EvtResult_SuspendRetryOver);
            },
            [&] { return port->unregisterPort(client, &holder, true); });
    }
    if (kind == EvtTyp_Connect) {
        // The request is decoded here only to find the port and its limit. registerFromRequest
        // seeks back to the payload and decodes it again, with all its checks.
        holder.seek(EventHeaderSize, 0);
        SocketFrame::ConnectRequest request;
        SocketPort* port = nullptr;
        if (SocketFrame::decodeConnectRequest(holder, request))
            port = findPublicPort(request.server);
        if (port == nullptr) {
            UDebug::dumpError("SocketPortManager::execEventInSync:: can't find a sever port [ %s "
                              "-> %s ].\n",
                              request.client.c_str(), request.server.c_str());
            return EvtResult_NotConnected;
        }
        return handleInSync(
            port->getEventPort()->getConnectionLimitInSync(),
            [&] { registerFromRequest(holder, false); },
            [&] {
                refuseRequest(lastReadFd,
                              TransportHeader::field(holder, TransportHeader::DestinationOffset),
                              EvtResult_SuspendRetryOver);
            },
            [&] { return registerFromRequest(holder, true); });
    }
    return EvtResult_NotConnected;
}

} // namespace EvtSrv_vst_rack_qx
