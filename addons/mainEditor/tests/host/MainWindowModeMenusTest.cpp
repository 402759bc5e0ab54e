// The Edit menu items of other add-ons that the mode shows, hides and renames, with every
// add-on's entries in the menu.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using MainWindowModeMenus = FullMenuHost;

// Follows the Edit menu through a switch to voice mode and back. The window finds other add-ons'
// items by position, so the test first pins the texts at those positions, then checks visibility
// and the renamed item in each mode.
TEST_F(MainWindowModeMenus, VoiceModeHidesTheMixingCommandsAndRenamesTheVoiceInitialize) {
    const QMenu* edit = menu(QStringLiteral("&Edit"));
    ASSERT_NE(edit, nullptr);
    // The list is taken once and holds hidden items and separators too, so an index keeps meaning
    // the same item after the mode hides some.
    const QList<QAction*> items = edit->actions();
    ASSERT_EQ(items.size(), 15);
    struct Place {
        int position;
        const char* text;
    };
    // The places the window expects them at, separators counted.
    for (const Place place :
         {Place{6, "&Initialize Current Mixing..."}, Place{7, "I&nitialize Current Part Voice..."},
          Place{10, "Store Mixing"}, Place{13, "&Mixing Compare"}, Place{14, "&Voice Compare"}})
        EXPECT_EQ(items.at(place.position)->text(), QLatin1String(place.text));
    ASSERT_NE(openWindow(), nullptr);

    setEditorValue(EditorValues::kEditorState, EditorValues::kMode, 0);
    QCoreApplication::processEvents();
    // These are Initialize Current Mixing, Store Mixing and Mixing Compare.
    for (int hidden : {6, 10, 13})
        EXPECT_FALSE(items.at(hidden)->isVisible()) << hidden;
    // Items 9 and 11 sit on either side of the hidden 10, so hiding one place too far would show
    // here.
    for (int shown : {9, 11, 14})
        EXPECT_TRUE(items.at(shown)->isVisible()) << shown;
    EXPECT_EQ(items.at(7)->text(), QStringLiteral("I&nitialize Current Voice..."));

    // The way back matters as well: what voice mode hid and renamed must be restored, not just
    // left alone.
    setEditorValue(EditorValues::kEditorState, EditorValues::kMode, 1);
    QCoreApplication::processEvents();
    for (int shown : {6, 10, 13})
        EXPECT_TRUE(items.at(shown)->isVisible()) << shown;
    EXPECT_EQ(items.at(7)->text(), QStringLiteral("I&nitialize Current Part Voice..."));
}

} // namespace
