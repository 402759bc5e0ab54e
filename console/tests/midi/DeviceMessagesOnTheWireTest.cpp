// The memory API's own messages to the instrument, byte for byte through the real transport,
// and what decides where a message goes.
#include "console/midi/CMidiReceive.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/WireFixture.h"

#include "utilities/ThreadFunctions.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;
using krqx::testsupport::hexBytes;

namespace {

// How long a voice change waits at most for the instrument's answer.
constexpr qint64 kVoiceChangeTimeOutMs = 5000;

class DeviceMessagesTest : public WireFixture {
protected:
    std::vector<std::string> sent(std::size_t count) {
        std::vector<std::string> out;
        for (const Bytes& m : instrumentGot(count))
            out.push_back(hexBytes(m));
        return out;
    }
    HRESULT write(const Bytes& message) {
        return api->MAPI_writeMIDI(message.data(), static_cast<int>(message.size()));
    }
};

} // namespace

TEST_F(DeviceMessagesTest, StoreToFlashLeavesAsABulkDumpWithoutData) {
    ASSERT_TRUE(assistant().sendStoreToFlash());
    EXPECT_EQ(sent(1), (std::vector<std::string>{"f0 43 00 7f 03 00 00 11 00 00 6f f7"}));
}

TEST_F(DeviceMessagesTest, VoiceChangeOfAPartInMultiModeIsThreeChangesWithRequest) {
    goOnline();
    EXPECT_EQ(api->MAPI_voiceChange(3, 0x3F, 0x08, 5, false, false), S_OK);
    // The instrument answers each with the value it took; the first three are the editor's.
    const auto got = sent(3);
    EXPECT_EQ(
        std::vector<std::string>(got.begin(), got.begin() + 3),
        (std::vector<std::string>{"f0 43 40 7f 03 37 03 01 3f f7", "f0 43 40 7f 03 37 03 02 08 f7",
                                  "f0 43 40 7f 03 37 03 03 05 f7"}));
}

TEST_F(DeviceMessagesTest, OfflineOnlyAForcedVoiceChangeGoesOut) {
    const auto selected = [&](short part) {
        return std::vector<int>{editorValue(45, 1, part), editorValue(45, 2, part),
                                editorValue(45, 3, part)};
    };
    EXPECT_EQ(api->MAPI_voiceChange(2, 0x3F, 0x01, 9, false, false), S_OK);
    EXPECT_EQ(selected(2), (std::vector<int>{0x3F, 0x01, 9}));
    EXPECT_EQ(api->MAPI_voiceChange(2, 0x3F, 0x02, 7, false, true), S_OK);
    // The forced change went nowhere useful; the model follows it all the same.
    EXPECT_EQ(selected(2), (std::vector<int>{0x3F, 0x02, 7}));
    EXPECT_EQ(sent(3).front(), "f0 43 40 7f 03 37 02 01 3f f7");
    // Only the forced change went out (the instrument answers each of its three).
    EXPECT_FALSE(instrument.waitForMessages(7, std::chrono::milliseconds(300)));
    EXPECT_EQ(api->MAPI_voiceChange(16, 0, 0, 0, false, true), E_INVALIDARG);
}

TEST_F(DeviceMessagesTest, AVoiceChangeWaitsForTheInstrumentsAnswerUntilItArrives) {
    goOnline();
    std::thread answer([&] {
        instrument.waitForMessages(3);
        api->voiceChangeArrived(1);
    });
    EXPECT_EQ(api->MAPI_voiceChange(1, 0x3F, 0x00, 4, true, false), S_OK);
    answer.join();
    // The instrument's echo of the change may mark the part again until the model has carried
    // it out; then nothing is pending.
    EXPECT_TRUE(api->waitVoiceChange(1, 5000));
}

// The Qt thread waits for the instrument's answer with its events running; the answer, carried
// out on the receive thread, ends the wait long before its time-out.
TEST_F(DeviceMessagesTest, AVoiceChangeOnTheQtThreadWaitsWithItsEventsRunning) {
    constexpr short part = 1;
    goOnline();
    instrument.silent = true;
    bool pendingWhileWaiting = false;
    QTimer::singleShot(0, &qself(), [&] {
        // Runs inside the wait: the instrument answers now, as it does a selection.
        pendingWhileWaiting = api->isVoiceChangePending(part);
        instrument.silent = false;
        instrument.transmit(SimulatedInstrument::parameterChange(0x37, part, 0x01, {0x3F}));
        instrument.transmit(SimulatedInstrument::parameterChange(0x37, part, 0x02, {0x00}));
        instrument.transmit(SimulatedInstrument::parameterChange(0x37, part, 0x03, {0x04}));
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(api->MAPI_voiceChange(part, 0x3F, 0x00, 4, true, false), S_OK);
    EXPECT_LT(waited.elapsed(), kVoiceChangeTimeOutMs) << "the answer did not end the wait";
    EXPECT_TRUE(pendingWhileWaiting);
    EXPECT_FALSE(api->isVoiceChangePending(part));
    EXPECT_EQ((std::vector<int>{editorValue(45, 1, part), editorValue(45, 2, part),
                                editorValue(45, 3, part)}),
              (std::vector<int>{0x3F, 0x00, 4}));

    // Without an answer the wait ends by its time-out, still running the events.
    instrument.silent = true;
    ASSERT_EQ(api->MAPI_voiceChange(part, 0x3F, 0x01, 2, false, false), S_OK);
    ASSERT_TRUE(api->isVoiceChangePending(part));
    bool ran = false;
    QTimer::singleShot(0, &qself(), [&] { ran = true; });
    EXPECT_FALSE(api->waitVoiceChange(part, 50));
    EXPECT_TRUE(ran);
    api->voiceChangeArrived(part);
}

// A caller off the Qt thread blocks until the answer arrives, and the Qt thread stays free.
TEST_F(DeviceMessagesTest, AVoiceChangeOffTheQtThreadWaitsForTheAnswer) {
    constexpr short part = 6;
    goOnline();
    HRESULT result = E_FAIL;
    bool onQtThread = true;
    bool pendingAfter = true;
    std::unique_ptr<QThread> caller(QThread::create([&] {
        onQtThread = NS_Utilities_vst_rack_qx::mainThreadRunning();
        result = api->MAPI_voiceChange(part, 0x3F, 0x02, 9, true, false);
        pendingAfter = api->isVoiceChangePending(part);
    }));
    QEventLoop done;
    QObject::connect(caller.get(), &QThread::finished, &done, &QEventLoop::quit);
    caller->start();
    done.exec();
    EXPECT_FALSE(onQtThread);
    EXPECT_EQ(result, S_OK);
    EXPECT_FALSE(pendingAfter);
    EXPECT_EQ(editorValue(45, 3, part), 9);
}

TEST_F(DeviceMessagesTest, ArpeggioModeAndSetupMessages) {
    goOnline();
    EXPECT_EQ(api->MAPI_arpeggioChange(0, 2, 300), S_OK);
    setEditorValue(kEditorState, kMode, 5);
    EXPECT_EQ(api->MAPI_sendModeChange(), S_OK);
    EXPECT_EQ(api->MAPI_sendCompareAuditionRequest(), S_OK);
    EXPECT_EQ(api->MAPI_sendQuickSetup(2), S_OK);
    EXPECT_EQ(api->MAPI_sendAudioSetup(1), S_OK);
    const auto got = sent(5);
    const std::vector<std::string> ours = {
        "f0 43 40 7f 03 38 00 3c 02 2c f7", "f0 43 10 7f 03 0a 00 01 05 f7",
        "f0 43 30 7f 03 0a 00 02 f7", "f0 43 40 7f 03 70 02 00 02 f7",
        "f0 43 40 7f 03 70 02 01 01 f7"};
    for (const std::string& message : ours)
        EXPECT_NE(std::find(got.begin(), got.end(), message), got.end()) << message;
}

TEST_F(DeviceMessagesTest, AnArpeggioSelectionChangesTheVoiceOfAFollowingPartWithoutSendingIt) {
    // Part 2 follows its arpeggio types; type 1 suits voice 2 of the first preset bank.
    setEditorValue(45, 1, 0, 2); // kMultiPartVoice: bank 0/0, voice 1
    setEditorValue(45, 2, 0, 2);
    setEditorValue(45, 3, 0, 2);
    setEditorValue(47, 20, 1, 2); // kArpTypeToVoiceSwitch
    setEditorValue(54, 2, 1, 2);  // kAssignTypeSf2
    goOnline();
    setEditorValue(51, 7, 1); // kArpeggioCommonParam8/kIndex: slot 2
    EXPECT_EQ(
        (std::vector<int>{editorValue(45, 1, 2), editorValue(45, 2, 2), editorValue(45, 3, 2)}),
        (std::vector<int>{63, 0, 1}));
    // The instrument follows the selection by its own switch: the editor sends the selection and
    // none of the voice's values (a request sent behind them marks the end).
    ASSERT_EQ(api->MAPI_sendCompareAuditionRequest(), S_OK);
    EXPECT_EQ(sent(2), (std::vector<std::string>{"f0 43 10 7f 03 36 30 00 01 f7",
                                                 "f0 43 30 7f 03 0a 00 02 f7"}));
}

TEST_F(DeviceMessagesTest, OfflineSelectionsGoIntoTheModelOrAreRefused) {
    EXPECT_EQ(api->MAPI_sendQuickSetup(2), S_FALSE);
    EXPECT_EQ(api->MAPI_arpeggioChange(4, 5, 77), E_FAIL);
    // The arpeggio of slot 2 is the part's third assigned type.
    EXPECT_EQ(api->MAPI_arpeggioChange(4, 2, 300), S_OK);
    EXPECT_EQ(editorValue(54, 3, 4), 300);
    short element = 0, param = 0;
    EXPECT_EQ(api->MAPI_getArpeggioAssignTypeParam(7, &element, &param), E_FAIL);
    EXPECT_EQ(element, 54);
    EXPECT_EQ(api->MAPI_multiChange(3, 0), E_FAIL);
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
}

TEST_F(DeviceMessagesTest, MidiResetGoesToTheMidiPortPairInTheStandaloneHostOnly) {
    RecordingPluginSide daw(VSTHostType::kHostTypeDAW);
    api->MAPI_setVSTConnectInterface(&daw);
    EXPECT_EQ(api->MAPI_sendMIDIReset(17), E_FAIL);
    RecordingPluginSide standalone(VSTHostType::kHostTypeStandalone);
    api->MAPI_setVSTConnectInterface(&standalone);
    EXPECT_EQ(api->MAPI_sendMIDIReset(17), S_OK);
    api->MAPI_setVSTConnectInterface(nullptr);
    EXPECT_EQ(sent(2), (std::vector<std::string>{"b1 78 00", "b1 79 00"}));
}

TEST_F(DeviceMessagesTest, StopFlagAndClosingDownHoldMessagesBack) {
    const Bytes note{0x90, 0x3C, 0x40};
    api->MAPI_setStopSendMidi(true);
    EXPECT_EQ(write(note), S_FALSE);
    api->MAPI_setStopSendMidi(false);

    api->MAPI_closingDown(true);
    CBulkDump store;
    store.setAddress(kStoreToFlashAdrs);
    store.updateCheckSum();
    CBulkDump other;
    other.setAddress({0x0E, 0x0F, 0x00});
    other.updateCheckSum();
    EXPECT_EQ(write(other.bytes()), E_FAIL);
    EXPECT_EQ(write(SimulatedInstrument::parameterChange(0x00, 0x00, 0x00, {1})), E_FAIL);
    EXPECT_EQ(write(note), E_FAIL);
    EXPECT_EQ(write(store.bytes()), S_OK);
    EXPECT_EQ(sent(1), (std::vector<std::string>{hexBytes(store.bytes())}));
}

TEST_F(DeviceMessagesTest, ModeMessagesAreCountedForTheReceiver) {
    CMidiReceive& receiver = *api->midiReceiver();
    CParameterRequest modeWithoutChange;
    modeWithoutChange.setAddress(kModeWithoutChangeAdrs);
    EXPECT_EQ(write(modeWithoutChange.bytes()), S_OK);
    EXPECT_EQ(write(SimulatedInstrument::parameterChange(0x0A, 0x00, 0x01, {5})), S_OK);
    EXPECT_EQ(write(SimulatedInstrument::parameterChange(0x0A, 0x00, 0x02, {5})), S_OK);
    EXPECT_EQ(receiver.getModeChangeCount(), 2);
}

TEST_F(DeviceMessagesTest, AssociationKeepsThePairsApartAndRefusesOtherIndexes) {
    EXPECT_EQ(api->MAPI_ioProxy(0), channelPair.get());
    EXPECT_EQ(api->MAPI_ioProxy(1), editorPair.get());
    EXPECT_TRUE(channelPair->receiveChannelMessages());
    EXPECT_FALSE(editorPair->receiveChannelMessages());
    EXPECT_EQ(api->MAPI_associate(nullptr, nullptr, 2, nullptr), E_INVALIDARG);
    EXPECT_EQ(api->MAPI_ioProxy(1), editorPair.get());
    EXPECT_EQ(api->MAPI_prefs(), &prefs);
    EXPECT_EQ(api->MAPI_proxiesNeeded(), 2);
}

TEST_F(DeviceMessagesTest, InADawHostNotesGoToThePluginAndNeverToThePortPair) {
    RecordingPluginSide daw(VSTHostType::kHostTypeDAW);
    api->MAPI_setVSTConnectInterface(&daw);
    EXPECT_EQ(write({0x90, 0x3C, 0x40}), S_OK);
    api->MAPI_setVSTConnectInterface(nullptr);
    EXPECT_EQ(daw.midi.size(), 1u);
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
}

TEST_F(DeviceMessagesTest, ParameterChangeSendNeedsTheOnlineState) {
    EXPECT_EQ(api->MAPI_parameterChangeSend(kMasterVolumeAdrs), E_FAIL);
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    EXPECT_EQ(api->MAPI_parameterChangeSend(kMasterVolumeAdrs), E_FAIL);
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
}

namespace {

constexpr short kSystemParam8 = 1;
constexpr short kMasterVolume = 1;
const Bytes kMasterVolume5{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x00, 0x05, 0xF7};

} // namespace

TEST_F(DeviceMessagesTest, AMessageForTheModelWaitsWhileTheReceiveSideHoldsTheApi) {
    // The model handles one message at a time: a message handed in on another thread (a sync
    // step, a request the editor answers itself) waits until the receive side lets go.
    std::atomic<bool> held{false};
    int duringHold = -1;
    std::thread receiveSide([&] {
        api->MAPI_lock(true);
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        duringHold = api->MAPI_getIndParam(kSystemParam8, kMasterVolume, 0, false, nullptr);
        api->MAPI_lock(false);
    });
    while (!held)
        std::this_thread::yield();
    EXPECT_EQ(api->MAPI_receiveMIDI(static_cast<int>(kMasterVolume5.size()), kMasterVolume5.data()),
              S_OK);
    receiveSide.join();
    EXPECT_EQ(duringHold, 127);
    EXPECT_EQ(api->MAPI_getIndParam(kSystemParam8, kMasterVolume, 0, false, nullptr), 5);
}

// The instrument acknowledges every block it takes, also the blocks of a run that a transfer
// counts as one; a wait for what was received waits for those acknowledges too, so that they
// cannot be taken for the replies of the transfer that comes next. An instrument that never
// sends them is given up on once it has been quiet.
TEST_F(DeviceMessagesTest, AWaitForWhatWasReceivedWaitsForTheAcknowledgesOfWrittenBlocks) {
    constexpr int kEditorPort = 1;
    CMidiReceive& receiver = *api->midiReceiver();
    // The receive thread runs from its first message on.
    ASSERT_EQ(api->MAPI_readMIDIFromPort(kEditorPort, kMasterVolume5.data(),
                                         static_cast<int>(kMasterVolume5.size()), false, false),
              S_OK);
    api->MAPI_allReceivedBulkProcess();

    // A slow instrument: each acknowledge comes 200 ms after its block.
    instrument.answerDelayMs = 200;
    const int before = receiver.receivedReplyNum();
    for (int block = 0; block < 3; ++block)
        ASSERT_TRUE(assistant().sendStoreToFlash());
    EXPECT_TRUE(receiver.isAcknowledgeOwed());
    api->MAPI_allReceivedBulkProcess();
    EXPECT_EQ(receiver.receivedReplyNum(), before + 3);
    EXPECT_FALSE(receiver.isAcknowledgeOwed());

    instrument.answerDelayMs = 0;
    instrument.dropAcknowledges = true;
    ASSERT_TRUE(assistant().sendStoreToFlash());
    ASSERT_TRUE(instrument.waitForMessages(4));
    api->MAPI_allReceivedBulkProcess();
    EXPECT_FALSE(receiver.isAcknowledgeOwed());
    EXPECT_EQ(receiver.receivedReplyNum(), before + 3);
}

TEST_F(DeviceMessagesTest, AWaitForWhatWasReceivedLetsTheReceiveThreadReachTheModel) {
    // A transfer's end is reported under the API's lock (held twice here, a caller inside a
    // caller); waiting there for the received messages must not keep them from the model.
    constexpr int kEditorPort = 1;
    goOnline();
    api->MAPI_lock(true);
    api->MAPI_lock(true);
    EXPECT_EQ(api->MAPI_readMIDIFromPort(kEditorPort, kMasterVolume5.data(),
                                         static_cast<int>(kMasterVolume5.size()), false, false),
              S_OK);
    api->MAPI_allReceivedBulkProcess();
    EXPECT_EQ(api->MAPI_getIndParam(kSystemParam8, kMasterVolume, 0, false, nullptr), 5);
    // Both holds are back: another thread cannot take the lock until both are let go.
    api->MAPI_lock(false);
    bool taken = false;
    std::thread other([&] {
        taken = api->MAPI_tryLock() == S_OK;
        if (taken)
            api->MAPI_lock(false);
    });
    other.join();
    EXPECT_FALSE(taken);
    api->MAPI_lock(false);
}

// A mode change made online tells the instrument the new mode and takes the editor out of step
// with it (1, an instrument answers), not offline: the data of the new mode are not yet the
// instrument's, so they are synchronised again.
TEST_F(DeviceMessagesTest, AModeChangeOnlineSendsTheModeAndLeavesTheEditorOutOfStep) {
    goOnline();
    setEditorValue(kEditorState, kMode, Mode::Voice);
    EXPECT_TRUE(api->MAPI_isVoiceMode());
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineAnswers);
    const auto got = sent(1);
    EXPECT_NE(std::find(got.begin(), got.end(), "f0 43 10 7f 03 0a 00 01 00 f7"), got.end());
}
