/*
 * Removes contents through the server and checks what disappears with them: data and companion
 * files, the voices in a pattern's number range, the waves of a waveform, and records in the
 * stored tables. The tests seed the work area, send EvtTyp_RemoveContent or call the server
 * directly, then compare model, files and client notices. Bank voices are the exception, since
 * their slots are reset instead of deleted. The waveform tests swap in a WaveMemoryServer, whose
 * list of released waves can be inspected.
 */
#include "contsrv/tests/support/ServerWorkAreaFixture.h"
#include "contsrv/tests/support/WaveMemoryServer.h"

namespace ContSrvTest {
namespace {

using ContentRemoveTest = ServerWorkAreaFixture;

// A pattern owns 256 voice numbers counted from 0x3FC000, so pattern 3 covers 0x3FC300 to
// 0x3FC3FF. Song voices follow the same scheme from 0x3F8000, which puts song 2 at 0x3F8200.
constexpr std::uint32_t Pattern3Voices = 0x3FC000u + 3 * 256;
constexpr std::uint32_t Song2Voices = 0x3F8000u + 2 * 256;

TEST_F(ContentRemoveTest, PatternGoesWithItsVoicesCompanionsAndTables) {
    addContent(ContType_Pattern, 3, "Groove", "ptn");
    addContent(ContType_Pattern, 4, "Other", "ptn");
    putFile("pattern/003-Pattern.pch", "pch");
    putFile("pattern/003-Pattern.pmt", "pmt");
    addContent(ContType_Voice, Pattern3Voices + 0x10, "Own", "vce");
    // The offsets probe the end of the range: 0x3FC3FF is the last voice of pattern 3 and must go,
    // while 0x3FC400 is already the first number of pattern 4 and must stay.
    addContent(ContType_Voice, Pattern3Voices + 0xFF, "Last", "vce");
    addContent(ContType_Voice, Pattern3Voices + 256, "Pattern 4's", "vce");

    EXPECT_EQ(request(EvtTyp_RemoveContent, ContType_Pattern, 3u), ContSrvResult_Success);

    for (char const* gone :
         {"pattern/003-Pattern.ptn", "pattern/003-Pattern.pch", "pattern/003-Pattern.pmt"}) {
        EXPECT_FALSE(hasFile(gone)) << gone;
    }
    EXPECT_TRUE(hasFile("pattern/004-Pattern.ptn"));
    EXPECT_EQ(server->getContentId(ContType_Voice, Pattern3Voices + 0x10), 0xFFFFFFFFu);
    EXPECT_EQ(server->getContentId(ContType_Voice, Pattern3Voices + 0xFF), 0xFFFFFFFFu);
    EXPECT_NE(server->getContentId(ContType_Voice, Pattern3Voices + 256), 0xFFFFFFFFu);
    _ContentInfo slot;
    EXPECT_EQ(server->getContentInformation(ContType_Pattern, 3, slot, false),
              ContSrvResult_NoContent);

    // Both tables follow the model, and the clients hear of each.
    EXPECT_EQ(client->valuesOf(EvtTyp_UpdateContents),
              (std::vector<std::uint32_t>{ContType_Voice, ContType_Pattern}));
    const auto patterns = tableOf("pattern.cfg");
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].contentNumber, 4u);
    bool voiceListed = false;
    // The voice table also lists the bank slots, so records are looked up by name here instead of
    // by table size.
    for (auto const& record : tableOf("voice.cfg")) {
        EXPECT_NE(record.contentName, "Own");
        voiceListed = voiceListed || record.contentName == "Pattern 4's";
    }
    EXPECT_TRUE(voiceListed);
}

// A bank slot keeps its node and id when its voice is removed; it falls back to the initialized
// name and loses its data file. The second voice, 0x3F8283, lies in the range of song 2 and has no
// permanent slot, so its id disappears.
TEST_F(ContentRemoveTest, BankVoiceSlotStaysWhileSequencerVoiceNodeGoes) {
    const unsigned int bankId = addContent(ContType_Voice, 0x3F0800, "Piano", "vce");
    const std::uint32_t mixing = 0x3F8080u + 2 * 256 + 3;
    addContent(ContType_Voice, mixing, "Mix", "vce");

    EXPECT_EQ(request(EvtTyp_RemoveContent, ContType_Voice, 0x3F0800u), ContSrvResult_Success);
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F0800), bankId);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0800), "256:256:Initialized Voice");
    EXPECT_FALSE(hasFile("voice/3F0800-Voice.vce"));

    EXPECT_EQ(request(EvtTyp_RemoveContent, ContType_Voice, mixing), ContSrvResult_Success);
    EXPECT_EQ(server->getContentId(ContType_Voice, mixing), 0xFFFFFFFFu);
}

TEST_F(ContentRemoveTest, AllVoicesLeaveOnlyTheResetBankSlots) {
    // The ids are taken before anything is added. Equality afterwards shows that the song voice's
    // node is gone and that the bank nodes were reset in place, not replaced by new ones.
    std::vector<unsigned int> before;
    server->getModel()->userVoices.getChildIds(before);
    addContent(ContType_Voice, 0x3F0801, "Bank", "vce");
    addContent(ContType_Voice, Song2Voices + 5, "Song", "vce");
    putFile("voice/undo/3F8205-Voice.vce", "old");

    EXPECT_EQ(request(EvtTyp_RemoveContent, ContType_Voice, ContentNumber_All),
              ContSrvResult_Success);
    std::vector<unsigned int> after;
    server->getModel()->userVoices.getChildIds(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0801), "256:256:Initialized Voice");
    EXPECT_FALSE(File::remove((work + "voice/*").c_str()));
}

// Requests that find nothing to remove answer 1 and leave the work area alone; types without
// a user table refuse.
TEST_F(ContentRemoveTest, NothingToRemove) {
    addContent(ContType_MultiTemplate, 1, "Kept", "mlt");
    struct Case {
        std::uint32_t type;
        std::uint32_t number;
        std::uint32_t result;
    };
    // ContentNumber_All does not empty the multi templates: template 1 must still have its file
    // and name after the loop.
    for (Case const& c :
         {Case{ContType_MultiTemplate, ContentNumber_All, 1}, Case{ContType_MultiTemplate, 2, 1},
          Case{ContType_MultiTemplate, 100, 1}, Case{ContType_Voice, 0x3F9999, 1},
          Case{ContType_Arpeggio, ContentNumber_All, 1}, Case{ContType_System, 0, 39}}) {
        EXPECT_EQ(request(EvtTyp_RemoveContent, c.type, c.number), c.result)
            << c.type << " " << c.number;
    }
    EXPECT_TRUE(hasFile("template/001-Template.mlt"));
    EXPECT_EQ(nameOf(ContType_MultiTemplate, 1), "Kept");
}

TEST_F(ContentRemoveTest, DataFileNamesThatAreNoSingleFileRemoveNothing) {
    putFile("voice/3F0900-Voice.vce", "keep");
    // The data file name is a bare wildcard. Joined to the voice directory it would match the
    // unrelated 3F0900 file, so removal has to drop the entry without deleting by that name.
    _ContentInfo info{0x3F9001, "Wild", "*", 0, {}};
    _ContSrvResult result = ContSrvResult_BadArgument;
    server->addContentInformation(ContType_Voice, info, result);
    EXPECT_EQ(server->removeContent(ContType_Voice, 0x3F9001), 1u);
    EXPECT_TRUE(hasFile("voice/3F0900-Voice.vce"));
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F9001), 0xFFFFFFFFu);

    // The same name on a sample voice, which goes with every other sample voice.
    info.contentNumber = 0x3F8001;
    server->addContentInformation(ContType_Voice, info, result);
    EXPECT_EQ(server->removeSampleVoiceContent(), ContSrvResult_Success);
    EXPECT_TRUE(hasFile("voice/3F0900-Voice.vce"));
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F8001), 0xFFFFFFFFu);
}

} // namespace
} // namespace ContSrvTest

namespace ContSrvTest {
namespace {

class WaveformRemoveTest : public ServerWorkAreaFixture {
protected:
    // Supplies the server the fixture works with; the cast in waveServer is valid because of this
    // override.
    std::unique_ptr<Server> makeServer() override {
        return std::make_unique<WaveMemoryServer>(manager.get(), 8, 2, 8, 8, 4, 8, 8,
                                                  (root + "/preset").c_str(), root.c_str(), true);
    }
    WaveMemoryServer& waveServer() { return static_cast<WaveMemoryServer&>(*server); }
};

TEST_F(WaveformRemoveTest, WavesAreReleasedBeforeTheFileGoes) {
    // A real payload with one keybank is stored because the removal depends on a readable waveform
    // file; the next test shows the refusal without one.
    WaveformData waveform;
    waveform.addKeybank(WaveformData::Keybank{});
    addContent(ContType_Waveform, 2, "Wave",
               std::string(reinterpret_cast<char const*>(waveform.getPayload()),
                           waveform.getPayloadLength()));
    waveServer().keybankWaves = {{8, 40, 640}, {8, 41, 656}};
    EXPECT_EQ(request(EvtTyp_RemoveContent, ContType_Waveform, 2u), ContSrvResult_Success);
    EXPECT_EQ(waveServer().released, (std::vector<unsigned int>{40, 41}));
    EXPECT_FALSE(hasFile("waveform/0002-Waveform.wfm"));
    _ContentInfo slot;
    EXPECT_EQ(server->getContentInformation(ContType_Waveform, 2, slot, false),
              ContSrvResult_NoContent);
}

// The request fails before a wave is released or the entry is touched, so the waveform is not left
// half removed.
TEST_F(WaveformRemoveTest, WaveformWhoseFileCannotBeReadStaysWhole) {
    addContent(ContType_Waveform, 2, "Wave");
    waveServer().keybankWaves = {{8, 40, 640}};
    EXPECT_EQ(request(EvtTyp_RemoveContent, ContType_Waveform, 2u), ContSrvResult_InvalidArgument);
    EXPECT_TRUE(waveServer().released.empty());
    EXPECT_EQ(nameOf(ContType_Waveform, 2), "Wave");
}

// Runs on the plain fixture without the makeServer override, so the failure comes from listing the
// waves and gives BadArgument, not the InvalidArgument of an unreadable file.
TEST_F(ContentRemoveTest, WaveformWhoseWavesCannotBeListedKeepsItsEntry) {
    addContent(ContType_Waveform, 2, "Wave", "not read");
    // The base server cannot list waves.
    EXPECT_EQ(request(EvtTyp_RemoveContent, ContType_Waveform, 2u), ContSrvResult_BadArgument);
    EXPECT_EQ(nameOf(ContType_Waveform, 2), "Wave");
}

} // namespace
} // namespace ContSrvTest
