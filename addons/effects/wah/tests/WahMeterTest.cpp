// The wah's LED meter over the real transport: the voice-insertion block's meter word while the
// window is shown and the editor online, nothing offline; and the eight steps of the LED.
#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/wah/tests/support/WahHostFixture.h"
#include "console/timers/CMeterNotifier_vst_rack_qx.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace effect_test;
using namespace wah_test;
using namespace EditorValues;

namespace {

// The LED frame a meter value shows: trunc(value x 8).
int ledOf(float value) {
    // A level's mid-step value lands inside its step: 0.9375 x 8 = 7.5 gives 7, while the full
    // value 1.0 gives 8.
    return static_cast<int>(std::floor(value * ZlmWahEditor::kVuIndexNum));
}

class WahMeter : public WahHostFixture {};

TEST_F(WahMeter, TheInstrumentsLevelLightsItsLedWhileOnline) {
    instrument.meterLevel = 7;
    ZlmWahEditor* window = openOnPart(kWahs[0]);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->meterNotifier(), nullptr);
    EXPECT_EQ(window->meterNotifier()->namedAddress(),
              QStringLiteral("FCkVoiceInsertionBlockMeter/kLevelMeter"));
    // Level 7 is kept at the middle of its step, (7 + 0.5) / 8 = 0.9375, which a float holds
    // exactly, so == is sound here.
    ASSERT_TRUE(
        runEventsUntil([&] { return window->effect()->vuBuffer()->GetValue(0) == 7.5f / 8.0f; }));
    EffectHostFixture::tick(window);
    const YAnimVuMeter* led = window->layout()->ledMeter();
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(ledOf(led->GetValue()), 7) << "the last of eight LEDs";

    // Once this state change stops the polling, the LED has to fall back to step 0 although the
    // instrument's meterLevel is still 7.
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    ASSERT_TRUE(runEventsUntil([&] { return !window->meterNotifier()->isPolling(); }));
    EffectHostFixture::tick(window);
    EXPECT_EQ(ledOf(led->GetValue()), 0);
}

TEST(WahMeterSteps, EachInstrumentLevelFallsOnItsLed) {
    // Qt needs its application object before the first widget is built.
    testApplication();
    ZlmWahPedalEditor window(nullptr, nullptr, {}, ZlmEditor::kVoiceInsertion);
    struct Case {
        int level;
        float value;
        int led;
    };
    // Levels 0 to 7 give (level + 0.5) / 8, so 3 becomes 0.4375. From 8 upwards the value stays at
    // 1.0, and a negative level gives 0.
    for (const Case c : {Case{0, 0.0625f, 0}, Case{3, 0.4375f, 3}, Case{7, 0.9375f, 7},
                         Case{8, 1.0f, 8}, Case{100, 1.0f, 8}, Case{-1, 0.0f, 0}}) {
        EXPECT_FLOAT_EQ(window.J5VMeterToHPXMeter(c.level), c.value) << c.level;
        EXPECT_EQ(ledOf(window.J5VMeterToHPXMeter(c.level)), c.led) << c.level;
    }
    EXPECT_EQ(window.effect()->vuBuffer()->GetNumVuChannels(), 1);
}

} // namespace
