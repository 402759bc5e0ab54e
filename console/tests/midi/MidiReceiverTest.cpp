// The receiver: what it does with each kind of message from the instrument.
#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/sync/CIdentityRequest.h"
#include "console/tests/support/StandInMemAPI.h"
#include "console/tests/support/WireFixture.h"
#include "testsupport/QtThreadSpy.h"

#include <QSignalSpy>

using namespace console_test;
using krqx::testsupport::hexBytes;

namespace {

const Bytes kAcknowledge{0xF0, 0x43, 0x60, 0x02, 0xF7};

Bytes change(unsigned char h, unsigned char m, unsigned char l, unsigned char value) {
    return SimulatedInstrument::parameterChange(h, m, l, {value});
}

class MidiReceiverTest : public WireFixture {
protected:
    MidiReceiverTest() : WireFixture([] { return standIn = new StandInMemAPI; }) {}

    bool receive(const Bytes& message) {
        return api->midiReceiver()->midiReceive(static_cast<int>(message.size()), message.data(),
                                                false);
    }
    int mode() const { return editorValue(kEditorState, kMode); }

    static inline StandInMemAPI* standIn = nullptr;
};

} // namespace

TEST_F(MidiReceiverTest, AcknowledgesPaceTheNextBlockByTheExpectedCount) {
    CMidiReceive& receiver = *api->midiReceiver();
    receiver.setExpectedReplyNum(3);
    receive(kAcknowledge);
    receive(kAcknowledge);
    EXPECT_EQ(receiver.receivedReplyNum(), 2);
    // Nothing is queued, so the third acknowledge's step finds the list empty and says so by
    // stopping; the fourth finds no count to reach.
    receive(kAcknowledge);
    EXPECT_EQ(receiver.receivedReplyNum(), 3);
    receive(kAcknowledge);
    EXPECT_EQ(receiver.receivedReplyNum(), 4);
    receiver.setExpectedReplyNum(-1);
    EXPECT_EQ(receiver.receivedReplyNum(), 0);
}

TEST_F(MidiReceiverTest, ModeChangesFromTheInstrument) {
    goOnline();
    setEditorValue(kEditorState, kMode, 5);
    // An ignored address is dropped before anything else, even a mode change.
    api->midiReceiver()->setIgnoreParameterChangeAddress({0x0A, 0x00, 0x01}, true);
    receive(change(0x0A, 0x00, 0x01, 2));
    EXPECT_EQ(editorValue(kEditorState, kModeOnHardwareSide), 5);
    api->midiReceiver()->setIgnoreParameterChangeAddress({0x0A, 0x00, 0x01}, false);

    // The mode the editor shows: nothing else happens.
    receive(change(0x0A, 0x00, 0x01, 5));
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    // A mode the editor does not support: offline, compare cancelled.
    receive(change(0x0A, 0x00, 0x01, 2));
    EXPECT_EQ(editorValue(kEditorState, kModeOnHardwareSide), 2);
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineAnswers);
    EXPECT_EQ(standIn->cancelCompares, 1);
    EXPECT_EQ(mode(), 5);
    EXPECT_TRUE(standIn->dialogRequests().empty());
    // Voice mode chosen at the instrument: the editor follows, goes offline and offers to
    // synchronise (the Qt side's own mode change may offer it as well).
    goOnline();
    receive(change(0x70, 0x06, 0x00, 0));
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineAnswers);
    const auto dialogs = standIn->dialogRequests();
    ASSERT_FALSE(dialogs.empty());
    for (const auto& request : dialogs)
        EXPECT_EQ(request, std::make_tuple(false, false, false));
    // Messages of another device number are not this instrument's.
    receive({0xF0, 0x43, 0x11, 0x7F, 0x03, 0x0A, 0x00, 0x01, 0x05, 0xF7});
    EXPECT_EQ(mode(), 0);
}

TEST_F(MidiReceiverTest, TheFirstHeartbeatOverTheWireBringsTheInstrumentInOnce) {
    const Bytes heartBeat = change(0x70, 0x01, 0x00, 0);
    instrument.transmit(heartBeat);
    ASSERT_TRUE(runEventsUntil([&] {
        return editorValue(kEditorState, kOnline) == 1 && !standIn->dialogRequests().empty();
    }));
    // The mode is asked for once; the instrument answers it.
    ASSERT_TRUE(instrument.waitForMessages(1));
    EXPECT_EQ(hexBytes(instrument.messages()[0]), "f0 43 30 7f 03 0a 00 01 f7");
    EXPECT_EQ(standIn->dialogRequests(),
              (std::vector<std::tuple<bool, bool, bool>>{{true, false, false}}));
    ASSERT_TRUE(runEventsUntil([&] { return api->midiReceiver()->isModeAnswered(); }));

    instrument.forget();
    instrument.transmit(heartBeat);
    api->preReceiveThread()->allProcess();
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
    EXPECT_EQ(standIn->dialogRequests().size(), 1u);
}

TEST_F(MidiReceiverTest, ActiveSensingIsReportedToAWatchingIdentityCheck) {
    CIdentityRequest& identity = *api->MAPI_getIdentityRequest();
    krqx::test::QtThreadSpy versions(&identity, &CIdentityRequest::emitMachineVersion);
    identity.sendSysEx();
    ASSERT_TRUE(identity.isActiveSenseWatching());
    const Bytes activeSense = change(0x70, 0x00, 0x06, 0);
    EXPECT_TRUE(api->midiReceiver()->preMidiReceive(static_cast<int>(activeSense.size()),
                                                    activeSense.data(), false));
    // The watch ends and the identity request goes out; the instrument's reply is taken.
    EXPECT_FALSE(identity.isActiveSenseWatching());
    EXPECT_EQ(hexBytes(instrumentGot(1).front()), "f0 7e 00 06 01 f7");
    ASSERT_TRUE(runEventsUntil([&] { return versions.count() == 1; }));
    EXPECT_EQ(versions.at(0).at(0).toInt(), 0);
    // Watching, the first contact asks nothing of the instrument.
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineAnswers);
    EXPECT_TRUE(standIn->dialogRequests().empty());
}

TEST_F(MidiReceiverTest, MeterDataReachesTheViewsOnlyOnline) {
    QSignalSpy meters(&qself(), &J5VQObject::meterLevelReceived);
    const Bytes meter{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x62, 0x03, 0x00, 0x11, 0x22, 0xF7};
    receive(meter);
    EXPECT_EQ(meters.count(), 0);
    goOnline();
    receive(meter);
    ASSERT_EQ(meters.count(), 1);
    EXPECT_EQ(meters.at(0).at(0).toInt(), 11);
}

TEST_F(MidiReceiverTest, TheEchoOfTheEditorsOwnVoiceChangeIsDroppedOnce) {
    goOnline();
    const Bytes voice = change(0x37, 0x03, 0x03, 42);
    api->restartVoiceChangeTimer(3);
    EXPECT_TRUE(receive(voice));
    // Consumed: the second arrives at the model.
    receive(voice);
    EXPECT_TRUE(api->isExecuteVoiceChange(3));
}

// The instrument reports a changed multi or voice after the editor's own synchronisation sent
// its values too: within the two whole seconds after the sync sender's last send the report is
// that echo and requests nothing; from the third second on it requests the bulk. The clock is
// stepped; the transfer token is held, so a request shows as pending.
TEST_F(MidiReceiverTest, ChangeReportsRightAfterASynchronisationRequestNothing) {
    static qint64 now = 0;
    CMidiReceive& receiver = *api->midiReceiver();
    receiver.setClock([] { return now; });
    goOnline();
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    constexpr qint64 kSent = 1'700'000'000'000;
    receiver.setLastSyncTime(kSent);
    struct Case {
        const char* report;
        unsigned char address;
        qint64 after;
        bool requested;
    };
    for (const Case& c : {Case{"multi", 0x04, 0, false}, Case{"multi", 0x04, 2999, false},
                          Case{"voice", 0x05, 0, false}, Case{"voice", 0x05, 2999, false},
                          Case{"multi", 0x04, 3000, true}, Case{"voice", 0x05, 3000, true}}) {
        SCOPED_TRACE(testing::Message() << c.report << " " << c.after << " ms after");
        now = kSent + c.after;
        EXPECT_TRUE(receive(change(0x70, 0x00, c.address, 0)));
        EXPECT_EQ(c.address == 0x04 ? receiver.isMultiRequestPending()
                                    : receiver.isVoiceRequestPending(),
                  c.requested);
    }
    receiver.setClock(nullptr);
    api->MAPI_resetSyncReadyFlag();
}

TEST_F(MidiReceiverTest, CompareAtTheInstrumentEndsARunningSynchronisationOrIsShown) {
    QSignalSpy compare(&qself(), &J5VQObject::selfCompare);
    standIn->autoSync.current = CAutoSyncManager::SyncState_Running;
    receive(change(0x0A, 0x00, 0x02, 1));
    EXPECT_EQ(standIn->autoSync.forcedErrors, 1);
    EXPECT_EQ(compare.count(), 0);
    standIn->autoSync.current = CAutoSyncManager::SyncState_Idle;
    goOnline();
    receive(change(0x0A, 0x00, 0x02, 1));
    ASSERT_EQ(compare.count(), 1);
    EXPECT_TRUE(compare.at(0).at(0).toBool());
}

TEST_F(MidiReceiverTest, IdentityRepliesAreConsumedAndBadChecksumsReported) {
    QSignalSpy changes(api->midiReceiver(), &CMidiReceive::parameterChangeReceive);
    const Bytes reply{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x43, 0x00, 0x00,
                      0x39, 0x06, 0x02, 0x00, 0x00, 0x00, 0xF7};
    // The reply is the test's own: the instrument does not answer.
    instrument.silent = true;
    CIdentityRequest& identity = *api->MAPI_getIdentityRequest();
    krqx::test::QtThreadSpy versions(&identity, &CIdentityRequest::emitMachineVersion);
    identity.sendIdentityRequest();
    EXPECT_TRUE(receive(reply));
    ASSERT_EQ(versions.count(), 1);
    EXPECT_EQ(versions.at(0).at(0).toInt(), 2);
    // No reply is awaited any more: the same bytes are not taken for one.
    EXPECT_FALSE(identity.isIdentityRequest(static_cast<int>(reply.size()), reply.data()));
    receive(reply);
    EXPECT_EQ(versions.count(), 1);

    QSignalSpy errors(&qself(), &J5VQObject::bulkError);
    Bytes bad = SimulatedInstrument::bulkDump(0x0E, 0x0F, 0x00, {1, 2, 3});
    bad[11] ^= 0x01;
    EXPECT_TRUE(receive(bad));
    ASSERT_TRUE(runEventsUntil([&] { return errors.count() == 1; }));
    EXPECT_EQ(errors.at(0).at(0).value<Bulk::Error>(), Bulk::MalformedDump);
    EXPECT_EQ(changes.count(), 0);

    receive(change(0x70, 0x07, 0x00, 1));
    EXPECT_EQ(editorValue(kEditorState, kTempoInternalExternal), 1);
    EXPECT_EQ(changes.count(), 1);
}
