/*
 * Tests the storage client from two sides. StorageClientTest runs it against a real server and a
 * real directory tree, where effects can be checked on disk; StorageRequestTest puts a fake
 * service behind the port, where the bytes of a request and the shape of a reply can be
 * controlled. In both, RecordingStorage turns later answers into short text lines, so a test
 * compares a list of strings. Requests go out with the manager's mutex held through locked, and
 * what a call returns is checked apart from what arrives later.
 */
#include "contsrv/tests/support/StorageTestSupport.h"

#include "contsrv/clients/Storage.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/storage/StorageDeviceManager.h"
#include "testsupport/ThreadWait.h"

#include <cstring>
#include <functional>

#include <mutex>
#include <sys/stat.h>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;
namespace fs = std::filesystem;

namespace {

// Records the later answers that reach the result operations.
class RecordingStorage : public Storage {
public:
    using Storage::Storage;
    void changedStorageDevice() override { note("changed"); }
    // The parameters come as id, progress, result, value, and the note keeps that order, so "load
    // 7 1000 1 4130816" ends with the value.
    void progressLoad(unsigned int id, unsigned int progress, _ContSrvResult result,
                      unsigned int value) override {
        note("load " + std::to_string(id) + " " + std::to_string(progress) + " " +
             std::to_string(result) + " " + std::to_string(value));
    }
    void progressSave(unsigned int id, unsigned int progress, _ContSrvResult result) override {
        note("save " + std::to_string(id) + " " + std::to_string(progress) + " " +
             std::to_string(result));
    }
    void receiveHostList(std::vector<std::string>& hosts, _ContSrvResult result) override {
        note("hosts " + std::to_string(hosts.size()) + " " + std::to_string(result));
    }
    void receiveSharedDirectoryList(std::vector<std::string>& shares,
                                    _ContSrvResult result) override {
        std::string text = "shares";
        for (const std::string& share : shares) {
            text += " " + share;
        }
        note(text + " " + std::to_string(result));
    }
    void finishStorageDeviceFormat(_ContSrvResult r) override { note("format", r); }
    void finishRemoveDirectory(_ContSrvResult r) override { note("remove", r); }
    void finishNetworkSetup(_ContSrvResult r) override { note("network", r); }
    void finishMountSharedDirectory(_ContSrvResult r) override { note("mount", r); }
    void finishUnmountSharedDirectory(_ContSrvResult r) override { note("unmount", r); }

    std::vector<std::string> heard() {
        // Returns a copy made under the lock, because notes can be added from the save/load thread
        // while the test thread polls.
        std::lock_guard hold(mutex);
        return notes;
    }

private:
    void note(std::string const& text, unsigned int result) {
        note(text + " " + std::to_string(result));
    }
    void note(std::string const& text) {
        std::lock_guard hold(mutex);
        notes.push_back(text);
    }
    std::mutex mutex;
    std::vector<std::string> notes;
};

// The storage client against a real server on a real storage directory. Every call is made
// holding the manager's mutex, as every sender to the service does.
class StorageClientTest : public ::testing::Test {
protected:
    // The result is kept across the unlock, so the call has to return a value.
    template <typename F> auto locked(F&& call) {
        manager.lock();
        auto result = call();
        manager.unlock();
        return result;
    }
    std::unique_ptr<RecordingStorage> makeStorage(bool restricted) {
        return locked([&] { return std::make_unique<RecordingStorage>(&manager, restricted); });
    }

    // Declaration order matters: the folders exist before the server uses them, and the server
    // before the client attaches. Destruction runs the other way, so the client goes before the
    // server and the folders go last.
    StorageFolders folders;
    EventPortManager manager;
    std::unique_ptr<Server> server =
        makeServer(manager, folders.base.string(), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    std::unique_ptr<RecordingStorage> storage = makeStorage(true);
    std::string root = folders.storage.string();
};

TEST_F(StorageClientTest, PathsConvertFromTheCurrentDirectory) {
    EXPECT_EQ(storage->getCurrentDirectory(), folders.storageDirectory());
    EXPECT_EQ(storage->getStorageRoot(), root);
    // Each row gives the restricted client's result and the path an unrestricted one has to
    // produce. In "a/./../../../x" the first ".." cancels "a", the next two climb out of the
    // storage folder and its parent, and "x" is added there, so the restricted client answers 57.
    const struct {
        char const* path;
        unsigned int restrictedResult;
        std::string converted;
    } cases[] = {
        {"usb/../a//b/./c/", 1, root + "/a/b/c"},
        {"", 1, root},
        {".", 1, root},
        {"..", 57, folders.storage.parent_path().string()},
        {"/tmp/x", 57, "/tmp/x"},
        {"a/./../../../x", 57, folders.storage.parent_path().parent_path().string() + "/x"},
    };
    auto open = makeStorage(false);
    for (const auto& c : cases) {
        // The preset text shows that a refusal empties out and does not merely leave it alone.
        std::string out = "stale";
        EXPECT_EQ(storage->convertPath(c.path, out), c.restrictedResult) << c.path;
        EXPECT_EQ(out, c.restrictedResult == 1 ? c.converted : "") << c.path;
        EXPECT_EQ(open->convertPath(c.path, out), ContSrvResult_Success) << c.path;
        EXPECT_EQ(out, c.converted) << c.path;
    }
    std::string out;
    EXPECT_EQ(storage->convertPath(root.c_str(), out), ContSrvResult_Success);
}

TEST_F(StorageClientTest, BrowsesLikeAFileManager) {
    fs::create_directories(folders.storage / "sub" / "inner");
    StorageFolders::write(folders.storage / "sub" / "take.h4p", "12345");

    EXPECT_EQ(locked([&] { return storage->changeDirectory("."); }), ContSrvResult_Success);
    EXPECT_EQ(locked([&] { return storage->changeDirectory("missing"); }),
              ContSrvResult_NoSuchFile);
    EXPECT_EQ(locked([&] { return storage->changeDirectory("/etc"); }), ContSrvResult_IsDirectory);
    EXPECT_EQ(locked([&] { return storage->changeDirectory(nullptr); }), ContSrvResult_IsDirectory);
    // None of the four calls above may move the client: one names the folder it is in, the others
    // are refused.
    EXPECT_EQ(storage->getCurrentDirectory(), folders.storageDirectory());
    ASSERT_EQ(locked([&] { return storage->changeDirectory("sub/"); }), ContSrvResult_Success);
    EXPECT_EQ(storage->getCurrentDirectory(), root + "/sub/");

    std::vector<_FileListElement> list;
    EXPECT_EQ(locked([&] { return storage->getFileList(list, nullptr); }), ContSrvResult_Success);
    // The order in which a directory yields its entries is not fixed, so the list is sorted before
    // it is indexed.
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "inner");
    EXPECT_EQ(list[0].kind, 11u);
    EXPECT_EQ(list[1].name, "take.h4p");
    EXPECT_EQ(list[1].kind, 5u);
    EXPECT_EQ(list[1].size, 5);
    struct stat info {};
    ASSERT_EQ(::stat((folders.storage / "sub" / "take.h4p").c_str(), &info), 0);
    // st_mode also carries the file type, so only the nine permission bits are compared.
    EXPECT_EQ(list[1].permissions, info.st_mode & 0777);
    EXPECT_EQ(list[1].owner, info.st_uid);
    EXPECT_EQ(list[1].modified, info.st_mtime);

    // From "sub" this names the storage folder itself, which lies within bounds, yet the name is
    // refused.
    EXPECT_EQ(locked([&] { return storage->makeDirectory("..", 0755); }),
              ContSrvResult_IsDirectory);
    EXPECT_EQ(locked([&] { return storage->makeDirectory(".", 0755); }), ContSrvResult_IsDirectory);
    // A mode of 0750 passes a umask of 022 unchanged, so the exact permissions can be compared on
    // disk.
    EXPECT_EQ(locked([&] { return storage->makeDirectory("made", 0750); }), ContSrvResult_Success);
    EXPECT_EQ(fs::status(folders.storage / "sub" / "made").permissions(), fs::perms(0750));
    // The target climbs one level from "sub" but stays in the storage folder, so it is allowed;
    // the copy to /tmp below is not.
    EXPECT_EQ(locked([&] { return storage->renameDirectory("made", "../moved"); }),
              ContSrvResult_Success);
    EXPECT_TRUE(fs::is_directory(folders.storage / "moved"));
    EXPECT_EQ(locked([&] { return storage->copyProject("take.h4p", "/tmp/stolen.h4p"); }),
              ContSrvResult_IsDirectory);
    EXPECT_EQ(locked([&] { return storage->copyProject("take.h4p", "copy.h4p"); }),
              ContSrvResult_Success);
    // This form returns the id itself; the form with two arguments returns a result and writes the
    // id, which has to become ProjectId_Void even on refusal.
    EXPECT_EQ(locked([&] { return storage->openProject("inner"); }), ProjectId_Void);
    unsigned int id = 0;
    EXPECT_EQ(locked([&] { return storage->openProject(nullptr, id); }), ContSrvResult_IsDirectory);
    EXPECT_EQ(id, ProjectId_Void);

    // Removal is answered later, at the result operation.
    EXPECT_EQ(locked([&] { return storage->removeDirectory("."); }), ContSrvResult_IsDirectory);
    // Success says just that the request was taken. The outcome comes as a note: "remove 1" for
    // the copy and "remove 55" for the missing project, while the refused "." adds none.
    EXPECT_EQ(locked([&] { return storage->removeDirectory("copy.h4p"); }), ContSrvResult_Success);
    EXPECT_EQ(locked([&] { return storage->removeProject("missing.h4p"); }), ContSrvResult_Success);
    EXPECT_EQ(storage->heard(), (std::vector<std::string>{"remove 1", "remove 55"}));
}

TEST_F(StorageClientTest, AnUnrestrictedClientIsStillConfinedByTheServer) {
    auto open = makeStorage(false);
    StorageFolders::write(folders.outside / "secret");
    const std::string secret = (folders.outside / "secret").string();
    // convertPath accepts outside paths for an unrestricted client, as the first test shows, so
    // the refusals here come from the server.
    EXPECT_EQ(locked([&] { return open->changeDirectory(folders.outside.c_str()); }),
              ContSrvResult_IsDirectory);
    EXPECT_EQ(locked([&] { return open->copyProject(secret.c_str(), "x.h4a"); }),
              ContSrvResult_IsDirectory);
    std::vector<_FileListElement> list;
    // A listing outside is answered with success and no entries, not with an error.
    EXPECT_EQ(locked([&] { return open->getFileList(list, folders.outside.c_str()); }),
              ContSrvResult_Success);
    EXPECT_TRUE(list.empty());
    // The request is taken, and the refusal arrives as the note "remove 57"; the file check then
    // shows that nothing was deleted.
    EXPECT_EQ(locked([&] { return open->removeDirectory(secret.c_str()); }), ContSrvResult_Success);
    EXPECT_EQ(open->heard(), std::vector<std::string>{"remove 57"});
    EXPECT_TRUE(fs::exists(folders.outside / "secret"));
}

TEST_F(StorageClientTest, DevicesSharesAndNetworkThroughTheBaseServer) {
    fs::create_directories(folders.media / "sda1");
    manager.lock();
    // The label "USB" and the last part of the mount point should combine to the name "USB_sda1"
    // used below.
    server->getStorageDeviceManager()->addDevice("/dev/sda1", (folders.media / "sda1").c_str(),
                                                 "vfat", "USB");
    manager.unlock();
    // The entry already there shows that device names are appended and the list is not cleared.
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(locked([&] { return storage->requestStorageDeviceList(names); }),
              ContSrvResult_Success);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "USB_sda1"}));
    // Starting at 9 makes the reset of total to 0 visible when the answer is a failure.
    unsigned int total = 9, free = 9;
    EXPECT_EQ(locked([&] { return storage->getStorageDeviceCapacity("USB_sda1", total, free); }),
              ContSrvResult_BadArgument);
    EXPECT_EQ(total, 0u);
    EXPECT_EQ(locked([&] { return storage->getStorageDeviceCapacity(nullptr, total, free); }),
              ContSrvResult_InvalidArgument);
    EXPECT_EQ(locked([&] { return storage->formatStorageDevice("nothing", "L", ""); }),
              ContSrvResult_BadArgument);
    EXPECT_EQ(locked([&] { return storage->remountAllSharedDirectory(); }), ContSrvResult_Success);
    // A null fourth text is refused on the spot and leaves no note; with all four texts the
    // request is accepted and its failure comes as "mount 15".
    EXPECT_EQ(locked([&] { return storage->mountSharedDirectory("nas", "music", "u", nullptr); }),
              ContSrvResult_InvalidArgument);
    EXPECT_EQ(locked([&] { return storage->mountSharedDirectory("nas", "music", "u", "p"); }),
              ContSrvResult_Success);
    EXPECT_EQ(locked([&] { return storage->unmountSharedDirectory("nas", "music"); }),
              ContSrvResult_Success);
    EXPECT_EQ(locked([&] { return storage->reflectNetworkSetup(); }), ContSrvResult_Success);
    EXPECT_EQ(storage->heard(), (std::vector<std::string>{"mount 15", "unmount 15", "network 1"}));

    // The queued listings arrive from the save/load thread.
    EXPECT_EQ(locked([&] { return storage->requestHostList(); }), ContSrvResult_Success);
    EXPECT_EQ(locked([&] { return storage->requestSharedDirectoryList("nas", "", ""); }),
              ContSrvResult_Success);
    // Three notes are already there and two are awaited. The manager's mutex is not held while
    // waiting, so the other thread can take it.
    EXPECT_TRUE(krqx::test::waitUntil([&] { return storage->heard().size() >= 5; }));
    EXPECT_EQ(storage->heard(), (std::vector<std::string>{"mount 15", "unmount 15", "network 1",
                                                          "hosts 0 15", "shares 15"}));
}

// A stand-in for the service that records each request and answers with fixed words.
class FakeService : public EvtSrv_vst_rack_qx::EventPort {
public:
    explicit FakeService(EventPortManager* manager) : EventPort(manager), manager(manager) {
        manager->lock();
        // Publishing happens in the constructor, so a client made after this object finds a
        // service at the port.
        makePublic(PortName);
        manager->unlock();
    }
    ~FakeService() override {
        manager->lock();
        finish();
        manager->unlock();
    }
    unsigned int receiveMain(const char*, unsigned int type, MemoryHolder* data,
                             MemoryHolder* reply) override {
        types.push_back(type);
        // An entry is added even for a request without data, so payloads.back() belongs to the
        // latest request.
        payloads.emplace_back();
        if (data != nullptr) {
            payloads.back().assign(data->getData() + EvtSrv_vst_rack_qx::EventHeaderSize,
                                   data->getData() + data->getLength());
        }
        if (reply != nullptr) {
            // The reply is built afresh from the words in answer, so an empty answer gives a reply
            // without fields. The 1 returned below is separate from the result word inside the
            // reply.
            reply->clear();
            for (std::uint32_t word : answer) {
                reply->writeU32(word);
            }
        }
        return 1;
    }
    // The payload of the last request as words.
    std::vector<std::uint32_t> lastWords() const {
        // Counts whole words: 30 bytes give 7 and the last two bytes are left out. At least one
        // request has to have arrived, since back() on an empty vector is undefined.
        std::vector<std::uint32_t> values(payloads.back().size() / 4);
        std::memcpy(values.data(), payloads.back().data(), values.size() * 4);
        return values;
    }

    // The default reply reads as result 1 and id 42; tests replace it to play failures and short
    // replies.
    std::vector<std::uint32_t> answer{1, 42};
    std::vector<unsigned int> types;
    std::vector<std::vector<unsigned char>> payloads;

private:
    EventPortManager* manager;
};

class StorageRequestTest : public ::testing::Test {
protected:
    template <typename F> unsigned int locked(F&& call) {
        manager.lock();
        const unsigned int result = call();
        manager.unlock();
        return result;
    }
    EventPortManager manager;
    // Declared before storage so that the port is public by the time the client is constructed,
    // and outlives it.
    FakeService service{&manager};
    // A lambda called at once, so the construction happens under the mutex even in a member
    // initializer. The client is unrestricted, so paths such as "/a.wav" are not refused for lying
    // outside the storage folder.
    std::unique_ptr<RecordingStorage> storage = [this] {
        manager.lock();
        auto made = std::make_unique<RecordingStorage>(&manager, false);
        manager.unlock();
        return made;
    }();
};

TEST_F(StorageRequestTest, GuardsAnswerBeforeAnythingIsSent) {
    unsigned int id = 5;
    // Each row names a call, its expected result and the type of the one request it may send, or
    // -1 if it has to be refused in the client. std::function lets lambdas of different types
    // share one array.
    const struct {
        char const* what;
        std::function<unsigned int()> call;
        unsigned int result;
        int sentType; // -1: nothing sent
    } cases[] = {
        {"bank to bank",
         [&] {
             // Two banks may pair up, as may two plain numbers or two drum banks; the rows that
             // mix these kinds, or pair all contents with a bank, expect 61.
             return storage->loadContent(3, LoadType_Voice, ContentNumber_Bank1,
                                         ContentNumber_Bank3);
         },
         1, EvtTyp_LoadContent},
        {"bank to number",
         [&] { return storage->loadContent(3, LoadType_Voice, ContentNumber_Bank1, 5); }, 61, -1},
        {"all to bank",
         [&] {
             return storage->loadContent(3, LoadType_Voice, ContentNumber_All, ContentNumber_Bank2);
         },
         61, -1},
        {"drum to bank",
         [&] {
             return storage->loadContent(3, LoadType_Voice, ContentNumber_BankDrum,
                                         ContentNumber_Bank1);
         },
         61, -1},
        {"drum to drum",
         [&] {
             return storage->loadContent(3, LoadType_Voice, ContentNumber_BankDrum,
                                         ContentNumber_BankDrum);
         },
         1, EvtTyp_LoadContent},
        {"number to number", [&] { return storage->loadContent(3, LoadType_Voice, 4, 9); }, 1,
         EvtTyp_LoadContent},
        {"void project", [&] { return storage->loadContent(ProjectId_Void, LoadType_Voice, 4, 9); },
         61, -1},
        {"close void", [&] { return storage->closeProject(ProjectId_Void); }, 61, -1},
        {"cancel void", [&] { return storage->cancelLoadContent(ProjectId_Void); }, 61, -1},
        {"cancel save void", [&] { return storage->cancelSaveContent(ProjectId_Void); }, 61, -1},
        {"contents void",
         [&] {
             std::vector<_ContentListElement> l;
             return storage->requestContentsList(ProjectId_Void, ContType_Voice, l);
         },
         61, -1},
        {"generic load type",
         [&] { return storage->loadGenericFormat("/a.wav", LoadType_Voice, id, 0, 0, 0); }, 61, -1},
        {"generic load null",
         [&] { return storage->loadGenericFormat(nullptr, LoadType_WavFile, id, 0, 0, 0); }, 57,
         -1},
        {"generic save type",
         [&] { return storage->saveGenericFormat("/a.wav", SaveType_Waveforms, id, 0, 0); }, 61,
         -1},
        {"save null", [&] { return storage->saveContent(nullptr, SaveType_All, id); }, 57, -1},
        {"change to dot", [&] { return storage->changeDirectory("."); }, 1, -1},
        {"make dot dot", [&] { return storage->makeDirectory("..", 0755); }, 57, -1},
        {"rename null", [&] { return storage->renameProject("/a", nullptr); }, 57, -1},
        {"shares null", [&] { return storage->requestSharedDirectoryList("h", nullptr, "p"); }, 61,
         -1},
        {"format null", [&] { return storage->formatStorageDevice("d", "l", nullptr); }, 61, -1},
        {"remount null", [&] { return storage->remountSharedDirectory(nullptr); }, 61, -1},
        {"unmount null", [&] { return storage->unmountSharedDirectory(nullptr, "s"); }, 61, -1},
    };
    for (const auto& c : cases) {
        // Cleared for each row so that a request from an earlier row cannot count for this one.
        service.types.clear();
        EXPECT_EQ(locked(c.call), c.result) << c.what;
        if (c.sentType < 0) {
            EXPECT_TRUE(service.types.empty()) << c.what;
        } else {
            EXPECT_EQ(service.types,
                      std::vector<unsigned int>{static_cast<unsigned int>(c.sentType)})
                << c.what;
        }
    }
    // A refused generic load or save leaves no stale request id.
    EXPECT_EQ(id, 0xFFFFFFFFu);
}

TEST_F(StorageRequestTest, RequestsCarryTheirFieldsAndRepliesAreRead) {
    unsigned int id = 0;
    EXPECT_EQ(locked([&] {
                  return storage->loadGenericFormat("/s/a.wav", LoadType_WavFile, id, 4, 5, 6);
              }),
              ContSrvResult_Success);
    EXPECT_EQ(id, 42u);
    // "/s/a.wav" takes its length and two words; then type and the three numbers.
    const std::vector<std::uint32_t> sent = service.lastWords();
    ASSERT_EQ(sent.size(), 7u);
    // Skips the three words of the path and compares the type and the numbers 4, 5 and 6 in order.
    EXPECT_EQ(std::vector<std::uint32_t>(sent.begin() + 3, sent.end()),
              (std::vector<std::uint32_t>{LoadType_WavFile, 4, 5, 6}));
    EXPECT_EQ(locked([&] { return storage->makeDirectory("/s/new", 0750); }),
              ContSrvResult_Success);
    EXPECT_EQ(service.lastWords().back(), 0750u);
    EXPECT_EQ(locked([&] { return storage->reflectNetworkSetup(); }), ContSrvResult_Success);
    EXPECT_EQ(service.payloads.back().size(), 4u);
    EXPECT_EQ(service.payloads.back()[0], 0u);

    // The open answers result and id; a failed open gives no id.
    EXPECT_EQ(locked([&] { return storage->openProject("/s/p.h4a"); }), ContSrvResult_ReadError);
    // The first word is not 1, so the 43 after it must not be returned as an id.
    service.answer = {55, 43};
    EXPECT_EQ(locked([&] { return storage->openProject("/s/p.h4a"); }), ProjectId_Void);
    // A reply too short for its fields is not taken as an answer.
    service.answer = {};
    // With no words in the reply the call answers ContSrvResult_BadFormat and leaves the 7 in
    // place, unlike the failure answered by the real server, which sets total to 0.
    unsigned int total = 7, free = 7;
    EXPECT_EQ(locked([&] { return storage->getStorageDeviceCapacity("d", total, free); }),
              ContSrvResult_BadFormat);
    EXPECT_EQ(total, 7u);
    service.answer = {1, 100};
    EXPECT_EQ(locked([&] { return storage->getStorageDeviceCapacity("d", total, free); }),
              ContSrvResult_Success);
    EXPECT_EQ(total, 7u);
}

TEST_F(StorageRequestTest, NotificationsReachTheResultOperations) {
    auto send = [&](unsigned int type, std::initializer_list<std::uint32_t> values,
                    std::vector<std::string> list = {}, bool withList = false) {
        MemoryHolder payload(64);
        // A list, when asked for, goes before the words: {"music", "films"} with {1} puts both
        // names first and the result last.
        if (withList) {
            EvtSrv_vst_rack_qx::Convertor::encodeStringList(payload, list);
        }
        for (std::uint32_t value : values) {
            payload.writeU32(value);
        }
        manager.lock();
        EXPECT_EQ(service.sendClientPort(type, &payload, nullptr, 0),
                  EvtSrv_vst_rack_qx::EvtResult_Success)
            << type;
        manager.unlock();
    };
    // The load's wire order is id, progress, value, result.
    send(EvtTyp_ProgressLoad, {7, 1000, 0x3F0800, 1});
    send(EvtTyp_ProgressSave, {8, 500, 1});
    send(EvtTyp_ChangedStorageDevice, {});
    send(EvtTyp_ReceiveSharedDirectoryList, {1}, {"music", "films"}, true);
    send(EvtTyp_FinishStorageDeviceFormat, {1});
    send(EvtTyp_FinishRemoveDirectory, {58});
    send(EvtTyp_FinishReflectNetwork, {1});
    send(EvtTyp_FinishMountSharedDirectory, {59});
    send(EvtTyp_FinishUnmountSharedDirectory, {47});
    // Short payloads and other types call nothing, and are still taken.
    send(EvtTyp_ProgressLoad, {7, 1000, 0x3F0800});
    send(EvtTyp_FinishRemoveDirectory, {});
    send(EvtTyp_UpdateContents, {3});
    // Twelve notifications give nine notes. 0x3F0800 is 4130816; it was sent third but is noted
    // last, after the result.
    EXPECT_EQ(storage->heard(),
              (std::vector<std::string>{"load 7 1000 1 4130816", "save 8 500 1", "changed",
                                        "shares music films 1", "format 1", "remove 58",
                                        "network 1", "mount 59", "unmount 47"}));
}

} // namespace
