/*
 * Checks the path between the server's contents and the table files in the work directory, in both
 * directions. Tables are seeded or read back through Configuration_vst_rack_qx, while a server is
 * started on the same root to load or rewrite them. Files that a start should pick up must
 * therefore be written before the server is built. Covered are rewriting with its notices,
 * reloading, records that are refused, and the favorite flags laid over the preset voices.
 */
#include "contsrv/tests/support/ContentServerFixture.h"

#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/OpenMode.h"
#include "syssrv/modelsrv/ModelConstants.h"

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;

namespace {

// The records are taken by value because the table object receives a pointer to a modifiable list.
void writeTable(std::string const& path, std::vector<_ContentInfo> records) {
    Configuration_vst_rack_qx table(path.c_str(), OpenMode_Write, &records);
    table.writeConfigurationFile();
}

std::vector<_ContentInfo> readTable(std::string const& path) {
    Configuration_vst_rack_qx table(path.c_str(), OpenMode_Read);
    std::vector<_ContentInfo>* list = nullptr;
    table.getContentInfo(list);
    // The records are copied out before the table object goes out of scope, so the caller does not
    // depend on its lifetime.
    return *list;
}

std::vector<unsigned int> numbersIn(std::string const& path) {
    std::vector<unsigned int> numbers;
    for (const _ContentInfo& record : readTable(path)) {
        numbers.push_back(record.contentNumber);
    }
    return numbers;
}

// Leaves the data file name empty; the tests using it look at numbers and names.
_ContentInfo multi(unsigned int number) {
    return _ContentInfo{number, "Multi " + std::to_string(number), "", 0, {}};
}

class ContentTableWriteBackTest : public ::testing::Test {
protected:
    EventPortManager manager;
    // The order of these two members matters: work is built from root, which must be initialized
    // first.
    std::string root = freshUserRoot("tables");
    std::string work = root + "/contents/current/";

    // A separate step, not a member, so that a test can place table files under root before the
    // server reads them.
    std::unique_ptr<Server> start() {
        return makeServer(manager, root, 8u, 0u, 0u, 1u, 0u, 0u, 0u);
    }
    // Adds the entry under the manager's lock and changes the model without rewriting the table
    // file, a difference the reload test relies on.
    void add(Server& server, _ContType type, _ContentInfo info) {
        manager.lock();
        _ContSrvResult result = ContSrvResult_BadArgument;
        server.addContentInformation(type, info, result);
        manager.unlock();
    }
};

TEST_F(ContentTableWriteBackTest, FreshServerWritesEmptyUserTablesAndTheFixedVoices) {
    auto server = start();
    for (char const* table : {"template.cfg", "master.cfg", "performance.cfg", "waveform.cfg",
                              "arpeggio.cfg", "pattern.cfg", "song.cfg"}) {
        EXPECT_TRUE(File::exists((work + table).c_str())) << table;
        EXPECT_TRUE(readTable(work + table).empty()) << table;
    }
    // The bank voice slots are voice nodes, so the voice table holds them all.
    const auto voices = readTable(work + "voice.cfg");
    // The 416 records span 0x3F0800 to 0x3F281F, a range of 8224 numbers, so the voice numbers
    // have gaps between them.
    ASSERT_EQ(voices.size(), 416u);
    EXPECT_EQ(voices.front().contentNumber, 0x3F0800u);
    EXPECT_EQ(voices.back().contentNumber, 0x3F281Fu);
}

TEST_F(ContentTableWriteBackTest, RewriteWritesUsedSlotsAndNotifiesEveryClientOnce) {
    auto server = start();
    RecordingClient first(&manager, "Port_First");
    RecordingClient second(&manager, "Port_Second");
    // Slot 5 is filled before slot 0, yet the file must list 0 first: the order follows the slots,
    // not the time of adding. Unused slots are left out.
    add(*server, ContType_MultiTemplate, multi(5));
    add(*server, ContType_MultiTemplate, multi(0));

    server->overwriteConfiguration(ContType_MultiTemplate, true);
    EXPECT_EQ(numbersIn(work + "template.cfg"), (std::vector<unsigned int>{0, 5}));
    for (RecordingClient* client : {&first, &second}) {
        ASSERT_EQ(client->of(EvtTyp_UpdateContents).size(), 1u);
        EXPECT_EQ(client->of(EvtTyp_UpdateContents)[0].words,
                  std::vector<std::uint32_t>{ContType_MultiTemplate});
    }

    // Types without a user table: nothing written, nothing sent.
    for (unsigned int type : {0u, 9u, 13u, 0xFFFFFFFFu}) {
        server->overwriteConfiguration(static_cast<_ContType>(type), true);
    }
    EXPECT_EQ(first.of(EvtTyp_UpdateContents).size(), 1u);

    // The request does the same, and sends even when nothing changed.
    EXPECT_EQ(first.request(EvtTyp_OverwriteConfig, words({ContType_Master}).get()),
              ContSrvResult_Success);
    EXPECT_EQ(first.request(EvtTyp_OverwriteConfig, words({ContType_Master}).get()),
              ContSrvResult_Success);
    // One notice from the direct call and one from each of the two requests make three; the
    // unsupported types added none.
    EXPECT_EQ(second.of(EvtTyp_UpdateContents).size(), 3u);
    EXPECT_EQ(second.of(EvtTyp_UpdateContents)[2].words,
              std::vector<std::uint32_t>{ContType_Master});
}

TEST_F(ContentTableWriteBackTest, ATableWrittenStraightFromTheContentsSaysWhetherItWasWritten) {
    auto server = start();
    add(*server, ContType_MultiTemplate, multi(6));
    add(*server, ContType_MultiTemplate, multi(3));
    manager.lock();
    {
        // The inner block closes the new file before it is read back at the end of the test.
        File fresh((work + "copy.cfg").c_str(), OpenMode_Write);
        EXPECT_EQ(server->writeContentTable(ContType_MultiTemplate, fresh), ContSrvResult_Success);
    }
    // Opened for reading, this file cannot take the records, which gives WriteError. The invalid
    // type on the next call gives NoModel with the same file, so the type is judged before any
    // writing.
    File absent((work + "absent.cfg").c_str(), OpenMode_Read);
    EXPECT_EQ(server->writeContentTable(ContType_MultiTemplate, absent), ContSrvResult_WriteError);
    EXPECT_EQ(server->writeContentTable(static_cast<_ContType>(0xFFFFFFFFu), absent),
              ContSrvResult_NoModel);
    manager.unlock();
    EXPECT_EQ(numbersIn(work + "copy.cfg"), (std::vector<unsigned int>{3, 6}));
}

TEST_F(ContentTableWriteBackTest, StoredTablesAreReloadedUpToTheFirstRefusedRecord) {
    // Slot 9 lies outside the eight multi-template slots.
    writeTable(work + "template.cfg", {multi(0), multi(1), multi(9), multi(2)});
    writeTable(work + "waveform.cfg", {_ContentInfo{1, "Wave", "", 0, {}}});
    auto server = start();
    _ContentInfo info;
    EXPECT_EQ(server->getContentInformation(ContType_MultiTemplate, 0, info, false),
              ContSrvResult_Success);
    EXPECT_EQ(info.contentName, "Multi 0");
    EXPECT_EQ(server->getContentInformation(ContType_MultiTemplate, 1, info, false),
              ContSrvResult_Success);
    EXPECT_EQ(server->getContentInformation(ContType_MultiTemplate, 2, info, false),
              ContSrvResult_NoContent);
    // The stored table is not rewritten at start; waveforms always start empty.
    EXPECT_EQ(readTable(work + "template.cfg").size(), 4u);
    EXPECT_TRUE(readTable(work + "waveform.cfg").empty());
}

TEST_F(ContentTableWriteBackTest, ReloadAllFollowsTheFilesAndSendsNothing) {
    auto server = start();
    RecordingClient client(&manager, "Port_Client");
    // Slot 1 reaches the file, while slot 2 is added after the rewrite and exists in the model
    // alone. The reload makes the file decide, so slot 2 has to vanish.
    add(*server, ContType_MultiTemplate, multi(1));
    server->overwriteConfiguration(ContType_MultiTemplate, true);
    add(*server, ContType_MultiTemplate, multi(2));
    client.forget();

    manager.lock();
    server->reloadAllConfiguration();
    manager.unlock();
    _ContentInfo info;
    EXPECT_EQ(server->getContentInformation(ContType_MultiTemplate, 1, info, false),
              ContSrvResult_Success);
    EXPECT_EQ(server->getContentInformation(ContType_MultiTemplate, 2, info, false),
              ContSrvResult_NoContent);
    EXPECT_TRUE(client.of(EvtTyp_UpdateContents).empty());
}

// Favorite flags live in a file of the user area, one byte per preset voice, and are applied by
// position when a server starts.
TEST_F(ContentTableWriteBackTest, FavoriteFlagsOfThePresetVoices) {
    const std::string presets = "/test-favourite-presets";
    // The preset directory is outside the root prepared by the fixture, so leftovers are cleared
    // here.
    File::remove((presets + "*").c_str());
    std::vector<_ContentInfo> voices;
    for (unsigned int i = 0; i < 10; ++i) {
        voices.push_back(_ContentInfo{0x3F0000 + i, "Preset", "p.vce", 3, {}});
    }
    writeTable(presets + "/contents/voice.cfg", voices);

    const std::string favoriteFile = work + "favorite.fvt";
    // Builds a new server for each flag file, since the flags are picked up at start. The server
    // ends with the call, so the flags are copied into a vector first.
    auto flagsAfterStart = [&] {
        manager.lock();
        auto server = std::make_unique<Server>(&manager, 4, 0, 0, 1, 0, 0, 0, presets.c_str(),
                                               root.c_str(), true);
        manager.unlock();
        std::vector<unsigned int> flags;
        PresetContentsTable& table = server->getModel()->presetVoices;
        for (unsigned int i = 0; i < table.getElementSum(); ++i) {
            _PresetContentInfo element{};
            table.get(element, i, false);
            flags.push_back(element.favoriteFlag);
        }
        return flags;
    };
    // Three bytes for ten voices: the first three flags come from the file and the other seven are
    // 0.
    const unsigned char three[] = {1, 0, 1};
    File::setFile(favoriteFile.c_str(), three, sizeof three);
    EXPECT_EQ(flagsAfterStart(), (std::vector<unsigned int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));

    // Two bytes more than there are voices; the surplus is ignored. The value 2 also shows that a
    // flag is kept as stored and not reduced to 0 or 1.
    const unsigned char twelve[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    File::remove(favoriteFile.c_str());
    File::setFile(favoriteFile.c_str(), twelve, sizeof twelve);
    EXPECT_EQ(flagsAfterStart(), std::vector<unsigned int>(10, 2));

    // Without a flag file the start still succeeds and the flags are 0.
    File::remove(favoriteFile.c_str());
    EXPECT_EQ(flagsAfterStart(), std::vector<unsigned int>(10, 0));
}

} // namespace
