// The wah windows in the real editor host, on a part's insertion block, edited over the MIDI
// transport to the simulated instrument: every control reaches its own kParameter, the
// editor-only "Midi" parameter reaches nothing, and the Top and Bottom sliders' rules.
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"
#include "addons/effects/wah/tests/support/WahHostFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace effect_test;
using namespace wah_test;

namespace {

constexpr YRect kTypeSwitch{27, 113, 69, 150};

// One gesture on a control and the toolkit parameter it edits.
struct Gesture {
    std::int64_t tag;
    std::function<void(QWidget*, float normalized)> perform;
};

QPoint at(std::int64_t x, std::int64_t y) {
    return {static_cast<int>(x), static_cast<int>(y)};
}

// A knob dragged up (linear knobs: up turns right); a slider pressed away from its knob (jump
// sliders); a switch clicked on the other position's click rectangle.
std::vector<Gesture> gesturesOf(const WahModel& m) {
    std::vector<Gesture> out;
    for (std::int64_t i = 0; i < m.knobCount; ++i) {
        const QPoint c = centreOf(m.knobs[i].rect);
        out.push_back({m.knobs[i].tag, [c](QWidget* w, float) {
                           drag(w, c, {c - QPoint(0, 5), c - QPoint(0, 20)});
                       }});
    }
    out.push_back({m.typeTag, [](QWidget* w, float value) {
                       const std::int64_t position = value < 0.5f ? 3 : 0;
                       click(w, at(kTypeSwitch.left + 52, kTypeSwitch.top + 1 + 10 * position));
                   }});
    const WahSlideSwitch s = m.slideSwitch;
    out.push_back({s.tag, [s](QWidget* w, float value) {
                       const YRect& r = s.click[value < 0.5f ? 1 : 0];
                       click(w, at(s.rect.left + (r.left + r.right) / 2,
                                   s.rect.top + (r.top + r.bottom) / 2));
                   }});
    for (const auto& slider : {std::pair{m.topTag, 122}, std::pair{m.bottomTag, 132}}) {
        const int y = slider.second;
        out.push_back({slider.first, [y](QWidget* w, float value) {
                           click(w, QPoint(value < 0.5f ? 165 : 108, y));
                       }});
    }
    return out;
}

class WahControls : public WahHostFixture {};

TEST_F(WahControls, EachControlSendsItsOwnParameterOfThePartsBlock) {
    prefs.setProperty(517, 2); // linear knobs
    prefs.setProperty(518, 0); // jump sliders
    for (const Wah& wah : kWahs) {
        SCOPED_TRACE(wah.name);
        ZlmWahEditor* window = openOnPart(wah);
        ASSERT_NE(window, nullptr);
        for (const Gesture& g : gesturesOf(*wah.model))
            expectGestureSends(window, g.tag, [&] {
                g.perform(window, window->storage()->GetNormalizedValue(g.tag));
            });
        window->close();
    }
}

TEST_F(WahControls, TheEditorsOwnParametersReachNoInstrumentParameter) {
    struct Case {
        const Wah& wah;
        std::int64_t midiTag;
        int boundIndex; // one bound parameter, written after the unbound one (60 lies in the
                        // range of each: the touch wah's attack runs from 59 to 69)
    };
    for (const Case& c : {Case{kWahs[0], 9, 10}, Case{kWahs[1], 8, 0}, Case{kWahs[2], 7, 1}}) {
        SCOPED_TRACE(c.wah.name);
        ZlmWahEditor* window = openOnPart(c.wah);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->storage()->HPXIndexToJ5VIndex(c.midiTag), -1);
        window->guiEditor()->SetEffectParameter(c.midiTag, 0.75f);
        EXPECT_EQ(window->storage()->GetItemizedValue(c.midiTag), 96); // of 128 controllers
        window->parameterNotifier(c.boundIndex, 60);
        ASSERT_TRUE(runEventsUntil([&] { return !parameterChanges().empty(); }));
        EXPECT_EQ(parameterChanges().front(), parameterChange(c.boundIndex, 60));
        window->close();
    }
    // The touch wah's Attack is the block's kParameter11; the pedal wah leaves kParameter1
    // (the pedal's position) to the instrument.
    ZlmWahEditor* touch = openOnPart(kWahs[0]);
    EXPECT_EQ(touch->storage()->J5VIndexToHPXIndex(10), 8);
    touch->close();
    ZlmWahEditor* pedal = openOnPart(kWahs[2]);
    EXPECT_LT(pedal->storage()->J5VIndexToHPXIndex(0), 0);
    for (std::int64_t tag = 0; tag < kWahPedal.parameters; ++tag)
        EXPECT_NE(pedal->storage()->HPXIndexToJ5VIndex(tag), 0) << tag;
}

TEST_F(WahControls, TopBelowBottomDrawsTheTopSliderAndLabelDisabled) {
    for (const Wah& wah : kWahs) {
        SCOPED_TRACE(wah.name);
        ZlmWahEditor* window = openOnPart(wah);
        ASSERT_NE(window, nullptr);
        const int top = window->storage()->HPXIndexToJ5VIndex(wah.model->topTag);
        const int bottom = window->storage()->HPXIndexToJ5VIndex(wah.model->bottomTag);
        struct Step {
            int top;
            int bottom;
            bool enabled;
        };
        for (const Step s : {Step{40, 100, false}, Step{100, 100, true}, Step{40, 100, false},
                             Step{100, 40, true}}) {
            instrumentSets(window, bottom, s.bottom);
            instrumentSets(window, top, s.top);
            EffectHostFixture::tick(window);
            EXPECT_EQ(window->layout()->upperSlider()->GetCanvasEnabled(), s.enabled) << s.top;
            EXPECT_EQ(window->layout()->upperLabel()->GetCanvasEnabled(), s.enabled) << s.top;
        }
        window->close();
    }
}

TEST_F(WahControls, EachSliderLabelFollowsItsKnob) {
    ZlmWahEditor* window = openOnPart(kWahs[0]);
    ASSERT_NE(window, nullptr);
    YZLM_WahEditor* layout = window->layout();
    struct Case {
        int value;
        std::int64_t left;
    };
    for (const Case c : {Case{0, 78}, Case{64, 109}, Case{127, 140}}) {
        instrumentSets(window, 1, c.value);       // Bottom
        instrumentSets(window, 2, 127 - c.value); // Top
        EffectHostFixture::tick(window);
        YRect lower;
        layout->lowerLabel()->GetSize(lower);
        EXPECT_EQ(lower.left, c.left) << c.value;
        EXPECT_EQ(lower.right, c.left + 27);
        EXPECT_EQ(lower.top, 138);
        YRect upper;
        layout->upperLabel()->GetSize(upper);
        EXPECT_EQ(upper.left, 218 - c.left) << c.value;
        EXPECT_EQ(upper.top, 104);
    }
    // Past the end of the track the label stops at the last place.
    EXPECT_EQ(YZLM_WahEditor::labelLeft(1.02f), 140);
    EXPECT_EQ(YZLM_WahEditor::labelLeft(-0.1f), 78);
}

} // namespace
