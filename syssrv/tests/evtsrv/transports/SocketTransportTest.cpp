/*
 * Runs the socket transport over real loopback connections. Each fixture test builds a manager
 * with a public server port and lets a LoopThread work for it, then reaches that port from a
 * forked child, from a raw socket with handmade frames, or from a second manager in the same
 * process. Clients find the server through environment variables that end in its port name, or
 * through a PortFinder. The listening port is set in the environment before a test body creates
 * its managers, and the tests read back the port really taken, since a busy one is passed over for
 * the next free one.
 */
#include "syssrv/tests/support/ScopedEnvironment.h"
#include "syssrv/tests/support/TwoProcessTalk.h"

#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/PortFinder.h"
#include "syssrv/evtsrv/transports/SocketPortManager.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>

using namespace transport_test;
using EvtSrv_vst_rack_qx::SocketPortManager;
using UtilSrv_vst_rack_qx::ApplicationManager;

namespace {

// Index 4 is where the tests look for the socket transport. The result is null when that transport
// is switched off, so callers check it before use.
SocketPortManager* socketTransport(EventPortManager& m) {
    return transportOf<SocketPortManager>(m, 4);
}

// The client side of the two-process test; its exit status names the first failed step. It runs
// in a child process of its own, so its settings go with it.
int runClient(unsigned short serverPort) {
    // The server is looked up by its port name: one variable gives the address for
    // Port_SocketServer, the other its port. Both must be set before talkToServer connects.
    setenv("EVTSRV_SOCKET_ADDRESS_Port_SocketServer", "127.0.0.1", 1);
    setenv("EVTSRV_SOCKET_PORT_Port_SocketServer", std::to_string(serverPort).c_str(), 1);
    // The child's own listening port is a different setting from the server's. With a server on
    // 25123 the child asks for 25124, so it does not compete for the port already taken.
    setenv("EVTSRV_SOCKET_PORT", std::to_string(serverPort + 1).c_str(), 1);
    return talkToServer("Port_SocketServer", "socketClient");
}

// Opens a plain TCP connection that bypasses the transport's client code, so a test can send
// whatever bytes it likes. On success the caller owns the descriptor and must close it; on failure
// it is closed here and -1 is returned.
int connectRaw(unsigned short port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True when the peer closes the connection within five seconds.
bool closedByPeer(int fd) {
    // POLLIN is also signalled when the stream ends, so poll wakes for a close as well as for
    // data. A timeout or a poll error counts as not closed.
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0)
        return false;
    char byte;
    // 0 means an orderly end and -1 a reset connection, and both count as closed. A byte received
    // means that the peer is still talking, which gives false.
    return recv(fd, &byte, 1, 0) <= 0;
}

// Builds a bare 28-byte header with kind at offset 4 and length at offset 16, the rest zero apart
// from byte 0. No payload is added: the caller appends it, or leaves it out to send a frame that
// is cut short.
std::vector<unsigned char> header(std::uint32_t kind, std::uint32_t length) {
    std::vector<unsigned char> h(28, 0);
    h[0] = 2;
    std::memcpy(h.data() + 4, &kind, 4);
    std::memcpy(h.data() + 16, &length, 4);
    return h;
}

class SocketTransportTest : public ::testing::Test {
protected:
    // With this switch named the tests find the socket transport; with EVTSRV_STOP_DIRECT named
    // instead, as in SwitchedOffNothingListens, they find none. It is a member, so it is in force
    // before SetUp and the test body create anything.
    TransportSwitches only{"EVTSRV_STOP_SOCKET"};
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment environment;
    // A listening port away from the default, different for every test process.
    void SetUp() override {
        // The port falls between 20000 and 39999: process 45123 gives 45123 % 20000 = 5123 and so
        // 25123. Setting it in SetUp puts it in place before the test body creates a manager.
        environment.set("EVTSRV_SOCKET_PORT", std::to_string(20000 + getpid() % 20000).c_str());
    }
};

} // namespace

TEST_F(SocketTransportTest, CarriesEventsBetweenTwoProcessesOverLoopback) {
    // Forked before any thread of this test exists.
    ForkedChild<unsigned short> child(runClient);
    ASSERT_TRUE(child.started());

    ApplicationManager a;
    SocketPortManager* transport = socketTransport(*a.getEventPortManager());
    ASSERT_NE(transport, nullptr);
    EchoPort server(a.getEventPortManager());
    // The handler is installed before the port is public and the loop runs, so no event can arrive
    // ahead of it.
    answerSixWithNine(server);
    ASSERT_EQ(server.makePublic("Port_SocketServer"), 1u);
    int status = -1;
    {
        LoopThread loop(a);
        const unsigned short port = transport->getListeningPort();
        // The child was forked before the listening port was known. It is handed over here and
        // becomes runClient's argument, so the client starts once the server is ready to answer.
        ASSERT_TRUE(child.go(port));
        status = child.finish();
        ASSERT_NE(status, -1);
        // The child's exit and the server's handling of the lost client happen on different
        // threads, so the disconnection is waited for. The list is read under the server's mutex
        // because the loop thread may be adding to it.
        ASSERT_TRUE(eventually([&] {
            std::lock_guard<std::mutex> lock(server.mutex);
            return server.disconnected.size() == 1;
        }));
    }
    // The status is the raw value from waiting on the child. WEXITSTATUS has a meaning only after
    // WIFEXITED has confirmed a normal exit and not a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Each entry reads client name, event type, value. Type 5 carried 7, and type 6 came without
    // data, which is recorded as 0.
    EXPECT_EQ(server.snapshot(),
              (std::vector<std::string>{"socketClient:5:7", "socketClient:6:0"}));
    EXPECT_EQ(server.connected, std::vector<std::string>{"socketClient"});
    EXPECT_EQ(server.getClientPortsSum(), 0u);
}

TEST_F(SocketTransportTest, MalformedAndOversizedFramesAreRefusedWithoutHarm) {
    ApplicationManager a;
    SocketPortManager* transport = socketTransport(*a.getEventPortManager());
    ASSERT_NE(transport, nullptr);
    // The address has to be the loopback one, so the listener is not offered on other interfaces
    // by default.
    EXPECT_EQ(transport->getLocalAddress(), "127.0.0.1");
    EchoPort server(a.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_SocketServer"), 1u);
    LoopThread loop(a);
    const unsigned short port = transport->getListeningPort();

    // An oversized length drops the connection at once.
    int fd = connectRaw(port);
    ASSERT_GE(fd, 0);
    // The header announces 2147483632 bytes and nothing follows it. The peer has to decide from
    // the length field, before waiting for a payload or making room for one.
    auto big = header(8, 0x7FFFFFF0u);
    ASSERT_EQ(send(fd, big.data(), big.size(), 0), ssize_t(big.size()));
    EXPECT_TRUE(closedByPeer(fd));
    close(fd);

    // A frame cut short is given up after a while, also dropping the connection.
    fd = connectRaw(port);
    // 64 payload bytes are announced and none are sent. This length is acceptable, so the peer
    // waits for the rest, and its patience has to end within the five seconds of closedByPeer.
    auto cut = header(8, 64);
    ASSERT_EQ(send(fd, cut.data(), cut.size(), 0), ssize_t(cut.size()));
    EXPECT_TRUE(closedByPeer(fd));
    close(fd);

    // Requests whose fields run past their payload, for unknown ports, or from a debug port
    // are answered with a failure and change nothing.
    const std::vector<std::vector<unsigned char>> payloads = {
        {0xFF, 0xFF, 0xFF, 0x7F}, // name longer than payload
        {4, 0, 0, 0, 'n', 'o', 'n', 'e', 4, 0, 0, 0, 'n', 'o', 'p', 'e'}, // no address
    };
    // The first payload is a name length of 0x7FFFFFFF in little-endian order with no bytes behind
    // it. The second holds two well-formed names of four bytes each, 16 bytes in all, and ends
    // where the next field should start.
    for (const auto& payload : payloads) {
        fd = connectRaw(port);
        // The announced length matches the bytes sent, so the frame itself is complete. What is
        // wrong lies inside the payload, and that is why an answer comes back and not a dropped
        // connection.
        auto h = header(1, static_cast<std::uint32_t>(payload.size()));
        h.insert(h.end(), payload.begin(), payload.end());
        ASSERT_EQ(send(fd, h.data(), h.size(), 0), ssize_t(h.size()));
        std::vector<unsigned char> answer(28);
        pollfd p{fd, POLLIN, 0};
        // The wait is bounded here because the recv that follows blocks until all 28 bytes are
        // there.
        ASSERT_EQ(poll(&p, 1, 5000), 1);
        ASSERT_EQ(recv(fd, answer.data(), 28, MSG_WAITALL), 28);
        std::uint32_t kind = 0, value = 0;
        std::memcpy(&kind, answer.data() + 4, 4);
        std::memcpy(&value, answer.data() + 20, 4);
        // The answer is a frame of kind 7 with its result at offset 20. Any value but 1 is a
        // failure, as 1 is what a successful connect returns in these tests.
        EXPECT_EQ(kind, 7u);
        EXPECT_NE(value, 1u);
        close(fd);
    }
    // None of the broken requests got as far as the server port: no client is listed and no event
    // was received.
    EXPECT_EQ(server.getClientPortsSum(), 0u);
    EXPECT_EQ(server.received, 0);
}

TEST_F(SocketTransportTest, DebugPortsAreRefusedUnlessSwitchedOn) {
    ApplicationManager a;
    SocketPortManager* transport = socketTransport(*a.getEventPortManager());
    ASSERT_NE(transport, nullptr);
    EXPECT_FALSE(transport->debugPortsAllowed());
    EchoPort server(a.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_SocketServer"), 1u);
    LoopThread loop(a);
    // Set once the server's real port is known and before the second manager connects, as that
    // manager finds the server through these variables.
    environment.set("EVTSRV_SOCKET_ADDRESS_Port_SocketServer", "127.0.0.1");
    environment.set("EVTSRV_SOCKET_PORT_Port_SocketServer",
                    std::to_string(transport->getListeningPort()).c_str());
    {
        EventPortManager b;
        EchoPort debug(&b);
        // The client name DebugPort is what gets this connect refused. The ordinary port below
        // uses the same manager and the same server and succeeds, so the address and the listener
        // are not the cause.
        EXPECT_NE(debug.connect("Port_SocketServer", "DebugPort", nullptr), 1u);
        EchoPort ordinary(&b);
        EXPECT_EQ(ordinary.connect("Port_SocketServer", "ordinary", nullptr), 1u);
    }
}

TEST_F(SocketTransportTest, PortsOfOneManagerShareOneConnectionToAPeer) {
    ApplicationManager a;
    SocketPortManager* serverSide = socketTransport(*a.getEventPortManager());
    ASSERT_NE(serverSide, nullptr);
    EchoPort server(a.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_SocketServer"), 1u);
    LoopThread loop(a);
    environment.set("EVTSRV_SOCKET_ADDRESS_Port_SocketServer", "127.0.0.1");
    environment.set("EVTSRV_SOCKET_PORT_Port_SocketServer",
                    std::to_string(serverSide->getListeningPort()).c_str());
    {
        EventPortManager b; // the same listening port asked for: the next free one is taken
        SocketPortManager* clientSide = socketTransport(b);
        ASSERT_NE(clientSide, nullptr);
        // Both managers read the same EVTSRV_SOCKET_PORT. The server's manager already holds the
        // port, so the second one moves upwards.
        EXPECT_GT(clientSide->getListeningPort(), serverSide->getListeningPort());
        EchoPort first(&b), second(&b);
        ASSERT_EQ(first.connect("Port_SocketServer", "first", nullptr), 1u);
        ASSERT_EQ(second.connect("Port_SocketServer", "second", nullptr), 1u);
        // Two connected ports, one connection: the second connect reuses the one the first opened.
        EXPECT_EQ(clientSide->getConnectionSum(), 1u);
        EXPECT_EQ(first.disconnect(nullptr), 1u);
        // The connection is held for as long as a port uses it. With first gone, second still
        // needs it; when second goes as well, the count drops to 0.
        EXPECT_EQ(clientSide->getConnectionSum(), 1u);
        EXPECT_EQ(second.disconnect(nullptr), 1u);
        EXPECT_EQ(clientSide->getConnectionSum(), 0u);
    }
    // The server's side learns of the close on its own thread, later than the client, so its count
    // is polled.
    EXPECT_TRUE(eventually([&] { return serverSide->getConnectionSum() == 0; }));
}

// Stands outside the fixture, whose switches turn the socket transport on.
TEST(SocketTransportSwitchTest, SwitchedOffNothingListens) {
    TransportSwitches product({"EVTSRV_STOP_DIRECT"});
    EventPortManager m;
    EXPECT_EQ(socketTransport(m), nullptr);
}

namespace {

// A directory of server addresses kept in memory.
class MemoryFinder : public EvtSrv_vst_rack_qx::PortFinder {
public:
    EvtSrv_vst_rack_qx::_PortEntityKind getPortEntityKind() override {
        return EvtSrv_vst_rack_qx::PortEntityKind_Socket;
    }
    bool canConnectPort(const char* name) override { return entries.count(name) != 0; }
    // Returns false for an unknown name and then leaves address and port untouched, so the caller
    // may read them only after true.
    bool getAddress(const char* name, char* address, unsigned short& port) override {
        auto it = entries.find(name);
        if (it == entries.end())
            return false;
        // At most 255 characters and the terminator are written, so the caller's buffer must hold
        // 256 bytes. A longer address is cut.
        std::snprintf(address, 256, "%s", it->second.first.c_str());
        port = it->second.second;
        return true;
    }
    void registerPort(const char* name, const char* address, unsigned short port) override {
        // Registering a name again replaces its earlier address.
        entries[name] = {address, port};
    }
    void unregisterPort(const char* name, const char*, unsigned short) override {
        // The name alone decides: address and port are ignored, and an unknown name changes
        // nothing.
        entries.erase(name);
    }
    std::map<std::string, std::pair<std::string, unsigned short>> entries;
};

} // namespace

TEST_F(SocketTransportTest, APortFinderPublishesAndFindsServers) {
    // Declared before the manager that is given a pointer to it, so it outlives that manager.
    MemoryFinder finder;
    ApplicationManager a;
    // The finder has to be in place before makePublic, as that is the call that enters the name
    // and address.
    a.getEventPortManager()->setPortFinder(&finder);
    EchoPort server(a.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_Found"), 1u);
    ASSERT_EQ(finder.entries.count("Port_Found"), 1u);
    EXPECT_EQ(finder.entries["Port_Found"].first, "127.0.0.1");
    LoopThread loop(a);
    {
        EventPortManager b;
        b.setPortFinder(&finder);
        EchoPort client(&b);
        EXPECT_EQ(client.connect("Port_Found", "found", nullptr), 1u);
        // The finder has no entry under this name, so the lookup fails and connect reports
        // NoServer.
        EXPECT_EQ(client.connect("Port_Lost", "lost", nullptr),
                  unsigned(EvtSrv_vst_rack_qx::EvtResult_NoServer));
        b.clearPortFinder(&finder);
    }
    {
        // The manager's loop is running on another thread, so its lock is held while the port is
        // withdrawn. makeLocal also takes the name out of the finder.
        Locked hold(a.getEventPortManager());
        server.makeLocal();
    }
    EXPECT_EQ(finder.entries.count("Port_Found"), 0u);
    a.getEventPortManager()->clearPortFinder(&finder);
}
