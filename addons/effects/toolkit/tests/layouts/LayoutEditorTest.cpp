/*
 * Runs a complete hover layout against a recording wrapper: its pages, its pictures, its commands
 * and its level meter. The fixture supplies the wrapper and the event, hooks up a one-channel
 * level buffer and a bitmap factory, and then opens the layout, so both are available while the
 * layout builds its panes.
 */
#include "addons/effects/toolkit/panes/YHoverView.h"
#include "addons/effects/toolkit/tests/support/TestHoverLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace layout_tags;

class LayoutEditorTest : public ::testing::Test, public LayoutFixture {
protected:
    void SetUp() override {
        wrapper.vuBuffer = &levels;
        wrapper.makeBitmap = [](std::int64_t id) -> YBitmapImp* {
            // The main panel is 312 wide and other pictures 200, so a test can tell from the width
            // which picture is in use.
            return new SizedBitmapImp(id, id == test_bitmaps::kPanel ? 312 : 200, 166);
        };
        layout.DoOpen({0, 0});
    }
    // Declared before the layout so that it is destroyed after it; the wrapper hands out its
    // address for as long as the layout lives.
    YVuBuffer levels{1, 0.0f};
    TestHoverLayout layout{&wrapper};
};

TEST_F(LayoutEditorTest, PagesHoldTheirControlsAndAboutHidesTheMainPage) {
    ASSERT_NE(layout.mainView(), nullptr);
    EXPECT_NE(dynamic_cast<YHoverView*>(layout.mainView()), nullptr);
    std::int64_t w = 0;
    std::int64_t h = 0;
    layout.GetSize(w, h);
    EXPECT_EQ(w, 312);
    EXPECT_EQ(h, 166);
    // The picture is the page's first control, with tag -2.
    EXPECT_EQ(layout.controls().GetObjectByIndex(1), layout.mainPicture());
    EXPECT_EQ(layout.meter->GetTag(), 0);
    EXPECT_FALSE(layout.meter->GetMouseEnabled());

    YControl* dial = layout.families[0];
    // The same point is tested before and after the page change. With the about page up the dial
    // is hidden, is no longer hit, and a press there is not taken.
    EXPECT_EQ(layout.DoHitTest(&event, {20, 20}, 1, 0, 0), dial);
    layout.ShowAbout();
    EXPECT_FALSE(dial->IsShow());
    EXPECT_NE(layout.DoHitTest(&event, {20, 20}, 1, 0, 0), dial);
    EXPECT_FALSE(layout.DoMouseDown(&event, {20, 20}, 1, 0, 1000));
    layout.ShowMain();
    EXPECT_TRUE(dial->IsShow());
}

TEST_F(LayoutEditorTest, EditorCommandsReachDoCommandAndAnswerFalse) {
    const int data = 7;
    // Code 10005 arrives as command 5 with the data pointer unchanged. The answer is false even
    // though the command was delivered, so a caller cannot read false as a refusal. Code 3 is an
    // ordinary property: it answers true and adds no command.
    EXPECT_FALSE(layout.SetEditorProperty(10005, &data));
    ASSERT_EQ(layout.commands.size(), 1u);
    EXPECT_EQ(layout.commands[0], (std::pair<std::int64_t, const void*>{5, &data}));
    EXPECT_TRUE(layout.SetEditorProperty(3, &levels));
    EXPECT_EQ(layout.commands.size(), 1u);
}

TEST_F(LayoutEditorTest, BackgroundsAreMadeOnceThenSwapped) {
    YView* view = layout.mainView();
    layout.SetBackground(test_bitmaps::kAbout);
    EXPECT_EQ(layout.mainView(), view) << "no new view";
    YRect r;
    layout.mainPicture()->GetSize(r);
    // The picture takes the size of the new bitmap, 200 instead of 312 wide, while the view around
    // it stays the same object.
    EXPECT_EQ(r, (YRect{0, 0, 200, 166}));

    YOldHoverGuiEditor pages{&wrapper};
    pages.DoOpen({0, 0});
    // Only the disabled background is set on this fresh editor. That alone creates the picture,
    // and the one bitmap serves for the normal state too.
    pages.SetDisableBackground(test_bitmaps::kPanel);
    ASSERT_NE(pages.mainPicture(), nullptr);
    HPX_DrawBack_DrawInfo normal;
    HPX_DrawBack_DrawInfo disabled;
    pages.mainPicture()->GetBackDrawInfo(normal);
    pages.mainPicture()->GetDisableBackDrawInfo(disabled);
    EXPECT_NE(normal.bitmap, nullptr);
    EXPECT_EQ(normal.bitmap, disabled.bitmap);
}

TEST_F(LayoutEditorTest, MeterOnChannelZeroFollowsTheLevelBuffer) {
    levels.ResetValue(0, 0.5f);
    // The meter takes its value during idle. The point is outside the layout, so hovering plays no
    // part.
    layout.DoIdle(&event, {-1, -1}, 0, 0, 1000);
    EXPECT_FLOAT_EQ(layout.meter->GetValue(), 0.5f);
}

} // namespace
