// The add-on in the real editor host: the entries its records put into the menus, and the
// Setup window that "Set&up..." opens.
#include "addons/sync/tests/support/SyncHostFixture.h"

#include <gtest/gtest.h>

using namespace sync_test;

namespace {

class SyncMenusInHost : public SyncHostFixture {};

TEST_F(SyncMenusInHost, TheMenusCarryTheAddOnsEntriesWithTheirShortcuts) {
    struct Case {
        const char* menu;
        const char* item;
        const char* shortcut;
    };
    for (const Case c : {Case{"&File", "Set&up...", ""}, Case{"&File", "&Hardware Utility...", ""},
                         Case{"&Edit", "&Initialize Current Mixing...", "Ctrl+Backspace"},
                         Case{"&Edit", "I&nitialize Current Part Voice...", "Backspace"},
                         Case{"&Bulk", "&Data Sync...", "Ctrl+D"}}) {
        SCOPED_TRACE(c.item);
        QAction* action = menuAction(QLatin1String(c.menu), QLatin1String(c.item));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(c.shortcut)));
    }
    // Outside a DAW the VSTi setup has no entry (these tests run with no plug-in host).
    EXPECT_EQ(menuAction(QStringLiteral("&File"), QStringLiteral("&VSTi Setup...")), nullptr);
}

TEST_F(SyncMenusInHost, SetupOpensFromItsEntryAsAChildOfTheMainWidgetAndIsReused) {
    QAction* setup = menuAction(QStringLiteral("&File"), QStringLiteral("Set&up..."));
    ASSERT_NE(setup, nullptr);
    setup->trigger();
    QWidget* window = nullptr;
    ASSERT_EQ(ui->CS_isEditorOpened(kSyncAddOnId, 3, &window), S_OK);
    auto* dialog = dynamic_cast<SetupWindow*>(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), main);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->size(), QSize(1014, 655));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->memapi(), api);
    ASSERT_NE(dialog->upperPanel, nullptr);
    EXPECT_EQ(dialog->upperPanel->pos(), QPoint(225, 81));
    // The entry brings the open window back: no second panel, no second window.
    EXPECT_EQ(openSetup(), dialog);
    EXPECT_EQ(dialog->findChildren<QFrame*>(QStringLiteral("setupUpper")).size(), 1);
    closeAndDelete(dialog);
    EXPECT_EQ(ui->CS_isEditorOpened(kSyncAddOnId, 3, &window), S_OK);
    EXPECT_EQ(window, nullptr);
}

} // namespace
