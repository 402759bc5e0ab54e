#include "syssrv/tests/support/TwoProcessTalk.h"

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
        ASSERT_EQ(lstat(entry.path().c_str(), &st), 0);
        if (!S_ISLNK(st.st_mode))
            EXPECT_EQ(st.st_mode & 0777, 0600u) << entry.path();
    }
    int status = -1;
    {
        LoopThread loop(a);
        ASSERT_TRUE(child.go('x'));
        status = child.finish();
        ASSERT_NE(status, -1);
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
    const int fd = open((folder + "/Port_FifoServer.fifo").c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::vector<unsigned char> frame(28, 0);
    const std::uint32_t kind = 8, huge = 0x7FFFFFF0u;
    std::memcpy(frame.data() + 4, &kind, 4);
    std::memcpy(frame.data() + 16, &huge, 4);
    ASSERT_EQ(write(fd, frame.data(), frame.size()), ssize_t(frame.size()));
    std::vector<unsigned char> cut(28, 0); // promises a payload that never comes
    const std::uint32_t some = 64;
    std::memcpy(cut.data() + 4, &kind, 4);
    std::memcpy(cut.data() + 16, &some, 4);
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
    EXPECT_EQ(answer, 6u);
    EXPECT_EQ(server.snapshot(), std::vector<std::string>{"lateClient:5:3"});
}

TEST_F(FifoTransportTest, RefusesUnsafeFoldersAndNamesThatLeaveTheFolder) {
    {
        EventPortManager m;
        EchoPort port(&m);
        EXPECT_EQ(port.makePublic("../escape"), unsigned(EvtSrv_vst_rack_qx::EvtResult_FifoError));
        EXPECT_FALSE(fs::exists(fs::path(folder).parent_path() / "escape.fifo"));
    }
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
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

TEST(FifoTransportSwitchTest, SwitchedOffNothingOfItRuns) {
    TransportSwitches product({"EVTSRV_STOP_DIRECT"});
    EventPortManager m;
    EXPECT_EQ(fifoTransport(m), nullptr);
}
