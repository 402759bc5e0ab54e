#include "appcs/network/SambaBrowser.h"
#include "appcs/tests/support/SambaServer.h"
#include "appcs/tests/support/StationServerFixture.h"

#include "contsrv/content/ContentEventType.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <optional>

#include <sys/statvfs.h>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;

// Names in the server's work folder that a tool's run leaves behind.
std::vector<std::string> leftovers(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class SharedDirectoryTest : public StationServerFixture {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "smbd serves logins only when started as root; skipped";
        }
        samba = std::make_unique<SambaServer>();
        ASSERT_TRUE(samba->running());
        // Everything stays on the loopback address: the name query too.
        server->networkBrowser().setSettings({samba->port(), "127.0.0.1"});
    }
    void TearDown() override { samba.reset(); }

    // A request answered by a notification of type answer: its list and result.
    std::pair<std::vector<std::string>, std::uint32_t>
    listed(unsigned int request, std::unique_ptr<MemoryHolder> payload, unsigned int answer) {
        client->forget();
        client->request(request, payload.get());
        EXPECT_TRUE(client->waitFor(answer));
        const auto events = client->of(answer);
        std::pair<std::vector<std::string>, std::uint32_t> out{{}, 0};
        if (events.empty()) {
            return out;
        }
        MemoryHolder holder(events.back().bytes.size() + 4);
        holder.writeBytes(events.back().bytes.data(),
                          static_cast<unsigned int>(events.back().bytes.size()));
        holder.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        EvtSrv_vst_rack_qx::Convertor::decodeStringList(holder, out.first);
        holder.readU32(out.second);
        return out;
    }
    std::pair<std::vector<std::string>, std::uint32_t> shares(const std::string& user,
                                                              const std::string& password) {
        return listed(EvtTyp_RequestSharedDirectoryList,
                      ContSrvTest::strings({"127.0.0.1", user, password}),
                      EvtTyp_ReceiveSharedDirectoryList);
    }

    std::unique_ptr<SambaServer> samba;
};

TEST_F(SharedDirectoryTest, ASharesDiskSharesAreListedAndItsLoginRememberedUntilItFails) {
    const auto first = shares(samba->user(), samba->password());
    EXPECT_EQ(first.second, ContSrvResult_Success);
    EXPECT_EQ(first.first, std::vector<std::string>{"music"});
    // The login file and the tool's output are gone.
    EXPECT_TRUE(leftovers(work).empty());

    // Without a user name the remembered login lists the host again, and the host is listed.
    EXPECT_EQ(shares("", ""), first);
    const auto hosts =
        listed(EvtTyp_RequestHostList, ContSrvTest::strings({}), EvtTyp_ReceiveHostList);
    EXPECT_EQ(hosts, (std::pair<std::vector<std::string>, std::uint32_t>{{"127.0.0.1"}, 1}));

    // Once the login stops working it is forgotten: the host is no longer listed for it, and a
    // login that works again is the one remembered (a host still in the table would keep the
    // old one).
    samba->setPassword("Changed1");
    EXPECT_EQ(shares("", "").second, ContSrvResult_LogonFailure);
    EXPECT_FALSE(server->networkBrowser().getLoginEntry("127.0.0.1"));
    EXPECT_EQ(shares("", "").second, ContSrvResult_LogonFailure);
    EXPECT_EQ(shares(samba->user(), "wrong").second, ContSrvResult_LogonFailure);
    EXPECT_FALSE(server->networkBrowser().getLoginEntry("127.0.0.1"));
    EXPECT_EQ(shares(samba->user(), "Changed1").first, std::vector<std::string>{"music"});
    EXPECT_EQ(server->networkBrowser().getLoginEntry("127.0.0.1"),
              std::make_optional(NetBrowser::Login{samba->user(), "Changed1"}));
    EXPECT_EQ(shares("", "").first, std::vector<std::string>{"music"});
    EXPECT_TRUE(leftovers(work).empty());
}

TEST_F(SharedDirectoryTest, AFailedMountAnswersItsResultAndRemovesItsFolder) {
    const std::string base = folders.storageDirectory();
    const auto command = server->mountCommand("127.0.0.1", "music", base + "m", "/x/login");
    EXPECT_EQ(command, (std::vector<std::string>{
                           "mount", "-n", "-t", "cifs", "//127.0.0.1/music", base + "m", "-o",
                           "credentials=/x/login,port=" + std::to_string(samba->port())}));
    // Nothing listens on the share's port now, or the machine cannot mount at all.
    server->networkBrowser().setSettings({1, "127.0.0.1"});
    EXPECT_EQ(server->mountSharedDirectory("127.0.0.1", "music", base.c_str(),
                                           samba->user().c_str(), samba->password().c_str()),
              ContSrvResult_UnmountFailed);
    EXPECT_TRUE(leftovers(folders.storage.string()).empty());
    EXPECT_TRUE(leftovers(work).empty());
    // Names that would leave their folder or pass for an option.
    for (const char* bad : {"..", "-o", "a/b", ""}) {
        EXPECT_EQ(server->mountSharedDirectory(bad, "music", base.c_str(), "u", "p"),
                  ContSrvResult_BadArgument)
            << bad;
        EXPECT_EQ(server->mountSharedDirectory("h", bad, base.c_str(), "u", "p"),
                  ContSrvResult_BadArgument)
            << bad;
    }
}

TEST_F(SharedDirectoryTest, AShareMountsWhereTheMachineAllowsIt) {
    const std::string base = folders.storageDirectory();
    const unsigned int mounted = server->mountSharedDirectory(
        "127.0.0.1", "music", base.c_str(), samba->user().c_str(), samba->password().c_str());
    if (mounted != ContSrvResult_Success) {
        EXPECT_EQ(mounted, ContSrvResult_UnmountFailed);
        EXPECT_TRUE(leftovers(folders.storage.string()).empty());
        GTEST_SKIP() << "this machine cannot mount SMB shares (no cifs module or privilege)";
    }
    const auto entries = leftovers(folders.storage.string());
    ASSERT_EQ(entries.size(), 1u);
    const std::string point = base + entries[0];
    // The folder's name carries the user, host and share but no password; owner-only.
    EXPECT_EQ(entries[0].find(samba->password()), std::string::npos);
    std::ofstream(samba->share() / "seen.txt") << "x";
    EXPECT_TRUE(std::filesystem::exists(point + "/seen.txt"));
    MemoryHolder reply(16);
    client->request(EvtTyp_GetStorageDeviceCapacity, ContSrvTest::strings({entries[0]}).get(),
                    &reply);
    EXPECT_EQ(ContSrvTest::replyWord(reply, 0), ContSrvResult_Success);
    EXPECT_GT(ContSrvTest::replyWord(reply, 1), 0u);
    EXPECT_EQ(std::system(("umount " + point).c_str()), 0);
    ::rmdir(point.c_str());
}

} // namespace
} // namespace AppcsTest
