// The synchronisation dialog when a run fails or is stopped: each failure from a real cause shows
// its alert image and offers Start again, after which a run completes; Stop, Escape and hiding
// the editor abort a run and free the synchronisation token; reports outside a run move nothing.
#include "addons/sync/SetupUpper.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "utilities/addonutils/J5V_Utils.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace sync_test;
using namespace console_test;
using namespace EditorValues;

namespace {

// The manager's connections to a signal, as QObject counts them for its sender.
struct Connections : QObject {
    using QObject::receivers;
};
int receiversOf(const QObject& sender, const char* signal) {
    return (sender.*(&Connections::receivers))(signal);
}

class SyncDialogStop : public SyncDialogFixture {
protected:
    SyncWindow* openReady() {
        SyncWindow* dialog = instrumentComesOnline();
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr)
            EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Ready);
        // The instrument keeps answering: the console's own requests, which wait for the token
        // during a run, would restart the dialog behind the test's back.
        api->MAPI_preventOpenSyncDialog(true);
        return dialog;
    }
    // Starts a run that takes its time, and waits until it has moved some data.
    void startSlowRun(SyncWindow* dialog) {
        instrument.answerDelayMs = 50;
        press(dialog, Qt::Key_Return);
        ASSERT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
        ASSERT_TRUE(runEventsUntil([&] { return dialog->syncBar->percentShown() > 0; }));
        ASSERT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
    }
    QImage shownFront(SyncWindow* dialog) const {
        return dialog->syncBar->lblFront->backgroundPixmap().toImage();
    }
};

TEST_F(SyncDialogStop, EachFailureShowsItsAlertAndStartAgainCompletes) {
    SyncWindow* dialog = openReady();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* name;
        std::function<void()> fault;
        std::function<void()> mend;
        Bulk::Error error;
        const char* image;
    };
    const Case cases[] = {
        {"silent instrument", [this] { instrument.silent = true; },
         [this] { instrument.silent = false; }, Bulk::TimeOut, ":/img/kolq_bar_alert_bulk.png"},
        {"another model", [this] { instrument.familyMember = 0x1234; },
         [this] { instrument.familyMember = 0x3906; }, Bulk::IncorrectHardware,
         ":/img/kolq_bar_alert_incorrect.png"},
        {"another firmware", [this] { instrument.machineVersion = 1; },
         [this] { instrument.machineVersion = 0; }, Bulk::FirmwareVersion,
         ":/img/kolq_bar_alert_firm.png"},
        {"no editor port", [this] { api->MAPI_associate(nullptr, prefs(), 1, nullptr); },
         [this] { api->MAPI_associate(editorPair.get(), prefs(), 1, ui); }, Bulk::NoEditorPort,
         ":/img/kolq_bar_alert_port.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault();
        press(dialog, Qt::Key_Return);
        ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Stopped));
        EXPECT_EQ(dialog->syncBar->errorShown(), c.error);
        EXPECT_EQ(shownFront(dialog), QPixmap(QLatin1String(c.image)).toImage());
        EXPECT_TRUE(dialog->btnStart->isVisible());
        EXPECT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
        c.mend();
        press(dialog, Qt::Key_Return);
        // The new run clears the alert.
        EXPECT_EQ(dialog->syncBar->errorShown(), Bulk::NoError);
        ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
        // Completed runs stay in the window until its close timer: a new start needs Ready.
        dialog->closeTimer.stop();
        dialog->state = SyncDialog_vst_rack_qx::Ready;
        ASSERT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "updateGUI"));
    }
}

// After any failure Escape closes the window, as the close button does: also when the failing
// run was a fresh editor's Receive Instead, whose question had taken the window's activation and
// focus along when it closed.
TEST_F(SyncDialogStop, EscapeClosesTheWindowAfterEachFailure) {
    closeAndDelete(openReady());
    struct Case {
        const char* name;
        std::function<void()> fault;
        std::function<void()> mend;
        std::optional<QString> answer;
        Bulk::Error error;
    };
    const Case cases[] = {
        {"another model", [this] { instrument.familyMember = 0x1234; },
         [this] { instrument.familyMember = 0x3906; }, std::nullopt, Bulk::IncorrectHardware},
        {"a fresh editor's Receive Instead from another model",
         [this] {
             freshEditor();
             instrument.familyMember = 0x1234;
         },
         [this] { instrument.familyMember = 0x3906; }, QStringLiteral("Receive Instead"),
         Bulk::IncorrectHardware},
        {"a fresh editor's Receive Instead from a silent instrument",
         [this] {
             freshEditor();
             instrument.silent = true;
         },
         [this] { instrument.silent = false; }, QStringLiteral("Receive Instead"), Bulk::TimeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(api->MAPI_openSyncDialog(false, true, true), S_OK);
        SyncWindow* dialog = syncWindow();
        ASSERT_NE(dialog, nullptr);
        c.fault();
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(sync_test::answerIfAsked(dialog, c.answer), c.answer.has_value());
        ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Stopped));
        EXPECT_EQ(dialog->syncBar->errorShown(), c.error);
        c.mend();
        QPointer<QWidget> alive(dialog);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_Escape);
        EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); })) << "Escape left it open";
        if (!alive.isNull())
            closeAndDelete(dialog);
        ASSERT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
    }
}

TEST_F(SyncDialogStop, AnAcknowledgeDroppedDuringATransferToTheInstrumentFailsTheRun) {
    SyncWindow* dialog = openReady();
    ASSERT_NE(dialog, nullptr);
    instrument.acknowledgesToDrop = 1;
    press(dialog, Qt::Key_Return);
    ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Stopped));
    EXPECT_NE(dialog->syncBar->errorShown(), Bulk::NoError);
    EXPECT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
    press(dialog, Qt::Key_Return);
    ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
}

TEST_F(SyncDialogStop, StopAndEscapeAbortARunAndClosingWhileRunningIsRefused) {
    SyncWindow* dialog = openReady();
    ASSERT_NE(dialog, nullptr);
    QPointer<QWidget> guard(dialog);
    for (const char* how : {"Stop", "Escape"}) {
        SCOPED_TRACE(how);
        startSlowRun(dialog);
        EXPECT_FALSE(dialog->close());
        // The host's deletion of closed windows passes it by.
        QCoreApplication::processEvents();
        ASSERT_FALSE(guard.isNull());
        EXPECT_TRUE(dialog->isVisible());
        // Return while running starts nothing new.
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
        // The glow goes on behind the hidden Enter frame.
        for (int i = 0; i < 3; ++i) {
            QTimerEvent tick(dialog->enterTimerId);
            QCoreApplication::sendEvent(dialog, &tick);
        }
        if (how == std::string("Stop"))
            dialog->btnStop->click();
        else
            press(dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Stopped);
        EXPECT_EQ(dialog->syncBar->percentShown(), 0);
        EXPECT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
        EXPECT_TRUE(dialog->btnStart->isVisible());
        EXPECT_FALSE(dialog->frameEnter->isHidden());
        const EnterFrameAnimation& glow = dialog->enterAnimation();
        EXPECT_EQ(dialog->frameEnter->backgroundPixmap().toImage(),
                  glow.pictureOf(glow.step()).toImage());
    }
    // Escape in a ready state closes the window.
    QPointer<QWidget> alive(dialog);
    press(dialog, Qt::Key_Escape);
    EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
}

// Above the bar and beside the Close button (hidden while running): where the window's look
// differs between before and after.
QRect changedAboveTheBar(const QImage& before, const QImage& after, const QRect& close) {
    QRect changed;
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < before.width(); ++x)
            if (!close.contains(x, y) && before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

TEST_F(SyncDialogStop, WhileRunningTheTintLiesOverThePanelAloneAndStopTakesItAway) {
    SyncWindow* dialog = openReady();
    ASSERT_NE(dialog, nullptr);
    const QImage ready = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    startSlowRun(dialog);
    const QImage running = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The guard tints every pixel of the panel's rectangle and nothing beside it.
    const QRect panel(dialog->setupUpper->pos(), dialog->setupUpper->size());
    EXPECT_EQ(panel, QRect(225, 81, 564, 300));
    EXPECT_EQ(describe(changedAboveTheBar(ready, running, dialog->btnClose->geometry())),
              describe(panel));
    int untinted = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x)
            untinted += ready.pixel(x, y) == running.pixel(x, y);
    EXPECT_EQ(untinted, 0);
    dialog->btnStop->click();
    EXPECT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
    const QImage stopped = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(changedAboveTheBar(ready, stopped, dialog->btnClose->geometry()).isNull());
}

TEST_F(SyncDialogStop, HidingTheEditorAreaAbortsTheRun) {
    SyncWindow* dialog = openReady();
    ASSERT_NE(dialog, nullptr);
    startSlowRun(dialog);
    QPointer<QWidget> alive(dialog);
    top->hide();
    EXPECT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
    EXPECT_NE(manager().state(), CAutoSyncManager::SyncState_Running);
    EXPECT_TRUE(api->isPreventOpenSyncDialog());
}

TEST_F(SyncDialogStop, ReportsOutsideARunMoveNothingAndAPendingRestartClosesNothing) {
    SyncWindow* dialog = openReady();
    ASSERT_NE(dialog, nullptr);
    press(dialog, Qt::Key_Return);
    ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
    dialog->closeTimer.stop();
    ASSERT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
    // Completed: the manager's reports still reach the dialog, progress moves nothing.
    emit manager().syncProgress(40);
    EXPECT_EQ(dialog->syncBar->percentShown(), 100);
    emit manager().syncAbort(40);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Completed);

    // The console asks again while the window is open: a restart, then a start 1 ms later.
    emit api->qself()->syncDialogRestart();
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::RestartPending);
    EXPECT_EQ(dialog->restartTimer.interval(), 1);
    emit manager().syncAbort(100);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::RestartPending);
    EXPECT_FALSE(dialog->closeTimer.isActive());
    EXPECT_TRUE(api->isSyncReady());
    fire(dialog->restartTimer);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
    ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
}

TEST_F(SyncDialogStop, RefusedStartsConnectTheReportsOnceAndAMissingManagerStartsNothing) {
    SyncWindow* dialog = openReady();
    ASSERT_NE(dialog, nullptr);
    const int before = receiversOf(manager(), SIGNAL(syncProgress(int)));
    // Another transfer holds the token: the start is refused and the window stays ready.
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    for (int i = 0; i < 3; ++i)
        press(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Ready);
    EXPECT_EQ(receiversOf(manager(), SIGNAL(syncProgress(int))), before + 1);
    api->MAPI_resetSyncReadyFlag();
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(receiversOf(manager(), SIGNAL(syncProgress(int))), before + 1);
    for (const char* signal :
         {SIGNAL(syncNext(CSyncManager::SyncFeature, J5VEditorMidi_vst_rack_qx::SyncDirection)),
          SIGNAL(syncError(Bulk::Error)), SIGNAL(syncAbort(int))})
        EXPECT_GE(receiversOf(manager(), signal), 1) << signal;
    dialog->btnStop->click();
    EXPECT_EQ(receiversOf(manager(), SIGNAL(syncProgress(int))), before);
    EXPECT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));

    // Without a manager nothing could run or be stopped.
    dialog->autoSyncManager = nullptr;
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Ready);
    EXPECT_TRUE(dialog->btnStart->isVisible());
    dialog->abortSync();
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Stopped);
}

} // namespace
