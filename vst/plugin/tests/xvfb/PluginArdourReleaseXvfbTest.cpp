// Debian's graphical Ardour 7, as a musician uses it: the plug-in's editor opened from the track's
// mixer strip, its File > Open... dialog opened, the plug-in deleted from the strip while the
// dialog is up, and then, should the dialog still be there, a document chosen in it; and a
// document opened with the plug-in still there, after which the editor takes the musician's
// clicks. Ardour keeps running, and quits with exit code 0.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "vst/plugin/VstIEditorConnect.h"
#include "vst/plugin/tests/xvfb/ArdourGui.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using krqx::testsupport::ChildProcess;
using namespace std::chrono_literals;
using namespace plugin_xvfb;
using namespace vst3_test;

namespace {

constexpr xcb_keysym_t kControl = FakeInput::kControl;
constexpr xcb_keysym_t kShift = FakeInput::kShift;
constexpr xcb_keysym_t kAlt = FakeInput::kAlt;
constexpr xcb_keysym_t kReturn = FakeInput::kReturn;
constexpr xcb_keysym_t kDelete = FakeInput::kDelete;

// An editor file as the editor writes it, made by an editor of this process.
QByteArray editorDocument() {
    VstIEditorConnect* editor = nullptr;
    getVSTEditorConnectObject(&editor);
    QByteArray data;
    if (editor && editor->initialize() == 0)
        static_cast<CVSTEditorConnect*>(editor)->memoryApi()->getJ5VEditorFileData(data);
    if (editor)
        editor->release();
    return data;
}

// Where the editor's File menu and part 1's mute button are, from the editor's corner.
const QPoint kFileMenuTitle(18, 9);
const QPoint kPartOneMute(43, 128);
constexpr xcb_keysym_t kEscape = 0xFF1B;

// The picture of the display's square around that point.
QImage around(QPoint onRoot, int half) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, onRoot.x() - half, onRoot.y() - half, 2 * half, 2 * half)
        .toImage();
}

// Types the text key by key, capitals with Shift.
void type(FakeInput& input, const std::string& text) {
    for (const char c : text) {
        const auto symbol = static_cast<xcb_keysym_t>(std::tolower(static_cast<unsigned char>(c)));
        if (std::isupper(static_cast<unsigned char>(c)))
            input.keys({kShift, symbol});
        else
            input.keys({symbol});
    }
}

class PluginArdourReleaseXvfbTest : public ArdourGuiTest {
protected:
    PluginArdourReleaseXvfbTest() : ArdourGuiTest("plugin-ardour-release") {}

    fs::path sessionFile;

    // A document of the editor's own written to the given file, Ardour started with the
    // plug-in's editor open and painted, and the editor's File > Open... dialog up: asked for
    // from the editor's keyboard, which the editor takes at a click in it (on the menu bar, right
    // of its menus). Both tests start from there; they differ in what the musician does next.
    void openTheEditorsOpenDialog(const fs::path& document, QPoint& editorAt,
                                  std::optional<xcb_window_t>& dialog) {
        testApplication();
        fs::create_directories(document.parent_path());
        const QByteArray data = editorDocument();
        ASSERT_FALSE(data.isEmpty());
        std::ofstream(document, std::ios::binary).write(data.constData(), data.size());
        sessionFile = createSession();

        ASSERT_TRUE(startWithEditor(sessionFile))
            << "Ardour, or the plug-in's editor in its window, did not open";
        editorAt = display->onRoot(open->editor).topLeft();
        ASSERT_TRUE(within(60s, [&] { return whiteAt(editorAt + kVolumeKnob); }))
            << "the editor did not paint";

        ASSERT_TRUE(within(60s, [&] {
            input->moveTo(editorAt + QPoint(kWidth - 60, kMenuBarHeight / 2));
            input->click();
            input->keys({kControl, 'o'});
            return within(3s, [&] {
                return (dialog = display->topLevelNamed("Choose a document to load")).has_value();
            });
        })) << "the editor's Open dialog did not come";
    }

    // The session saved, then Ardour quit from its main window, given the keyboard; it is to
    // end with exit code 0. Save and quit wait for the editor to give the keyboard back (its own
    // Save would take the keys), and the quit for the session file to be written: on a loaded
    // machine either comes late.
    void saveAndQuit() {
        input->moveTo(open->origin + kMixerArea);
        display->focus(open->main);
        input->click();
        const xcb_window_t editorQt =
            display->descendantSized(open->editor, QSize(kWidth, kHeight)).value_or(open->editor);
        EXPECT_TRUE(within(10s, [&] {
            const xcb_window_t focus = inputFocus(display->connection());
            return focus != editorQt && focus != open->editor;
        })) << "the editor kept the keyboard";
        std::error_code error;
        const fs::file_time_type before = fs::last_write_time(sessionFile, error);
        int tries = 0;
        EXPECT_TRUE(within(30s, [&] {
            if (tries++ % 30 == 0)
                input->keys({kControl, 's'});
            return fs::last_write_time(sessionFile, error) != before;
        })) << "the session was not saved";
        int status = -1;
        EXPECT_TRUE(within(60s, [&] {
            input->keys({kControl, 'q'});
            status = ardour->wait(2s);
            return status != -1;
        })) << "Ardour did not quit";
        EXPECT_EQ(status, 0);
    }
};

TEST_F(PluginArdourReleaseXvfbTest, ADocumentChosenAfterThePlugInWentLeavesArdourRunning) {
    const fs::path document = root / "doc" / "saved.H5E";
    QPoint editorAt;
    std::optional<xcb_window_t> dialog;
    ASSERT_NO_FATAL_FAILURE(openTheEditorsOpenDialog(document, editorAt, dialog));

    // The plug-in deleted from its strip in Ardour's mixer, as the musician deletes it there: its
    // window and the dialog moved aside, it is selected in the strip, then Delete. Its window
    // goes with it.
    display->move(open->pluginWindow, QPoint(900, 500));
    display->move(*dialog, QPoint(1200, 100));
    ASSERT_TRUE(within(60s, [&] {
        input->moveTo(open->origin + kPluginInStrip);
        display->focus(open->main);
        input->click();
        input->keys({kDelete});
        return within(3s, [&] { return !display->topLevelNamed("KORAL-RACK QX VST"); });
    })) << "the plug-in was not deleted";

    // A document chosen in the dialog, if it is still there: the dialog given the keyboard, its
    // name typed into its file name field (Alt+N), then Return.
    if ((dialog = display->topLevelNamed("Choose a document to load"))) {
        input->moveTo(display->onRoot(*dialog).center());
        display->focus(*dialog);
        input->click();
        input->keys({kAlt, 'n'});
        type(*input, document.string());
        input->keys({kReturn});
    }
    EXPECT_TRUE(within(30s, [&] { return !display->topLevelNamed("Choose a document to load"); }))
        << "the dialog stayed";
    EXPECT_TRUE(ardour->running()) << "Ardour ended when the document was chosen";

    // Ardour goes on: the session saved, then quit from its main window, given the keyboard.
    saveAndQuit();
}

// File > Open... in the editor in Ardour's plug-in window, a document chosen: the editor takes
// the musician's input again, its File menu opening on one click and part 1's mute button
// changing at a click, and Ardour quits with exit code 0. Ardour's GTK main loop drives the
// editor's Qt; a load that held the input back once held it for good there.
TEST_F(PluginArdourReleaseXvfbTest, AfterADocumentIsOpenedTheEditorTakesTheMusiciansClicks) {
    const fs::path document = root / "doc" / "saved.H5E";
    QPoint editorAt;
    std::optional<xcb_window_t> dialog;
    ASSERT_NO_FATAL_FAILURE(openTheEditorsOpenDialog(document, editorAt, dialog));
    input->moveTo(display->onRoot(*dialog).center());
    display->focus(*dialog);
    input->click();
    input->keys({kAlt, 'n'});
    type(*input, document.string());
    input->keys({kReturn});
    ASSERT_TRUE(within(30s, [&] { return !display->topLevelNamed("Choose a document to load"); }))
        << "the dialog stayed";

    // The File menu drops down below its title, in a window of its own, drawn. The document
    // loads once the dialog has gone, and the editor's windows take no input while it does: a
    // click then opens nothing, and the musician clicks again.
    const QPoint belowFile = editorAt + kFileMenuTitle + QPoint(30, 40);
    const QImage closed = around(belowFile, 20);
    input->moveTo(editorAt + kFileMenuTitle);
    EXPECT_TRUE(within(20s, [&] {
        input->click();
        return within(2s, [&] {
            return display->popUpAt(belowFile).has_value() && around(belowFile, 20) != closed;
        });
    })) << "a click on the File menu opened nothing";
    input->keys({kEscape});
    EXPECT_TRUE(within(10s, [&] { return !display->popUpAt(belowFile); }))
        << "the menu stayed open";
    const QImage unmuted = around(editorAt + kPartOneMute, 4);
    input->moveTo(editorAt + kPartOneMute);
    input->click();
    EXPECT_TRUE(within(10s, [&] { return around(editorAt + kPartOneMute, 4) != unmuted; }))
        << "a click on part 1's mute button changed nothing";
    EXPECT_TRUE(ardour->running());

    saveAndQuit();
}

} // namespace
