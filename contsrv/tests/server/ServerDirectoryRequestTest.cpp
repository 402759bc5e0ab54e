/*
 * Sends directory requests to a server whose storage lies in a temporary folder tree and compares
 * the answers with the real file system. Listing, checking, making, renaming and copying answer in
 * the reply holder, while a removal answers with a message that the client records. Each test lays
 * out its files first and then sends paths inside and outside the storage area. The tests that
 * change the tree also look at the disk afterwards, to show that a refused request has changed
 * nothing.
 */
#include "contsrv/tests/support/StorageTestSupport.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/storage/StorageDeviceManager.h"

#include <sys/stat.h>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;
namespace fs = std::filesystem;

namespace {

class ServerDirectoryRequestTest : public ::testing::Test {
protected:
    // Sends a request and returns the first word of its reply.
    std::uint32_t ask(unsigned int type, std::unique_ptr<MemoryHolder> request) {
        MemoryHolder reply(64);
        // The request counts as handled even when the operation fails. For a missing path it still
        // returns Success, and the failure stands in the first word of the reply.
        EXPECT_EQ(client.request(type, request.get(), &reply), ContSrvResult_Success) << type;
        return replyWord(reply, 0);
    }
    // The file list of a path as (kind, name) pairs, in the order received.
    std::vector<std::pair<std::uint32_t, std::string>> list(std::string const& path) {
        MemoryHolder reply(1024);
        client.request(EvtTyp_RequestFileList, strings({path}).get(), &reply);
        reply.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        std::vector<std::pair<std::uint32_t, std::string>> entries;
        std::uint32_t kind = 0, field = 0;
        // An entry is a kind word, a name and seven further words, and a kind of 0 closes the
        // list.
        while (reply.readU32(kind) && kind != 0) {
            std::string name;
            EvtSrv_vst_rack_qx::Convertor::decode(reply, name);
            // The seven words are not checked, but they have to be read to reach the kind of the
            // next entry.
            for (int i = 0; i < 7; ++i) {
                reply.readU32(field);
            }
            entries.emplace_back(kind, name);
        }
        EXPECT_EQ(kind, 0u) << "closing word of " << path;
        EXPECT_EQ(reply.getRemainingLength(), 0u) << path;
        // Sorted by kind and then by name, so the expected lists do not depend on the order in
        // which the directory is read.
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    // The result that the removal reports to its sender.
    std::uint32_t remove(std::string const& path, unsigned int type = EvtTyp_RemoveDirectory) {
        // Drops earlier answers, so the single answer found below belongs to this removal.
        client.forget();
        EXPECT_EQ(client.request(type, strings({path}).get()), ContSrvResult_Success);
        const auto answers = client.of(EvtTyp_FinishRemoveDirectory);
        EXPECT_EQ(answers.size(), 1u);
        // A missing answer gives 0, which differs from Success, so it cannot pass as a removal
        // that worked.
        return answers.empty() || answers[0].words.empty() ? 0 : answers[0].words[0];
    }

    // Declared first because the server is built on its base path; it is also destroyed last,
    // after the server.
    StorageFolders folders;
    EventPortManager manager;
    std::unique_ptr<Server> server =
        makeServer(manager, folders.base.string(), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    RecordingClient client{&manager, "Port_Browser"};
};

TEST_F(ServerDirectoryRequestTest, ListingsGiveKindsAndAParentBelowTheTops) {
    // The names readme.txt and abc, one with a foreign extension and one with none, are missing
    // from the expected listing: such files are left out.
    for (char const* name :
         {"song.h4s", "ALL.H4A", "a.wav", "b.aif", "c.mid", "readme.txt", "abc"}) {
        StorageFolders::write(folders.storage / name);
    }
    fs::create_directories(folders.storage / "sub" / "deeper");
    fs::create_directories(folders.media / "sda1" / "photos");
    StorageFolders::write(folders.media / "sda1" / "v.h4v");
    manager.lock();
    // The device appears in the storage directory as USB_sda1, the name that the listings below
    // use to reach its files.
    server->getStorageDeviceManager()->addDevice("/dev/sda1", (folders.media / "sda1").c_str(),
                                                 "vfat", "USB");
    manager.unlock();

    using Entries = std::vector<std::pair<std::uint32_t, std::string>>;
    // The storage directory itself: no parent entry; the device's link is listed as a link.
    EXPECT_EQ(list(folders.storageDirectory()), (Entries{{1, "ALL.H4A"},
                                                         {6, "song.h4s"},
                                                         {8, "a.wav"},
                                                         {9, "b.aif"},
                                                         {10, "c.mid"},
                                                         {11, "sub"},
                                                         {12, "USB_sda1"}}));
    // Every entry of the storage directory is the top of a tree (a device, a share): no parent
    // entry there, one below.
    EXPECT_EQ(list(folders.in("sub")), (Entries{{11, "deeper"}}));
    EXPECT_EQ(list(folders.in("sub/deeper/")), (Entries{{11, ".."}}));
    EXPECT_EQ(list(folders.in("USB_sda1")), (Entries{{2, "v.h4v"}, {11, "photos"}}));
    EXPECT_EQ(list(folders.in("USB_sda1/photos")), (Entries{{11, ".."}}));
    // Missing folders and folders outside the area give the bare end of the list.
    EXPECT_EQ(list(folders.in("missing")), Entries{});
    EXPECT_EQ(list(folders.outside.string()), Entries{});
    // Starting from sub, the three steps up lead to the storage directory, its parent and the
    // folder above that, so the path ends outside although it begins inside.
    EXPECT_EQ(list(folders.in("sub/../../..")), Entries{});
    // Without a reply holder nothing is listed, and the request still counts as handled.
    EXPECT_EQ(client.request(EvtTyp_RequestFileList, strings({folders.in("sub")}).get()),
              ContSrvResult_Success);
}

TEST_F(ServerDirectoryRequestTest, CheckDirectoryAnswersExistenceInsideTheArea) {
    StorageFolders::write(folders.storage / "file.h4a");
    EXPECT_EQ(ask(EvtTyp_CheckDirectory, strings({folders.storageDirectory()})),
              ContSrvResult_Success);
    // A plain file passes as well: the request asks whether something exists there, not whether it
    // is a directory.
    EXPECT_EQ(ask(EvtTyp_CheckDirectory, strings({folders.in("file.h4a")})), ContSrvResult_Success);
    EXPECT_EQ(ask(EvtTyp_CheckDirectory, strings({folders.in("missing")})),
              ContSrvResult_NoSuchFile);
    // This folder does exist, so the answer shows that the area is checked and not mere existence.
    // A relative path is turned down with the same result.
    EXPECT_EQ(ask(EvtTyp_CheckDirectory, strings({folders.outside.string()})),
              ContSrvResult_IsDirectory);
    EXPECT_EQ(ask(EvtTyp_CheckDirectory, strings({"relative"})), ContSrvResult_IsDirectory);
}

TEST_F(ServerDirectoryRequestTest, MakeDirectoryUsesThePermissionBitsAndKeepsTheMask) {
    // With this mask a plain mkdir would turn 0775 into 0755. The exact 0775 expected below shows
    // that the mask does not reach the new directory.
    const mode_t previous = ::umask(022);
    // Bits above the permissions (file type, set-id, sticky) are not taken.
    EXPECT_EQ(ask(EvtTyp_MakeDirectory, strings({folders.in("made")}, {0170775})),
              ContSrvResult_Success);
    // umask can only be read by setting it, so this one call restores the old mask and returns the
    // one in force, which must still be 022.
    EXPECT_EQ(::umask(previous), 022u) << "the process mask must not change";
    struct stat info {};
    ASSERT_EQ(::stat(folders.in("made").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The wider mask 07777 also covers the set-id and sticky bits, so any of them slipping through
    // would show.
    EXPECT_EQ(info.st_mode & 07777, 0775u);

    // An existing directory gives 58 and a missing parent 55. The storage directory itself and
    // everything outside it give 57.
    const struct {
        std::string path;
        std::uint32_t result;
    } cases[] = {
        {folders.in("made"), 58},
        {folders.in("missing/child"), 55},
        {folders.storageDirectory(), 57},
        {folders.in("../escaped"), 57},
        {(folders.outside / "x").string(), 57},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ask(EvtTyp_MakeDirectory, strings({c.path}, {0755})), c.result) << c.path;
    }
    EXPECT_FALSE(fs::exists(folders.storage.parent_path() / "escaped"));
    EXPECT_FALSE(fs::exists(folders.outside / "x"));
}

TEST_F(ServerDirectoryRequestTest, RemovalAnswersTheSenderWithItsResult) {
    StorageFolders::write(folders.storage / "gone.h4a");
    StorageFolders::write(folders.storage / "kept.h4a");
    // Unlinking a file depends on the rights of its directory and not on its own mode, so the
    // refusal expected below has to come from the server's own check.
    fs::permissions(folders.storage / "kept.h4a", fs::perms::owner_read);
    fs::create_directories(folders.storage / "full" / "child");
    fs::create_directory(folders.storage / "empty");
    StorageFolders::write(folders.storage / "old.D2V");
    StorageFolders::write(folders.storage / "old.D3V");
    StorageFolders::write(folders.outside / "secret");
    // Paths through this link look as if they lie inside the storage area but lead outside it.
    fs::create_directory_symlink(folders.outside, folders.storage / "escape");

    EXPECT_EQ(remove(folders.in("gone.h4a")), ContSrvResult_Success);
    EXPECT_FALSE(fs::exists(folders.storage / "gone.h4a"));
    // Owner-write clear: refused, the file stays.
    EXPECT_EQ(remove(folders.in("kept.h4a")), ContSrvResult_PermissionDenied);
    EXPECT_TRUE(fs::exists(folders.storage / "kept.h4a"));
    // A directory that still has an entry is refused, while the empty one below goes, even when
    // sent as a project removal.
    EXPECT_EQ(remove(folders.in("full")), ContSrvResult_AlreadyExists);
    EXPECT_EQ(remove(folders.in("empty"), EvtTyp_RemoveProject), ContSrvResult_Success);
    EXPECT_EQ(remove(folders.in("missing")), ContSrvResult_NoSuchFile);
    // The older series' pair goes together.
    EXPECT_EQ(remove(folders.in("old.D2V"), EvtTyp_RemoveProject), ContSrvResult_Success);
    EXPECT_FALSE(fs::exists(folders.storage / "old.D3V"));
    // Nothing outside the area, not even through a link in it.
    EXPECT_EQ(remove(folders.in("escape/secret")), ContSrvResult_IsDirectory);
    EXPECT_EQ(remove(folders.in("../outside/secret")), ContSrvResult_IsDirectory);
    EXPECT_EQ(remove(folders.storageDirectory()), ContSrvResult_IsDirectory);
    EXPECT_TRUE(fs::exists(folders.outside / "secret"));
    EXPECT_TRUE(fs::exists(folders.storage));
}

TEST_F(ServerDirectoryRequestTest, RenameAndCopyStayInsideTheArea) {
    fs::create_directory(folders.storage / "folder");
    StorageFolders::write(folders.storage / "a.D2A", "main");
    StorageFolders::write(folders.storage / "a.D3A", "partner");
    StorageFolders::write(folders.storage / "p.h4a", "project");
    StorageFolders::write(folders.outside / "secret", "secret");
    fs::create_directory_symlink(folders.outside, folders.storage / "escape");

    auto rename = [&](std::string const& from, std::string const& to,
                      unsigned int type = EvtTyp_RenameDirectory) {
        return ask(type, strings({from, to}));
    };
    EXPECT_EQ(rename(folders.in("folder"), folders.in("renamed")), 1u);
    EXPECT_TRUE(fs::is_directory(folders.storage / "renamed"));
    // Only the D2A name is sent; the D3A file beside it must follow, with its content unchanged.
    EXPECT_EQ(rename(folders.in("a.D2A"), folders.in("b.D2A"), EvtTyp_RenameProject), 1u);
    EXPECT_EQ(StorageFolders::read(folders.storage / "b.D3A"), "partner");
    EXPECT_FALSE(fs::exists(folders.storage / "a.D3A"));
    EXPECT_EQ(rename(folders.in("missing"), folders.in("x")), 55u);
    EXPECT_EQ(rename(folders.in("p.h4a"), (folders.outside / "p.h4a").string()), 57u);
    // The source name lies inside the area but resolves through the link to a file outside, so it
    // is refused like the plain outside target above.
    EXPECT_EQ(rename(folders.in("escape/secret"), folders.in("stolen")), 57u);
    EXPECT_TRUE(fs::exists(folders.storage / "p.h4a"));
    EXPECT_TRUE(fs::exists(folders.outside / "secret"));

    auto copy = [&](std::string const& from, std::string const& to) {
        return ask(EvtTyp_CopyProject, strings({from, to}));
    };
    EXPECT_EQ(copy(folders.in("p.h4a"), folders.in("renamed/copy.h4a")), ContSrvResult_Success);
    EXPECT_EQ(StorageFolders::read(folders.storage / "renamed" / "copy.h4a"), "project");
    EXPECT_EQ(copy(folders.in("missing.h4a"), folders.in("x.h4a")), ContSrvResult_NoSuchFile);
    EXPECT_EQ(copy(folders.in("escape/secret"), folders.in("stolen")), ContSrvResult_IsDirectory);
    // The link is tried as the target too. Had the copy gone through, the file outside would now
    // read "project" instead of "secret".
    EXPECT_EQ(copy(folders.in("p.h4a"), folders.in("escape/secret")), ContSrvResult_IsDirectory);
    EXPECT_EQ(StorageFolders::read(folders.outside / "secret"), "secret");
    EXPECT_FALSE(fs::exists(folders.storage / "stolen"));
}

} // namespace
