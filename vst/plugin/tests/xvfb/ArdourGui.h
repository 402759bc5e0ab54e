#pragma once

// What the tests of the plug-in in Debian's graphical Ardour 7 share, on the X display of the
// Xvfb the test command starts: Ardour's settings for a first start without questions in a
// private home, the plug-in's bundle installed there and scanned, a session made by
// ardour7-lua with the plug-in on a MIDI track, the windows of the display as the test finds
// them, and the plug-in's editor opened from the track's mixer strip as a musician opens it.
#include "platform/vst3/tests/support/ArdourRuns.h"
#include "testsupport/ChildProcess.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/xvfb/XvfbHost.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plugin_xvfb {

// Ardour's settings for a first start without questions: its welcome is taken as seen, the
// dummy backend that Debian hides is offered and starts by itself, and the editor window shows
// the mixer strip of the selected track.
inline const char* const kArdourConfig = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="hide-dummy-backend" value="0"/>
    <Option name="try-autostart-engine" value="1"/>
  </Config>
  <Extra>
    <AudioMIDISetup>
      <EngineStates>
        <State backend="None (Dummy)" driver="Normal Speed" device="Silence" input-device=""
               output-device="" sample-rate="48000" buffer-size="1024" n-periods="0"
               input-latency="0" output-latency="0" lm-input="" lm-output="" active="1"
               use-buffered-io="0" midi-option="1 in, 1 out, Silence" lru="1">
          <MIDIDevices/>
        </State>
      </EngineStates>
    </AudioMIDISetup>
  </Extra>
</Ardour>
)xml";

// Where Ardour 7.3 shows, with its default settings, its Mixer button and the plug-in in the
// track's strip of the mixer, from its main window's corner.
inline const QPoint kMixerButton(1326, 72);
inline const QPoint kPluginInStrip(354, 187);
inline const QPoint kMixerArea(1150, 650);

// The windows of the X display, as this test finds them.
class ArdourDisplay {
public:
    ArdourDisplay() : x_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    }
    ~ArdourDisplay() { xcb_disconnect(x_); }
    ArdourDisplay(const ArdourDisplay&) = delete;
    ArdourDisplay& operator=(const ArdourDisplay&) = delete;

    xcb_connection_t* connection() const { return x_; }

    // A mapped top-level window whose name contains the text.
    std::optional<xcb_window_t> topLevelNamed(const std::string& part) const {
        for (xcb_window_t w : children(root_))
            if (mapped(w) && name(w).find(part) != std::string::npos)
                return w;
        return std::nullopt;
    }
    // A mapped pop-up (a top-level window the window manager never sees, as a menu's) over the
    // point of the display.
    std::optional<xcb_window_t> popUpAt(QPoint point) const {
        for (xcb_window_t w : children(root_))
            if (mapped(w) && overrideRedirect(w) && onRoot(w).contains(point))
                return w;
        return std::nullopt;
    }
    // A mapped window of exactly that size below the window, at any depth.
    std::optional<xcb_window_t> descendantSized(xcb_window_t top, QSize size) const {
        for (xcb_window_t w : children(top)) {
            if (mapped(w) && geometry(w).size() == size)
                return w;
            if (auto below = descendantSized(w, size))
                return below;
        }
        return std::nullopt;
    }
    // Moves a top-level window, as a person drags it (the display has no window manager).
    void move(xcb_window_t w, QPoint to) const {
        const std::uint32_t at[] = {static_cast<std::uint32_t>(to.x()),
                                    static_cast<std::uint32_t>(to.y())};
        xcb_configure_window(x_, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    }
    // Gives a top-level window the keyboard, as a window manager does at a click in it.
    void focus(xcb_window_t w) const {
        xcb_set_input_focus(x_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    }
    // The window's place on the display.
    QRect onRoot(xcb_window_t w) const {
        const QRect local = geometry(w);
        xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
            x_, xcb_translate_coordinates(x_, w, root_, 0, 0), nullptr);
        const QRect at = reply ? QRect(QPoint(reply->dst_x, reply->dst_y), local.size()) : QRect();
        std::free(reply);
        return at;
    }

private:
    std::vector<xcb_window_t> children(xcb_window_t w) const {
        std::vector<xcb_window_t> out;
        xcb_query_tree_reply_t* reply = xcb_query_tree_reply(x_, xcb_query_tree(x_, w), nullptr);
        if (reply) {
            const xcb_window_t* list = xcb_query_tree_children(reply);
            out.assign(list, list + xcb_query_tree_children_length(reply));
        }
        std::free(reply);
        return out;
    }
    bool overrideRedirect(xcb_window_t w) const {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, w), nullptr);
        const bool unmanaged = reply && reply->override_redirect;
        std::free(reply);
        return unmanaged;
    }
    bool mapped(xcb_window_t w) const {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, w), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }
    QRect geometry(xcb_window_t w) const {
        xcb_get_geometry_reply_t* reply =
            xcb_get_geometry_reply(x_, xcb_get_geometry(x_, w), nullptr);
        const QRect r = reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
        std::free(reply);
        return r;
    }
    std::string name(xcb_window_t w) const {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            x_, xcb_get_property(x_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        std::string text;
        if (reply)
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return text;
    }

    xcb_connection_t* x_;
    xcb_window_t root_ = 0;
};

// Waits for the condition, looking again every 100 ms, for Ardour's steps that take seconds.
inline bool within(std::chrono::seconds deadline, const std::function<bool()>& ready) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The knob of part 1's level fader at 100 in the editor's mixer, white once painted.
inline const QPoint kVolumeKnob(590, 129);

// Whether the display shows white at that point of the root window.
inline bool whiteAt(QPoint onRoot) {
    const QImage pixel =
        QGuiApplication::primaryScreen()->grabWindow(0, onRoot.x(), onRoot.y(), 1, 1).toImage();
    return !pixel.isNull() && (pixel.pixel(0, 0) | 0xFF000000u) == 0xFFFFFFFFu;
}

// A private home with Ardour's settings and the plug-in's bundle, scanned as Ardour scans it;
// removed at the end. Ardour cannot host a sanitizer build's bridge: the test command runs these
// tests in its optimised build without sanitizers.
class ArdourGuiTest : public ::testing::Test {
protected:
    explicit ArdourGuiTest(const char* name)
        : root(std::filesystem::temp_directory_path() /
               (std::string(name) + "-" + std::to_string(::getpid()))) {}

    void SetUp() override {
#ifdef KRQX_SANITIZED_BRIDGE
        GTEST_SKIP() << "Ardour cannot load a sanitizer build's bridge; the test command runs "
                        "this session in its optimised build without sanitizers";
#endif
        ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
        ASSERT_TRUE(std::filesystem::exists(vst3_test::kArdourGui))
            << vst3_test::kArdourGui << " is missing: scripts/setup.sh installs ardour";
        std::filesystem::remove_all(root);
        const std::filesystem::path bundle =
            vst3_test::installBundleInHome(KRQX_PLUGIN_BUNDLE, home);
        const std::string scan = vst3_test::scanOutput(bundle, env);
        ASSERT_NE(scan.find("Found Plugin: KORAL-RACK QX VST"), std::string::npos) << scan;
        std::filesystem::create_directories(root / "config" / "ardour7");
        std::ofstream(root / "config" / "ardour7" / "config") << kArdourConfig;
        std::ofstream(root / "config" / "ardour7" / ".a7");
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
    }

    // A session "t" in root/session made by ardour7-lua with the plug-in on a MIDI track, after
    // the script's start and before script's end (saving and closing it); the session file.
    std::filesystem::path createSession(const std::string& more = {}) {
        const std::string script = std::string(vst3_test::kNewSessionWithPlugin) +
                                   R"(assert(not tl:front():nth_plugin(0):isnil(), "no plug-in")
)" + more + R"(Session:save_state("")
close_session()
)";
        std::ofstream(root / "create.lua") << script;
        const std::filesystem::path session = root / "session";
        std::string output;
        EXPECT_EQ(vst3_test::runToEnd({vst3_test::kArdourLua, (root / "create.lua").string(),
                                       session.string(), plugin_test::kComponentClass.toString()},
                                      env, output),
                  0)
            << output;
        return session / "t.ardour";
    }

    // Ardour's windows once the session is open: its main window, the plug-in's window and the
    // editor's window inside it.
    struct OpenEditor {
        xcb_window_t main = 0;
        QPoint origin;
        xcb_window_t pluginWindow = 0;
        xcb_window_t editor = 0;
    };
    // Waits for Ardour's main window, then shows the mixer and double-clicks the plug-in in the
    // track's strip until its window opens with the editor inside (Ardour's layout on this
    // display, with its default settings).
    std::optional<OpenEditor> openEditorFromStrip(ArdourDisplay& display, FakeInput& input) {
        using namespace std::chrono_literals;
        OpenEditor open;
        std::optional<xcb_window_t> main;
        if (!within(90s, [&] { return (main = display.topLevelNamed("t - Ardour")).has_value(); }))
            return std::nullopt;
        open.main = *main;
        open.origin = display.onRoot(*main).topLeft();
        std::optional<xcb_window_t> pluginWindow;
        std::optional<xcb_window_t> editor;
        const bool opened = within(90s, [&] {
            input.moveTo(open.origin + kMixerButton);
            input.click();
            std::this_thread::sleep_for(500ms);
            input.moveTo(open.origin + kPluginInStrip);
            input.click();
            input.click();
            within(3s, [&] {
                pluginWindow = display.topLevelNamed("KORAL-RACK QX VST");
                if (pluginWindow)
                    editor = display.descendantSized(*pluginWindow, QSize(kWidth, kHeight));
                return editor.has_value();
            });
            return editor.has_value();
        });
        if (!opened)
            return std::nullopt;
        open.pluginWindow = *pluginWindow;
        open.editor = *editor;
        return open;
    }

    // Starts Ardour on the session and opens the plug-in's editor from the track's strip: false
    // when either did not come.
    bool startWithEditor(const std::filesystem::path& session) {
        display = std::make_unique<ArdourDisplay>();
        input = std::make_unique<FakeInput>(display->connection());
        ardour = std::make_unique<krqx::testsupport::ChildProcess>(
            std::vector<std::string>{vst3_test::kArdourGui, "-n", session.string()}, env,
            krqx::testsupport::ChildProcess::Output::Discard);
        if (!ardour->started())
            return false;
        open = openEditorFromStrip(*display, *input);
        return open.has_value();
    }

    plugin_test::InstallRoot installation{plugin_test::InstallRoot::AddOns::Product};
    const std::filesystem::path root;
    const std::filesystem::path home = root / "home";
    const krqx::testsupport::ChildProcess::Environment env = {
        {"HOME", home.string()},
        {"XDG_CACHE_HOME", (root / "cache").string()},
        {"XDG_CONFIG_HOME", (root / "config").string()}};
    // Made with Ardour, once the display is known to be there.
    std::unique_ptr<ArdourDisplay> display;
    std::unique_ptr<FakeInput> input;
    std::unique_ptr<krqx::testsupport::ChildProcess> ardour;
    std::optional<OpenEditor> open;
};

} // namespace plugin_xvfb
