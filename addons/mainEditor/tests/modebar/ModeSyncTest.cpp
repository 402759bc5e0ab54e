// The mode bar over the device memory API: the online button's clicks and picture bands, the
// mode buttons, and the compare cover that swallows clicks.
#include "addons/mainEditor/modebar/ModeSync.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "console/sync/CIdentityRequest.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ModeSyncTest : public ::testing::Test {
protected:
    // The window is bound to the memory API and shown before a test touches the bar, so each test
    // starts with a live mode bar.
    ModeSyncTest() {
        window->EX_postInitialize(api);
        window->show();
        bar = window->modeBar();
    }
    // Reads the stored value back from the API, so a check does not rely on what the bar displays.
    int editorValue(short param) const {
        return api->MAPI_getIndParam(EditorValues::kEditorState, param, 0, false, nullptr);
    }
    // Handles the posted events before returning, so the bar has already followed the new state
    // when the caller looks at it.
    void setOnline(int state) {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0, state, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    void clickOnline() { QTest::mouseClick(bar->btnOnline, Qt::LeftButton); }

    // Declared first because api is initialised from it, and destroyed last, so the window goes
    // while the API still exists. The bar pointer does not own its object.
    EditorSession session;
    console_test::RecordingMemAPI* api = session.api;
    std::unique_ptr<MainEditorIEditorExtensions_vst_rack_qx> window =
        std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>();
    ModeSync* bar = nullptr;
};

TEST_F(ModeSyncTest, OnlineAClickGoesOfflineAndTheBandFollows) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->shownBand(), 2);
    clickOnline();
    QCoreApplication::processEvents();
    EXPECT_EQ(editorValue(EditorValues::kOnline), EditorValues::kOnlineAnswers);
    EXPECT_EQ(bar->shownBand(), 1);
    EXPECT_FALSE(api->isSyncDialogPending());
}

TEST_F(ModeSyncTest, OfflineAClickAsksForTheDialogWithTheAutomaticStartPreference) {
    // Both passes share one bar and one API, so each sets the online state anew and ends by giving
    // the token back; otherwise the next pass could not take it.
    for (const int automatic : {0, 1}) {
        SCOPED_TRACE(automatic);
        session.prefs.setProperty(ModeSync::kAutoSyncPreference, automatic);
        setOnline(EditorValues::kOnlineAnswers);
        // While the token is out the request waits, and the bar shows it waiting.
        ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
        clickOnline();
        EXPECT_TRUE(api->isSyncDialogPending());
        EXPECT_EQ(api->pendingSyncDialogArgument(), automatic != 0);
        EXPECT_TRUE(bar->isPending());
        EXPECT_EQ(bar->shownBand(), ModeSync::kPendingBand);
        // A second click while waiting keeps one connection: one time-out ends it.
        clickOnline();
        CIdentityRequest* identity = api->MAPI_getIdentityRequest();
        ASSERT_NE(identity, nullptr);
        // Emitted by hand in place of a real time-out. The stored state is still kOnlineAnswers,
        // so the bar falls back from the pending band to band 1.
        emit identity->emitTimeOutErr(Bulk::Error{});
        EXPECT_FALSE(bar->isPending());
        EXPECT_EQ(bar->shownBand(), 1);
        api->MAPI_resetSyncReadyFlag();
    }
}

TEST_F(ModeSyncTest, TheOnlineStateEndsAWaitingRequest) {
    setOnline(EditorValues::kOnlineNone);
    EXPECT_EQ(bar->shownBand(), 0);
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    clickOnline();
    ASSERT_TRUE(bar->isPending());
    // Here the state change alone ends the waiting: no time-out is emitted and the token is still
    // out.
    setOnline(EditorValues::kOnlineInStep);
    EXPECT_FALSE(bar->isPending());
    EXPECT_EQ(bar->shownBand(), 2);
    api->MAPI_resetSyncReadyFlag();
}

TEST_F(ModeSyncTest, TheModeButtonsWriteTheModeUnlessTheCompareCoverIsShown) {
    QTest::mouseClick(bar->btnVoice, Qt::LeftButton, {}, QPoint(20, 7));
    QCoreApplication::processEvents();
    EXPECT_EQ(editorValue(EditorValues::kMode), 0);
    EXPECT_TRUE(window->isVoiceMode());

    window->compareKind = 1;
    bar->compareMode(true);
    ASSERT_TRUE(bar->compareCover()->isVisible());
    // The click lands on the cover, which lies over the buttons.
    const QPoint multi = bar->btnMulti->mapTo(bar, QPoint(20, 7));
    // QTest delivers a click straight to the widget it is given, even a covered one. Looking up
    // the child at that point finds the widget a user's click would reach.
    QWidget* hit = bar->childAt(multi);
    EXPECT_EQ(hit, bar->compareCover());
    QTest::mouseClick(hit, Qt::LeftButton, {}, multi);
    QCoreApplication::processEvents();
    // Still 0 from the voice button's click, so the covered multi button wrote nothing.
    EXPECT_EQ(editorValue(EditorValues::kMode), 0);
    bar->compareMode(false);
    EXPECT_FALSE(bar->compareCover()->isVisible());
    // The same point on the same button now writes 5, which shows that only the cover held the
    // earlier click back.
    QTest::mouseClick(bar->btnMulti, Qt::LeftButton, {}, QPoint(20, 7));
    QCoreApplication::processEvents();
    EXPECT_EQ(editorValue(EditorValues::kMode), 5);
}

} // namespace
