#include "contsrv/tests/support/StorageTestSupport.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/Data.h"
#include "contsrv/project/ProjectFile.h"

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;
namespace fs = std::filesystem;

namespace {

// A container that lists two voices and nothing else.
class ListedProject : public ProjectFile {
public:
    ListedProject(Data* data, unsigned int requestId, _ContSrvResult& result)
        : ProjectFile(data, 0, nullptr, requestId, result) {}
    using ProjectFile::getEntryList;
    unsigned int getEntryList(std::vector<EntryElement>& list, _ContType type,
                              unsigned int number) override {
        if (type == ContType_Voice && number == ContentNumber_All) {
            EntryElement first;
            first.contentNumber = 0x3F0800;
            first.name = "Lead";
            first.ownerUserId = 1000;
            first.ownerGroupId = 0xFFFF;
            first.dataSize = 512;
            first.reserved = 7;
            EntryElement second = first;
            second.contentNumber = 0x3F0801;
            second.name = "Bass voice";
            list.push_back(first);
            list.push_back(second);
        }
        return 1;
    }
};

// Opens every ".h4a" file as a ListedProject.
class ProjectServer : public Server {
public:
    using Server::Server;
    ~ProjectServer() override { stopSaveLoadThread(); }
    ProjectFile* createProjectFile(char const* path, unsigned int openMode, unsigned int requestId,
                                   _ContSrvResult& result) override {
        opened = path;
        if (std::string(path).ends_with(".h4a")) {
            auto* project = new ListedProject(&buffer, requestId, result);
            result = ContSrvResult_Success;
            return project;
        }
        return Server::createProjectFile(path, openMode, requestId, result);
    }
    Data buffer;
    std::string opened;
};

class ServerProjectRequestTest : public ::testing::Test {
protected:
    std::pair<std::uint32_t, std::uint32_t> open(std::string const& path) {
        MemoryHolder reply(64);
        client.request(EvtTyp_OpenProject, strings({path}).get(), &reply);
        return {replyWord(reply, 0), replyWord(reply, 1)};
    }
    std::unique_ptr<MemoryHolder> contents(std::uint32_t project, std::uint32_t type) {
        auto reply = std::make_unique<MemoryHolder>(256);
        client.request(EvtTyp_RequestContentsList, words({project, type}).get(), reply.get());
        reply->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        return reply;
    }

    StorageFolders folders;
    EventPortManager manager;
    std::unique_ptr<ProjectServer> server =
        makeServer<ProjectServer>(manager, folders.base.string(), 2u, 0u, 0u, 1u, 0u, 0u, 0u);
    RecordingClient client{&manager, "Port_Browser"};
};

TEST_F(ServerProjectRequestTest, OpeningTakesAnIdWhateverTheOutcome) {
    fs::create_directory(folders.storage / "folder.h4a");
    StorageFolders::write(folders.storage / "tune.mid");
    StorageFolders::write(folders.storage / "all.h4a");
    StorageFolders::write(folders.outside / "other.h4a");

    EXPECT_EQ(open(folders.in("folder.h4a")), std::make_pair(57u, 1u));
    EXPECT_EQ(open(folders.in("missing.h4a")), std::make_pair(55u, 2u));
    // A file of no project kind is not reported as opened.
    EXPECT_EQ(open(folders.in("tune.mid")), std::make_pair(15u, 3u));
    EXPECT_EQ(open((folders.outside / "other.h4a").string()), std::make_pair(57u, 4u));
    EXPECT_NE(server->opened, (folders.outside / "other.h4a").string());
    EXPECT_EQ(open(folders.in("./all.h4a")), std::make_pair(1u, 5u));
    EXPECT_EQ(server->opened, folders.in("all.h4a"));
}

TEST_F(ServerProjectRequestTest, ContentListsOfOpenProjects) {
    StorageFolders::write(folders.storage / "all.h4a");
    const std::uint32_t id = open(folders.in("all.h4a")).second;

    std::unique_ptr<MemoryHolder> list = contents(id, ContType_Voice);
    MemoryHolder& voices = *list;
    for (const auto& [number, name] :
         {std::pair{0x3F0800u, std::string("Lead")}, {0x3F0801u, std::string("Bass voice")}}) {
        std::uint32_t value = 0;
        std::uint16_t half = 0;
        std::string text;
        ASSERT_TRUE(voices.readU32(value));
        EXPECT_EQ(value, number);
        EvtSrv_vst_rack_qx::Convertor::decode(voices, text);
        EXPECT_EQ(text, name);
        // The owner ids each take a 4-byte slot.
        const unsigned int before = voices.getRemainingLength();
        ASSERT_TRUE(voices.readU16(half));
        EXPECT_EQ(half, 1000u);
        ASSERT_TRUE(voices.readU16(half));
        EXPECT_EQ(half, 0xFFFFu);
        EXPECT_EQ(before - voices.getRemainingLength(), 8u);
        ASSERT_TRUE(voices.readU32(value));
        EXPECT_EQ(value, 512u);
        ASSERT_TRUE(voices.readU32(value));
        EXPECT_EQ(value, 7u);
    }
    std::uint32_t end = 0;
    ASSERT_TRUE(voices.readU32(end));
    EXPECT_EQ(end, ContentNumber_Void);
    EXPECT_EQ(voices.getRemainingLength(), 0u);

    // A type the project does not hold, an id never opened, a project closed again: the end
    // alone.
    auto onlyEnd = [this](std::uint32_t project, std::uint32_t type) {
        std::unique_ptr<MemoryHolder> reply = contents(project, type);
        std::uint32_t word = 0;
        return reply->readU32(word) && word == ContentNumber_Void &&
               reply->getRemainingLength() == 0;
    };
    EXPECT_TRUE(onlyEnd(id, ContType_Arpeggio));
    EXPECT_TRUE(onlyEnd(id + 1, ContType_Voice));
    MemoryHolder reply(16);
    client.request(EvtTyp_CloseProject, words({id}).get(), &reply);
    ASSERT_EQ(replyWord(reply, 0), 1u);
    EXPECT_TRUE(onlyEnd(id, ContType_Voice));
}

} // namespace
