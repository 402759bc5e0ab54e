// The Qt class names of the dialogs the host opens from the synchronisation add-on, as forms,
// inherits() and a cast by name see them: the plain names, without the library tag.
#include "addons/sync/tests/support/SyncDialogFixture.h"

#include <gtest/gtest.h>

using namespace sync_test;

namespace {

class DialogClassNames : public SyncDialogFixture {};

void expectNamed(QWidget* window, const char* name, const char* form) {
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->metaObject()->className(), name);
    EXPECT_TRUE(window->inherits(name));
    EXPECT_EQ(window->qt_metacast(name), static_cast<void*>(window));
    EXPECT_NE(window->qt_metacast(form), nullptr);
}

TEST_F(DialogClassNames, TheAutoSyncWindowTheConsoleOpensIsSyncDialog) {
    expectNamed(instrumentComesOnline(), "SyncDialog", "Ui::syncDialog");
}

TEST_F(DialogClassNames, TheHardwareUtilityWindowIsUtility) {
    api->MAPI_preventOpenSyncDialog(true);
    goOnline();
    QAction* entry = menuAction(QStringLiteral("&File"), QStringLiteral("&Hardware Utility..."));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    QWidget* window = nullptr;
    ui->CS_isEditorOpened(kSyncAddOnId, 4, &window);
    expectNamed(window, "Utility", "Ui::utility");
}

} // namespace
