#include "contsrv/tests/support/ContentServerFixture.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/storage/StorageDevice.h"
#include "contsrv/storage/StorageDeviceManager.h"

#include <filesystem>
#include <fstream>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;
namespace fs = std::filesystem;

namespace {

class ServerHooksTest : public ::testing::Test {
protected:
    EventPortManager manager;
    std::unique_ptr<Server> server =
        makeServer(manager, freshUserRoot("hooks"), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
};

TEST_F(ServerHooksTest, BaseHooksDoNoWork) {
    Data source(OpenMode_Read, 0);
    Data destination(OpenMode_Write, 0);
    std::vector<std::string> names{"kept"};
    unsigned int total = 9, free = 9, progress = 0;
    const std::pair<char const*, unsigned int> results[] = {
        {"convertFromKoralLX", server->convertFromKoralLX(ContType_Voice, source, destination)},
        {"convertFromKoralVT", server->convertFromKoralVT(ContType_Voice, source, destination)},
        {"exchangeWaveformNumber", server->exchangeWaveformNumber(source, {{1, 2}})},
        {"exchangeVoiceName", server->exchangeVoiceName(source, "name")},
        {"sendWaveImageToMemory", server->sendWaveImageToMemory(nullptr, 0, 0, 0)},
        {"receiveWaveImageFromMemory", server->receiveWaveImageFromMemory(nullptr, 0, 0, 0)},
        {"mountSharedDirectory", server->mountSharedDirectory("h", "s", "/m", "u", "p")},
        {"remountSharedDirectory", server->remountSharedDirectory("/m/x")},
        {"unmountSharedDirectory", server->unmountSharedDirectory("h", "s", "/m")},
        {"getHostList", server->getHostList(names)},
        {"getSharedDirectoryList", server->getSharedDirectoryList("h", "u", "p", names)},
        {"getStorageDeviceCapacity", server->getStorageDeviceCapacity("/", total, free)},
        {"executeStorageDeviceFormat", server->executeStorageDeviceFormat("/dev/a", "L")},
        {"loadWaveImage", server->loadWaveImage(0, nullptr, 0, 0, 0, 0, 0)},
        {"saveWaveImage", server->saveWaveImage(0, nullptr, 0, 0, progress)},
        {"getWaveId", server->getWaveId(100)},
        {"getWaveAddress", server->getWaveAddress(1)},
        {"getDimmSize", server->getDimmSize()},
        {"getUnusedDimmSize", server->getUnusedDimmSize()},
        {"getWaveSize", server->getWaveSize(1)},
        {"reflectNetworkSetup", server->reflectNetworkSetup(true)},
        {"restartUsbDriver", server->restartUsbDriver()},
        {"initializeHBusDriver", server->initializeHBusDriver()},
    };
    const std::map<std::string, unsigned int> expected = {
        {"getWaveId", 0xFFFFFFFF}, {"getWaveAddress", 0xFFFFFFFF},
        {"getDimmSize", 0},        {"getUnusedDimmSize", 0},
        {"getWaveSize", 0},        {"reflectNetworkSetup", 1},
        {"restartUsbDriver", 1},   {"initializeHBusDriver", 1},
    };
    for (const auto& [hook, result] : results) {
        const auto special = expected.find(hook);
        EXPECT_EQ(result, special == expected.end() ? 15u : special->second) << hook;
    }
    EXPECT_FALSE(server->isUserVoiceInPerformance(source));
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    EXPECT_EQ(total, 9u);
}

TEST_F(ServerHooksTest, ProjectFilesOfOtherKindsAreNotOpened) {
    for (char const* path : {"a.mid", "x", "song.wav", "a.H4"}) {
        _ContSrvResult result = ContSrvResult_Success;
        EXPECT_EQ(server->createProjectFile(path, OpenMode_Read, 1, result), nullptr) << path;
        EXPECT_EQ(result, ContSrvResult_Success) << path;
    }
    // A project of our own kind that cannot be read is refused with the read's failure, never
    // reported as opened.
    _ContSrvResult result = ContSrvResult_Success;
    EXPECT_EQ(server->createProjectFile("/p/all.h4a", OpenMode_Read, 1, result), nullptr);
    EXPECT_NE(result, ContSrvResult_Success);
}

TEST_F(ServerHooksTest, FileListElements) {
    char folder[] = "/tmp/krqx-list-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const fs::path dir = folder;
    for (char const* name :
         {"song.h4s", "ALL.H4A", "a.wav", "b.aif", "c.mid", "readme.txt", "abc", "x.WAV"}) {
        std::ofstream(dir / name) << "data";
    }
    fs::create_directory(dir / "sub");
    fs::create_symlink("/nowhere", dir / "link");
    const std::string prefix = dir.string() + "/";
    const std::pair<char const*, unsigned int> cases[] = {
        {"ALL.H4A", 1}, {"song.h4s", 6},   {"a.wav", 8}, {"b.aif", 9}, {"c.mid", 10},  {"sub", 11},
        {"link", 12},   {"readme.txt", 0}, {"abc", 0},   {"x.WAV", 8}, {"missing", 0},
    };
    for (const auto& [name, kind] : cases) {
        MemoryHolder holder(64);
        const unsigned int result = server->encodeFileListElement(holder, prefix, name);
        if (kind == 0) {
            EXPECT_NE(result, 1u) << name;
            EXPECT_EQ(holder.getLength(), EvtSrv_vst_rack_qx::EventHeaderSize) << name;
            continue;
        }
        ASSERT_EQ(result, 1u) << name;
        holder.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        std::uint32_t value = 0;
        std::string text;
        holder.readU32(value);
        EXPECT_EQ(value, kind) << name;
        EvtSrv_vst_rack_qx::Convertor::decode(holder, text);
        EXPECT_EQ(text, name);
        // permissions, owner, group, size, three times
        for (int field = 0; field < 7; ++field) {
            EXPECT_TRUE(holder.readU32(value)) << name;
        }
        EXPECT_EQ(holder.getRemainingLength(), 0u) << name;
    }
    MemoryHolder missing(16);
    EXPECT_EQ(server->encodeFileListElement(missing, prefix, "missing"), 55u);
    fs::remove_all(dir);
}

// A derived server fills the hooks, as the platform's does.
class PlatformServer : public Server {
public:
    using Server::Server;
    ~PlatformServer() override { stopSaveLoadThread(); }

    unsigned int getHostList(std::vector<std::string>& hosts) override {
        hosts = {"nas", "printer"};
        return 1;
    }
    unsigned int getSharedDirectoryList(char const* host, char const* user, char const* password,
                                        std::vector<std::string>& shares) override {
        shares = {std::string(host) + ":" + user + ":" + password};
        return 1;
    }
    unsigned int executeStorageDeviceFormat(char const* device, char const* label) override {
        formatted = std::string(device) + "=" + label;
        return 1;
    }
    unsigned int restartUsbDriver() override {
        ++restarts;
        return 1;
    }
    using Server::executeStorageDeviceFormat;
    using Server::getHostList;
    using Server::getSharedDirectoryList;

    std::string formatted;
    int restarts = 0;
};

TEST(ServerPlatformHooksTest, QueuedJobsAnswerWithTheHooksResults) {
    EventPortManager manager;
    auto server =
        makeServer<PlatformServer>(manager, freshUserRoot("platform"), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    RecordingClient client(&manager, "Port_Editor");

    client.request(EvtTyp_RequestHostList, nullptr);
    MemoryHolder shares(64);
    for (char const* text : {"nas", "guest", "secret"}) {
        EvtSrv_vst_rack_qx::Convertor::encode(shares, text);
    }
    client.request(EvtTyp_RequestSharedDirectoryList, &shares);
    ASSERT_TRUE(client.waitFor(EvtTyp_ReceiveSharedDirectoryList));
    ASSERT_TRUE(client.waitFor(EvtTyp_ReceiveHostList));

    auto decodeList = [](const Received& event) {
        MemoryHolder holder(64);
        holder.writeBytes(event.bytes.data(), static_cast<unsigned int>(event.bytes.size()));
        holder.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        std::vector<std::string> list;
        std::uint32_t result = 0;
        EXPECT_TRUE(EvtSrv_vst_rack_qx::Convertor::decodeStringList(holder, list));
        EXPECT_TRUE(holder.readU32(result));
        return std::make_pair(list, result);
    };
    EXPECT_EQ(decodeList(client.of(EvtTyp_ReceiveHostList)[0]),
              std::make_pair(std::vector<std::string>{"nas", "printer"}, 1u));
    EXPECT_EQ(decodeList(client.of(EvtTyp_ReceiveSharedDirectoryList)[0]),
              std::make_pair(std::vector<std::string>{"nas:guest:secret"}, 1u));

    client.request(EvtTyp_RestartUsbDriver, nullptr);
    EXPECT_EQ(server->restarts, 1);
}

TEST(ServerPlatformHooksTest, FormattingRelabelsTheDevice) {
    EventPortManager manager;
    auto server =
        makeServer<PlatformServer>(manager, freshUserRoot("format"), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    RecordingClient client(&manager, "Port_Editor");
    manager.lock();
    server->getStorageDeviceManager()->addDevice("/dev/sda1", "/media/sda1", "vfat", "OLD");
    manager.unlock();

    auto format = [&](char const* name) {
        MemoryHolder request(64), reply(16);
        for (char const* text : {name, "NEW", ""}) {
            EvtSrv_vst_rack_qx::Convertor::encode(request, text);
        }
        client.request(EvtTyp_FormatStorageDevice, &request, &reply);
        return replyWord(reply, 0);
    };
    EXPECT_EQ(format(""), 15u);
    EXPECT_EQ(format("nothing"), 15u);
    EXPECT_EQ(format("OLD_sda1"), 1u);
    ASSERT_TRUE(client.waitFor(EvtTyp_FinishStorageDeviceFormat));
    EXPECT_EQ(client.of(EvtTyp_FinishStorageDeviceFormat)[0].words, std::vector<std::uint32_t>{1});
    EXPECT_EQ(server->formatted, "/dev/sda1=NEW");
    manager.lock();
    EXPECT_NE(server->getStorageDeviceManager()->getDeviceFromName("NEW_sda1"), nullptr);
    manager.unlock();
}

} // namespace
