#include "contsrv/tests/support/StorageTestSupport.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/storage/Netpath.h"
#include "contsrv/storage/StorageDeviceManager.h"

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;
namespace fs = std::filesystem;

namespace {

// Records what the share and capacity hooks are asked, as the platform's server would do them.
class ShareServer : public Server {
public:
    using Server::Server;
    ~ShareServer() override { stopSaveLoadThread(); }
    unsigned int mountSharedDirectory(char const* host, char const* share, char const* mountRoot,
                                      char const* user, char const* password) override {
        calls.push_back(std::string("mount ") + host + " " + share + " " + mountRoot + " " + user +
                        " " + password);
        return 1;
    }
    unsigned int remountSharedDirectory(char const* directory) override {
        calls.push_back(std::string("remount ") + directory);
        return 1;
    }
    unsigned int unmountSharedDirectory(char const* host, char const* share,
                                        char const* mountRoot) override {
        calls.push_back(std::string("unmount ") + host + " " + share + " " + mountRoot);
        return std::string(share) == "busy" ? 47 : 1;
    }
    unsigned int getStorageDeviceCapacity(char const* path, unsigned int& total,
                                          unsigned int& free) override {
        calls.push_back(std::string("capacity ") + path);
        total = 100;
        free = 40;
        return 1;
    }
    std::vector<std::string> calls;
};

std::string netpath(char const* user, char const* host, char const* share) {
    std::string name;
    EXPECT_EQ(Netpath::generate(user, host, share, name), 0);
    return name;
}

template <typename ServerType> class SharesFixture : public ::testing::Test {
protected:
    std::vector<std::uint32_t> ask(unsigned int type, std::unique_ptr<MemoryHolder> request) {
        MemoryHolder reply(64);
        EXPECT_EQ(client.request(type, request.get(), &reply), ContSrvResult_Success) << type;
        std::vector<std::uint32_t> words;
        for (unsigned int i = 0; 28 + 4 * i < reply.getLength(); ++i) {
            words.push_back(replyWord(reply, i));
        }
        return words;
    }
    std::vector<std::uint32_t> notified(unsigned int type) {
        const auto events = client.of(type);
        EXPECT_EQ(events.size(), 1u) << type;
        return events.empty() ? std::vector<std::uint32_t>{} : events[0].words;
    }

    StorageFolders folders;
    EventPortManager manager;
    std::unique_ptr<ServerType> server =
        makeServer<ServerType>(manager, folders.base.string(), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    RecordingClient client{&manager, "Port_Browser"};
};

using BaseSharesTest = SharesFixture<Server>;
using PlatformSharesTest = SharesFixture<ShareServer>;

TEST_F(BaseSharesTest, WithoutAPlatformNothingIsMountedOrMeasured) {
    fs::create_directory(folders.storage / "folder");
    const std::string share = netpath("guest", "nas", "music");
    client.request(EvtTyp_MountSharedDirectory, strings({"nas", "music", "guest", "pw"}).get());
    client.request(EvtTyp_UnmountSharedDirectory, strings({"nas", "music"}).get());
    client.request(EvtTyp_ReflectNetworkSetup, words({1}).get());
    EXPECT_EQ(notified(EvtTyp_FinishMountSharedDirectory), std::vector<std::uint32_t>{15});
    EXPECT_EQ(notified(EvtTyp_FinishUnmountSharedDirectory), std::vector<std::uint32_t>{15});
    EXPECT_EQ(notified(EvtTyp_FinishReflectNetwork), std::vector<std::uint32_t>{1});

    EXPECT_EQ(ask(EvtTyp_RemountSharedDirectory, strings({share})), std::vector<std::uint32_t>{15});
    EXPECT_EQ(ask(EvtTyp_RemountSharedDirectory, strings({"folder"})),
              std::vector<std::uint32_t>{1});
    EXPECT_EQ(ask(EvtTyp_RemountAllSharedDirectory, words({})), std::vector<std::uint32_t>{1});
    EXPECT_EQ(ask(EvtTyp_UnmountAllSharedDirectory, words({})), std::vector<std::uint32_t>{1});
    EXPECT_EQ(ask(EvtTyp_GetStorageDeviceCapacity, strings({"folder"})),
              (std::vector<std::uint32_t>{15, 0, 0}));
    EXPECT_EQ(ask(EvtTyp_GetStorageDeviceCapacity, strings({"missing"})),
              (std::vector<std::uint32_t>{55, 0, 0}));

    // Without a storage directory the walks cannot start.
    fs::remove_all(folders.storage);
    EXPECT_EQ(ask(EvtTyp_RemountAllSharedDirectory, words({})), std::vector<std::uint32_t>{55});
    EXPECT_EQ(ask(EvtTyp_UnmountAllSharedDirectory, words({})), std::vector<std::uint32_t>{55});
}

TEST_F(PlatformSharesTest, HooksGetTheStorageDirectoryAndNamesInsideIt) {
    const std::string root = folders.storageDirectory();
    client.request(EvtTyp_MountSharedDirectory, strings({"nas", "music", "guest", "pw"}).get());
    EXPECT_EQ(notified(EvtTyp_FinishMountSharedDirectory), std::vector<std::uint32_t>{1});

    const std::string music = netpath("guest", "nas", "music");
    const std::string busy = netpath("guest", "nas", "busy");
    fs::create_directory(folders.storage / music);
    fs::create_directory(folders.storage / busy);
    fs::create_directory(folders.storage / "plain");
    EXPECT_EQ(ask(EvtTyp_RemountSharedDirectory, strings({music})), std::vector<std::uint32_t>{1});
    // A network-path name that would leave the storage directory reaches no hook.
    EXPECT_EQ(ask(EvtTyp_RemountSharedDirectory, strings({"../" + music})),
              std::vector<std::uint32_t>{15});
    EXPECT_EQ(ask(EvtTyp_RemountAllSharedDirectory, words({})), std::vector<std::uint32_t>{1});
    EXPECT_EQ(ask(EvtTyp_UnmountAllSharedDirectory, words({})), std::vector<std::uint32_t>{47});

    std::vector<std::string> expected = {
        "mount nas music " + root + " guest pw",
        "remount " + root + music,
    };
    std::vector<std::string> walked(server->calls.begin() + 2, server->calls.end());
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked,
              (std::vector<std::string>{"remount " + root + busy, "remount " + root + music,
                                        "unmount nas busy " + root, "unmount nas music " + root}));
    server->calls.resize(2);
    EXPECT_EQ(server->calls, expected);
}

TEST_F(PlatformSharesTest, CapacityOfFoldersAndOfMediaThroughTheirLinks) {
    fs::create_directory(folders.storage / "plain");
    fs::create_directories(folders.media / "sda1");
    fs::create_directory_symlink(folders.outside, folders.storage / "stray");
    manager.lock();
    server->getStorageDeviceManager()->addDevice("/dev/sda1", (folders.media / "sda1").c_str(),
                                                 "vfat", "USB");
    manager.unlock();

    EXPECT_EQ(ask(EvtTyp_GetStorageDeviceCapacity, strings({"plain"})),
              (std::vector<std::uint32_t>{1, 100, 40}));
    EXPECT_EQ(ask(EvtTyp_GetStorageDeviceCapacity, strings({"USB_sda1"})),
              (std::vector<std::uint32_t>{1, 100, 40}));
    // A link that no device stands for, and names that are not entries of the directory.
    for (char const* name : {"stray", "..", ".", "", "plain/../..", "/etc"}) {
        EXPECT_EQ(ask(EvtTyp_GetStorageDeviceCapacity, strings({name})),
                  (std::vector<std::uint32_t>{15, 0, 0}))
            << name;
    }
    EXPECT_EQ(server->calls,
              (std::vector<std::string>{"capacity " + folders.storageDirectory() + "plain",
                                        "capacity " + (folders.media / "sda1").string()}));
}

} // namespace
