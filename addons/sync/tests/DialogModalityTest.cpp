// A dialog of the add-on shown over the editor in the real host: what it takes from the other
// editor windows and the memory API while shown, and that closing gives back exactly that.
#include "addons/sync/tests/support/SyncHostFixture.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace sync_test;

namespace {

class DialogModality : public SyncHostFixture {};

TEST_F(DialogModality, WhileShownTheOtherWindowsLoseKeysAndActionsAndClosingGivesThemBack) {
    QWidget* other = openEffectWindow();
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->parentWidget(), main);
    auto* enabled = new QAction(other);
    enabled->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    other->addAction(enabled);
    auto* disabledBefore = new QAction(other);
    disabledBefore->setEnabled(false);
    other->addAction(disabledBefore);
    KeyCounter keys;
    other->installEventFilter(&keys);
    ASSERT_TRUE(watchNotes());
    ASSERT_TRUE(noteArrives(60));

    QSignalSpy menuLocked(api->qself(), &J5VQObject::disableMenuBar);
    QSignalSpy menuUnlocked(api->qself(), &J5VQObject::enableMenuBar);
    QSignalSpy compareEnded(api->qself(), &J5VQObject::cancelCompare);
    QSignalSpy libraryClosed(api->qself(), &J5VQObject::cancelLibrary);
    SetupWindow* dialog = openSetup();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(enabled->isEnabled());
    EXPECT_FALSE(disabledBefore->isEnabled());
    EXPECT_EQ(dialog->modality().disabledActionCount(), 1);
    EXPECT_TRUE(api->MAPI_isLockMenuBar());
    EXPECT_EQ(menuLocked.count(), 1);
    EXPECT_EQ(compareEnded.count(), 1);
    EXPECT_EQ(libraryClosed.count(), 1);
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(keys.presses, 0) << "the key reached the other window";
    EXPECT_FALSE(noteArrives(61)) << "a note reached the editor while the dialog was shown";

    // A second show changes nothing: one unlock gives the menu bar back.
    QShowEvent again;
    QCoreApplication::sendEvent(dialog, &again);
    EXPECT_EQ(menuLocked.count(), 1);
    EXPECT_EQ(compareEnded.count(), 1);

    closeAndDelete(dialog);
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(disabledBefore->isEnabled()) << "an action disabled before came back enabled";
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
    EXPECT_EQ(menuUnlocked.count(), 1);
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(keys.presses, 1);
    EXPECT_TRUE(noteArrives(62));
    api->MAPI_clearNoteOnCallback();
}

TEST_F(DialogModality, OpeningAnotherEditorOfTheAddOnClosesTheOpenDialogFirst) {
    SetupWindow* first = openSetup();
    ASSERT_NE(first, nullptr);
    QPointer<QWidget> gone(first);
    // The add-on closes the open dialog before it builds the next one.
    QWidget* next = nullptr;
    ui->CS_openEditor(kSyncAddOnId, 6, &next, nullptr, true);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(runEventsUntil([&] { return gone.isNull(); }));
    // The menu bar is locked once, by the window now shown.
    EXPECT_TRUE(api->MAPI_isLockMenuBar());
    closeAndDelete(next);
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
}

TEST_F(DialogModality, WithoutAMainWidgetOnlyCompareAndLibraryEnd) {
    QSignalSpy compareEnded(api->qself(), &J5VQObject::cancelCompare);
    QSignalSpy libraryClosed(api->qself(), &J5VQObject::cancelLibrary);
    auto* dialog = new SetupWindow(nullptr, nullptr);
    dialog->EX_postInitialize(api);
    QPointer<QWidget> alive(dialog);
    dialog->show();
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
    EXPECT_EQ(compareEnded.count(), 1);
    EXPECT_EQ(libraryClosed.count(), 1);
    dialog->hide();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
    delete alive.data();
}

} // namespace
