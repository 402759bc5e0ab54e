// Voice mode in step: the instrument's own voice select and its notice of a changed voice, on the
// paths beside a quiet wire: while a transfer of another group runs, and with an answer to the
// editor's request that stops part-way. Whatever the editor then holds, a send of the current
// voice either carries what the instrument holds or asks first.
#include "console/midi/CMidiReceive.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/InstrumentImage.h"
#include "console/tests/support/QuietWire.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace console_test;
using namespace EditorValues;

namespace {

namespace DA = DeviceAddresses;
using Holding = SyncConsent::Holding;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

class VoiceModeNoticeBranches : public WireFixture {
protected:
    VoiceModeNoticeBranches() {
        SyncRounds::startInVoiceMode(*api);
        instrument.answersActiveSense = true;
        instrument.setValue(SyncRounds::kModeAddress, Mode::Voice);
    }
    CAutoSyncManager& manager() { return *api->MAPI_getAutoSyncManager(); }
    // The editor's voice given to the instrument, then received back whole by an automatic run,
    // which puts the editor in step.
    void voiceReceived() {
        SyncRounds rounds(manager(), instrument);
        rounds.useWire(&wire);
        rounds.editorImage();
        editorVoice = rounds.voice();
        ASSERT_GT(editorVoice.size(), 3u);
        for (auto each : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent,
                          CSyncManager::kSwitchAllUserVoices})
            manager().syncSwitch(each) = {Direction::SyncDirection_FromDevice,
                                          each == CSyncManager::kSwitchCurrent};
        SyncRecord record(manager());
        ASSERT_TRUE(manager().start());
        ASSERT_EQ(record.waitForEnd(wire, SyncRounds::kRunDeadlineMs).endPercent, 100);
        ASSERT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    }
    SyncConsent::Report report() {
        manager().syncSwitch(CSyncManager::kSwitchGlobal) = {Direction::SyncDirection_ToDevice,
                                                             false};
        manager().syncSwitch(CSyncManager::kSwitchCurrent) = {Direction::SyncDirection_ToDevice,
                                                              true};
        manager().syncSwitch(CSyncManager::kSwitchAllUserVoices) = {
            Direction::SyncDirection_ToDevice, false};
        return api->consentReport(manager());
    }
    QString voiceName() {
        QString name;
        api->MAPI_getVoiceName(0u, &name);
        return name;
    }
    // The instrument's current voice gets a name of its own (its first letter); cut, its run
    // ends after the name's block, with no footer.
    void instrumentVoiceRenamed(char first, bool cut = false) {
        std::vector<Bytes> run =
            InstrumentImage::changed(editorVoice, 1, static_cast<unsigned char>(first));
        if (cut)
            run.resize(2);
        instrument.setRun(InstrumentImage::kVoiceHeader, run);
    }
    void noticeOfAChangedVoice() {
        // Some seconds after the last synchronisation, which the request would follow.
        api->midiReceiver()->setLastSyncTime(QDateTime::currentMSecsSinceEpoch() - 3000);
        instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x00, 0x05, {0}));
    }

    std::vector<Bytes> editorVoice;
    QuietWire wire{*api, instrument, {channelPair.get(), editorPair.get()}, *editorPair};
};

// The musician picks a voice on the instrument's panel (its select, then its notice) while a
// Data Sync receives USER2: the editor follows the select with its placeholder of USER1 006.
// A select that lands while a run of other groups holds the token is the instrument's own, not
// the run's answer: the placeholder makes the current voice the editor's initial data, so the
// next send asks before it replaces the instrument's voice.
TEST_F(VoiceModeNoticeBranches, APanelSelectDuringATransferOfAnotherGroupAsksOrIsTheInstruments) {
    voiceReceived();
    ASSERT_FALSE(HasFatalFailure());
    instrumentVoiceRenamed('Q');
    unsigned msb = 0;
    unsigned lsb = 0;
    ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(VoiceBank::kUS1, &msb, &lsb), S_OK);
    CDataSyncManager& data = *api->MAPI_getDataSyncManager();
    for (int s = 0; s < CSyncManager::kSwitchCount; ++s)
        data.syncSwitch(static_cast<CSyncManager::SwitchIndex>(s)) = {};
    data.syncSwitch(CSyncManager::kSwitchNormalUser2) = {Direction::SyncDirection_FromDevice, true};
    SyncRecord record(data);
    ASSERT_TRUE(data.start());
    // Queued behind the first answers of the run: they land while it runs.
    std::atomic<bool> selectDuringRun{false};
    instrument.transmit(
        SimulatedInstrument::parameterChange(0x65, 0x00, 0x00, {static_cast<unsigned char>(msb)}));
    instrument.transmit(
        SimulatedInstrument::parameterChange(0x65, 0x00, 0x01, {static_cast<unsigned char>(lsb)}));
    instrument.transmit(SimulatedInstrument::parameterChange(0x65, 0x00, 0x02, {5}));
    noticeOfAChangedVoice();
    ASSERT_TRUE(runEventsUntil(
        [&] {
            if (editorValue(DA::kMultiPartVoice, DA::kProgramNumber, 0) == 5 &&
                record.sofar().endPercent < 0)
                selectDuringRun = true;
            return record.sofar().endPercent >= 0;
        },
        SyncRounds::kRunDeadlineMs));
    ASSERT_TRUE(selectDuringRun) << "the select landed after the run";
    ASSERT_TRUE(wire.runUntil([&] { return api->isSyncReady(); }, SyncRounds::kRunDeadlineMs));
    ASSERT_TRUE(
        instrumentSendsInOrder(SimulatedInstrument::parameterChange(0x00, 0x00, 0x01, {0})));

    const QString playing = voiceName();
    const SyncConsent::Report now = report();
    const bool holdsTheInstruments = playing.startsWith(QLatin1Char('Q'));
    EXPECT_TRUE(holdsTheInstruments || SyncConsent::mustAsk(now.voice))
        << "the editor plays " << playing.toStdString() << ", held as "
        << static_cast<int>(now.voice) << ", and a send would replace the instrument's voice";
}

// The instrument's notice of a changed voice, whose answer stops after the voice's name: the
// editor keeps no part of a voice that did not come whole, or asks before it sends such a mix.
TEST_F(VoiceModeNoticeBranches, ANoticeAnsweredPartWayLeavesNoMixGoingUnasked) {
    voiceReceived();
    ASSERT_FALSE(HasFatalFailure());
    QByteArray before;
    ASSERT_EQ(api->MAPI_getVoiceParam(before, 0), S_OK);
    instrumentVoiceRenamed('Q', true);
    const int asked =
        InstrumentImage::requestsFor(instrument.messages(), InstrumentImage::kVoiceHeader);
    noticeOfAChangedVoice();
    ASSERT_TRUE(wire.runUntil(
        [&] {
            return InstrumentImage::requestsFor(instrument.messages(),
                                                InstrumentImage::kVoiceHeader) > asked &&
                   api->isSyncReady();
        },
        SyncRounds::kRunDeadlineMs))
        << "the editor never asked for the voice, or its request never ended";
    ASSERT_TRUE(
        instrumentSendsInOrder(SimulatedInstrument::parameterChange(0x00, 0x00, 0x01, {0})));
    QByteArray after;
    ASSERT_EQ(api->MAPI_getVoiceParam(after, 0), S_OK);
    const SyncConsent::Report now = report();
    EXPECT_TRUE(after == before || SyncConsent::mustAsk(now.voice))
        << voiceName().toStdString() << " held as " << static_cast<int>(now.voice)
        << ": a send would give the instrument a voice only partly its own, unasked";
}

} // namespace
