// The level meter of an effect window: the window's meter notifier asks the instrument for
// the block's meter while the window is shown and the editor online, and the meter word
// becomes the effect's two VU channels.
#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"
#include "console/timers/CMeterNotifier_vst_rack_qx.h"

#include <gtest/gtest.h>

using namespace effect_test;
using krqx::testsupport::hexBytes;
using namespace EditorValues;

namespace {

constexpr const char* kMasterMeterRequest = "f0 43 30 7f 03 61 00 00 f7";

class EffectMeters : public EffectHostFixture {
protected:
    int requests() {
        int count = 0;
        for (const console_test::Bytes& m : instrument.messages())
            count += hexBytes(m) == kMasterMeterRequest;
        return count;
    }
    static float level(ZlmEditor* window, int channel) {
        return window->effect()->vuBuffer()->GetValue(channel);
    }
};

TEST_F(EffectMeters, AShownWindowOnlineAsksForItsBlocksMeterAndShowsBothLevels) {
    instrument.meterLevel = 0x2A15;
    ZlmEditor* window = open(3);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(runEventsUntil([&] { return requests() == 1; }));
    ASSERT_TRUE(runEventsUntil([&] { return level(window, 0) > 0.0f; }));
    EXPECT_FLOAT_EQ(level(window, 0), 0x15 / 127.0f);
    EXPECT_FLOAT_EQ(level(window, 1), 0x2A / 127.0f);
    tick(window);
    EXPECT_FLOAT_EQ(layoutOf(window)->meters[0]->GetValue(), 0x15 / 127.0f);
    EXPECT_FLOAT_EQ(layoutOf(window)->meters[1]->GetValue(), 0x2A / 127.0f);
    EXPECT_TRUE(window->meterNotifier()->isPolling());

    window->hide();
    EXPECT_FALSE(window->meterNotifier()->isPolling());
    instrument.forget();
    window->show();
    EXPECT_TRUE(window->meterNotifier()->isPolling());
    ASSERT_TRUE(runEventsUntil([&] { return requests() == 1; }));

    // Offline the meter drops to nothing and stops asking.
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    ASSERT_TRUE(runEventsUntil([&] { return level(window, 0) == 0.0f; }));
    EXPECT_EQ(level(window, 1), 0.0f);
    EXPECT_FALSE(window->meterNotifier()->isPolling());
}

TEST_F(EffectMeters, AWindowOpenedHiddenMakesItsMeterWhenShown) {
    ZlmEditor* window = open(3, false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->meterNotifier(), nullptr);
    // Shown as the host shows it, inside the editor area: a window shown on its own would be a
    // top-level window the host never closes, outliving this test's memory API.
    ASSERT_EQ(open(3), window);
    ASSERT_NE(window->meterNotifier(), nullptr);
    EXPECT_TRUE(window->meterNotifier()->isPolling());
    ASSERT_TRUE(runEventsUntil([&] { return requests() == 1; }));
    // Shown again while shown: no second request.
    window->show();
    EXPECT_EQ(requests(), 1);
}

TEST(EffectMeterChannels, AOneChannelEffectShowsOnlyTheFirstLevel) {
    testApplication();
    TestEffectEditor window(nullptr, nullptr, {}, ZlmEditor::kMaster, 1);
    window.meterChanged(0x2A15);
    EXPECT_FLOAT_EQ(window.effect()->vuBuffer()->GetValue(0), 0x15 / 127.0f);
    EXPECT_EQ(window.effect()->vuBuffer()->GetNumVuChannels(), 1);
    QTimerEvent tickEvent(window.tickTimerId());
    QCoreApplication::sendEvent(&window, &tickEvent);
    EXPECT_FLOAT_EQ(window.layout()->meters[0]->GetValue(), 0x15 / 127.0f);
    EXPECT_EQ(window.layout()->meters[1]->GetValue(), 0.0f);
}

} // namespace
