/*
 * Drives sliders and switches with simulated mouse gestures and checks the values they reach and
 * send. A control is built inside open, then press, drag and release act on it through the editor.
 * Sent edits pile up in the wrapper until takeSent empties them, so a test drains them before the
 * gesture it measures. In ramp mode the time step given to drag decides when the value moves,
 * while the pointer position decides where it stops.
 */
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace layout_tags;

constexpr std::int64_t kShift = 1;
constexpr std::int64_t kHorizontal = 5;

// A horizontal slider 110 pixels long with a 10-pixel knob: a 100-pixel move width.
class SliderTest : public ::testing::Test, public LayoutFixture {
protected:
    YKnobSlider* slider = nullptr;

    void openSlider(std::int64_t tag, std::int64_t mode) {
        open([&](TestLayoutEditor& e) {
            slider = YKnobSlider::Create(&e, {0, 0, 110, 10}, {0, 0, 10, 10}, tag, nullptr, {},
                                         nullptr, {}, kHorizontal);
            e.AddControl(slider);
        });
        // The mode is set on the editor, not on the slider, and the slider follows it.
        editor.SetSliderEditMode(mode);
    }
};

TEST_F(SliderTest, RelativeDragMovesByTheMoveWidthAndDropsMotionPastTheEnd) {
    openSlider(kMix, YSlider_vst_rack_qx::kEditRelative);
    ASSERT_EQ(slider->GetMouseMoveWidth(), 100);
    platform.calls.clear();
    EXPECT_TRUE(press({5, 5}));
    EXPECT_EQ(platform.calls.front(), "HideCursor");
    // 50 pixels of a 100-pixel move width add 0.5 to the starting value of 0.
    drag({55, 5});
    EXPECT_NEAR(slider->GetValue(), 0.5f, 1e-6f);
    EXPECT_EQ(platform.cursor, (YPoint{5, 5})) << "the cursor is held at the press point";
    release({5, 5});
    EXPECT_EQ(platform.calls.back(), "ShowCursor");

    set(kMix, 0.0f);
    press({5, 5}, kShift);
    // Shift divides the motion by four: the same 50 pixels add 0.125 instead of 0.5.
    drag({55, 5}, kShift);
    EXPECT_NEAR(slider->GetValue(), 0.125f, 1e-6f);
    release({5, 5});

    set(kMix, 0.9f);
    press({5, 5});
    // 0.9 plus 0.5 would be 1.4; the value stops at 1.0 and the excess is forgotten.
    drag({55, 5});
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    // Because the cursor was put back at x 5, this is a move of -10 pixels, not -60, and takes 0.1
    // off 1.0.
    drag({-5, 5});
    EXPECT_NEAR(slider->GetValue(), 0.9f, 1e-6f) << "moving back moves at once";
}

TEST_F(SliderTest, JumpPutsTheKnobCentreUnderThePointerUnlessShiftIsHeld) {
    openSlider(kMix, YSlider_vst_rack_qx::kEditJump);
    EXPECT_TRUE(press({80, 5}));
    ASSERT_EQ(wrapper.sent.size(), 1u);
    // The knob's half width is taken off first: (80 - 5) / 100 = 0.75, which puts the knob at 75
    // to 85.
    EXPECT_NEAR(wrapper.sent[0].second, 0.75f, 1e-6f);
    YRect knob;
    slider->GetKnobSize(knob);
    EXPECT_EQ(knob, (YRect{75, 0, 85, 10}));
    release({80, 5});
    takeSent();
    // The press is still accepted with Shift held, but no value is sent.
    EXPECT_TRUE(press({30, 5}, kShift));
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(SliderTest, TouchTakesOnlyPressesOnTheKnobAndDragsWithoutAJump) {
    openSlider(kMix, YSlider_vst_rack_qx::kEditTouch);
    set(kMix, 0.5f);
    takeSent();
    // At 0.5 the knob covers x 50 to 60, so 20 misses it and the press is refused, while 52 hits
    // it.
    EXPECT_FALSE(press({20, 5}));
    EXPECT_TRUE(press({52, 5}));
    EXPECT_TRUE(takeSent().empty());
    // The value follows the distance moved, 10 pixels or 0.1, although the press was 3 pixels left
    // of the knob's centre at 55.
    drag({62, 5});
    EXPECT_NEAR(slider->GetValue(), 0.6f, 1e-6f);
}

TEST_F(SliderTest, RampStepsAtOnceAfter500MsThenEvery30MsAndNeverResumes) {
    openSlider(kLevel, YSlider_vst_rack_qx::kEditRamp);
    const float step = 1.0f / 127.0f;
    EXPECT_TRUE(press({80, 5}));
    EXPECT_NEAR(slider->GetValue(), step, 1e-6f);
    drag({80, 5}, 0, 500);
    EXPECT_NEAR(slider->GetValue(), step, 1e-6f) << "not before 500 ms have passed";
    // The wait must exceed 500 ms: at exactly 500 nothing moves, and this one further millisecond
    // brings the second step. The 30 ms and 120 ms waits are strict in the same way.
    drag({80, 5}, 0, 1);
    EXPECT_NEAR(slider->GetValue(), 2 * step, 1e-6f);
    drag({80, 5}, 0, 30);
    EXPECT_NEAR(slider->GetValue(), 2 * step, 1e-6f);
    drag({80, 5}, 0, 1);
    EXPECT_NEAR(slider->GetValue(), 3 * step, 1e-6f);
    release({80, 5});

    // With Shift the later steps come every 120 ms.
    set(kLevel, 0.0f);
    press({80, 5}, kShift);
    // Shift does not lengthen the first wait; 501 ms is enough here too.
    drag({80, 5}, kShift, 501);
    EXPECT_NEAR(slider->GetValue(), 2 * step, 1e-6f);
    drag({80, 5}, kShift, 120);
    EXPECT_NEAR(slider->GetValue(), 2 * step, 1e-6f);
    drag({80, 5}, kShift, 1);
    EXPECT_NEAR(slider->GetValue(), 3 * step, 1e-6f);
    release({80, 5});
}

TEST_F(SliderTest, RampStopsOncePastThePointer) {
    openSlider(kTen, YSlider_vst_rack_qx::kEditRamp);
    // The pointer at 0.25: steps of 0.1 go to 0.3, then the ramp stops for this gesture.
    press({30, 5});
    // The press already stepped to 0.1, so two of these four waits reach 0.3 and the other two
    // find the ramp stopped.
    for (int i = 0; i < 4; ++i) {
        drag({30, 5}, 0, 501);
    }
    EXPECT_NEAR(slider->GetValue(), 0.3f, 1e-6f);
    // The pointer now stands for 0.95, well above 0.3, yet a stopped ramp stays stopped until a
    // new gesture.
    drag({100, 5}, 0, 501);
    drag({100, 5}, 0, 501);
    EXPECT_NEAR(slider->GetValue(), 0.3f, 1e-6f);
}

TEST_F(SliderTest, VerticalSliderWithoutADirectionGrowsUpward) {
    open([&](TestLayoutEditor& e) {
        auto* vertical = new YSlider_vst_rack_qx(&e, {0, 0, 10, 110}, kMix);
        EXPECT_EQ(vertical->GetDirection(), 10);
        e.AddControl(vertical);
    });
    editor.SetSliderEditMode(YSlider_vst_rack_qx::kEditJump);
    // The knob centre goes to y 15, 10 pixels below its highest place, so the value is 1 - 10 /
    // 100 = 0.9.
    press({5, 15});
    EXPECT_NEAR(value(kMix), 0.9f, 1e-6f);
}

class SwitchTest : public ::testing::Test, public LayoutFixture {};

TEST_F(SwitchTest, TwoPositionSlideSwitchBroadcastsBandCentresAndKeepsJumpMode) {
    YAnimSlideSwitch* slide = nullptr;
    open([&](TestLayoutEditor& e) {
        slide = YAnimSlideSwitch::Create(&e, {0, 0, 100, 10}, {0, 0, 10, 10}, kTwo, nullptr, 2, 0,
                                         {}, kHorizontal);
        e.AddControl(slide);
    });
    // The request for relative mode is ignored, since this switch works only by jumping.
    slide->SetEditMode(YSlider_vst_rack_qx::kEditRelative);
    EXPECT_EQ(slide->GetEditMode(), YSlider_vst_rack_qx::kEditJump);
    press({10, 5});
    takeSent();
    // The knob is 10 pixels wide, so the position is (70 - 5) / 90, about 0.72. That lies in the
    // upper half, and the centre of that band, 0.75, is sent instead of the raw position.
    drag({70, 5});
    ASSERT_EQ(wrapper.sent.size(), 1u);
    EXPECT_FLOAT_EQ(wrapper.sent[0].second, 0.75f);
    drag({20, 5});
    EXPECT_FLOAT_EQ(takeSent().back().second, 0.25f);
}

TEST_F(SwitchTest, ToggleSwitchTogglesInTheMiddleAndSetsInTheOuterZones) {
    YAnimToggleSwitch* toggle = nullptr;
    open([&](TestLayoutEditor& e) {
        toggle = new YAnimToggleSwitch(&e, {0, 0, 60, 10}, kTwo);
        e.AddControl(toggle);
    });
    // A click 30 pixels in toggles on its release, showing the pressed look while held.
    press({30, 5});
    EXPECT_TRUE(wrapper.sent.empty());
    drag({31, 5});
    // The three numbers are the frames for off, held in the middle and on, so 1 is the pressed
    // look.
    EXPECT_EQ(toggle->frameOf({0, 1, 2}), 1);
    release({31, 5});
    EXPECT_EQ(toggle->GetItemizedValue(), 1);
    EXPECT_EQ(toggle->frameOf({0, 1, 2}), 2);
    press({30, 5});
    release({30, 5});
    EXPECT_EQ(toggle->GetItemizedValue(), 0);

    // A press exactly on the left edge in state 0 changes nothing; one 50 pixels in sets 1.
    takeSent();
    press({0, 5});
    release({0, 5});
    EXPECT_TRUE(takeSent().empty());
    press({50, 5});
    EXPECT_EQ(toggle->GetItemizedValue(), 1);
    // In an outer zone the press itself sends the change, so the release below has nothing left to
    // send.
    EXPECT_EQ(takeSent().size(), 1u);
    release({50, 5});
    EXPECT_TRUE(takeSent().empty());

    // Type 0 has no middle frame: held in the middle it still shows off or on.
    toggle->SetAnimationType(0);
    press({30, 5});
    drag({31, 5});
    HPX_ToggleFrames type0 = kHPX_AnimToggleSwitch_AnimationIndexList[0];
    // The press at 50 left the switch on, so the held look is the on frame.
    EXPECT_EQ(toggle->frameOf(type0), 1);
}

} // namespace
