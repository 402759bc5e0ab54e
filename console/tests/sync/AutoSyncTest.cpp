// The automatic synchronisation against the simulated instrument over the real transport (the
// in-process MIDI system): the identity check, the basic data always taken from the instrument,
// whole runs in each direction that put the editor online, and the instrument's compare mode
// ending a run through the receiver.
#include "console/midi/CMidiReceive.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;

namespace {

constexpr int kRunDeadlineMs = 60000;

class AutoSyncTest : public WireFixture {
protected:
    AutoSyncTest() {
        SyncRounds::startInVoiceMode(*api);
        instrument.answersActiveSense = true;
    }

    CAutoSyncManager& manager() { return *api->MAPI_getAutoSyncManager(); }
    // Whether the instrument was asked for the address (a parameter request).
    bool requested(const Address& a) {
        for (const Bytes& m : instrument.messages())
            if (m.size() == 9 && (m[2] & 0xF0) == 0x30 && m[5] == a.high && m[6] == a.middle &&
                m[7] == a.low)
                return true;
        return false;
    }
    bool askedForBlock(std::uint32_t address) {
        for (const Bytes& m : instrument.messages())
            if (m.size() == 9 && (m[2] & 0xF0) == 0x20 &&
                SimulatedInstrument::key(m[5], m[6], m[7]) == address)
                return true;
        return false;
    }

    SyncRounds rounds{manager(), instrument};
};

TEST_F(AutoSyncTest, WithNoGroupTheBasicsComeFromTheInstrumentAndTheEditorGoesOnline) {
    // As the receiver's connection path starts it when every group is off.
    for (int id : {560, 562, 564})
        prefs.setProperty(id, 0);
    SyncRecord record(manager());
    ASSERT_EQ(api->MAPI_openSyncDialog(true, true, true), S_OK);
    const SyncOutcome outcome = record.waitForEnd(kRunDeadlineMs);
    EXPECT_EQ(outcome.endPercent, 100);
    EXPECT_TRUE(outcome.errors.empty());
    // Mode and system setup requested one by one, the quick setups as blocks.
    EXPECT_TRUE(requested(kModeChangeAdrs));
    for (const Address& a : {kQuickSetupAdrs, kMasterTuneAdrs, kTempoInternalExternalAdrs})
        EXPECT_TRUE(requested(a));
    EXPECT_TRUE(askedForBlock(SimulatedInstrument::key(0x00, 0x60, 0x00)));
    using Next = std::pair<CSyncManager::SyncFeature, SyncDirection>;
    EXPECT_EQ(outcome.next, (std::vector<Next>{
                                {CSyncManager::SyncFeature_QuickSetup, SyncDirection_FromDevice}}));
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_EQ(manager().state(), CAutoSyncManager::SyncState_Terminated);
    EXPECT_TRUE(api->isSyncReady());
}

TEST_F(AutoSyncTest, EachDirectionEndsWithEqualImagesAndTheEditorOnline) {
    const auto [toDevice, fromDevice] = rounds.bothDirections();
    for (const SyncOutcome& outcome : {toDevice, fromDevice}) {
        ASSERT_FALSE(outcome.next.empty());
        EXPECT_EQ(outcome.next.front().first, CSyncManager::SyncFeature_QuickSetup);
        EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
    }
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_TRUE(api->isSyncReady());
}

TEST_F(AutoSyncTest, CompareSwitchedOnAtTheInstrumentEndsTheRunWithASyncError) {
    rounds.editorImage();
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    // The instrument takes its time: the run is still going when compare comes.
    instrument.answerDelayMs = 20;
    manager().syncSwitch(CSyncManager::kSwitchCurrent) = {SyncDirection_FromDevice, true};
    SyncRecord record(manager());
    ASSERT_TRUE(manager().start());
    ASSERT_TRUE(
        runEventsUntil([&] { return manager().state() == CAutoSyncManager::SyncState_Running; }));
    instrument.answerDelayMs = 0;
    instrument.transmit(SimulatedInstrument::parameterChange(0x0A, 0x00, 0x02, {1}));
    const SyncOutcome outcome = record.waitForEnd(kRunDeadlineMs);
    EXPECT_EQ(outcome.errors, std::vector<Bulk::Error>{Bulk::SyncError});
    EXPECT_LT(outcome.endPercent, 100);
    EXPECT_EQ(manager().state(), CAutoSyncManager::SyncState_Terminated);
    EXPECT_TRUE(api->isSyncReady());
    EXPECT_NE(editorValue(kEditorState, kOnline), kOnlineInStep);
}

} // namespace
