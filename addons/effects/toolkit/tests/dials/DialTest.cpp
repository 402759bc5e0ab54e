/*
 * Tests the rotating controls by sending pointer events through a whole layout and reading both
 * the control's value and what the editor's wrapper was sent. The knob tests go through the edit
 * modes: circular, which jumps to the pointer, relative circular, which only turns, and linear,
 * which counts pixels. The rotary switch adds positions, a widened arc and click rectangles. Most
 * expectations come from one relation, value = (angle - arc start) / arc length, with angles made
 * by pointAt. The drawn dial is checked directly, without events.
 */
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/dials/YDrawDial.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace layout_tags;

constexpr std::int64_t kShift = 1;

// A point whose raw angle around centre (0 down, 90 left, 180 up, 270 right) is the whole
// degree asked for, found by nudging around it until the converter agrees.
YPoint pointAt(std::int64_t degrees, const YPoint& centre = {1000, 1000}) {
    YVectorToDegree measure;
    measure.SetOrigin(centre);
    // Rounding to whole pixels can tip a point into the neighbouring degree; small shifts to
    // either side find one that measures as asked. At radius 900 a pixel is only about 0.06
    // degrees.
    for (double nudge : {0.0, -0.3, 0.3, -0.6, 0.6}) {
        const double rad = (static_cast<double>(degrees) + nudge) * 3.14159265358979323846 / 180.0;
        // Screen y grows downwards, so adding the cosine puts 0 below the centre, and subtracting
        // the sine puts 90 on the left.
        const YPoint p{centre.x - std::llround(900.0 * std::sin(rad)),
                       centre.y + std::llround(900.0 * std::cos(rad))};
        if (measure.GetDegree(p) == degrees) {
            return p;
        }
    }
    // Marks the test as failed but does not stop it, so a point still has to be returned.
    ADD_FAILURE() << "no point at " << degrees;
    return centre;
}

class DialTest : public ::testing::Test, public LayoutFixture {
protected:
    YAnimDial* dial = nullptr;

    // The arc from 30 to 330 spans 300 degrees, so one degree is 1/300 of the value. The centre
    // lies at 1000, 1000, the default centre of pointAt; changing one without the other would
    // shift every expected angle.
    void openDial(std::int64_t tag, std::int64_t mode = YDial_vst_rack_qx::kEditCircular) {
        open([&](TestLayoutEditor& e) {
            dial = YAnimDial::Create(&e, {0, 0, 2000, 2000}, tag, nullptr, 0, 0, {}, 4, 30, 330,
                                     1000, 1000);
            e.AddControl(dial);
        });
        editor.SetDialEditMode(mode);
    }
    float lastSent() const { return wrapper.sent.empty() ? -1.0f : wrapper.sent.back().second; }
};

TEST_F(DialTest, CircularPressJumpsToTheAngleAndBroadcastsAtOnce) {
    openDial(kMix);
    EXPECT_TRUE(press(pointAt(120)));
    ASSERT_EQ(wrapper.sent.size(), 1u);
    // (120 - 30) / 300 = 0.3.
    EXPECT_FLOAT_EQ(wrapper.sent[0].second, 0.3f);
    EXPECT_FLOAT_EQ(dial->GetValue(), 0.3f);
    // Dragging then turns relative to the press: 60 degrees more is 0.2 more.
    EXPECT_TRUE(drag(pointAt(180)));
    EXPECT_FLOAT_EQ(dial->GetValue(), 0.5f);
    release(pointAt(180));
    // The same value pressed again is still broadcast.
    takeSent();
    press(pointAt(180));
    EXPECT_EQ(takeSent().size(), 1u);
}

TEST_F(DialTest, PressInTheGapSetsAnEndAndTheOvershootMustBeTurnedBack) {
    openDial(kMix);
    set(kMix, 0.5f);
    // 10 degrees lies before the arc's start at 30, so the value goes to the lower end, and the 20
    // degrees of overshoot are remembered.
    press(pointAt(10));
    EXPECT_FLOAT_EQ(dial->GetValue(), 0.0f);
    takeSent();
    drag(pointAt(30));
    EXPECT_TRUE(takeSent().empty()) << "the 20 degrees past the end are undone first";
    drag(pointAt(60));
    // The pointer has turned 50 degrees since the press; 20 undo the overshoot and the remaining
    // 30 give 30 / 300 = 0.1.
    EXPECT_NEAR(dial->GetValue(), 0.1f, 1e-6f);
    release(pointAt(60));

    // The same at the other end: 350 is 20 past the stop at 330, so turning back to 300 takes only
    // 30 degrees off the value.
    press(pointAt(350));
    EXPECT_FLOAT_EQ(dial->GetValue(), 1.0f);
    drag(pointAt(330));
    EXPECT_FLOAT_EQ(dial->GetValue(), 1.0f);
    drag(pointAt(300));
    EXPECT_NEAR(dial->GetValue(), 0.9f, 1e-6f);
}

TEST_F(DialTest, ShiftPressKeepsTheValueAndDragsAQuarterAsFast) {
    openDial(kMix);
    set(kMix, 0.5f);
    takeSent();
    EXPECT_TRUE(press(pointAt(120), kShift));
    EXPECT_TRUE(takeSent().empty());
    drag(pointAt(180), kShift);
    // 60 degrees at a quarter of the speed count as 15, and 15 / 300 = 0.05.
    EXPECT_NEAR(dial->GetValue(), 0.55f, 1e-6f);
    // Letting go of Shift mid-drag re-anchors the circular knob on the pointer, which it then
    // follows at full speed.
    drag(pointAt(190), 0);
    const float anchored = dial->GetValue();
    // The pointer at 190 stands for 160 / 300 = 0.533. The tolerance is wide because the anchor
    // need not match it exactly; the step after it, 30 degrees for 0.1, is checked tightly.
    EXPECT_NEAR(anchored, 160.0f / 300.0f, 0.04f);
    drag(pointAt(220), 0);
    EXPECT_NEAR(dial->GetValue(), anchored + 0.1f, 1e-6f);
}

TEST_F(DialTest, RelativeCircularCountsTheShortWayAcrossTheGap) {
    openDial(kMix, YDial_vst_rack_qx::kEditRelativeCircular);
    EXPECT_TRUE(press(pointAt(20)));
    EXPECT_TRUE(takeSent().empty());
    // From 20 to 340 is taken as 40 degrees back, not 320 forward, which would have run the knob
    // to its top.
    drag(pointAt(340));
    EXPECT_FLOAT_EQ(dial->GetValue(), 0.0f);
    drag(pointAt(20));
    EXPECT_FLOAT_EQ(dial->GetValue(), 0.0f) << "40 degrees below the end were turned back";
    drag(pointAt(50));
    EXPECT_NEAR(dial->GetValue(), 0.1f, 1e-6f);
}

TEST_F(DialTest, LinearStepsByTheRangeWithTheCursorHeldAtThePress) {
    const struct {
        std::int64_t tag;
        int pixelsPerStep;
        float step;
    } cases[] = {{kLevel, 1, 1.0f / 127.0f}, {kTen, 4, 0.1f}, {kEight, 8, 0.125f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The layout is closed before it is opened again with another parameter; dial is then set
        // to the new control.
        editor.DoClose();
        openDial(c.tag, YDial_vst_rack_qx::kEditLinear);
        const YPoint start{500, 500};
        platform.calls.clear();
        EXPECT_TRUE(press(start));
        EXPECT_EQ(platform.calls.front(), "HideCursor");
        // Each move is measured from the press point, where the cursor is put back.
        for (int i = 0; i < c.pixelsPerStep - 1; ++i) {
            // These moves stay one pixel short of a step, so the value must not change yet. The
            // next move goes right instead of up and completes it, showing that both directions
            // count into the same sum.
            drag({start.x, start.y - 1});
        }
        EXPECT_FLOAT_EQ(dial->GetValue(), 0.0f);
        drag({start.x + 1, start.y});
        EXPECT_NEAR(dial->GetValue(), c.step, 1e-5f);
        EXPECT_EQ(platform.cursor, start);
        release(start);
        EXPECT_EQ(platform.calls.back(), "ShowCursor");
    }
    // Past the top the motion is dropped, so turning back moves down at once.
    set(kEight, 0.875f);
    press({500, 500});
    for (int i = 0; i < 3; ++i) {
        // 492 is eight pixels up, one full step for this parameter. The first move reaches 1.0 and
        // the other two must leave nothing behind, so eight single pixels down are enough for
        // 0.875.
        drag({500, 492});
    }
    EXPECT_FLOAT_EQ(dial->GetValue(), 1.0f);
    for (int i = 0; i < 8; ++i) {
        drag({500, 501});
    }
    EXPECT_NEAR(dial->GetValue(), 0.875f, 1e-5f);
}

TEST_F(DialTest, EditReverseGrabsBehindTheIndicatorWithoutAJump) {
    openDial(kMix);
    dial->SetUseEditReverse(true);
    set(kMix, 0.5f);
    // The indicator points up (180); straight down is behind it.
    press(pointAt(0));
    EXPECT_NEAR(dial->GetValue(), 0.5f, 1e-6f);
    drag(pointAt(60));
    // The pointer at 60 counts as 240: (240 - 30) / 300 = 0.7.
    EXPECT_NEAR(dial->GetValue(), 0.7f, 1e-6f) << "measured with the pointer turned by 180";
    release(pointAt(60));
    // Outside the reverse range the press jumps as usual.
    set(kMix, 0.5f);
    press(pointAt(40));
    EXPECT_NEAR(dial->GetValue(), 10.0f / 300.0f, 1e-6f);

    // The range is held between 0 and 90 degrees on either side of the point behind the indicator.
    dial->SetReverseRange(120);
    EXPECT_EQ(dial->GetReverseRange(), 90);
    dial->SetReverseRange(-5);
    EXPECT_EQ(dial->GetReverseRange(), 0);
}

TEST_F(DialTest, RightButtonPressIsNotTaken) {
    openDial(kMix);
    EXPECT_FALSE(press(pointAt(120), 0, 4));
    EXPECT_TRUE(wrapper.sent.empty());
}

class RotarySwitchTest : public DialTest {
protected:
    YAnimRotarySwitch* rotary = nullptr;
    // A null pointer with a count of 0 opens the switch without click rectangles, so only angles
    // select a position.
    void openSwitch(const YRect* clicks, std::int64_t count) {
        open([&](TestLayoutEditor& e) {
            rotary = YAnimRotarySwitch::Create(&e, {0, 0, 2000, 2000}, kMode, nullptr, 4, 0, {}, 4,
                                               225, 315, 1000, 1000, clicks, count);
            e.AddControl(rotary);
        });
    }
};

TEST_F(RotarySwitchTest, FourPositionsWidenTheArcAndDeclinePressesOutsideIt) {
    const YRect clicks[] = {{0, 0, 10, 10}, {20, 0, 30, 10}, {40, 0, 50, 10}, {60, 0, 70, 10}};
    openSwitch(clicks, 4);
    YVectorToDegree working;
    rotary->CreateVectorToDegree(YDial_vst_rack_qx::kEditCircular, false, working);
    // The arc of 225 to 315 grows by 11 degrees at each end, giving 112 degrees in all and 28 for
    // each of the four positions.
    EXPECT_EQ(working.GetMinDegree(), 214);
    EXPECT_EQ(working.GetMaxDegree(), 326);
    EXPECT_EQ((working.GetMaxDegree_Convert() - working.GetMinDegree_Convert()) / 4, 28);

    // Presses are taken up to 18 degrees beyond the widened arc: 214 - 18 = 196 and 326 + 18 =
    // 344. One degree further is declined.
    for (auto [degrees, taken] : {std::pair{196L, true},
                                  {344L, true},
                                  {270L, true},
                                  {195L, false},
                                  {345L, false},
                                  {90L, false}}) {
        EXPECT_EQ(press(pointAt(degrees)), taken) << degrees;
        release(pointAt(degrees));
    }
    // The press sends the unquantised angle; the parameter's items make it a position.
    set(kMode, 0.0f);
    press(pointAt(270));
    // (270 - 214) / 112 = 0.5, which falls in the third quarter, item 2.
    EXPECT_EQ(rotary->GetItemizedValue(), 2);
    release(pointAt(270));

    takeSent();
    press({25, 5});
    ASSERT_EQ(wrapper.sent.size(), 1u) << "a click rectangle selects at once, and only that";
    // The point is in the second rectangle, so the centre of item 1 is sent: (1 + 0.5) / 4.
    EXPECT_FLOAT_EQ(wrapper.sent[0].second, 0.375f);
    EXPECT_EQ(rotary->GetItemizedValue(), 1);
}

TEST_F(RotarySwitchTest, DragSnapsToPositionCentres) {
    openSwitch(nullptr, 0);
    editor.SetDialEditMode(YDial_vst_rack_qx::kEditRelativeCircular);
    set(kMode, 0.125f);
    press(pointAt(214));
    drag(pointAt(220));
    // Six of 112 degrees bring the running value to about 0.18, still under 0.25.
    EXPECT_FLOAT_EQ(rotary->GetValue(), 0.125f) << "still within the first position";
    drag(pointAt(250));
    // 36 degrees bring it to about 0.45, inside the second position, whose centre 0.375 becomes
    // the value.
    EXPECT_FLOAT_EQ(rotary->GetValue(), 0.375f);
}

TEST_F(RotarySwitchTest, ClickRectanglesTakeTheirIndexOrTheCount) {
    openSwitch(nullptr, 0);
    // An index of -1 means the number of rectangles added so far, giving 0 here and 2 for the
    // third, while the second keeps its explicit 3.
    rotary->AddClickRect({0, 0, 5, 5}, -1);
    rotary->AddClickRect({5, 0, 10, 5}, 3);
    rotary->AddClickRect({0, 0, 10, 10}, -1);
    // The rectangles overlap, and the one added first wins. The right edge is outside, so x = 10
    // hits none of them.
    EXPECT_EQ(rotary->PointToClickRectValue({1, 1}), 0);
    EXPECT_EQ(rotary->PointToClickRectValue({6, 1}), 3);
    EXPECT_EQ(rotary->PointToClickRectValue({6, 6}), 2);
    EXPECT_EQ(rotary->PointToClickRectValue({10, 1}), -1);
    rotary->ClearClickRects();
    EXPECT_EQ(rotary->PointToClickRectValue({1, 1}), -1);
}

} // namespace

namespace {

TEST(DrawDialTest, IndicatorPointsAlongTheArcAndIsBrightestAtTheLight) {
    YGuiEditor editor(nullptr);
    YDrawDial* dial =
        YDrawDial::Create(&editor, {100, 100, 160, 160}, YPane::kNoTag, nullptr, {}, 10, 20, 135,
                          {200, 200, 200}, {100, 100, 100}, 1, 0, 4, 30, 330, 30, 30);
    YPoint nearEnd;
    YPoint farEnd;
    dial->SetValue(0.5f); // 180 degrees: straight up
    dial->indicatorEnds(nearEnd, farEnd);
    // The centre is at 130, 130, so the indicator runs from 10 to 20 pixels above it.
    EXPECT_EQ(nearEnd, (YPoint{130, 120}));
    EXPECT_EQ(farEnd, (YPoint{130, 110}));
    dial->SetValue(0.0f); // 30 degrees: down and to the left
    dial->indicatorEnds(nearEnd, farEnd);
    EXPECT_LT(farEnd.x, 130);
    EXPECT_GT(farEnd.y, 130);
    // Pointing at the light degree (135, value 0.35) is the light colour; opposite, the shade.
    dial->SetValue(0.35f);
    EXPECT_EQ(dial->indicatorColor({200, 200, 200}, {100, 100, 100}).red, 200);
    dial->SetValue(0.95f); // 315
    EXPECT_EQ(dial->indicatorColor({200, 200, 200}, {100, 100, 100}).red, 100);
    // The dial was never added to the editor, so the test deletes it itself.
    delete dial;
}

} // namespace
