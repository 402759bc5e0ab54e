// The wahs' DSP core inside the effect model: audio passes unchanged, the meter follows the
// controller the "Midi" parameter chooses, and suspending clears the level shown.
#include "addons/effects/toolkit/buffers/YMidiEvent.h"
#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/model/YPluginCore.h"
#include "addons/effects/wah/family/ZLM_Wah.h"
#include "addons/effects/wah/family/ZlmWahEditor.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// One block of a held controller value; returns whether the audio came through unchanged.
bool runBlock(YEffect& effect, int controller, int value) {
    constexpr int kFrames = 256;
    std::array<float, kFrames> left{}, right{}, outLeft{}, outRight{};
    for (int i = 0; i < kFrames; ++i) {
        left[i] = 0.001f * i;
        right[i] = -0.002f * i;
    }
    float* in[] = {left.data(), right.data()};
    float* out[] = {outLeft.data(), outRight.data()};
    effect.midiEvent()->BeginProcess();
    effect.midiEvent()->AddEvent(0xB0, controller, value, 0);
    effect.pluginCore()->DoProcess(in, out, kFrames);
    effect.midiEvent()->EndProcess();
    effect.vuBuffer()->Update(); // the level due in the block is the one shown
    return outLeft == left && outRight == right;
}

TEST(WahCore, TheMeterFollowsTheControllerTheMidiParameterChoosesOnceSetAfterLoading) {
    testApplication();
    ZlmWahTouchEditor window(nullptr, nullptr, {}, ZlmEditor::kVoiceInsertion);
    YEffect& effect = *window.effect();
    auto* core = dynamic_cast<ZLM_Wah*>(effect.pluginCore());
    ASSERT_NE(core, nullptr);
    // The program chose controller 4 before the core was attached: the core has not learnt it.
    ASSERT_TRUE(runBlock(effect, 4, 127));
    EXPECT_EQ(effect.vuBuffer()->GetValue(0), 0.0f);

    constexpr std::int64_t kMidi = 9;
    effect.DoSetParameter(kMidi, (4 + 0.5f) / 128.0f);
    ASSERT_TRUE(runBlock(effect, 4, 127));
    EXPECT_GT(effect.vuBuffer()->GetValue(0), 0.0f);
    EXPECT_FLOAT_EQ(effect.vuBuffer()->GetValue(0), static_cast<float>(core->meter(0).level()));
    core->suspend();
    EXPECT_EQ(effect.vuBuffer()->GetValue(0), 0.0f);
}

} // namespace
