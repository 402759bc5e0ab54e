#include "syssrv/tests/support/ScopedEnvironment.h"
#include "syssrv/tests/support/TwoProcessTalk.h"

#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/transports/FifoPortManager.h"
#include "syssrv/evtsrv/transports/SocketFrame.h"
#include "syssrv/evtsrv/transports/SocketPortManager.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

using namespace transport_test;
using EvtSrv_vst_rack_qx::Convertor;
using EvtSrv_vst_rack_qx::EventHeaderSize;
using EvtSrv_vst_rack_qx::FifoPortManager;
using EvtSrv_vst_rack_qx::PortEntityManager;
using EvtSrv_vst_rack_qx::SocketFrame;
using EvtSrv_vst_rack_qx::TransportHeader;
using UtilSrv_vst_rack_qx::ApplicationManager;

namespace {

namespace fs = std::filesystem;

// A private folder for the pipes, removed afterwards.
class FifoFolder {
public:
    FifoFolder() {
        char templ[] = "/tmp/fifo-notice-XXXXXX";
        if (mkdtemp(templ) != nullptr)
            path = templ;
    }
    ~FifoFolder() {
        if (!path.empty())
            fs::remove_all(path);
    }
    std::string path;
};

// Accepts connections that arrive while a synchronous wait runs as notices run afterwards.
class WaitingServer : public EchoPort {
public:
    using EchoPort::EchoPort;
    int getConnectionLimitInSync() override { return 2; }
};

// Fills holder with a registration notice for the entity with link 0, as it would arrive on
// the channel.
void writeNotice(MemoryHolder& holder, const SocketFrame::RegistrationNotice& notice) {
    holder.clear();
    holder.seek(EventHeaderSize, 0);
    SocketFrame::encodeRegistrationNotice(holder, notice);
    TransportHeader::write(holder, 0, PortEntityManager::EvtTyp_Register, 0, 0, 0, 0);
}

// Makes the connecting side's pipe in folder (read by the test, so that the server can open it
// for its answer) and fills request with a connection request from "Cli" to port.
int openClientPipe(const std::string& folder) {
    const std::string clientPipe = folder + "/Cli.fifo";
    if (mkfifo(clientPipe.c_str(), 0600) != 0)
        return -1;
    return open(clientPipe.c_str(), O_RDONLY | O_NONBLOCK);
}

void writeConnectRequest(MemoryHolder& request, const char* port) {
    request.seek(EventHeaderSize, 0);
    Convertor::encode(request, std::string("Cli"));
    Convertor::encode(request, std::string(port));
    TransportHeader::write(request, 0, PortEntityManager::EvtTyp_Connect, 5, 0,
                           static_cast<std::uint32_t>(-1), 0);
}

} // namespace

TEST(PeerRegistrationTest, OnlyANoticeForAChannelTheEntityOpenedAddsAClient) {
    FifoFolder folder;
    ASSERT_FALSE(folder.path.empty());
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment dir{{"EVTSRV_FIFO_DIR", folder.path.c_str()}};
    TransportSwitches only{"EVTSRV_STOP_FIFO"};
    ApplicationManager a;
    FifoPortManager* fifo = transportOf<FifoPortManager>(*a.getEventPortManager(), 3);
    ASSERT_NE(fifo, nullptr);
    WaitingServer server(a.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_Notice"), 1u);

    const int clientEnd = openClientPipe(folder.path);
    ASSERT_GE(clientEnd, 0);
    MemoryHolder request(996);
    writeConnectRequest(request, "Port_Notice");
    ASSERT_EQ(fifo->execEventInSync(PortEntityManager::EvtTyp_Connect, request),
              unsigned(EvtSrv_vst_rack_qx::EvtResult_Deferred));
    ASSERT_EQ(TransportHeader::field(request, TransportHeader::KindOffset),
              unsigned(PortEntityManager::EvtTyp_Register));
    request.seek(EventHeaderSize, 0);
    std::uint32_t opened = 0;
    ASSERT_TRUE(request.readU32(opened));

    // Notices that name another descriptor, another client or another link are refused.
    MemoryHolder forged(996);
    const SocketFrame::RegistrationNotice forgeries[] = {{0, 5, 0, "Cli"},
                                                         {opened + 100, 5, 0, "Cli"},
                                                         {opened, 5, 0, "Other"},
                                                         {opened, 6, 0, "Cli"}};
    for (const auto& f : forgeries) {
        writeNotice(forged, f);
        EXPECT_EQ(fifo->execEvent(forged), unsigned(EvtSrv_vst_rack_qx::EvtResult_NotConnected))
            << f.descriptor << " " << f.clientId << " " << f.client;
    }
    EXPECT_EQ(server.getClientPortsSum(), 0u);

    // The notice the server made itself runs once.
    EXPECT_EQ(fifo->execEvent(request), 1u);
    ASSERT_EQ(server.getClientPortsSum(), 1u);
    EXPECT_STREQ(server.getClientPortName(0), "Cli");
    EXPECT_EQ(fifo->execEvent(request), unsigned(EvtSrv_vst_rack_qx::EvtResult_NotConnected));
    EXPECT_EQ(server.getClientPortsSum(), 1u);
    close(clientEnd);
}

TEST(PeerRegistrationTest, ASocketEntityRefusesANoticeItDidNotMake) {
    const std::string port = std::to_string(20000 + (getpid() + 7) % 20000);
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment listen{{"EVTSRV_SOCKET_PORT", port.c_str()}};
    TransportSwitches only{"EVTSRV_STOP_SOCKET"};
    ApplicationManager a;
    ASSERT_NE(transportOf<EvtSrv_vst_rack_qx::SocketPortManager>(*a.getEventPortManager(), 4),
              nullptr);
    auto* socket = transportOf<EvtSrv_vst_rack_qx::SocketPortManager>(*a.getEventPortManager(), 4);
    WaitingServer server(a.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_Notice"), 1u);
    MemoryHolder forged(996);
    writeNotice(forged, {0, 5, 0, "Cli"});
    EXPECT_EQ(socket->execEvent(forged), unsigned(EvtSrv_vst_rack_qx::EvtResult_NotConnected));
    EXPECT_EQ(server.getClientPortsSum(), 0u);
}

TEST(FifoReadTest, EndOfFileClosesTheDescriptor) {
    FifoFolder folder;
    ASSERT_FALSE(folder.path.empty());
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment dir{{"EVTSRV_FIFO_DIR", folder.path.c_str()}};
    TransportSwitches only{"EVTSRV_STOP_FIFO"};
    ApplicationManager a;
    FifoPortManager* fifo = transportOf<FifoPortManager>(*a.getEventPortManager(), 3);
    ASSERT_NE(fifo, nullptr);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], "ab", 2), 2);
    close(ends[1]);
    unsigned char bytes[4];
    EXPECT_EQ(fifo->readData(ends[0], bytes, 4), unsigned(EvtSrv_vst_rack_qx::EvtResult_FifoError));
    errno = 0;
    EXPECT_EQ(fcntl(ends[0], F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

TEST(PeerRegistrationTest, AFifoRequestMayNameAPortThatIsNotPublic) {
    FifoFolder folder;
    ASSERT_FALSE(folder.path.empty());
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment dir{{"EVTSRV_FIFO_DIR", folder.path.c_str()}};
    TransportSwitches only{"EVTSRV_STOP_FIFO"};
    ApplicationManager far;
    ApplicationManager near;
    EchoPort server(far.getEventPortManager());
    EchoPort client(near.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_Far"), 1u);
    {
        LoopThread loop(far);
        ASSERT_EQ(client.connect("Port_Far", "Near", nullptr), 1u);
    }
    // The connecting port holds a link of its own but is not public.
    const int clientEnd = openClientPipe(folder.path);
    ASSERT_GE(clientEnd, 0);
    MemoryHolder request(996);
    writeConnectRequest(request, "Near");
    EXPECT_EQ(transportOf<FifoPortManager>(*near.getEventPortManager(), 3)->execEvent(request), 1u);
    EXPECT_EQ(client.connected, std::vector<std::string>{"Cli"});
    close(clientEnd);
}
