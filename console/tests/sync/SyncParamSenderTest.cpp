// The parameter queue of a synchronisation against the simulated instrument over the real
// transport: addresses the editor sends go out at once, requested ones (and the editor's mode)
// wait for the instrument's answer.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/midi/CMidiReceive.h"
#include "console/sync/CSyncParamSender.h"
#include "console/tests/support/WireFixture.h"
#include "testsupport/MidiText.h"
#include "testsupport/QtThreadSpy.h"

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;
using CMA_vst_rack_qx::PartVoiceSpecInterface;
using krqx::testsupport::hexBytes;

namespace {

QQueue<SSendAdrs> queueOf(std::initializer_list<SSendAdrs> addresses) {
    QQueue<SSendAdrs> queue;
    for (const SSendAdrs& a : addresses)
        queue.enqueue(a);
    return queue;
}

class SyncParamSenderTest : public WireFixture {
protected:
    SyncParamSenderTest() { goOnline(); }

    // The sender's progress, in order (it reports on the receive thread too).
    std::vector<int> percents() {
        std::vector<int> values;
        for (const QList<QVariant>& call : progress)
            values.push_back(call.at(0).toInt());
        return values;
    }
    bool waitForProgress(std::size_t count) {
        return runEventsUntil([&] { return static_cast<std::size_t>(progress.count()) >= count; });
    }
    // The messages the instrument got at an address, as text.
    std::vector<std::string> gotAt(const Address& a) {
        std::vector<std::string> out;
        for (const Bytes& m : instrument.messages())
            if (m.size() >= 9 && m[5] == a.high && m[6] == a.middle && m[7] == a.low)
                out.push_back(hexBytes(m));
        return out;
    }

    CSyncParamSender sender{*api, api->qself()};
    krqx::test::QtThreadSpy progress{&sender, &CSyncParamSender::progress};
};

TEST_F(SyncParamSenderTest, AddressesForTheInstrumentGoOutInOneStart) {
    sender.setAddressQueue(queueOf({{kMasterVolumeAdrs, SyncDirection_ToDevice},
                                    {kMasterTuneAdrs, SyncDirection_ToDevice},
                                    {kFSAssignAdrs, SyncDirection_ToDevice}}));
    ASSERT_TRUE(sender.start());
    // Reported within the start, 100 last.
    EXPECT_EQ(percents(), (std::vector<int>{33, 66, 100}));
    ASSERT_TRUE(instrument.waitForMessages(3));
    // The model's own values, as parameter changes.
    for (const Address& a : {kMasterVolumeAdrs, kMasterTuneAdrs, kFSAssignAdrs}) {
        const std::vector<std::string> got = gotAt(a);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got.front().substr(0, 8), "f0 43 10");
    }
    EXPECT_FALSE(sender.sendNext());
}

TEST_F(SyncParamSenderTest, ARequestedAddressCompletesOnTheInstrumentsAnswer) {
    instrument.setValue(SimulatedInstrument::key(0x00, 0x00, 0x00), 55);
    instrument.silent = true;
    sender.setAddressQueue(queueOf(
        {{kMasterVolumeAdrs, SyncDirection_FromDevice}, {kMasterTuneAdrs, SyncDirection_None}}));
    ASSERT_TRUE(sender.start());
    ASSERT_TRUE(instrument.waitForMessages(1));
    EXPECT_EQ(gotAt(kMasterVolumeAdrs), std::vector<std::string>{"f0 43 30 7f 03 00 00 00 f7"});
    runEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(progress.isEmpty());
    // The answer brings the next request; its answer completes the queue.
    instrument.silent = false;
    instrument.transmit(SimulatedInstrument::parameterChange(0x00, 0x00, 0x00, {55}));
    ASSERT_TRUE(waitForProgress(2));
    EXPECT_EQ(percents(), (std::vector<int>{50, 100}));
    EXPECT_EQ(gotAt(kMasterTuneAdrs), std::vector<std::string>{"f0 43 30 7f 03 00 00 02 f7"});
    // The queue is done: the instrument's later changes are not the sender's business.
    instrument.transmit(SimulatedInstrument::parameterChange(0x00, 0x00, 0x02, {1}));
    runEventsUntil([] { return false; }, 200);
    EXPECT_EQ(progress.count(), 2);
}

TEST_F(SyncParamSenderTest, TheEditorsModeIsSentUntilTheInstrumentAnswersAModeItKnows) {
    const auto mode = static_cast<unsigned char>(editorValue(kEditorState, kMode));
    instrument.silent = true;
    sender.setAddressQueue(queueOf({{kModeChangeAdrs, SyncDirection_ToDevice}}));
    ASSERT_TRUE(sender.start());
    ASSERT_TRUE(instrument.waitForMessages(1));
    const std::string modeChange =
        hexBytes(Bytes{0xF0, 0x43, 0x40, 0x7F, 0x03, 0x0A, 0x00, 0x01, mode, 0xF7});
    EXPECT_EQ(gotAt(kModeChangeAdrs), std::vector<std::string>{modeChange});
    // An answer with a mode the editor does not know: the editor's mode goes out again.
    instrument.silent = false;
    instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x06, 0x00, {3}));
    ASSERT_TRUE(waitForProgress(1));
    EXPECT_EQ(gotAt(kModeChangeAdrs), (std::vector<std::string>{modeChange, modeChange}));
    EXPECT_EQ(percents(), std::vector<int>{100});
}

} // namespace

namespace {

// Whether a message the instrument got carries a byte above 127 between its F0 and its end.
bool carriesHighDataByte(const Bytes& message) {
    for (std::size_t i = 1; i + 1 < message.size(); ++i)
        if (message[i] > 0x7F)
            return true;
    return message.size() > 1 && message.back() != 0xF7;
}

} // namespace

// A value the model holds above 127 (here a part's program number written past its rules, as
// a damaged source would leave it) is never framed into a message: the voice number the sender
// reads from the model is not sent at all, and whatever else leaves is seven-bit.
TEST_F(SyncParamSenderTest, AValueAbove127TheModelHoldsNeverLeavesInsideAMessage) {
    constexpr short kMultiPartVoice = 45, kProgramNumber = 3;
    auto& part = *assistant().modelAssistant()->getCoreModel()->multi()->part(0);
    static_cast<unsigned char*>(part.voice.getMemory(
        ModelSrv_vst_rack_qx::ModelPartIndex_All))[PartVoiceSpecInterface::ProgramNumberIndex] =
        0xC8;
    ASSERT_EQ(editorValue(kMultiPartVoice, kProgramNumber, 0), 0xC8);
    sender.setAddressQueue(queueOf({{kVoiceModeVoiceNumberAdrs, SyncDirection_ToDevice},
                                    {kMasterVolumeAdrs, SyncDirection_ToDevice}}));
    sender.start();
    // The volume after it is sent on the next start, so everything before it has left.
    sender.setAddressQueue(queueOf({{kMasterVolumeAdrs, SyncDirection_ToDevice}}));
    ASSERT_TRUE(sender.start());
    ASSERT_TRUE(runEventsUntil([&] { return !gotAt(kMasterVolumeAdrs).empty(); }));
    EXPECT_TRUE(gotAt(kVoiceModeVoiceNumberAdrs).empty());
    for (const Bytes& message : instrument.messages())
        EXPECT_FALSE(carriesHighDataByte(message)) << hexBytes(message);
}

// Every message the memory API writes is checked as a whole before it goes: only whole
// seven-bit system-exclusive messages leave.
TEST_F(SyncParamSenderTest, OnlyWholeSevenBitSystemExclusiveMessagesAreWritten) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool sent;
    };
    const Case cases[] = {
        {"a parameter change", {0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x00, 0x64, 0xF7}, true},
        {"a data byte of 200", {0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x00, 0xC8, 0xF7}, false},
        {"a reset inside", {0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x00, 0xFF, 0xF7}, false},
        {"no end", {0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x00, 0x64}, false},
        {"a second start inside",
         {0xF0, 0x43, 0x10, 0xF0, 0x03, 0x00, 0x00, 0x00, 0x64, 0xF7},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = instrument.messages().size();
        const HRESULT written =
            api->MAPI_writeMIDI(c.bytes.data(), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(written == S_OK, c.sent);
        // A master volume after it: once that arrived, whatever went before it has too.
        const Bytes volume{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x00, 0x65, 0xF7};
        ASSERT_EQ(api->MAPI_writeMIDI(volume.data(), static_cast<int>(volume.size())), S_OK);
        ASSERT_TRUE(instrument.waitForMessages(before + (c.sent ? 2 : 1)));
        const std::vector<Bytes> got = instrument.messages();
        ASSERT_EQ(got.size(), before + (c.sent ? 2 : 1));
        if (c.sent) {
            EXPECT_EQ(got.at(before), c.bytes);
        }
        EXPECT_EQ(got.back(), volume);
    }
}
