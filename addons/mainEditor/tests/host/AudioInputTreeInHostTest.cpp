// The audio-input tree in the main window the host opens: selecting an input part shows the
// tree and hands its effect page, bound to that part, to the edit area.
#include "addons/mainEditor/editors/partcommon/ADhBusEffect.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using AudioInputTreeInHost = FullMenuHost;

TEST_F(AudioInputTreeInHost, AnInputPartShowsItsEffectPageBoundToIt) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    window->setEditScreenVisible(true);
    TreeAndInfo* pane = window->treeAndInfo();
    for (int input : {1, 0}) {
        window->selectADhBus(input);
        EXPECT_FALSE(pane->adhBusTree()->isHidden()) << input;
        EXPECT_TRUE(pane->partTree()->isHidden()) << input;
        // The window comes from the add-on's own copy of the page classes: no qobject_cast.
        auto* page = dynamic_cast<CPartEditor*>(window->currentPage());
        ASSERT_NE(page, nullptr) << input;
        EXPECT_STREQ(page->metaObject()->className(), "ADhBusEffect");
        EXPECT_EQ(page->part(), input + 1);
        EXPECT_EQ(page, pane->adhBusTree()->effect());
    }
}

} // namespace
