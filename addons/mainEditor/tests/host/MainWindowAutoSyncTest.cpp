// An automatic synchronisation with the simulated instrument, started in a DAW host as the
// plug-in starts one when the instrument is connected: the window's overlay follows the run
// the instrument answers to its end, and shows why a run the instrument broke off failed.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CIdentityRequest.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace main_editor_test;
using namespace EditorValues;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;

constexpr int kRunDeadlineMs = 60000;
// A row of the bar above its text, and the bar's inner columns (the frame takes two each side).
constexpr int kBarRow = 430;
constexpr int kFirstInner = 222;
constexpr int kLastInner = 788;
constexpr int kUndoneAlpha = 128;
constexpr int kDoneAlpha = 102;

class MainWindowAutoSync : public DawHost {
protected:
    void SetUp() override {
        window = openWindowWithoutOverlays();
        ASSERT_NE(window, nullptr);
        // The instrument's audio ports are connected in the host and a run starts on
        // connection; it takes what every run takes (mode, system and quick setups).
        plugIn.needsPortConnection = false;
        host->preferences()->setProperty(kPrefSyncWhenConnected, 1);
        for (int group : {560, 562, 564})
            host->preferences()->setProperty(group, 0);
        instrument.answersActiveSense = true;
        manager = api->MAPI_getAutoSyncManager();
        ASSERT_NE(manager, nullptr);
        QObject::connect(manager, &CSyncManager::syncAbort, &context,
                         [this](int percent) { endPercent = percent; });
    }
    // Starts the run as the plug-in does; the overlay is up at once. Each progress the manager
    // reports is recorded with the end of the bar the window drew for it.
    bool startRun() {
        endPercent = -1;
        shown.clear();
        if (api->MAPI_VSTNoScreenSync() != S_OK || window->syncOverlay() == nullptr ||
            !window->syncOverlay()->isVisible())
            return false;
        // Connected after the window, so the window has drawn when the progress is recorded.
        progress =
            QObject::connect(manager, &CSyncManager::syncProgress, &context, [this](int percent) {
                shown.push_back({percent, barEnd(window->syncOverlay())});
            });
        return true;
    }
    bool runEnded() {
        const bool ended = runEventsUntil([this] { return endPercent >= 0; }, kRunDeadlineMs);
        QObject::disconnect(progress);
        return ended;
    }
    static QImage picture(const QLabel* label) { return label->pixmap().toImage(); }
    // The first inner column of the bar that is still to do; past the bar when it is all done.
    static int barEnd(const QLabel* label) {
        if (label == nullptr)
            return -1;
        const QImage image = picture(label);
        for (int x = kFirstInner; x <= kLastInner; ++x)
            if (image.pixelColor(x, kBarRow).alpha() == kUndoneAlpha)
                return x;
        return kLastInner + 1;
    }
    static bool rowIs(const QImage& image, int alpha) {
        for (int x = kFirstInner; x <= kLastInner; ++x)
            if (image.pixelColor(x, kBarRow).alpha() != alpha)
                return false;
        return true;
    }
    // The end timer fires: the overlay goes.
    void endTimerFires() {
        QMetaObject::invokeMethod(const_cast<QTimer*>(window->syncEndTimerOf()), "timeout");
    }

    struct Shown {
        int percent;
        int barEnd;
    };
    Window* window = nullptr;
    CAutoSyncManager* manager = nullptr;
    QObject context;
    QMetaObject::Connection progress;
    std::vector<Shown> shown;
    int endPercent = -1;
};

TEST_F(MainWindowAutoSync, TheInstrumentsRunDrivesTheBarThroughItsPercentagesToCompletion) {
    QSignalSpy locks(&qself(), &J5VQObject::disableMenuBar);
    QSignalSpy unlocks(&qself(), &J5VQObject::enableMenuBar);
    ASSERT_TRUE(startRun());
    ASSERT_TRUE(runEnded());
    EXPECT_EQ(endPercent, 100);

    // Every percentage the run reported was drawn: 571 pixels from x 220, under the frame.
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.back().percent, 0);
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.percent);
        EXPECT_GE(s.percent, 0);
        EXPECT_LE(s.percent, 99);
        EXPECT_EQ(s.barEnd, std::max(220 + s.percent * 571 / 100, kFirstInner));
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        return a.percent < b.percent;
    }));

    // Complete: the whole bar done, for one second, the menu bar locked once meanwhile.
    const QLabel* label = window->syncOverlay();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(rowIs(picture(label), kDoneAlpha));
    EXPECT_EQ(picture(label).pixelColor(220, 426), QColor(54, 181, 186));
    ASSERT_NE(window->syncEndTimerOf(), nullptr);
    EXPECT_TRUE(window->syncEndTimerOf()->isActive());
    EXPECT_EQ(window->syncEndTimerOf()->interval(), 1000);
    EXPECT_EQ(locks.count(), 1);
    EXPECT_EQ(unlocks.count(), 0);
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);

    endTimerFires();
    EXPECT_EQ(window->syncOverlay(), nullptr);
    EXPECT_EQ(unlocks.count(), 1);
}

TEST_F(MainWindowAutoSync, ARunTheInstrumentBreaksOffShowsWhyForFiveSeconds) {
    CIdentityRequest* identity = api->MAPI_getIdentityRequest();
    ASSERT_NE(identity, nullptr);
    struct Fault {
        const char* name;
        std::function<void()> before;
        // Runs once the run has started; false when the fault could not be brought about.
        std::function<bool()> during;
        std::function<void()> mend;
        Bulk::Error error;
    };
    const Fault faults[] = {
        {"another model answers", [this] { instrument.familyMember = 0x1234; }, [] { return true; },
         [this] { instrument.familyMember = 0x3906; }, Bulk::IncorrectHardware},
        {"another firmware answers", [this] { instrument.machineVersion = 1; }, [] { return true; },
         [this] { instrument.machineVersion = 0; }, Bulk::FirmwareVersion},
        // Silent in the middle of the run: the bulk watchdog fires (instead of being waited
        // out) while the run still waits for the instrument.
        {"falls silent during the run", [this] { instrument.answerDelayMs = 20; },
         [this] {
             if (!runEventsUntil([this] { return !shown.empty() && shown.back().percent > 0; }))
                 return false;
             instrument.silent = true;
             if (!manager->isRunning())
                 return false;
             emit qself().bulkTimer()->timeOut();
             return true;
         },
         [this] {
             instrument.silent = false;
             instrument.answerDelayMs = 0;
         },
         Bulk::TimeOut},
        // Silent from the start: the identity check's watchdog fires twice (it waits once
        // more before it gives up). Last, as the real watchdog it re-armed fires later.
        {"is silent", [this] { instrument.silent = true; },
         [identity] {
             return QMetaObject::invokeMethod(identity, "activeSenseTimeOut") &&
                    QMetaObject::invokeMethod(identity, "activeSenseTimeOut");
         },
         [this] { instrument.silent = false; }, Bulk::TimeOut},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        QSignalSpy locks(&qself(), &J5VQObject::disableMenuBar);
        QSignalSpy unlocks(&qself(), &J5VQObject::enableMenuBar);
        QSignalSpy errors(manager, &CSyncManager::syncError);
        fault.before();
        ASSERT_TRUE(startRun());
        ASSERT_TRUE(fault.during());
        ASSERT_TRUE(runEnded());
        fault.mend();
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).value<Bulk::Error>(), fault.error);
        EXPECT_LT(endPercent, 100);

        // The error's picture, kept after the run's end: the bar to do, the frame red, and the
        // text of this error and no other (drawn again here for comparison).
        const QLabel* label = window->syncOverlay();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        const QImage failed = picture(label);
        EXPECT_TRUE(rowIs(failed, kUndoneAlpha));
        EXPECT_EQ(failed.pixelColor(220, 426), QColor(204, 0, 0));
        window->errorSync(fault.error);
        EXPECT_EQ(picture(label), failed);
        window->errorSync(fault.error == Bulk::TimeOut ? Bulk::SyncError : Bulk::TimeOut);
        EXPECT_NE(picture(label), failed);
        ASSERT_NE(window->syncEndTimerOf(), nullptr);
        EXPECT_TRUE(window->syncEndTimerOf()->isActive());
        EXPECT_EQ(window->syncEndTimerOf()->interval(), 5000);

        endTimerFires();
        EXPECT_EQ(window->syncOverlay(), nullptr);
        EXPECT_EQ(locks.count(), 1);
        EXPECT_EQ(unlocks.count(), 1);
        ASSERT_TRUE(runEventsUntil([this] { return api->isSyncReady(); }));
    }
}

} // namespace
