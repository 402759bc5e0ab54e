/*
 * Loads contents out of a project file into the work area and checks what arrives, where it lands
 * and which events the client gets. A test fills the project, opens it under an id, then loads by
 * load type, source and destination. A progress report holds the project id, the progress value,
 * the destination number and a result. The last report tells how the load ended, so a load
 * accepted with ContSrvResult_Success can still finish with ErrorEnd or CancelEnd.
 */
#include "contsrv/tests/support/ProjectLoadFixture.h"
#include "testsupport/ThreadWait.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>

namespace ContSrvTest {
namespace {

using ProjectLoadTest = ProjectLoadFixture;
using Report = std::vector<std::uint32_t>;

// Stands in a report where no single destination is named: the steps before the end, and the end
// of a bank load or a load of everything.
constexpr std::uint32_t Void = ContentNumber_Void;

TEST_F(ProjectLoadTest, VoiceBankArrivesInAnotherBankWithItsWaveformRenumbered) {
    addContent(ContType_Waveform, 1, "Existing", "wfm");
    addContent(ContType_Voice, 0x3F0805, "Old", "old voice");
    addWaveformToProject(1, "Wave", 8);
    // The literal is split because a hex escape takes every hex digit that follows: "\x01A" would
    // be the one character 0x1A, not 0x01 and an A.
    addToProject(ContType_Voice, 0x3F0900, "A",
                 "\x01"
                 "A",
                 {"Wave.5"});
    addToProject(ContType_Voice, 0x3F0901, "B",
                 "\x01"
                 "B",
                 {"Wave.5"});
    openProject(7);

    // Voices keep their place within the bank: 0x3F0900 goes to 0x3F0800 and 0x3F0901 to 0x3F0801.
    // Waveform number 1 is taken in the work area, so the project's waveform 1 becomes 2.
    ASSERT_EQ(loadFromProject(7, 4, ContentNumber_Bank2, ContentNumber_Bank1),
              ContSrvResult_Success);

    // Waveforms, wave images and voices: step 1000 / 5, waves and images done at once.
    EXPECT_EQ(progress(), (std::vector<Report>{{7, 200, Void, 1},
                                               {7, 600, Void, 1},
                                               {7, 800, Void, 1},
                                               {7, ProgressValue_End, Void, 1}}));
    std::string waveformFile;
    server->createDataFilename(ContType_Waveform, 2, waveformFile);
    _ContentInfo voice;
    ASSERT_EQ(server->getContentInformation(
                  ContType_Voice, server->getContentId(ContType_Voice, 0x3F0800), voice, false),
              ContSrvResult_Success);
    EXPECT_EQ(voice.contentName, "A");
    // Both references of the voice must follow the waveform to its new number: the file name in
    // the content entry and the first byte of the voice file, which goes from 0x01 to 0x02.
    EXPECT_EQ(voice.relatedFiles, std::vector<std::string>{waveformFile});
    EXPECT_EQ(bytesOf("voice/" + voice.dataFileName), "\x02"
                                                      "A");
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0801), "B");
    // The bank is replaced as a whole.
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0805), "256:256:Initialized Voice");

    EXPECT_EQ(nameOf(ContType_Waveform, 1), "Existing");
    EXPECT_EQ(nameOf(ContType_Waveform, 2), "Wave");
    EXPECT_TRUE(hasFile("waveform/" + waveformFile));
    EXPECT_EQ(waveServer().keybankWaves, (std::vector<ProjectFile::_WaveInfo>{{8, 100, 1600}}));
    EXPECT_EQ(waveServer().waveBytes[100], 8u);
    // Two voices name the same waveform, yet it is loaded and announced once.
    EXPECT_EQ(client->valuesOf(EvtTyp_PostLoadWaveform).size(), 1u);
    const auto updates = client->valuesOf(EvtTyp_UpdateContents);
    EXPECT_NE(std::find(updates.begin(), updates.end(), ContType_Waveform), updates.end());
    EXPECT_NE(std::find(updates.begin(), updates.end(), ContType_Voice), updates.end());
}

TEST_F(ProjectLoadTest, SingleContentTakesTheFirstFreeSlotAndReportsIt) {
    addContent(ContType_Arpeggio, 0, "Zero", "a0");
    addContent(ContType_Arpeggio, 1, "One", "a1");
    addToProject(ContType_Arpeggio, 5, "Arp", "ARP");
    openProject(3);

    ASSERT_EQ(loadFromProject(3, 6, 5, ContentNumber_Unused), ContSrvResult_Success);

    // Three steps of 1000 / 3, cut to 333, give 333 and 666, with the end value in place of the
    // third. Slots 0 and 1 are in use, so the project's arpeggio 5 lands on 2, which only the last
    // report names.
    EXPECT_EQ(progress(), (std::vector<Report>{
                              {3, 333, Void, 1}, {3, 666, Void, 1}, {3, ProgressValue_End, 2, 1}}));
    EXPECT_EQ(nameOf(ContType_Arpeggio, 2), "Arp");
    std::string file;
    server->getFilename(ContType_Arpeggio, 2, file);
    EXPECT_EQ(bytesOf("arpeggio/" + file), "ARP");
    EXPECT_EQ(tableOf("arpeggio.cfg").size(), 3u);
    EXPECT_EQ(client->valuesOf(EvtTyp_PostLoadArpeggio).size(), 1u);
}

TEST_F(ProjectLoadTest, WaveformIntoTheFirstFreeNumberTakesItsWaveImageAlong) {
    for (unsigned int slot = 1; slot <= 3; ++slot) {
        addContent(ContType_Waveform, slot, "Used", "wfm");
    }
    addWaveformToProject(6, "Wave", 16);
    openProject(2);

    ASSERT_EQ(loadFromProject(2, LoadType_Waveform, 6, ContentNumber_Unused),
              ContSrvResult_Success);
    EXPECT_EQ(progress().back(), (Report{2, ProgressValue_End, 4, 1}));
    EXPECT_EQ(nameOf(ContType_Waveform, 4), "Wave");
    EXPECT_EQ(waveServer().waveBytes[100], 16u);
}

// The extraction runs without the manager's mutex: a client's request is answered while a large
// waveform is still on its way into the wave memory.
TEST_F(ProjectLoadTest, RequestsAreAnsweredWhileALargeWaveformLoads) {
    constexpr unsigned int waveSize = 8u << 20;
    waveServer().dimmSize = 4 * waveSize;
    addWaveformToProject(1, "Large", waveSize);
    openProject(9);
    std::promise<void> loading;
    std::promise<void> answered;
    std::shared_future<void> const answeredSeen = answered.get_future().share();
    std::atomic<bool> first{true};
    waveServer().duringWaves = [&] {
        // A promise can be set a single time, while the hook may run more than once; exchange lets
        // just the first call through.
        if (first.exchange(false)) {
            loading.set_value();
            // The load stays in the middle of its waves until the request has its answer.
            answeredSeen.wait_for(krqx::test::ThreadWaitLimit);
        }
    };
    // request returns once the load is accepted and does not wait for its end, unlike
    // loadFromProject, after which the final report is already there. The hook has to be in place
    // before this.
    ASSERT_EQ(
        request(EvtTyp_LoadContent, 9u, unsigned{LoadType_Waveform}, 1u, ContentNumber_Unused),
        ContSrvResult_Success);
    ASSERT_EQ(loading.get_future().wait_for(krqx::test::ThreadWaitLimit),
              std::future_status::ready);

    // launch::async forces a thread of its own. Should the load block the request, the wait below
    // runs out after five seconds, and the test can still release the load.
    auto asked = std::async(std::launch::async, [&] {
        return request(EvtTyp_RequestContentsSize, unsigned{ContType_Waveform});
    });
    bool const answeredDuringTheLoad =
        asked.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Lets the load go on whatever the outcome; without it the hook would hold the waves until its
    // own time limit.
    answered.set_value();
    EXPECT_TRUE(answeredDuringTheLoad) << "the request waited for the load's extraction";
    EXPECT_NE(asked.get(), 0xFFFFFFFFu);

    waitForFinalProgress();
    EXPECT_EQ(progress().back()[1], ProgressValue_End);
    EXPECT_EQ(waveServer().waveBytes[100], waveSize);
}

TEST_F(ProjectLoadTest, PatternBeyondTheSequenceMemoryIsTakenOutAgain) {
    addToProject(ContType_Pattern, 1, "Groove", "PTN");
    openProject(4);
    // Songs already fill the sequence memory.
    std::filesystem::create_directories(work + "song");
    // 1100 * 1024 is 1,126,400 bytes. The file is put straight into the song folder without a
    // content entry, so what counts against the limit is the file on disk.
    std::ofstream(work + "song/huge.sng") << std::string(1100 * 1024, 'S');

    ASSERT_EQ(loadFromProject(4, LoadType_Pattern, 1, 2), ContSrvResult_Success);
    // The load was accepted, so the shortage shows only in the last report, as ErrorEnd with
    // result 28. Slot 2 is empty again, but the post-load event still goes out.
    EXPECT_EQ(progress().back(), (Report{4, ProgressValue_ErrorEnd, 2, 28}));
    _ContentInfo slot;
    EXPECT_EQ(server->getContentInformation(ContType_Pattern, 2, slot, false),
              ContSrvResult_NoContent);
    EXPECT_EQ(client->payloadsOf(EvtTyp_PostLoadSongPattern),
              (std::vector<std::vector<std::uint32_t>>{{LoadSystemType_Project}}));

    // The unchecked form loads it all the same.
    client->clear();
    ASSERT_EQ(loadFromProject(4, LoadType_PatternUnchecked, 1, 2), ContSrvResult_Success);
    EXPECT_EQ(progress().back(), (Report{4, ProgressValue_End, 2, 1}));
    EXPECT_EQ(nameOf(ContType_Pattern, 2), "Groove");
}

TEST_F(ProjectLoadTest, PerformancesAloneWarnOfTheUserVoicesTheyPlay) {
    addToProject(ContType_Performance, 3, "Uses user voices", "U...");
    openProject(5);
    ASSERT_EQ(loadFromProject(5, LoadType_Performance, 3, 3), ContSrvResult_Success);
    // The load succeeds and the performance is in place; 65 in the result field is only the
    // warning. When everything is loaded, below, the result is a plain 1.
    EXPECT_EQ(progress().back(), (Report{5, ProgressValue_End, 3, 65}));
    EXPECT_EQ(nameOf(ContType_Performance, 3), "Uses user voices");

    client->clear();
    ASSERT_EQ(loadFromProject(5, LoadType_All, ContentNumber_All, 0), ContSrvResult_Success);
    EXPECT_EQ(progress().back(), (Report{5, ProgressValue_End, Void, 1}));
}

TEST_F(ProjectLoadTest, CancelDuringTheWavesStopsAfterThem) {
    addWaveformToProject(1, "Wave", 8);
    addToProject(ContType_Voice, 0x3F0900, "A",
                 "\x01"
                 "A",
                 {"Wave.5"});
    openProject(7);
    // As a client would, while the waves are on their way.
    waveServer().duringWaves = [&] { waveServer().requestAsClient(EvtTyp_CancelLoad, 7); };

    ASSERT_EQ(loadFromProject(7, 4, 0x3F0900, 0x3F0800), ContSrvResult_Success);
    EXPECT_EQ(progress().back(), (Report{7, ProgressValue_CancelEnd, 0x3F0800, 1}));
    EXPECT_EQ(nameOf(ContType_Waveform, 1), "Wave");
    EXPECT_EQ(client->valuesOf(EvtTyp_PostLoadWaveform).size(), 1u);
    EXPECT_EQ(client->valuesOf(EvtTyp_UpdateContents),
              std::vector<std::uint32_t>{ContType_Waveform});
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0800), "256:256:Initialized Voice");
}

TEST_F(ProjectLoadTest, FactoryAndDemoRequestsLoadTheFactorySet) {
    std::filesystem::create_directories(root + "/preset/contents");
    addToProject(ContType_Arpeggio, 1, "Factory arp", "F");
    openProject(0, "preset/contents/Factory.H4A");
    addContent(ContType_Arpeggio, 3, "Mine", "m");

    // Both requests carry only a load type; the project comes from preset/contents/Factory.H4A.
    // Arpeggio 3 is added once, before the loop, so its removal is put to the test in the first
    // round, and the second loads over the result of the first.
    for (unsigned int type : {EvtTyp_LoadFactoryData, EvtTyp_LoadDemoData}) {
        client->clear();
        ASSERT_EQ(request(type, std::uint32_t{LoadType_Arpeggio}), ContSrvResult_Success) << type;
        waitForFinalProgress();
        EXPECT_EQ(progress().back()[1], ProgressValue_End) << type;
        EXPECT_EQ(nameOf(ContType_Arpeggio, 1), "Factory arp") << type;
        // Every arpeggio of the work area was replaced.
        _ContentInfo slot;
        EXPECT_EQ(server->getContentInformation(ContType_Arpeggio, 3, slot, false),
                  ContSrvResult_NoContent);
    }
}

TEST_F(ProjectLoadTest, AProjectsVoicesEnterTheVoiceListUnderTheirOwnNumbers) {
    addToProject(ContType_Voice, 0x3F0800, "Bank", "B");
    addToProject(ContType_Voice, 0x408000, "Preset song voice", "P");
    openProject(8);
    ASSERT_EQ(loadFromProject(8, LoadType_All, ContentNumber_All, ContentNumber_All),
              ContSrvResult_Success);
    EXPECT_EQ(progress().back()[1], ProgressValue_End);
    EXPECT_EQ(progress().back()[3], ContSrvResult_Success);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0800), "Bank");
    std::vector<_ContentInfo> voices;
    manager->lock();
    ASSERT_EQ(server->getContentInfoList(ContType_Voice, voices), ContSrvResult_Success);
    manager->unlock();
    const auto loaded = std::find_if(voices.begin(), voices.end(), [](_ContentInfo const& info) {
        return info.contentNumber == 0x408000;
    });
    // The assertion ends the test before an end iterator could be dereferenced.
    ASSERT_NE(loaded, voices.end());
    EXPECT_EQ(loaded->contentName, "Preset song voice");
}

TEST_F(ProjectLoadTest, AProjectServesOneLoadAtATime) {
    addToProject(ContType_Arpeggio, 1, "Arp", "ARP");
    openProject(6);
    manager->lock();
    // The first load cannot report before the lock is given back.
    EXPECT_EQ(request(EvtTyp_LoadContent, 6u, 6u, 1u, 1u), ContSrvResult_Success);
    EXPECT_EQ(request(EvtTyp_LoadContent, 6u, 6u, 1u, 2u), ContSrvResult_ProjectInUse);
    EXPECT_EQ(request(EvtTyp_CloseProject, 6u), ContSrvResult_ProjectInUse);
    manager->unlock();
    // The project is free again once the last report is out, so another load from it is now
    // accepted.
    waitForFinalProgress();
    client->clear();
    EXPECT_EQ(loadFromProject(6, LoadType_Arpeggio, 1, 2), ContSrvResult_Success);
    EXPECT_EQ(nameOf(ContType_Arpeggio, 2), "Arp");
}

} // namespace
} // namespace ContSrvTest
