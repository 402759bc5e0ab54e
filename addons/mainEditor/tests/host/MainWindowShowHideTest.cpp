// Showing and hiding the window: the synchronisation dialog is held back while the window is
// hidden and allowed again once the window has been shown for the timer's interval.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using MainWindowShowHide = PlainHost;

TEST_F(MainWindowShowHide, HidingForbidsTheSyncDialogAndTheShownWindowsTimerAllowsItAgain) {
    MainEditorIEditorExtensions_vst_rack_qx* window = openWindow();
    ASSERT_NE(window, nullptr);
    CTimerThread* timer = window->syncDialogTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 15000);
    EXPECT_TRUE(timer->isRunning());

    // The interval ran out on the timer's thread; the memory API hears it on its own.
    emit timer->timeOut();
    runEventsUntil([&] { return !api->isPreventOpenSyncDialog(); });
    ASSERT_FALSE(api->isPreventOpenSyncDialog());

    window->hide();
    EXPECT_TRUE(api->isPreventOpenSyncDialog());
    window->show();
    EXPECT_TRUE(timer->isRunning());
    EXPECT_TRUE(api->isPreventOpenSyncDialog());
    emit timer->timeOut();
    runEventsUntil([&] { return !api->isPreventOpenSyncDialog(); });
    EXPECT_FALSE(api->isPreventOpenSyncDialog());
}

} // namespace
