// The memory API's signals reach the bound window in the real editor host: each one emitted by
// the API's Qt object changes what the window shows, as a table; and the host kinds that take
// the synchronisation overlay or the window title from their signal.
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace main_editor_test;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;
constexpr short kEditFlagElement = 215;
constexpr short kEditedMixing = 1;
constexpr short kEditedVoice = 4;

// The window opens on part 0, the part the rows act on: the voice's edit mark is set there,
// voiceChanged carries 0 and the note row reads strip 0.
class MainWindowSignals : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(0);
    }

    Window* window = nullptr;
};

TEST_F(MainWindowSignals, EverySignalOfTheApiChangesTheWindow) {
    // One row: shows must be false after before has run and true once send has emitted the signal.
    // The rows share one window and nothing is reset between them, so a new row must look at
    // something the earlier ones leave alone, or set it up in before. The bulkEnd row, for
    // instance, turns the waiting overlay on itself.
    struct Case {
        const char* signal;
        std::function<void(Window&)> before;
        std::function<void(J5VQObject&)> send;
        std::function<bool(const Window&)> shows;
    };
    const auto nothing = [](Window&) {};
    const Case cases[] = {
        {"selfCompare", nothing, [](J5VQObject& s) { emit s.selfCompare(true); },
         [](const Window& w) { return w.isSelfCompareOn() && w.overlayOn(BlockingOverlay::Lock); }},
        {"selfAudition", nothing, [](J5VQObject& s) { emit s.selfAudition(true); },
         [](const Window& w) { return w.isSelfAuditionOn(); }},
        {"selfJob", nothing, [](J5VQObject& s) { emit s.selfJob(true); },
         [](const Window& w) { return w.overlayOn(BlockingOverlay::Job); }},
        {"waitBulk", nothing, [](J5VQObject& s) { emit s.waitBulk(true); },
         [](const Window& w) { return w.overlayOn(BlockingOverlay::PleaseWait); }},
        {"bulkEnd", [](Window& w) { w.waitBulk(true); },
         [](J5VQObject& s) { emit s.bulkEnd(true); },
         [](const Window& w) { return !w.overlayOn(BlockingOverlay::PleaseWait); }},
        {"cancelCompare", [](Window& w) { w.doMultiCompare(); },
         [](J5VQObject& s) { emit s.cancelCompare(); },
         [](const Window& w) { return !w.isMultiCompareOn(); }},
        {"voiceChanged", [](Window& w) { w.doVoiceCompare(); },
         [](J5VQObject& s) { emit s.voiceChanged(0); },
         [](const Window& w) { return !w.isVoiceCompareOn(); }},
        {"cancelLibrary",
         [](Window& w) {
             w.voiceLibrary();
             // voiceLibrary starts the panel's slide, and a close asked for during a slide waits
             // until it ends. The immediate shift puts the panel in place, so that the signal can
             // close it at once.
             w.screenShift(true, Window::AreaLibrary);
         },
         [](J5VQObject& s) { emit s.cancelLibrary(); },
         [](const Window& w) { return w.openLibraryPanel() == nullptr; }},
        {"noteAllOff", [](Window& w) { w.noteOnReceive(0, 60, 100); },
         [](J5VQObject& s) { emit s.noteAllOff(); },
         [](const Window& w) { return w.largePartMixer()->partSelectButton(0)->heldNotes() == 0; }},
        {"modeChanging", nothing, [](J5VQObject& s) { emit s.modeChanging(true); },
         [](const Window& w) { return !w.updatesEnabled(); }},
    };
    auto* source = qobject_cast<J5VQObject*>(api->MAPI_qself());
    ASSERT_NE(source, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        // Something edited, so that either compare can start.
        api->MAPI_setIndParam(kEditFlagElement, kEditedMixing, 0, 1, ~0u, IMemAPI::kPostNotify);
        api->MAPI_setIndParam(kEditFlagElement, kEditedVoice, 0, 1, ~0u, IMemAPI::kPostNotify);
        c.before(*window);
        // A row whose effect is already there would prove nothing, so it ends the test.
        ASSERT_FALSE(c.shows(*window));
        c.send(*source);
        // No events are processed between the emit and this look: the window has to react within
        // the emit, and a queued connection would fail here.
        EXPECT_TRUE(c.shows(*window));
    }
    // The last row left the window's updates switched off; this turns them on again and checks the
    // signal's other direction.
    emit source->modeChanging(false);
    EXPECT_TRUE(window->updatesEnabled());
}

// Both host kinds go through the same steps. The host's members are reached through this-> because
// the base class depends on Host.
template <typename Host> class SyncSignalHost : public Host {
protected:
    // The instrument is asked who it is, as an automatic synchronisation begins; the overlay
    // the window shows then comes only from the signal.
    bool overlayAfterTheSignal() {
        // False also stands for a step that failed before the signal: no window, no manager, or a
        // state other than Identify and Running after the start.
        Window* window = this->openWindowWithoutOverlays();
        if (window == nullptr)
            return false;
        CAutoSyncManager* sync = this->api->MAPI_getAutoSyncManager();
        if (sync == nullptr)
            return false;
        sync->start();
        if (sync->state() != CAutoSyncManager::SyncState_Identify &&
            sync->state() != CAutoSyncManager::SyncState_Running)
            return false;
        emit qobject_cast<J5VQObject*>(this->api->MAPI_qself())->translucentScreenSync();
        // isHidden looks at the label's own state, so the answer does not depend on its parents
        // being shown.
        const QLabel* overlay = window->syncOverlay();
        const bool shown = overlay != nullptr && !overlay->isHidden();
        // The answer is already stored, so whatever the abort does to the overlay cannot alter it.
        sync->abort();
        return shown;
    }
};

using DawSync = SyncSignalHost<DawHost>;
using StandaloneSync = SyncSignalHost<StandaloneHost>;

TEST_F(DawSync, TheSynchronisationSignalBringsTheOverlayInADaw) {
    EXPECT_TRUE(overlayAfterTheSignal());
}

TEST_F(StandaloneSync, TheStandaloneHostLeavesTheSynchronisationSignalAlone) {
    EXPECT_FALSE(overlayAfterTheSignal());
}

} // namespace
