// The level meters of the effect editors against the simulated instrument: the request when
// a meter starts and every 8 s while online, the meter data becoming the meter's value, and the
// meter dropping when the editor goes offline.
#include "console/tests/support/WireFixture.h"
#include "console/timers/CMeterNotifier_vst_rack_qx.h"

#include <QSignalSpy>
#include <QSpinBox>

using namespace console_test;
using krqx::testsupport::hexBytes;

namespace {

constexpr short kInsertionBlockAMeter = 213;
constexpr short kLevelMeter = 1;

class MeterNotifierTest : public WireFixture {
protected:
    MeterNotifierTest() {
        shown.setRange(0, 65535);
        goOnline();
    }
    // A meter as an effect editor makes it: the master effect's bound at once, an insertion
    // block's later by the editor's binding, which gives it the part and the block (0 insertion
    // block A, 1 block B) as it binds its views.
    std::unique_ptr<CMeterNotifier> meterFor(const char* namedAddress, int part, int block) {
        auto meter =
            std::make_unique<CMeterNotifier>(api, &shown, QString::fromLatin1(namedAddress),
                                             block < 0 ? part : -1, SLOT(setValue(int)));
        if (block >= 0)
            api->MAPI_assignServer(meter.get(), part, block, -1);
        return meter;
    }
    int meterRequests(const std::string& hex) {
        int count = 0;
        for (const Bytes& m : instrument.messages())
            count += hexBytes(m) == hex;
        return count;
    }

    // The effect editor's widget that follows the meter.
    QSpinBox shown;
};

} // namespace

TEST_F(MeterNotifierTest, EachMeterAsksForItsOwnAddressWhenItStarts) {
    struct Case {
        const char* namedAddress;
        int part;
        int block;
        const char* request;
    };
    for (const Case c :
         {Case{"00kMultiMasterEffectMeter/kLevelMeter", 0, -1, "f0 43 30 7f 03 61 00 00 f7"},
          Case{"FCkVoiceInsertionBlockMeter/kLevelMeter", 3, 0, "f0 43 30 7f 03 62 03 00 f7"},
          Case{"FCkVoiceInsertionBlockMeter/kLevelMeter", 15, 1, "f0 43 30 7f 03 63 0f 00 f7"}}) {
        SCOPED_TRACE(c.namedAddress);
        instrument.forget();
        const auto meter = meterFor(c.namedAddress, c.part, c.block);
        EXPECT_EQ(hexBytes(instrumentGot(1).front()), c.request);
        EXPECT_TRUE(meter->isPolling());
    }
}

TEST_F(MeterNotifierTest, MeterDataOfItsAddressBecomesTheValueAndTheRequestRepeats) {
    instrument.meterLevel = 3 * 256 + 5;
    const auto meter = meterFor("FCkVoiceInsertionBlockMeter/kLevelMeter", 3, 0);
    ASSERT_TRUE(runEventsUntil([&] { return shown.value() == 773; }));
    EXPECT_EQ(editorValue(kInsertionBlockAMeter, kLevelMeter, 3), 773);
    // Another part's meter is not this one's.
    QSignalSpy values(&shown, &QSpinBox::valueChanged);
    instrument.transmit(SimulatedInstrument::parameterChange(0x62, 0x04, 0x00, {0x10, 0x01}));
    instrument.transmit(SimulatedInstrument::parameterChange(0x62, 0x03, 0x00, {0x01, 0x00}));
    ASSERT_TRUE(runEventsUntil([&] { return shown.value() == 1; }));
    ASSERT_EQ(values.count(), 1);
    // The request cycle: the next request comes one interval after the first.
    const std::string request = "f0 43 30 7f 03 62 03 00 f7";
    ASSERT_EQ(meterRequests(request), 1);
    ASSERT_TRUE(runEventsUntil([&] { return meterRequests(request) == 2; },
                               2 * CMeterNotifier::kRequestIntervalMs));
}

TEST_F(MeterNotifierTest, OfflineTheMeterDropsAndStopsAskingOnlineItAsksAtOnce) {
    instrument.meterLevel = 40;
    const auto meter = meterFor("00kMultiMasterEffectMeter/kLevelMeter", 0, -1);
    ASSERT_TRUE(runEventsUntil([&] { return shown.value() == 40; }));
    EXPECT_EQ(meterRequests("f0 43 30 7f 03 61 00 00 f7"), 1);
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    ASSERT_TRUE(runEventsUntil([&] { return shown.value() == 0; }));
    EXPECT_FALSE(meter->isPolling());
    // An answer still on its way when the editor went offline brings no level back.
    Bytes late = SimulatedInstrument::parameterChange(0x61, 0x00, 0x00, {0x28, 0x00});
    meter->receiveMIDI(static_cast<int>(late.size()), late.data());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.value(), 0);

    instrument.forget();
    setEditorValue(kEditorState, kOnline, kOnlineInStep);
    EXPECT_EQ(hexBytes(instrumentGot(1).front()), "f0 43 30 7f 03 61 00 00 f7");
    EXPECT_TRUE(meter->isPolling());
    ASSERT_TRUE(runEventsUntil([&] { return shown.value() == 40; }));
}

TEST_F(MeterNotifierTest, AParameterThatIsNoMeterAsksForNothing) {
    const auto notifier = meterFor("00kEditorState/kMode", 0, -1);
    EXPECT_FALSE(notifier->isPolling());
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
}
