/*
 * Checks the embedded contents as the content service reads them back: the tables' entries, and
 * the data files they name. The fixture registers the contents in the in-memory store before each
 * test and removes them afterwards. The first four tests read tables directly through table() and
 * compare them with values spelled out here, not taken from the plan, so a change to the plan's
 * numbers or names needs the matching change here. The last test starts a content server over the
 * same files and looks at its counts and lists.
 */
#include "tools/contents/tests/EmbeddedContentsSupport.h"

#include "contsrv/content/ConfigurationEntrySum.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/PresetContentInfo.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace factory_contents_test {
namespace {

using namespace ContSrv_vst_rack_qx;

constexpr char kPresetContents[] = "Preset/contents/";
constexpr char kWorkArea[] = "UserTemplate/contents/current/";

class EmbeddedContentTablesTest : public ::testing::Test {
protected:
    void SetUp() override { registerEmbeddedContents(); }
    void TearDown() override { removeEmbeddedContents(); }

    // The table as the content service reads it, checked to read whole and to count as many
    // entries as it holds.
    static std::vector<_ContentInfo> table(const std::string& relative) {
        const std::string path = inStore(relative);
        unsigned int result = 0;
        std::vector<_ContentInfo> entries = readTable(path, &result);
        // These are EXPECT checks because googletest's ASSERT macros need a function that returns
        // void. A failure here does not stop the test, so the callers assert the entry count
        // before they index.
        EXPECT_EQ(result, ContSrvResult_Success) << relative;
        // The start value matches no table size expected here, so a count left unset fails the
        // check below.
        unsigned int count = 0xFFFFFFFFu;
        ConfigurationEntrySum_vst_rack_qx sum(path.c_str(), count);
        EXPECT_EQ(count, entries.size()) << relative;
        return entries;
    }

    static std::uint64_t storedSize(const std::string& relative) {
        EXPECT_TRUE(File::exists(inStore(relative).c_str())) << relative;
        return File::filesize(inStore(relative).c_str());
    }
};

// A run of preset voices in table order: the numbers first to first + count - 1, their
// category codes and file size.
struct VoiceRun {
    unsigned int first;
    unsigned int count;
    // The text in front of the voice's name in the table, one "number:" for each of the two
    // categories.
    const char* categories;
    std::uint64_t size;
};

TEST_F(EmbeddedContentTablesTest, PresetVoicesFollowTheBanksAndNameTheirFiles) {
    // The counts add up to the 1225 entries expected below: 8 * 128 + 128 + 1 + 64 + 8. The last
    // six mixing voices are stored without the audition record, which makes their files 12 bytes
    // shorter (1640 instead of 1652).
    const VoiceRun runs[] = {{0x3F0000, 128, "256:256:", 1652},
                             {0x3F0100, 128, "256:256:", 1652},
                             {0x3F0200, 128, "256:256:", 1652},
                             {0x3F0300, 128, "256:256:", 1652},
                             {0x3F0400, 128, "256:256:", 1652},
                             {0x3F0500, 128, "256:256:", 1652},
                             {0x3F0600, 128, "256:256:", 1652},
                             {0x3F0700, 128, "256:256:", 1652},
                             {0x000000, 128, "256:256:", 1652}, // GM
                             {0x7F0000, 1, "192:192:", 11012},  // GM drum
                             {0x3F2000, 64, "192:192:", 11012}, // preset drums
                             // Mixing voices of parts 1 to 8 of the first initial multi template.
                             {0x418080, 1, "256:256:", 1652},
                             {0x418081, 1, "192:192:", 11012},
                             {0x418082, 6, "256:256:", 1640}};
    const std::vector<_ContentInfo> voices = table(std::string(kPresetContents) + "voice.cfg");
    ASSERT_EQ(voices.size(), 1225u);
    // i runs on through the whole table while n restarts with each run: in the run from 0x3F0100,
    // n = 5 is entry 133 with number 0x3F0105.
    std::size_t i = 0;
    for (const VoiceRun& run : runs) {
        for (unsigned int n = 0; n < run.count; ++n, ++i) {
            const _ContentInfo& voice = voices[i];
            EXPECT_EQ(voice.contentNumber, run.first + n) << i;
            EXPECT_EQ(voice.favoriteFlag, 0u) << i;
            EXPECT_TRUE(voice.relatedFiles.empty()) << i;
            // The file is named after the voice; the table's name puts the categories first.
            ASSERT_GT(voice.dataFileName.size(), 4u) << i;
            // Cuts the four characters of ".vce"; the assertion above keeps the subtraction from
            // wrapping.
            const std::string name = voice.dataFileName.substr(0, voice.dataFileName.size() - 4);
            EXPECT_EQ(voice.contentName, run.categories + name) << i;
            EXPECT_EQ(storedSize(std::string(kPresetContents) + "voice/" + voice.dataFileName),
                      run.size)
                << i;
        }
    }
    EXPECT_EQ(voices.front().contentName, "256:256:Voice 0001");
    EXPECT_EQ(voices.front().dataFileName, "Voice 0001.vce");
    // Nine banks of 128 normal voices come first, so index 1152 is the GM drum kit.
    EXPECT_EQ(voices[1152].contentName, "192:192:Drum Kit 01");
    // Normal and drum voices are counted apart: 1225 entries less 1 + 64 + 1 drum kits leave 1159
    // normal voices.
    EXPECT_EQ(voices.back().contentName, "256:256:Voice 1159");
}

TEST_F(EmbeddedContentTablesTest, MultiTemplateTablesNumberTheirFiles) {
    const struct {
        const char* table;
        const char* folder;
        unsigned int count;
        const char* name;
    } tables[] = {{"template.cfg", "template/", 384, "Template %03u"},
                  {"inittemplate.cfg", "inittemplate/", 32, "Init Template %02u"}};
    for (const auto& t : tables) {
        const std::vector<_ContentInfo> multis = table(std::string(kPresetContents) + t.table);
        ASSERT_EQ(multis.size(), t.count) << t.table;
        for (unsigned int n = 0; n < t.count; ++n) {
            EXPECT_EQ(multis[n].contentNumber, n) << t.table;
            // Content numbers and file names count from 0 but the names from 1, so the last preset
            // template is number 383, "Template 384", in "383-Template.mlt".
            EXPECT_EQ(multis[n].contentName, printed(t.name, n + 1)) << t.table;
            EXPECT_EQ(multis[n].dataFileName, printed("%03u-Template.mlt", n)) << t.table;
            EXPECT_EQ(storedSize(std::string(kPresetContents) + t.folder + multis[n].dataFileName),
                      2372u);
        }
    }
}

TEST_F(EmbeddedContentTablesTest, ArpeggiosAndWaveformsAreListedWithoutFiles) {
    // Arpeggios are numbered 1 to 6633, waveforms 0 to 2670. The prefix 287 agrees with the plan's
    // category 17 and sub-category 15 as 17 * 16 + 15; unlike voices, these contents carry one
    // prefix, not two.
    const struct {
        const char* table;
        unsigned int count;
        unsigned int first;
        const char* name;
    } tables[] = {{"arpeggio.cfg", 6633, 1, "287:Arpeggio %04u"},
                  {"waveform.cfg", 2671, 0, "0:Waveform %04u"}};
    for (const auto& t : tables) {
        const std::vector<_ContentInfo> contents = table(std::string(kPresetContents) + t.table);
        ASSERT_EQ(contents.size(), t.count) << t.table;
        for (unsigned int i = 0; i < t.count; ++i) {
            EXPECT_EQ(contents[i].contentNumber, t.first + i) << t.table;
            EXPECT_EQ(contents[i].contentName, printed(t.name, t.first + i)) << t.table;
            EXPECT_EQ(contents[i].dataFileName, "") << t.table;
        }
    }
}

TEST_F(EmbeddedContentTablesTest, UserVoicesAreTheUserBanksInTheirNumberedFiles) {
    const std::vector<_ContentInfo> voices = table(std::string(kWorkArea) + "voice.cfg");
    ASSERT_EQ(voices.size(), 416u);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const bool drum = i >= 384;
        // Three normal banks of 128 stand 0x100 apart, then come 32 drums. Entry 200 is program 72
        // of the second bank: 0x3F0800 + 0x100 + 0x48 = 0x3F0948, "User Voice 201". Entry 400 is
        // 0x3F2800 + 16 = 0x3F2810, "User Drum 17".
        const unsigned int number =
            drum ? 0x3F2800 + unsigned(i - 384) : 0x3F0800 + unsigned(i / 128) * 0x100 + i % 128;
        EXPECT_EQ(voices[i].contentNumber, number) << i;
        EXPECT_EQ(voices[i].contentName, drum ? printed("192:192:User Drum %02u", unsigned(i - 383))
                                              : printed("256:256:User Voice %03u", unsigned(i + 1)))
            << i;
        EXPECT_EQ(voices[i].dataFileName, printed("%06X-Voice.vce", number)) << i;
        EXPECT_EQ(storedSize(std::string(kWorkArea) + "voice/" + voices[i].dataFileName),
                  drum ? 11012u : 1652u)
            << i;
    }
}

// The content server started over the registered contents, as the console starts it, lists
// every preset and takes the user voices' names from the user table.
TEST_F(EmbeddedContentTablesTest, TheContentServerListsThem) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    manager.lock();
    auto server =
        std::make_unique<Server>(&manager, 128, 0, 0, 1, 0, 0, 0, inStore("Preset").c_str(),
                                 inStore("UserTemplate").c_str(), true);
    manager.unlock();

    const _ContentsSizeTable& sizes = server->getSizes();
    // The embedded files include no click voice table.
    EXPECT_EQ(sizes[SizeIndex_ClickVoices], 0u);
    EXPECT_EQ(sizes[SizeIndex_PresetVoices], 1225u);
    EXPECT_EQ(sizes[SizeIndex_PresetWaveforms], 2671u);
    EXPECT_EQ(sizes[SizeIndex_PresetArpeggios], 6633u);
    EXPECT_EQ(sizes[SizeIndex_PresetMultiTemplates], 384u);
    EXPECT_EQ(sizes[SizeIndex_InitialMultiTemplates], 32u);

    ContentsServiceModel& model = *server->getModel();
    _PresetContentInfo drum{};
    // 1152 is the position in the table, not the content number.
    model.presetVoices.get(drum, 1152, false);
    EXPECT_EQ(drum.contentNumber, 0x7F0000u);
    EXPECT_STREQ(drum.name, "192:192:Drum Kit 01");
    EXPECT_STREQ(drum.dataFileName, "Drum Kit 01.vce");

    std::vector<_ContentInfo> users;
    server->getContentInfoList(model.userVoices, users);
    // front() and back() below need a list that is not empty.
    ASSERT_EQ(users.size(), 416u);
    EXPECT_EQ(users.front().contentName, "256:256:User Voice 001");
    EXPECT_EQ(users.front().dataFileName, "3F0800-Voice.vce");
    EXPECT_EQ(users.back().contentName, "192:192:User Drum 32");

    // Ends the server while the manager it was given and the registered contents still exist;
    // TearDown removes the contents only after the test body.
    server.reset();
}

} // namespace
} // namespace factory_contents_test
