// The program's keys and menus as a user meets them on the X display: the editor's windows close
// with Escape whether the keys come to the editor itself or through the program's window (as a
// window manager hands the focus back to it), Ctrl+W closes the program once the editor was
// clicked, File > Quit and Ctrl+Q ask about unsaved changes as closing does, and nothing of
// Qt's embedding complaints reaches the terminal.
#include "vst/standalone/MidiSystemNotice.h"
#include "vst/standalone/tests/xvfb/StandaloneXvfbFixture.h"

#include <functional>

#include <X11/keysym.h>

using namespace standalone_xvfb;

namespace {

// Points of the editor in the program's window: the menu bar's titles and items, a part's
// mute button, a spot of the information line that reacts to nothing, the Import window's file
// button and the question box's No.
constexpr QPoint kFileMenu{18, 9};
constexpr QPoint kImportItem{40, 95};
constexpr QPoint kQuitItem{40, 146};
constexpr QPoint kHelpMenu{121, 9};
constexpr QPoint kAboutItem{145, 44};
constexpr QPoint kMuteOfPart1{42, 131};
constexpr QPoint kVoiceNameOfPart1{213, 131};
constexpr QPoint kQuietSpot{900, 520};
constexpr QPoint kImportFileButton{275, 107};
constexpr QPoint kQuestionNo{168, 63};
// The mixing's edit mark, left of its name: one colour while nothing is edited.
constexpr QRect kEditMark{20, 66, 10, 10};
// A stretch of the mixer: full of knobs and faders, flat while a window of the editor covers it.
constexpr QRect kMixerStretch{330, 140, 200, 380};

class StandaloneKeysXvfbTest : public StandaloneXvfbTest {
protected:
    void SetUp() override {
        StandaloneXvfbTest::SetUp();
        linkRealBundle();
        ASSERT_NO_FATAL_FAILURE(startShown());
    }
    // The program started, its notice of the missing MIDI system closed, its mixer drawn.
    void startShown() {
        program = start({}, KRQX_INSTALL_ROOT);
        const auto shown = display_.waitForWindow(kTitle, 30s);
        ASSERT_TRUE(shown) << standardError().toStdString();
        window = *shown;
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
    bool mixerShown() { return mixerColours() > 50; }
    bool mixerCovered() { return mixerColours() < 10; }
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
