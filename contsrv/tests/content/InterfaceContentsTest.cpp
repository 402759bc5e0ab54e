#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/Interface.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_rack_qx;
using namespace ModelSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// Sizes: 3 multi templates, 1 master, 2 performances, 3 waveforms (slot 0 included), 2
// arpeggios, 2 patterns, 2 songs.
class InterfaceContentsTest : public ::testing::Test {
protected:
    // As the server does before it fills its tables from the content tables.
    void SetUp() override {
        for (_ContType type :
             {ContType_MultiTemplate, ContType_Master, ContType_Performance, ContType_Waveform,
              ContType_Arpeggio, ContType_Pattern, ContType_Song}) {
            ASSERT_EQ(server.removeContent(type, ContentNumber_Void), 1u);
        }
    }

    _ContentInfo add(_ContType type, _ContentInfo info, unsigned int* id = nullptr) {
        _ContSrvResult result = ContSrvResult_BadArgument;
        const unsigned int got = server.addContentInformation(type, info, result);
        EXPECT_EQ(result, ContSrvResult_Success);
        if (id != nullptr) {
            *id = got;
        }
        return info;
    }

    EventPortManager manager;
    Interface server{&manager, 3, 1, 2, 3, 2, 2, 2, "/nowhere", true};
};

TEST_F(InterfaceContentsTest, UnusedNumberTakesTheFirstFreeSlot) {
    _ContSrvResult result = ContSrvResult_BadArgument;
    for (unsigned int slot = 0; slot < 3; ++slot) {
        _ContentInfo info{ContentNumber_Unused, "Multi", "", 0, {}};
        EXPECT_EQ(server.addContentInformation(ContType_MultiTemplate, info, result), slot);
        EXPECT_EQ(info.contentNumber, slot);
        EXPECT_EQ(info.dataFileName, "00" + std::to_string(slot) + "-Template.mlt");
    }
    _ContentInfo full{ContentNumber_Unused, "Multi", "", 0, {}};
    EXPECT_EQ(server.addContentInformation(ContType_MultiTemplate, full, result), 0xFFFFFFFFu);
    EXPECT_EQ(result, 15u);
    EXPECT_EQ(full.contentNumber, 0xFFFFFFFFu);

    // Waveform slot 0 is a placeholder: never chosen, never addressed.
    _ContentInfo wave{ContentNumber_Unused, "Wave", "", 0, {}};
    EXPECT_EQ(server.addContentInformation(ContType_Waveform, wave, result), ContSrvResult_Success);
    _ContentInfo dummy{0, "Wave", "", 0, {}};
    EXPECT_EQ(server.addContentInformation(ContType_Waveform, dummy, result), 0xFFFFFFFFu);
    EXPECT_EQ(result, 15u);
    EXPECT_EQ(server.removeContent(ContType_Waveform, 0), 15u);
    std::string name;
    EXPECT_EQ(server.getContentName(ContType_Waveform, 0, name, true), ContSrvResult_NoModel);

    _ContentInfo voice{ContentNumber_Unused, "Voice", "", 0, {}};
    EXPECT_EQ(server.addContentInformation(ContType_Voice, voice, result), 0xFFFFFFFFu);
    EXPECT_EQ(result, 15u);
    _ContentInfo system{0, "System", "", 0, {}};
    EXPECT_EQ(server.addContentInformation(ContType_System, system, result), 0xFFFFFFFFu);
    EXPECT_EQ(result, 15u);
}

TEST_F(InterfaceContentsTest, ContentsReadBackAndRemovalResetsTheSlot) {
    const _ContentInfo written =
        add(ContType_Performance, {1, std::string(40, 'p'), "", 3, {"a.wfm", "b.wfm"}});
    _ContentInfo info;
    ASSERT_EQ(server.getContentInformation(ContType_Performance, 1, info, false),
              ContSrvResult_Success);
    EXPECT_EQ(info.contentName, std::string(31, 'p'));
    EXPECT_EQ(info.dataFileName, "001-Performance.pfm");
    EXPECT_EQ(info.favoriteFlag, 3u);
    EXPECT_EQ(info.relatedFiles, (std::vector<std::string>{"a.wfm", "b.wfm"}));
    std::string file = "dir/";
    EXPECT_EQ(server.getFilename(ContType_Performance, 1, file), ContSrvResult_Success);
    EXPECT_EQ(file, "dir/001-Performance.pfm");

    EXPECT_EQ(server.removeContent(ContType_Performance, 1), 1u);
    std::string name = "old";
    EXPECT_EQ(server.getContentName(ContType_Performance, 1, name, false), ContSrvResult_NoContent);
    EXPECT_EQ(server.getContentName(ContType_Performance, 1, name, true), ContSrvResult_Success);
    EXPECT_EQ(name, "112:InitializedPerform");
    EXPECT_EQ(server.getFilename(ContType_Performance, 1, file), ContSrvResult_NoContent);
    unsigned int number = 0;
    EXPECT_EQ(server.getContentNumber(ContType_Performance, 1, number), 27u);
    EXPECT_EQ(number, ContentNumber_Void);
    ASSERT_EQ(server.getContentInformation(ContType_Performance, 1, info, true),
              ContSrvResult_Success);
    EXPECT_TRUE(info.relatedFiles.empty());
    EXPECT_TRUE(info.dataFileName.empty());
    EXPECT_EQ(server.setContentName(ContType_Performance, 1, "x"), ContSrvResult_NoContent);
    EXPECT_EQ(server.getContentName(ContType_Performance, 2, name, true), ContSrvResult_NoModel);
    EXPECT_EQ(server.removeContent(ContType_Performance, 2), 15u);
    EXPECT_EQ(server.removeContent(ContType_System, 0), 15u);
}

TEST_F(InterfaceContentsTest, RemovingEverySlotOfAType) {
    add(ContType_Arpeggio, {0, "A", "", 0, {}});
    add(ContType_Arpeggio, {1, "B", "", 0, {}});
    EXPECT_EQ(server.removeContent(ContType_Arpeggio, 0xFFFFFFFF), 1u);
    std::vector<_ContentInfo> list;
    server.getContentInfoList(server.getModel()->userArpeggios, list, false, 0);
    EXPECT_TRUE(list.empty());
    server.getContentInfoList(server.getModel()->userArpeggios, list, true, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].contentName, "287:");
}

TEST_F(InterfaceContentsTest, BankVoicesAreResetOtherVoicesDeleted) {
    unsigned int bankId = 0;
    add(ContType_Voice, {0x3F0A10, "Strings", "", 1, {"0002-Waveform.wfm"}}, &bankId);
    EXPECT_EQ(bankId, server.getBankVoiceMap()[0x3F0A10]);
    unsigned int songVoiceId = 0;
    add(ContType_Voice, {0x3F8005, "Sample", "", 0, {}}, &songVoiceId);
    auto& voices = server.getModel()->userVoices;
    EXPECT_EQ(voices.getChildren().size(), 417u);

    EXPECT_EQ(server.removeContent(ContType_Voice, bankId), 1u);
    _ContentInfo info;
    ASSERT_EQ(server.getContentInformation(ContType_Voice, bankId, info, false),
              ContSrvResult_Success);
    EXPECT_EQ(info.contentNumber, 0x3F0A10u);
    EXPECT_EQ(info.contentName, "256:256:Initialized Voice");
    EXPECT_EQ(info.dataFileName, "3F0A10-Voice.vce");
    EXPECT_EQ(info.favoriteFlag, 0u);
    EXPECT_TRUE(info.relatedFiles.empty());

    EXPECT_EQ(server.removeContent(ContType_Voice, songVoiceId), 1u);
    EXPECT_EQ(voices[songVoiceId], nullptr);
    EXPECT_EQ(server.getContentInformation(ContType_Voice, songVoiceId, info, true),
              ContSrvResult_NoModel);
    // Removing every voice keeps exactly the bank slots.
    add(ContType_Voice, {0x3FC001, "Pattern", "", 0, {}});
    EXPECT_EQ(server.removeContent(ContType_Voice, 0xFFFFFFFF), 1u);
    EXPECT_EQ(voices.getChildren().size(), 416u);
}

TEST_F(InterfaceContentsTest, RelatedFilesAreReplacedInPlace) {
    add(ContType_Song, {1, "Song", "", 0, {"a", "b", "c"}});
    std::vector<std::string> files = {"x", "y"};
    EXPECT_EQ(server.setRelatedFiles(ContType_Song, 1, files), ContSrvResult_Success);
    Content& node = server.getModel()->userSongs[1];
    std::vector<std::string> read;
    server.getRelatedFiles(node, read);
    EXPECT_EQ(read, files);
    EXPECT_EQ(node.relatedFiles.getChildren().size(), 2u);
    EXPECT_EQ(server.addRelatedFile(node, "x"), ContSrvResult_Success);
    EXPECT_EQ(server.addRelatedFile(node, std::string(40, 'z')), ContSrvResult_Success);
    server.getRelatedFiles(node, read);
    EXPECT_EQ(read, (std::vector<std::string>{"x", "y", std::string(31, 'z')}));
    std::vector<std::string> none;
    EXPECT_EQ(server.setRelatedFiles(ContType_Song, 0, none), ContSrvResult_NoContent);
}

TEST_F(InterfaceContentsTest, ContentIdsPerType) {
    struct Case {
        _ContType type;
        unsigned int number;
        unsigned int id;
    };
    const Case cases[] = {
        {ContType_MultiTemplate, 2, 2},
        {ContType_MultiTemplate, 3, 0xFFFFFFFF},
        {ContType_Waveform, 0, 0xFFFFFFFF},
        {ContType_Waveform, 2, 2},
        {ContType_PatternMulti, 1, 1},
        {ContType_PatternChain, 2, 0xFFFFFFFF},
        {ContType_SongMulti, 1, 1},
        {ContType_System, 9, 0},
        {ContType_Favorite, 9, 0},
        {ContType_Voice, 0, 0xFFFFFFFF},
        {ContType_PresetSong, 0, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(server.getContentId(c.type, c.number), c.id) << c.type << " " << c.number;
    }
}

TEST_F(InterfaceContentsTest, VoiceListShowsTheCurrentContentUnderItsAliases) {
    add(ContType_Voice, {0x3F8000 + 1 * 256 + 5, "Sample of multi 1", "", 0, {}});
    add(ContType_Voice, {0x3F8080 + 1 * 256 + 2, "Part 3 of multi 1", "", 0, {}});
    add(ContType_Voice, {0x3F8000 + 0 * 256 + 5, "Sample of multi 0", "", 0, {}});
    add(ContType_Voice, {0x3FC000 + 1 * 256 + 7, "Sample of pattern 1", "", 0, {}});
    server.setCurrentMultiNumber(1);

    std::vector<_ContentInfo> list;
    ASSERT_EQ(server.getVoiceInfoList(server.getModel()->userVoices, list), ContSrvResult_Success);
    ASSERT_EQ(list.size(), 416u + 2);
    EXPECT_EQ(list[416].contentNumber, 0x3F3205u);
    EXPECT_EQ(list[416].contentName, "Sample of multi 1");
    EXPECT_EQ(list[417].contentNumber, 0x3F3C02u);

    std::vector<_ContentInfo> samples;
    server.getSampleVoiceInfoList(server.getModel()->userVoices, samples);
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[2].contentName, "Sample of pattern 1");

    unsigned int mixing = 0;
    unsigned int sample = 0;
    EXPECT_EQ(server.getSequencerVoiceSum(mixing, sample, 0x3F8005), ContSrvResult_Success);
    EXPECT_EQ(mixing, 1u);
    EXPECT_EQ(sample, 2u);
    EXPECT_EQ(server.getSequencerVoiceSum(mixing, sample, ContType_MultiTemplate, 1),
              ContSrvResult_Success);
    EXPECT_EQ(mixing, 1u);
    EXPECT_EQ(sample, 1u);
    EXPECT_EQ(server.getSequencerVoiceSum(mixing, sample, ContType_Pattern, ContentNumber_All),
              ContSrvResult_Success);
    EXPECT_EQ(sample, 1u);
    EXPECT_EQ(server.getSequencerVoiceSum(mixing, sample, ContType_Voice, 0),
              ContSrvResult_BadArgument);
}

TEST_F(InterfaceContentsTest, UnusedSampleVoiceNumbersAreTheLowestFree) {
    for (unsigned int k : {0u, 1u, 3u}) {
        add(ContType_Voice, {0x3F8000 + 1 * 256 + k, "Sample", "", 0, {}});
    }
    std::set<unsigned int> used;
    EXPECT_EQ(server.getSampleVoiceContainer(ContType_Song, 1, used), ContSrvResult_Success);
    EXPECT_EQ(used, (std::set<unsigned int>{0, 1, 3}));
    EXPECT_EQ(server.getSampleVoiceContainer(ContType_MultiTemplate, 1, used),
              ContSrvResult_BadArgument);

    std::vector<unsigned int> numbers(3);
    EXPECT_EQ(server.getUnusedSampleVoiceNumber(ContType_Song, 1, numbers), 1u);
    EXPECT_EQ(numbers, (std::vector<unsigned int>{2, 4, 5}));
    std::vector<unsigned int> tooMany(126);
    EXPECT_EQ(server.getUnusedSampleVoiceNumber(ContType_Song, 1, tooMany), 34u);
    std::vector<unsigned int> overall(1022);
    EXPECT_EQ(server.getUnusedSampleVoiceNumber(ContType_Song, 0, overall), 34u);
}

TEST_F(InterfaceContentsTest, StringListsInPayloads) {
    MemoryHolder holder(996);
    std::vector<std::string> list = {"first", "", "third"};
    Interface::encodeStringList(holder, list);
    holder.seek(28, 0);
    std::vector<std::string> decoded;
    Interface::decodeStringList(holder, decoded);
    EXPECT_EQ(decoded, std::vector<std::string>{"first"});
}

} // namespace
