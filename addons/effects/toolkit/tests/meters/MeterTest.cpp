/*
 * Checks two displays that are refreshed by idle calls: an animated level meter and a row of
 * readouts that shows the text of the knob in use. The meter test feeds levels through a buffer
 * and reads the drawn frame from a canvas log. The readout tests move the mouse and a clock by
 * hand, since what is shown depends on the dragged knob, the hovered knob and the time since the
 * drag ended.
 */
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"
#include "addons/effects/toolkit/tests/support/RecordingCanvasImp.h"
#include "addons/effects/toolkit/tests/support/RecordingPane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace layout_tags;

// Eight frames of 10 by 10 pixels stacked into a strip, matching the frame count and height the
// meter is created with.
class StripImp : public YBitmapImp {
public:
    std::int64_t GetResourceID() const override { return 77; }
    std::int64_t GetWidth() const override { return 10; }
    std::int64_t GetHeight() const override { return 80; }
};

class MeterTest : public ::testing::Test, public LayoutFixture {};

TEST_F(MeterTest, EightFrameMeterShowsFrameByLevelFedFromTheLevelBuffer) {
    YVuBuffer levels(1, 0.0f);
    wrapper.vuBuffer = &levels;
    YBitmap strip(new StripImp);
    YAnimVuMeter* meter = nullptr;
    open([&](TestLayoutEditor& e) {
        meter = YAnimVuMeter::Create(&e, {0, 0, 10, 10}, 0, &strip, 8, 10, {});
        e.AddVuMeter(meter);
    });
    EXPECT_FALSE(meter->GetMouseEnabled());
    std::vector<std::string> log;
    RecordingCanvasImp imp(&log);
    YOnscreenCanvas canvas(&imp);
    // The frame is the level times eight, rounded down and held at 7. So 0.124 gives 0.992 and
    // frame 0, 0.125 gives exactly 1, and 1.0 gives 8, which is limited to the last frame.
    const struct {
        float level;
        int frame;
    } cases[] = {{0.0f, 0}, {0.124f, 0}, {0.125f, 1}, {0.99f, 7}, {1.0f, 7}};
    for (const auto& c : cases) {
        levels.ResetValue(0, c.level);
        // The level reaches the meter only through idle, so this has to come between setting the
        // level and drawing.
        editor.DoIdle(&event, {-1, -1}, 0, 0, now);
        EXPECT_FLOAT_EQ(meter->GetValue(), c.level);
        // Cleared for each case so that the last entry belongs to this draw. Frame 7, for example,
        // must show an offset of 70.
        log.clear();
        meter->Draw(&canvas, 0);
        ASSERT_FALSE(log.empty());
        // The strip's frames stack vertically, 10 pixels each.
        EXPECT_NE(log.back().find("0," + std::to_string(10 * c.frame)), std::string::npos)
            << c.level << ": " << log.back();
    }
}

class MultiTextTest : public ::testing::Test, public LayoutFixture {
protected:
    std::vector<std::string> log;
    YMultiTextView* texts = nullptr;
    RecordingPane* readout3 = nullptr;
    RecordingPane* second3 = nullptr;
    RecordingPane* readout4 = nullptr;

    void SetUp() override {
        open([&](TestLayoutEditor& e) {
            // Two knobs side by side, the first over x 0 to 40 and the second over 40 to 80; the
            // tests aim at 20 and 60 to hit their middles.
            e.AddControl(YAnimDial::Create(&e, {0, 0, 40, 40}, kEight, nullptr, 0, 0, {}, 4, 30,
                                           330, 20, 20));
            e.AddControl(YAnimDial::Create(&e, {40, 0, 80, 40}, kMode, nullptr, 0, 0, {}, 4, 30,
                                           330, 20, 20));
            texts = new YMultiTextView(&e, {0, 40, 80, 50});
            e.AddView(texts);
            // Each pair holds the address of a member pointer, so the loop fills in the three
            // members as it creates the panes. All three share one rectangle, and the first two
            // share a tag, so they appear together.
            for (auto [pane, tag] :
                 {std::pair{&readout3, kEight}, {&second3, kEight}, {&readout4, kMode}}) {
                *pane = new RecordingPane(&log, "text", &e);
                (*pane)->SetTag(tag);
                (*pane)->SetSize({0, 0, 80, 10});
                e.AddPane(texts, *pane);
            }
        });
    }
    // Moves the clock first and then idles. The button state is taken from the editor, so an idle
    // during a drag reports the button as held.
    void idleAt(const YPoint& p, std::uint64_t after) {
        now += after;
        editor.DoIdle(&event, p, editor.GetPaneByMouseDragged() ? 1 : 0, 0, now);
    }
    // One character per readout in creation order, a dash for a hidden one: \"33-\" means both
    // panes of the first knob and not that of the second.
    std::string shown() const {
        return std::string(readout3->IsShow() ? "3" : "-") + (second3->IsShow() ? "3" : "-") +
               (readout4->IsShow() ? "4" : "-");
    }
};

TEST_F(MultiTextTest, ShowsTheDraggedReadoutHoldsIt500MsThenFollowsTheMouse) {
    EXPECT_EQ(shown(), "---");
    EXPECT_FALSE(readout3->GetMouseEnabled());
    press({20, 20});
    idleAt({20, 20}, 10);
    EXPECT_EQ(shown(), "33-") << "both panes of the dragged knob's tag";
    release({20, 20});
    idleAt({60, 20}, 10);
    EXPECT_EQ(shown(), "33-");
    // The idle steps add up to 10, 510 and 511 after the release. The old readout still shows at
    // 510 and gives way at 511, so the 500 run from the first idle that finds the drag over, and
    // the limit itself still counts as held.
    idleAt({60, 20}, 500);
    EXPECT_EQ(shown(), "33-") << "held until 500 ms after the release";
    idleAt({60, 20}, 1);
    EXPECT_EQ(shown(), "--4");
    idleAt({200, 200}, 10);
    EXPECT_EQ(shown(), "---");
}

} // namespace
