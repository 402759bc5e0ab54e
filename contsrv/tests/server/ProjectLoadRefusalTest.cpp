/*
 * Checks that a load from a project is refused as a whole when its arguments, the wave memory, the
 * mixing voices or the wave ids do not allow it. SetUp fills the work area and opens project 9
 * with a waveform, a good and a broken voice, an arpeggio, a song and a mixing voice. A refusal
 * shows in the value loadFromProject returns, with no progress reported and the old contents in
 * place; an accepted load ends with ProgressValue_End.
 */
#include "contsrv/tests/support/ProjectLoadFixture.h"

namespace ContSrvTest {
namespace {

class ProjectLoadRefusalTest : public ProjectLoadFixture {
protected:
    void SetUp() override {
        ProjectLoadFixture::SetUp();
        addContent(ContType_Arpeggio, 1, "Mine", "mine");
        addContent(ContType_Voice, 0x3F0800, "My voice", "voice");
        addWaveformToProject(1, "Wave", 8);
        // Wave.5 belongs to the waveform added above, so this voice can be loaded; Missing.5 in
        // the next one belongs to nothing in the project.
        addToProject(ContType_Voice, 0x3F0900, "Good", "\x01", {"Wave.5"});
        addToProject(ContType_Voice, 0x3F0901, "Broken", "\x01", {"Missing.5"});
        addToProject(ContType_Arpeggio, 2, "Arp", "ARP");
        addToProject(ContType_Song, 5, "Song", "SNG");
        // Mixing voices are numbered 0x3F8080 + song * 256 + part, so this is 0x3F8580, part 0 of
        // the song 5 added above.
        addToProject(ContType_Voice, 0x3F8080 + 5 * 256, "Mixing", "\x00");
        openProject(9);
    }
};

// Refused loads change nothing and report no progress.
TEST_F(ProjectLoadRefusalTest, RefusedBeforeAnythingChanges) {
    struct Case {
        char const* what;
        std::uint32_t projectId, loadType, source, destination, result;
    };
    const Case cases[] = {
        {"unknown project", 8, LoadType_Arpeggio, 2, 1, 15},
        {"sample-file type", 9, LoadType_WavFile, 2, 1, 15},
        {"master load", 9, LoadType_Master, 2, 1, 15},
        {"type beyond the list", 9, 18, 2, 1, 15},
        {"source not in the project", 9, LoadType_Arpeggio, 7, 1, 15},
        {"voice naming a missing waveform", 9, LoadType_Voice, 0x3F0901, 0x3F0800, 35},
        {"voice with destination unused", 9, LoadType_Voice, 0x3F0900, ContentNumber_Unused, 15},
        {"performance bank into a single slot", 9, LoadType_Performance, ContentNumber_Bank1, 4,
         15},
        {"voice bank into the drum bank", 9, LoadType_Voice, ContentNumber_Bank2,
         ContentNumber_BankDrum, 15},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(loadFromProject(c.projectId, c.loadType, c.source, c.destination), c.result)
            << c.what;
    }
    EXPECT_TRUE(progress().empty());
    EXPECT_EQ(nameOf(ContType_Arpeggio, 1), "Mine");
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0800), "My voice");
    EXPECT_TRUE(hasFile("voice/3F0800-Voice.vce"));
}

TEST_F(ProjectLoadRefusalTest, WaveMemoryAndVoiceCapacitiesAreChecked) {
    // The project's only wave has 8 bytes and the memory now 4, so the waveform is refused, and so
    // is the voice that would bring it along. The limit stays for the rest of the test; song 5
    // still loads because it brings no wave.
    waveServer().dimmSize = 4;
    EXPECT_EQ(loadFromProject(9, LoadType_Waveform, 1, ContentNumber_Unused),
              ContSrvResult_NoWaveMemoryForSample);
    EXPECT_EQ(loadFromProject(9, LoadType_Voice, 0x3F0900, 0x3F0800),
              ContSrvResult_NoWaveMemoryForSample);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0800), "My voice");

    // Sixteen songs with sixteen mixing voices each fill the mixing voices: one more does not
    // fit, unless the load replaces the voices of the song it lands on.
    for (unsigned int song = 0; song < 16; ++song) {
        for (unsigned int part = 0; part < 16; ++part) {
            addContent(ContType_Voice, 0x3F8080 + song * 256 + part, "Mix");
        }
    }
    EXPECT_EQ(loadFromProject(9, LoadType_Song, 5, 20), ContSrvResult_MixingVoicesFull);
    EXPECT_TRUE(progress().empty());
    ASSERT_EQ(loadFromProject(9, LoadType_Song, 5, 5), ContSrvResult_Success);
    EXPECT_EQ(progress().back()[1], ProgressValue_End);
    // The loop filled part 3 of song 5, but the project has only part 0 for that song, so the old
    // voice must be gone.
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F8080 + 5 * 256 + 3), 0xFFFFFFFFu);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F8080 + 5 * 256), "Mixing");
    EXPECT_EQ(nameOf(ContType_Song, 5), "Song");
}

TEST_F(ProjectLoadRefusalTest, WaveIdsAreGivenBackWhenTheMemoryRunsOut) {
    // A waveform of two waves, and ids for one of them only.
    source->storedWaves = {{4, 1, 1}, {4, 2, 2}};
    source->waveMemory[1] = std::vector<unsigned char>(4, 1);
    source->waveMemory[2] = std::vector<unsigned char>(4, 2);
    openProject(10, "two-waves.H4A");
    waveServer().idsLeft = 1;
    EXPECT_EQ(loadFromProject(10, LoadType_Waveform, 1, ContentNumber_Unused),
              ContSrvResult_NoWaveMemoryForSample);
    // The first wave got id 100 before the second found none left; a refused load has to hand back
    // what it already took.
    EXPECT_EQ(waveServer().released, std::vector<unsigned int>{100});
    EXPECT_TRUE(progress().empty());
}

TEST_F(ProjectLoadRefusalTest, OddWavesTakeAnEvenNumberOfBytes) {
    // Two waves of three bytes hold six bytes but take eight of the wave memory.
    source->storedWaves = {{3, 1, 1}, {3, 2, 2}};
    source->waveMemory[1] = std::vector<unsigned char>(3, 1);
    source->waveMemory[2] = std::vector<unsigned char>(3, 2);
    openProject(10, "odd-waves.H4A");
    // Each wave is rounded up to 4 bytes, 8 together. With 7 the plain sum of 6 would still fit,
    // so only a check that rounds refuses the load; 8, further down, fits exactly and is accepted.
    waveServer().dimmSize = 7;
    EXPECT_EQ(loadFromProject(10, LoadType_Waveform, 1, ContentNumber_Unused),
              ContSrvResult_NoWaveMemoryForSample);
    EXPECT_EQ(loadFromProject(10, LoadType_Waveform, ContentNumber_All, ContentNumber_All),
              ContSrvResult_NoWaveMemoryForSample);
    EXPECT_TRUE(progress().empty());
    waveServer().dimmSize = 8;
    EXPECT_EQ(loadFromProject(10, LoadType_Waveform, 1, ContentNumber_Unused),
              ContSrvResult_Success);
    EXPECT_EQ(progress().back()[1], ProgressValue_End);
}

} // namespace
} // namespace ContSrvTest
