// The instrument's compare and audition modes under the lock overlay, dropped when the editor
// goes offline, and the instrument's current part followed by the window, in the real editor
// host over the simulated instrument.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace main_editor_test;
using namespace EditorValues;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;
constexpr short kSolo = 15;

class MainWindowLockStates : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(0);
    }
    bool locked() const { return window->overlayOn(BlockingOverlay::Lock); }
    void instrumentSelects(int part) {
        api->MAPI_setIndParam(kSolo, 1, 0, part, ~0u, IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    int editorPart() const {
        return api->MAPI_getIndParam(kEditorState, kSelectPart, 0, false, nullptr);
    }

    Window* window = nullptr;
};

TEST_F(MainWindowLockStates, TheLockHoldsWhileEitherModeIsOnAndGoesOffline) {
    struct Step {
        const char* what;
        void (Window::*slot)(bool);
        bool on;
        bool wantLock;
    };
    const Step steps[] = {
        {"compare on", &Window::selfCompare, true, true},
        {"audition on", &Window::selfAudition, true, true},
        {"compare off", &Window::selfCompare, false, true},
        {"compare off again", &Window::selfCompare, false, true},
        {"audition off", &Window::selfAudition, false, false},
        {"audition off again", &Window::selfAudition, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        (window->*step.slot)(step.on);
        EXPECT_EQ(locked(), step.wantLock);
    }

    window->selfCompare(true);
    window->selfAudition(true);
    ASSERT_TRUE(locked());
    setEditorValue(kEditorState, kOnline, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(locked());
    EXPECT_FALSE(window->isSelfCompareOn());
    EXPECT_FALSE(window->isSelfAuditionOn());
    // A later report locks again.
    goOnline();
    window->selfCompare(true);
    EXPECT_TRUE(locked());
}

TEST_F(MainWindowLockStates, HidingTheWindowLetsTheLocksGoSoTheNextReportLocksAgain) {
    window->selfCompare(true);
    window->selfAudition(true);
    ASSERT_TRUE(locked());
    window->hide();
    EXPECT_FALSE(window->isSelfCompareOn());
    EXPECT_FALSE(window->isSelfAuditionOn());
    window->show();
    EXPECT_FALSE(locked());
    // Flags kept over the hide would make this report change nothing.
    window->selfAudition(true);
    EXPECT_TRUE(locked());
}

TEST_F(MainWindowLockStates, TheInstrumentsPartMovesTheSelectionUnlessAnotherEditorIsShown) {
    // The instrument's heartbeats keep the editor online: on a slow machine the watchdog would
    // otherwise take it offline mid-test, and going offline follows the instrument's part too.
    instrument.startHeartbeats(std::chrono::milliseconds(1000));
    instrumentSelects(5);
    EXPECT_EQ(window->selectedPart(), 5);
    EXPECT_TRUE(window->largePartMixer()->strip(5)->isSelected());
    EXPECT_TRUE(window->smallPartMixer()->strip(5)->isSelected());
    EXPECT_EQ(editorPart(), 5);

    // Another add-on's editor shown in the host view keeps the window where it is ...
    auto* other = new Window(main);
    other->show();
    instrumentSelects(9);
    EXPECT_EQ(window->selectedPart(), 5);
    EXPECT_EQ(editorPart(), 5);
    // ... but the online change follows the instrument without asking.
    window->updateOnline();
    EXPECT_EQ(window->selectedPart(), 9);
    EXPECT_EQ(editorPart(), 9);
    delete other;
}

TEST_F(MainWindowLockStates, InVoiceModeOnlyTheStoredPartFollows) {
    setEditorValue(kEditorState, kMode, 0);
    QCoreApplication::processEvents();
    goOnline();
    ASSERT_TRUE(window->isVoiceMode());
    const int before = editorPart();
    instrumentSelects(before == 6 ? 7 : 6);
    EXPECT_EQ(window->selectedPart(), before == 6 ? 7 : 6);
    EXPECT_EQ(editorPart(), before);
}

} // namespace
