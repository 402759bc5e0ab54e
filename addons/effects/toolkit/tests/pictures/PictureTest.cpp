/*
 * Stacks two pictures over an ordinary pane, then checks that a press passes through them and that
 * a value set by tag changes just the picture carrying that tag.
 */
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"
#include "addons/effects/toolkit/tests/support/RecordingPane.h"

#include <gtest/gtest.h>

namespace {

using namespace layout_tags;

class PictureTest : public ::testing::Test, public LayoutFixture {};

TEST_F(PictureTest, PicturesNeverTakeTheMouseAndFollowOnlyTheirTag) {
    std::vector<std::string> log;
    RecordingPane* beneath = nullptr;
    YAnimPicture* lamp = nullptr;
    YBitmapPicture* label = nullptr;
    open([&](TestLayoutEditor& e) {
        beneath = new RecordingPane(&log, "beneath", &e);
        beneath->SetSize({0, 0, 40, 40});
        e.AddPane(e.rootView(), beneath);
        lamp = YAnimPicture::Create(&e, {0, 0, 40, 40}, kTwo, nullptr, 2, 0, {});
        e.AddControl(lamp);
        label = YBitmapPicture::Create(&e, {0, 0, 40, 40}, YPane::kNoTag, nullptr, {});
        e.AddControl(label);
    });
    // Both pictures were added later and cover 10,10, so they would win the hit test if they took
    // the mouse.
    EXPECT_TRUE(press({10, 10}));
    EXPECT_EQ(editor.GetPaneByMouseDragged(), beneath);
    release({10, 10});

    label->SetValue(0.4f);
    set(kTwo, 0.75f);
    // The value picks one of two items: 0.75 gives 1, and 0.49 falls back to 0.
    EXPECT_EQ(lamp->GetItemizedValue(), 1);
    set(kTwo, 0.49f);
    EXPECT_EQ(lamp->GetItemizedValue(), 0);
    // The untagged label keeps its own 0.4 through both changes.
    EXPECT_FLOAT_EQ(label->GetValue(), 0.4f);
}

} // namespace
