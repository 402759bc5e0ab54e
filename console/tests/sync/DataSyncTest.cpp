// The bulk dialog's synchronisation between the editor's model and the simulated instrument
// over the real transport (the in-process MIDI system): whole runs in each direction, what a
// start refuses, and the ends that leave the manager ready for the next start.
#include "console/midi/CMidiReceive.h"
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"

#include <set>

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;

namespace {

// An unanswered request ends through the bulk timer, which the quiet wire fires.
constexpr int kTimeOutDeadlineMs = 40000;
// The volume among the voice common parameters (channel 0: the voice being edited).
constexpr short kVoiceCommonParam8 = 59;
constexpr short kVoiceVolume = 20;
constexpr std::uint32_t kVoiceCommonBlock = 0x400000;

class DataSyncTest : public WireFixture {
protected:
    DataSyncTest() {
        SyncRounds::startInVoiceMode(*api);
        goOnline();
    }

    CDataSyncManager& manager() { return *api->MAPI_getDataSyncManager(); }
    void choose(SyncDirection direction) {
        for (auto group : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent})
            manager().syncSwitch(group) = {direction, true};
    }

    QuietWire wire{*api, instrument, {channelPair.get(), editorPair.get()}, *editorPair};
    SyncRounds rounds{manager(), instrument};
};

TEST_F(DataSyncTest, EachDirectionEndsWithEqualImagesOnBothSides) {
    const auto [toDevice, fromDevice] = rounds.bothDirections();
    // Each bulk feature was announced with its direction; the percent grew below 100.
    for (const auto& [outcome, direction] :
         {std::pair{toDevice, SyncDirection_ToDevice}, {fromDevice, SyncDirection_FromDevice}}) {
        using Next = std::pair<CSyncManager::SyncFeature, SyncDirection>;
        EXPECT_EQ(outcome.next,
                  (std::vector<Next>{{CSyncManager::SyncFeature_GlobalBulk, direction},
                                     {CSyncManager::SyncFeature_CurrentBulk, direction}}));
        ASSERT_FALSE(outcome.progress.empty());
        EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
        EXPECT_LT(outcome.progress.back(), 100);
    }
    EXPECT_TRUE(api->isSyncReady());
    EXPECT_FALSE(manager().isRunning());
}

TEST_F(DataSyncTest, InMultiModeTheCurrentMultiGoesOutAndNoVoiceIsSelected) {
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    setEditorValue(kEditorState, kMode, Mode::Multi);
    api->changeMode(Mode::Multi);
    goOnline();
    instrument.forget();
    const SyncOutcome outcome = rounds.run(SyncDirection_ToDevice);
    EXPECT_EQ(outcome.endPercent, 100);
    EXPECT_TRUE(outcome.errors.empty());
    std::set<std::uint32_t> sent;
    for (const Bytes& m : instrument.messages())
        if (InstrumentImage::isBulkDump(m))
            sent.insert(InstrumentImage::addressOf(m));
    // The micro-tuning tables alone of the global blocks, and the multi's header.
    const auto key = [](const Address& a) {
        return SimulatedInstrument::key(a.high, a.middle, a.low);
    };
    EXPECT_TRUE(sent.count(key(kMicroTuningTable1Adrs)));
    EXPECT_FALSE(sent.count(key(kSystemMasterEQAdrs)));
    EXPECT_TRUE(sent.count(0x0E5F00));
    for (const Bytes& m : instrument.messages())
        EXPECT_FALSE(m.size() > 7 && m[5] == 0x65) << "a voice selection went out";
}

TEST_F(DataSyncTest, AStartThatCannotRunGivesBackWhatItClaimed) {
    SyncRecord record(manager());
    const SyncOutcome& told = record.sofar();
    // Nothing chosen: nothing to run, nothing told.
    EXPECT_FALSE(manager().start());
    EXPECT_TRUE(api->isSyncReady());
    // The token held by another transfer: nothing happens.
    choose(SyncDirection_ToDevice);
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    EXPECT_FALSE(manager().start());
    EXPECT_FALSE(api->isSyncReady());
    api->MAPI_resetSyncReadyFlag();
    EXPECT_TRUE(told.errors.empty());
    EXPECT_EQ(told.endPercent, -1);
    // No editor port: the run fails at once and the token is free again.
    api->MAPI_associate(nullptr, &prefs, 1, nullptr);
    EXPECT_FALSE(manager().start());
    EXPECT_EQ(told.errors, std::vector<Bulk::Error>{Bulk::NoEditorPort});
    EXPECT_GE(told.endPercent, 0);
    EXPECT_LT(told.endPercent, 100);
    EXPECT_TRUE(api->isSyncReady());
    EXPECT_FALSE(manager().isRunning());
}

TEST_F(DataSyncTest, AnUnansweredRequestTimesOutAndTheNextStartRuns) {
    rounds.editorImage();
    rounds.useWire(&wire);
    // A transfer that gave up on a block asked for twice: the next run's unanswered parameter
    // request still ends that run.
    instrument.setUnanswered([](std::uint32_t address) { return address == 0x002000; });
    const SyncOutcome gaveUp = rounds.run(SyncDirection_FromDevice, kTimeOutDeadlineMs);
    instrument.setUnanswered(nullptr);
    EXPECT_EQ(gaveUp.errors, std::vector<Bulk::Error>{Bulk::TimeOut});
    instrument.silent = true;
    const SyncOutcome silent = rounds.run(SyncDirection_FromDevice, kTimeOutDeadlineMs);
    EXPECT_EQ(silent.errors, std::vector<Bulk::Error>{Bulk::TimeOut});
    EXPECT_LT(silent.endPercent, 100);
    EXPECT_TRUE(api->isSyncReady());
    instrument.silent = false;
    EXPECT_EQ(rounds.run(SyncDirection_FromDevice).endPercent, 100);
}

TEST_F(DataSyncTest, AVoiceCutBeforeItsFooterAddsNothingToTheVoiceItsSelectionLoads) {
    // The editor's voice edited away from the library's copy, and the instrument in step.
    const int volume = editorValue(kVoiceCommonParam8, kVoiceVolume);
    setEditorValue(kVoiceCommonParam8, kVoiceVolume, volume == 100 ? 90 : 100);
    const std::map<std::uint32_t, Bytes> edited = rounds.editorImage();
    std::vector<Bytes> cut = InstrumentImage::changed(rounds.voice(), 1, 'Z');
    cut.pop_back();
    instrument.setRun(InstrumentImage::kVoiceHeader, cut);
    rounds.useWire(&wire);
    const SyncOutcome cutRun = rounds.run(SyncDirection_FromDevice, kTimeOutDeadlineMs);
    rounds.useWire(nullptr);
    // Asked for once more, each time found broken at the reply to the question after the
    // request, before the incomplete run ends the synchronisation: no watchdog is waited for.
    EXPECT_EQ(wire.firedCount(), 0);
    EXPECT_EQ(cutRun.errors, std::vector<Bulk::Error>{Bulk::SyncError});
    EXPECT_TRUE(api->isSyncReady());
    const std::map<std::uint32_t, Bytes> now = rounds.editorImage();

    // The voice selection is asked for before the voice's bulk, and its answer is a voice change
    // like any other from the instrument: the editor loads the selected voice from its library,
    // so its own edit is gone. Of the cut bulk nothing arrives (the changed name neither): the
    // editor holds every block exactly as the selection alone leaves it.
    for (unsigned char index : {0, 1, 2}) {
        const Bytes selection = SimulatedInstrument::parameterChange(
            0x65, 0x00, index, {instrument.value(SimulatedInstrument::key(0x65, 0x00, index))});
        ASSERT_EQ(api->MAPI_receiveMIDI(static_cast<int>(selection.size()), selection.data()),
                  S_OK);
    }
    const std::map<std::uint32_t, Bytes> selected = rounds.editorImage();
    EXPECT_NE(selected.at(kVoiceCommonBlock), edited.at(kVoiceCommonBlock));
    EXPECT_EQ(now, selected);
}

} // namespace
