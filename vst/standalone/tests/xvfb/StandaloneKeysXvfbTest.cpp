// The program's keys and menus as a user meets them on the X display: the editor's windows close
// with Escape whether the keys come to the editor itself or through the program's window (as a
// window manager hands the focus back to it), Ctrl+W closes the program once the editor was
// clicked, File > Quit and Ctrl+Q ask about unsaved changes as closing does, Ctrl+Q quits from
// every panel of the editor that has the keyboard, and nothing of Qt's embedding complaints
// reaches the terminal.
#include "console/tests/support/JackUsbInstrument.h"
#include "testsupport/JackTestServer.h"
#include "vst/standalone/MidiSystemNotice.h"
#include "vst/standalone/tests/xvfb/StandaloneXvfbFixture.h"

#include <functional>
#include <optional>

#include <X11/keysym.h>

using namespace standalone_xvfb;

namespace {

// Points of the editor in the program's window: the menu bar's titles and items, a part's
// mute button, a spot of the information line that reacts to nothing, the Import window's file
// button and the question box's No.
constexpr QPoint kFileMenu{18, 9};
constexpr QPoint kImportItem{40, 95};
constexpr QPoint kSetupItem{40, 112};
constexpr QPoint kQuitItem{40, 146};
constexpr QPoint kEditMenu{52, 9};
constexpr QPoint kInitializeMixingItem{74, 95};
constexpr QPoint kBulkMenu{87, 9};
constexpr QPoint kDataSyncItem{108, 27};
constexpr QPoint kHelpMenu{121, 9};
constexpr QPoint kAboutItem{145, 44};
constexpr QPoint kMuteOfPart1{42, 131};
constexpr QPoint kVoiceNameOfPart1{213, 131};
constexpr QPoint kQuietSpot{900, 520};
// Spots that react to nothing inside the panels that cover the editor, and in the voice
// library's title bar.
constexpr QPoint kQuietSpotOfAPanel{150, 600};
constexpr QPoint kQuietSpotOfImport{300, 620};
constexpr QPoint kQuietSpotOfTheLibrary{700, 40};
constexpr QPoint kImportFileButton{275, 107};
constexpr QPoint kQuestionNo{168, 63};
// The mixing's edit mark, left of its name: one colour while nothing is edited.
constexpr QRect kEditMark{20, 66, 10, 10};
// A stretch of the mixer: full of knobs and faders.
constexpr QRect kMixerStretch{330, 140, 200, 380};
// A stretch of the mixer's left side that the frame of every panel covering the editor leaves
// flat, whatever the panel shows in its middle.
constexpr QRect kPanelStretch{70, 430, 130, 140};

class StandaloneKeysXvfbTest : public StandaloneXvfbTest {
protected:
    void SetUp() override {
        StandaloneXvfbTest::SetUp();
        linkRealBundle();
        ASSERT_NO_FATAL_FAILURE(startShown());
    }
    // The program started, its notice of the missing MIDI system closed, its mixer drawn; with
    // a JACK server's name the program finds the instrument there and shows no notice.
    void startShown(const std::string& jackServer = {}) {
        program = start({}, KRQX_INSTALL_ROOT, jackServer);
        const auto shown = display_.waitForWindow(kTitle, 30s);
        ASSERT_TRUE(shown) << standardError().toStdString();
        window = *shown;
        if (!jackServer.empty()) {
            ASSERT_TRUE(waitFor([&] { return mixerShown(); }));
            return;
        }
        // The notice of the missing MIDI system goes first; the editor has drawn by then.
        const auto notice = display_.waitForWindow(VSTW::kNoMidiSystemTitle, 30s);
        ASSERT_TRUE(notice) << standardError().toStdString();
        display_.requestClose(*notice);
        ASSERT_TRUE(waitFor([&] { return !display_.isMapped(*notice); }));
        ASSERT_TRUE(waitFor([&] { return mixerShown(); }));
    }
    bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done())
                return true;
            display_.waitForEvents(50ms);
        }
        return done();
    }
    int mixerColours() { return distinctColours(display_.picture(window).copy(kMixerStretch)); }
    // A window of the editor over the mixer: the stretch its frame leaves flat, whatever it
    // shows in its middle (the About box its picture of the instrument).
    bool mixerCovered() {
        return distinctColours(display_.picture(window).copy(kPanelStretch)) < 10;
    }
    bool mixerShown() { return !mixerCovered() && mixerColours() > 50; }
    bool click(const QPoint& at) { return display_.click(window, at.x(), at.y()); }
    // Opens the menu at title and chooses the item, as a user does with the mouse.
    bool choose(const QPoint& title, const QPoint& item) {
        return click(title) && waitFor([&] { return menuShown(); }, 10s) && click(item);
    }
    // A menu's popup is a window of its own, named after the program.
    bool menuShown() { return display_.waitForWindow("rack_qx_standalone", 0ms).has_value(); }
    bool exited(int& code) {
        code = program->wait(30s);
        return code == 0;
    }

    std::unique_ptr<ChildProcess> program;
    xcb_window_t window = XCB_NONE;
};

TEST_F(StandaloneKeysXvfbTest, EscapeClosesTheEditorsWindowsAndCtrlWClosesTheProgramAfterAClick) {
    // About, with the keys coming through the program's window.
    ASSERT_TRUE(choose(kHelpMenu, kAboutItem));
    ASSERT_TRUE(waitFor([&] { return mixerCovered(); })) << "no About box";
    display_.focus(window);
    ASSERT_TRUE(display_.pressKey(XK_Escape));
    EXPECT_TRUE(waitFor([&] { return mixerShown(); }, 10s)) << "Escape left the About box open";

    // Import, once its file dialog was used and cancelled.
    ASSERT_TRUE(choose(kFileMenu, kImportItem));
    ASSERT_TRUE(waitFor([&] { return mixerCovered(); })) << "no Import window";
    ASSERT_TRUE(click(kImportFileButton));
    const auto dialog = display_.waitForWindow("Open", 30s);
    ASSERT_TRUE(dialog) << standardError().toStdString();
    display_.focus(*dialog);
    ASSERT_TRUE(display_.pressKey(XK_Escape));
    ASSERT_TRUE(waitFor([&] { return !display_.isMapped(*dialog); }));
    display_.focus(window);
    ASSERT_TRUE(display_.pressKey(XK_Escape));
    EXPECT_TRUE(waitFor([&] { return mixerShown(); }, 10s)) << "Escape left Import open";

    // The editor clicked: its own window has the keys now.
    ASSERT_TRUE(click(kQuietSpot));
    ASSERT_TRUE(display_.pressKeys({XK_Control_L, XK_w}));
    int code = -1;
    EXPECT_TRUE(exited(code)) << code << standardError().toStdString();
    EXPECT_FALSE(standardError().contains(QLatin1String("must be a top level window")))
        << standardError().toStdString();
}

// With nothing changed, File > Quit chosen with the mouse and Ctrl+Q end the program at once.
// With a library open the File and Bulk menus are disabled, yet Ctrl+Q and the close button end
// the library as its Cancel does and then the program as Quit does.
TEST_F(StandaloneKeysXvfbTest, QuitCtrlQAndTheCloseButtonEndTheProgramAlsoWithALibraryOpen) {
    enum class Way { Menu, Keys, CloseButton };
    const struct {
        const char* name;
        Way way;
        bool libraryOpen;
    } cases[] = {
        {"File > Quit", Way::Menu, false},
        {"Ctrl+Q", Way::Keys, false},
        {"Ctrl+Q with a library open", Way::Keys, true},
        {"the close button with a library open", Way::CloseButton, true},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first)
            ASSERT_NO_FATAL_FAILURE(startShown());
        first = false;
        if (c.libraryOpen) {
            // The voice library slides in over the mixer's right side.
            const QImage before = display_.picture(window);
            ASSERT_TRUE(click(kVoiceNameOfPart1));
            ASSERT_TRUE(waitFor([&] { return display_.picture(window) != before; }))
                << "no library opened";
        }
        switch (c.way) {
        case Way::Menu:
            ASSERT_TRUE(choose(kFileMenu, kQuitItem));
            break;
        case Way::Keys:
            display_.focus(window);
            ASSERT_TRUE(display_.pressKeys({XK_Control_L, XK_q}));
            break;
        case Way::CloseButton:
            display_.focus(window);
            display_.requestClose(window);
            break;
        }
        // With nothing changed a question would hold the program open past the wait. Whether the
        // document counts as changed once a library has ended is not the point here: a question
        // is answered No.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (c.libraryOpen && std::chrono::steady_clock::now() < deadline && program->running())
            if (const auto question = display_.waitForWindow(kTitle, 100ms, window))
                display_.click(*question, kQuestionNo.x(), kQuestionNo.y());
        int code = -1;
        EXPECT_TRUE(exited(code)) << code << standardError().toStdString();
    }
}

// Ctrl+Q ends the program, as Ctrl+W does, while a panel that covers the editor has the
// keyboard (it was clicked): File > Setup..., File > Import..., Edit > Initialize Current
// Mixing..., Bulk > Data Sync..., the Auto Sync window that the mode bar's online button opens
// with an instrument answering, and the voice library. Nothing was changed: nothing is asked.
TEST_F(StandaloneKeysXvfbTest, CtrlQEndsTheProgramFromEveryPanelThatHasTheKeyboard) {
    const struct {
        const char* name;
        std::function<bool()> open;
        QPoint quiet;
        bool online;
    } panels[] = {
        {"Setup", [&] { return choose(kFileMenu, kSetupItem); }, kQuietSpotOfAPanel, false},
        {"Import", [&] { return choose(kFileMenu, kImportItem); }, kQuietSpotOfImport, false},
        {"Initialize Current Mixing", [&] { return choose(kEditMenu, kInitializeMixingItem); },
         kQuietSpotOfAPanel, false},
        {"Data Sync", [&] { return choose(kBulkMenu, kDataSyncItem); }, kQuietSpotOfAPanel, false},
        {"Auto Sync", [&] { return click(kOnlineButtonArea.center()); }, kQuietSpotOfAPanel, true},
        {"the voice library", [&] { return click(kVoiceNameOfPart1); }, kQuietSpotOfTheLibrary,
         false},
    };
    bool first = true;
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.name);
        std::optional<krqx::testsupport::JackTestServer> jack;
        std::optional<console_test::SimulatedInstrument> instrument;
        std::optional<console_test::JackUsbInstrument> usb;
        if (panel.online) {
            jack.emplace();
            ASSERT_TRUE(jack->running());
            instrument.emplace();
            instrument->answersActiveSense = true;
            usb.emplace(*instrument);
            ASSERT_TRUE(usb->arrive());
        }
        if (!first || panel.online) {
            program.reset();
            ASSERT_NO_FATAL_FAILURE(startShown(panel.online ? jack->name() : std::string()));
        }
        first = false;
        const QImage before = display_.picture(window);
        ASSERT_TRUE(panel.open());
        // A panel covers the mixer with its flat frame; the library slides in over its right
        // side.
        ASSERT_TRUE(waitFor([&] {
            return panel.quiet == kQuietSpotOfTheLibrary
                       ? display_.picture(window) != before
                       : distinctColours(display_.picture(window).copy(kPanelStretch)) < 10;
        })) << "no panel opened";
        // The panel takes the keyboard as a user's click gives it.
        ASSERT_TRUE(click(panel.quiet));
        ASSERT_TRUE(display_.pressKeys({XK_Control_L, XK_q}));
        int code = -1;
        EXPECT_TRUE(exited(code)) << code << standardError().toStdString();
    }
}

TEST_F(StandaloneKeysXvfbTest, QuitAsksAboutUnsavedChangesAsClosingDoes) {
    ASSERT_TRUE(click(kMuteOfPart1));
    // The mixing's edit mark tells that the edit has landed.
    ASSERT_TRUE(
        waitFor([&] { return distinctColours(display_.picture(window).copy(kEditMark)) > 1; }));
    // Cancel keeps the program, whichever way asked.
    const auto askedAndCancelled = [&] {
        const auto question = display_.waitForWindow(kTitle, 30s, window);
        if (!question)
            return false;
        display_.focus(*question);
        return display_.pressKey(XK_Escape) &&
               waitFor([&] { return !display_.isMapped(*question); }) && display_.isMapped(window);
    };
    ASSERT_TRUE(display_.pressKeys({XK_Control_L, XK_q}));
    ASSERT_TRUE(askedAndCancelled()) << "Ctrl+Q: " << standardError().toStdString();
    ASSERT_TRUE(choose(kFileMenu, kQuitItem));
    ASSERT_TRUE(askedAndCancelled()) << "File > Quit: " << standardError().toStdString();

    ASSERT_TRUE(choose(kFileMenu, kQuitItem));
    const auto question = display_.waitForWindow(kTitle, 30s, window);
    ASSERT_TRUE(question) << "File > Quit asked nothing the second time";
    ASSERT_TRUE(display_.click(*question, kQuestionNo.x(), kQuestionNo.y()));
    int code = -1;
    EXPECT_TRUE(exited(code)) << code << standardError().toStdString();
}

} // namespace
