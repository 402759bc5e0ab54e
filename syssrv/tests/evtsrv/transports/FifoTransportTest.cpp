/*
 * Runs the FIFO transport end to end: between two processes, against broken frames, with folders
 * and names it refuses, and with a debug port that listens in. Each fixture test gets a temporary
 * folder, named in EVTSRV_FIFO_DIR before the test creates a port manager. Where a server has to
 * answer, a LoopThread runs its manager while the test goes on, so results are polled with
 * eventually or read under a mutex. The debug test compares the reports, in order, with payloads
 * built byte by byte.
 */
#include "syssrv/tests/support/TwoProcessTalk.h"

#include "syssrv/evtsrv/DebugEventType.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/transports/FifoPortManager.h"
#include "syssrv/tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ostream>

using namespace transport_test;
using EvtSrv_vst_rack_qx::FifoPortManager;
using UtilSrv_vst_rack_qx::ApplicationManager;

namespace {

namespace fs = std::filesystem;

FifoPortManager* fifoTransport(EventPortManager& m) {
    return transportOf<FifoPortManager>(m, 3);
}

class FifoTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name into this array, so it cannot be a pointer to a string
        // literal.
        char templ[] = "/tmp/fifo-test-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr); // 0700
        folder = templ;
        environment.set("EVTSRV_FIFO_DIR", folder.c_str());
    }
    void TearDown() override { fs::remove_all(folder); }
    TransportSwitches only{"EVTSRV_STOP_FIFO"};
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment environment;
    std::string folder;
};

} // namespace

TEST_F(FifoTransportTest, CarriesEventsBetweenTwoProcesses) {
    // Forked before any thread of this test exists.
    ForkedChild<char> child([](char) { return talkToServer("Port_FifoServer", "fifoClient"); });
    ASSERT_TRUE(child.started());

    // umask can only be read by setting it, so each reading puts the old value straight back.
    // Starting the transport must not leave the process with a different mask.
    const mode_t maskBefore = umask(022);
    umask(maskBefore);
    ApplicationManager a;
    const mode_t maskAfter = umask(022);
    umask(maskAfter);
    EXPECT_EQ(maskBefore, maskAfter);
    ASSERT_NE(fifoTransport(*a.getEventPortManager()), nullptr);
    EchoPort server(a.getEventPortManager());
    answerSixWithNine(server);
    ASSERT_EQ(server.makePublic("Port_FifoServer"), 1u);
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat st {};
        // lstat looks at the link itself, so links can be told apart and skipped; their own mode
        // bits say nothing about access to the FIFO.
        ASSERT_EQ(lstat(entry.path().c_str(), &st), 0);
        if (!S_ISLNK(st.st_mode))
            EXPECT_EQ(st.st_mode & 0777, 0600u) << entry.path();
    }
    int status = -1;
    {
        LoopThread loop(a);
        // The child has existed since the start but is released only now, with the port public and
        // the loop running.
        ASSERT_TRUE(child.go('x'));
        status = child.finish();
        ASSERT_NE(status, -1);
        // The server handles the disconnection on the loop thread, possibly after the child has
        // exited, so it is awaited under the server's mutex.
        ASSERT_TRUE(eventually([&] {
            std::lock_guard<std::mutex> lock(server.mutex);
            return server.disconnected.size() == 1;
        }));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(server.snapshot(), (std::vector<std::string>{"fifoClient:5:7", "fifoClient:6:0"}));
    EXPECT_EQ(server.getClientPortsSum(), 0u);
    EXPECT_FALSE(fs::exists(folder + "/fifoClient.fifo"));
}

TEST_F(FifoTransportTest, MalformedAndOversizedFramesAreDroppedWithoutHarm) {
    ApplicationManager a;
    EchoPort server(a.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_FifoServer"), 1u);
    LoopThread loop(a);
    // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads it, so a valid
    // descriptor shows that the server is listening.
    const int fd = open((folder + "/Port_FifoServer.fifo").c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::vector<unsigned char> frame(28, 0);
    const std::uint32_t kind = 8, huge = 0x7FFFFFF0u;
    // The type goes to offset 4 and the payload length to offset 16 of the 28-byte header, in this
    // machine's order.
    std::memcpy(frame.data() + 4, &kind, 4);
    std::memcpy(frame.data() + 16, &huge, 4);
    ASSERT_EQ(write(fd, frame.data(), frame.size()), ssize_t(frame.size()));
    std::vector<unsigned char> cut(28, 0); // promises a payload that never comes
    const std::uint32_t some = 64;
    std::memcpy(cut.data() + 4, &kind, 4);
    std::memcpy(cut.data() + 16, &some, 4);
    // Gives the server time to deal with the oversized frame before the cut one arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(write(fd, cut.data(), cut.size()), ssize_t(cut.size()));
    close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    // The server still serves a well-behaved client.
    EventPortManager b;
    EchoPort client(&b);
    ASSERT_EQ(client.connect("Port_FifoServer", "lateClient", nullptr), 1u);
    MemoryHolder data(996), reply(996);
    data.writeU32(3);
    EXPECT_EQ(client.sendServerPort(5, &data, &reply, 0), EvtSrv_vst_rack_qx::EvtResult_Success);
    std::uint32_t answer = 0;
    EXPECT_TRUE(reply.readU32(answer));
    // EchoPort answers an event of type 5 with twice the number sent: 3 gives 6 here, 21 gives 42
    // in the debug test.
    EXPECT_EQ(answer, 6u);
    // Only the good client's event was recorded, so neither broken frame reached the receiver.
    EXPECT_EQ(server.snapshot(), std::vector<std::string>{"lateClient:5:3"});
}

TEST_F(FifoTransportTest, RefusesUnsafeFoldersAndNamesThatLeaveTheFolder) {
    {
        EventPortManager m;
        EchoPort port(&m);
        // Joined to the folder, this name would put the FIFO next to it, in the parent.
        EXPECT_EQ(port.makePublic("../escape"), unsigned(EvtSrv_vst_rack_qx::EvtResult_FifoError));
        EXPECT_FALSE(fs::exists(fs::path(folder).parent_path() / "escape.fifo"));
    }
    // The folder is opened to everyone before the second manager is created. The transport then
    // exists but is not ready, and makePublic does not return its success value 1.
    chmod(folder.c_str(), 0777);
    EventPortManager open;
    FifoPortManager* transport = fifoTransport(open);
    ASSERT_NE(transport, nullptr);
    EXPECT_FALSE(transport->isReady());
    EchoPort port(&open);
    EXPECT_NE(port.makePublic("Port_Open"), 1u);
    chmod(folder.c_str(), 0700);
}

TEST_F(FifoTransportTest, PortsOfOneNameShareALinkThatGoesWithTheLast) {
    EventPortManager m;
    EchoPort first(&m), second(&m);
    ASSERT_EQ(first.makePublic("Port_Shared"), 1u);
    ASSERT_EQ(second.makePublic("Port_Shared"), 1u);
    const std::string link = folder + "/Port_Shared.fifo";
    EXPECT_TRUE(fs::is_symlink(link));
    first.makeLocal();
    EXPECT_TRUE(fs::is_symlink(link));
    second.makeLocal();
    // symlink_status does not follow the link, so a leftover link to a removed FIFO would still be
    // noticed; exists on the path alone would miss it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

TEST(FifoTransportSwitchTest, SwitchedOffNothingOfItRuns) {
    // The fixture names EVTSRV_STOP_FIFO and gets the transport; naming another switch here leaves
    // it out, so this test cannot use the fixture.
    TransportSwitches product({"EVTSRV_STOP_DIRECT"});
    EventPortManager m;
    EXPECT_EQ(fifoTransport(m), nullptr);
}

namespace {

// A debug port: records each report's type and payload bytes, in arrival order.
class DebugRecorder : public EventPort {
public:
    using EventPort::EventPort;
    struct Report {
        unsigned int type;
        std::vector<unsigned char> payload;
        bool operator==(const Report&) const = default;
        friend void PrintTo(const Report& r, std::ostream* out) {
            *out << r.type << ":";
            for (unsigned char b : r.payload)
                *out << " " << int(b);
        }
    };
    unsigned int receiveMain(const char*, unsigned int type, MemoryHolder* data,
                             MemoryHolder*) override {
        // A report may come with a null holder and is then recorded with an empty payload.
        std::vector<unsigned char> payload(data != nullptr ? data->getRemainingLength() : 0);
        if (!payload.empty())
            data->readBytes(payload.data(), static_cast<unsigned int>(payload.size()));
        // Reports arrive on the loop thread while the test thread takes them.
        std::lock_guard<std::mutex> lock(mutex);
        reports.push_back({type, std::move(payload)});
        return EvtSrv_vst_rack_qx::EvtResult_Success;
    }
    // Waits for count reports, then hands over all that have come and starts afresh. After a
    // timeout it returns what is there, so the caller's comparison shows what is missing, and
    // surplus reports make it fail as well.
    std::vector<Report> take(std::size_t count) {
        eventually([&] {
            std::lock_guard<std::mutex> lock(mutex);
            return reports.size() >= count;
        });
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Report> taken;
        taken.swap(reports);
        return taken;
    }

private:
    std::mutex mutex;
    std::vector<Report> reports;
};

// A server that keeps the port layer's own handling of connections, which reports them.
class WatchedPort : public EchoPort {
public:
    using EchoPort::EchoPort;
    unsigned int receiveConnection(const char* client, MemoryHolder* data) override {
        // The qualified call runs the base handling before EchoPort's own; its result is dropped
        // in favour of EchoPort's.
        EventPort::receiveConnection(client, data);
        return EchoPort::receiveConnection(client, data);
    }
    unsigned int receiveDisconnection(const char* client) override {
        EventPort::receiveDisconnection(client);
        return EchoPort::receiveDisconnection(client);
    }
};

// Payload fields as the reports carry them: u32 in this machine's order, texts as a u32 length
// and the bytes padded to 4.
struct Fields {
    std::vector<unsigned char> bytes;
    Fields& u32(std::uint32_t value) {
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), p, p + 4);
        return *this;
    }
    Fields& text(const std::string& value, bool withNul) {
        const std::size_t size = value.size() + (withNul ? 1 : 0);
        u32(static_cast<std::uint32_t>(size));
        bytes.insert(bytes.end(), value.begin(), value.end());
        // "watchedClient" has 13 letters: with the NUL the length is 14 and 1 + 2 zeros follow,
        // without it 13 and 3 zeros, 16 bytes either way. The outer % 4 keeps a full multiple of
        // four from gaining four more.
        bytes.resize(bytes.size() + (withNul ? 1 : 0) + (4 - size % 4) % 4, 0);
        return *this;
    }
};

} // namespace

TEST_F(FifoTransportTest, DebugPortsHearWhatTheWatchedPortDoes) {
    using namespace EvtSrv_vst_rack_qx;
    using Report = DebugRecorder::Report;
    ApplicationManager a;
    ApplicationManager d;
    WatchedPort server(a.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_Watched"), 1u);
    DebugRecorder debug(d.getEventPortManager());
    LoopThread loopA(a);
    LoopThread loopD(d);

    // Registering, the debug port gets a full report of a port without clients or servers.
    {
        // loopD already runs this manager, so a call from the test thread has to hold its lock.
        Locked hold(d.getEventPortManager());
        ASSERT_EQ(debug.connect("Port_Watched", DebugPortName, nullptr), 1u);
    }
    EXPECT_EQ(debug.take(3), (std::vector<Report>{{EvtTyp_Debug_RegisteredPort, {}},
                                                  {EvtTyp_Debug_ConnectedPort, {}},
                                                  {EvtTyp_Debug_Activate, {}}}));

    EventPortManager c;
    EchoPort client(&c);
    ASSERT_EQ(client.connect("Port_Watched", "watchedClient", nullptr), 1u);
    // Connection reports carry the name with its NUL, length 14; reports of events carry it
    // without, length 13.
    EXPECT_EQ(debug.take(2),
              (std::vector<Report>{
                  {EvtTyp_Debug_RegisteredPort, {}},
                  {EvtTyp_Debug_PortName, Fields().text("watchedClient", true).u32(0).bytes}}));

    // A synchronous request is reported with its payload, sender, type, result and reply.
    MemoryHolder data(996), reply(996);
    data.writeU32(21);
    ASSERT_EQ(client.sendServerPort(5, &data, &reply, 0), EvtResult_Success);
    EXPECT_EQ(debug.take(6),
              (std::vector<Report>{
                  {EvtTyp_Debug_Receive, Fields().u32(21).bytes},
                  {EvtTyp_Debug_PortName, Fields().text("watchedClient", false).u32(0).bytes},
                  {EvtTyp_Debug_PortEventAndBehavior, Fields().u32(5).u32(0).bytes},
                  {EvtTyp_Debug_ReceiveResult, {}},
                  {EvtTyp_Debug_PortResult, Fields().u32(EvtResult_Success).bytes},
                  {EvtTyp_Debug_PortReturn, Fields().u32(42).bytes}}));

    // A send to a client, then a hold and its release.
    {
        Locked hold(a.getEventPortManager());
        MemoryHolder note(996);
        note.writeU32(77);
        EXPECT_EQ(server.sendClientPort(0, 9, &note, nullptr, 0), EvtResult_Success);
        // Nothing else happens between the two calls, so exactly one hold and one activation
        // follow the five reports of the send.
        server.holdReceive();
        server.releaseReceive();
    }
    EXPECT_EQ(debug.take(7),
              (std::vector<Report>{
                  {EvtTyp_Debug_SendRegisteredPort, Fields().u32(77).bytes},
                  {EvtTyp_Debug_PortName, Fields().text("watchedClient", false).u32(0).bytes},
                  {EvtTyp_Debug_PortEventAndBehavior, Fields().u32(9).u32(0).bytes},
                  {EvtTyp_Debug_SendRegisteredPortResult, {}},
                  {EvtTyp_Debug_PortResult, Fields().u32(EvtResult_Success).bytes},
                  {EvtTyp_Debug_Hold, {}},
                  {EvtTyp_Debug_Activate, {}}}));

    ASSERT_EQ(client.disconnect(nullptr), 1u);
    EXPECT_EQ(debug.take(2),
              (std::vector<Report>{
                  {EvtTyp_Debug_UnregisteredPort, {}},
                  {EvtTyp_Debug_PortName, Fields().text("watchedClient", true).u32(0).bytes}}));
}
