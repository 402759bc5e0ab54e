// The parameter queue of a synchronisation against the simulated instrument over the real
// transport: addresses the editor sends go out at once, requested ones (and the editor's mode)
// wait for the instrument's answer.
#include "console/midi/CMidiReceive.h"
#include "console/sync/CSyncParamSender.h"
#include "console/tests/support/WireFixture.h"
#include "testsupport/MidiText.h"

#include <QSignalSpy>

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;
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
    QSignalSpy progress{&sender, &CSyncParamSender::progress};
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
