// The instrument unplugged and plugged in again on a real JACK server, with the whole editor
// host (its port objects, add-ons and window) over the simulated instrument behind JACK's ALSA
// bridge: the server's port registrations reach the editor, which closes the instrument's ports
// while they are gone and opens them again when they are back, as the setup does, and the
// automatic synchronisation follows: at once for an editor that holds the musician's work,
// after asking on a fresh editor.
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/JackEditorHost.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "genericeditor/ports/TInputOutput.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using namespace console_test;
using namespace EditorValues;
using sync_test::SyncWindow;

using sync_test::isBulkDump;
using sync_test::isIdentityRequest;
using sync_test::sendsData;

class InstrumentReturnsOverJack : public sync_test::JackEditorHost {
protected:
    // Unplugged: the editor hears of it from the server and closes the ports. Plugged in again.
    void unplugAndPlugIn() {
        usb.leave();
        ASSERT_TRUE(runEventsUntil([&] { return !api->MAPI_isEditorPortConnection(); },
                                   sync_test::kJackWaitMs))
            << "the editor did not hear that the instrument's ports went";
        instrument.forget();
        ASSERT_TRUE(usb.arrive());
    }
    bool instrumentHeardASync() { return sync_test::heardASync(instrument); }
};

TEST_F(InstrumentReturnsOverJack, AFreshEditorReconnectsAndAsksBeforeItsAutomaticSync) {
    unplugAndPlugIn();
    ASSERT_TRUE(
        runEventsUntil([&] { return syncWindow() && sync_test::shownQuestion(syncWindow()); },
                       sync_test::kJackWaitMs))
        << "no question came after the instrument returned";
    EXPECT_TRUE(api->MAPI_isEditorPortConnection());
    SyncWindow* dialog = syncWindow();
    EXPECT_FALSE(instrumentHeardASync());
    EXPECT_TRUE(sync_test::answerQuestion(dialog, QStringLiteral("Cancel")));
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Ready);
    // The instrument is connected again, and the editor sent it nothing of its own (it may have
    // asked for its mode).
    const auto heard = sync_test::heardBeforeMarker(instrument, *host->root->inputOutput(1));
    ASSERT_TRUE(heard) << "the instrument's port was not connected again";
    EXPECT_EQ(std::count_if(heard->begin(), heard->end(), sendsData), 0);
    EXPECT_EQ(std::count_if(heard->begin(), heard->end(), isIdentityRequest), 0);
}

// Edits of the editor's initial data leave it the initial data: the returning instrument's
// synchronisation asks first, and Send brings both in step.
TEST_F(InstrumentReturnsOverJack, AnEditedEditorReconnectsAsksAndSynchronisesOnSend) {
    // The musician's edits of what the synchronisation sends, the master volume and the voice
    // (the port setup has cleared their flags since).
    constexpr short kSystemParam8 = 1;
    constexpr short kMasterVolume = 1;
    constexpr short kVoiceCommonParam8 = 59;
    constexpr short kVoicePan = 6;
    for (auto [element, param] :
         {std::pair{kSystemParam8, kMasterVolume}, {kVoiceCommonParam8, kVoicePan}}) {
        const int was = api->MAPI_getIndParam(element, param, 0, false, nullptr);
        api->MAPI_setIndParam(element, param, 0, was == 64 ? 65 : 64, ~0u, IMemAPI::kPostNotify);
    }
    unplugAndPlugIn();
    ASSERT_TRUE(
        runEventsUntil([&] { return syncWindow() && sync_test::shownQuestion(syncWindow()); },
                       sync_test::kJackWaitMs))
        << "no question came after the instrument returned";
    SyncWindow* dialog = syncWindow();
    EXPECT_FALSE(instrumentHeardASync());
    ASSERT_TRUE(sync_test::answerQuestion(dialog, QStringLiteral("Send")));
    // A run that fails ends Stopped: the test says so then, rather than waiting out its deadline.
    ASSERT_TRUE(runEventsUntil(
        [&] {
            return dialog->state == SyncDialog_vst_rack_qx::Completed ||
                   dialog->state == SyncDialog_vst_rack_qx::Stopped;
        },
        sync_test::kJackWaitMs));
    ASSERT_EQ(dialog->state, SyncDialog_vst_rack_qx::Completed)
        << "the bar shows error " << dialog->syncBar->errorShown();
    dialog->closeTimer.stop();
    EXPECT_EQ(api->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr), kOnlineInStep);
    const std::vector<Bytes> heard = instrument.messages();
    EXPECT_GT(std::count_if(heard.begin(), heard.end(), isBulkDump), 0);
}

} // namespace
