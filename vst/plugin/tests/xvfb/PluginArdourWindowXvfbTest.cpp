// Debian's graphical Ardour 7 on the X display of the Xvfb the test command starts, as a musician
// uses it: a session made by ardour7-lua with the plug-in on a MIDI track, opened with "ardour -n"
// on the "None (Dummy)" backend, the plug-in's editor opened from the track's mixer strip, part
// 1's volume fader dragged through XTest, the session saved with Ctrl+S. Ardour's own value of
// "Volume 1" in the saved session must then be the editor's value, normalised as the host
// parameters are: the editor's edit reached the host. Ardour's files stay in a private home.
#include "platform/vst3/tests/support/ArdourRuns.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/QtTestApplication.h"
#include "vst/plugin/params/ParameterValueText.h"
#include "vst/plugin/tests/bridge/SessionRecord.h"
#include "vst/plugin/tests/xvfb/XvfbHost.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using krqx::testsupport::ChildProcess;
using namespace std::chrono_literals;
using namespace plugin_test;
using namespace plugin_xvfb;
using namespace vst3_test;

namespace {

const std::string kCreate = std::string(kNewSessionWithPlugin) +
                            R"(assert(not tl:front():nth_plugin(0):isnil(), "no plug-in")
Session:save_state("")
close_session()
)";

// Ardour's settings for a first start without questions: its welcome is taken as seen, the
// dummy backend that Debian hides is offered and starts by itself, and the editor window shows
// the mixer strip of the selected track.
const char* const kArdourConfig = R"xml(<?xml version="1.0" encoding="UTF-8"?>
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
const QPoint kMixerButton(1326, 72);
const QPoint kPluginInStrip(354, 187);
const QPoint kMixerArea(1150, 650);
// The knob of part 1's level fader at 100 in the editor's mixer.
const QPoint kVolumeKnob(590, 129);

// The windows of the X display, as this test finds them.
class Display {
public:
    Display() : x_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    }
    ~Display() { xcb_disconnect(x_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_connection_t* connection() const { return x_; }

    // A mapped top-level window whose name contains the text.
    std::optional<xcb_window_t> topLevelNamed(const std::string& part) const {
        for (xcb_window_t w : children(root_))
            if (mapped(w) && name(w).find(part) != std::string::npos)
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
bool within(std::chrono::seconds deadline, const std::function<bool()>& ready) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// Ardour's value of the named controllable in a session file; nothing without one.
std::optional<double> controllableValue(const std::string& session, const std::string& name) {
    const auto at = session.find("<Controllable name=\"" + name + "\"");
    if (at == std::string::npos)
        return std::nullopt;
    const auto end = session.find('>', at);
    const auto value = session.find(" value=\"", at);
    if (value == std::string::npos || value > end)
        return std::nullopt;
    return std::atof(session.c_str() + value + 8);
}

class PluginArdourWindowXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef KRQX_SANITIZED_BRIDGE
        GTEST_SKIP() << "Ardour cannot load a sanitizer build's bridge; the test command runs "
                        "this session in its optimised build without sanitizers";
#endif
        ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
        ASSERT_TRUE(fs::exists(kArdourGui))
            << kArdourGui << " is missing: scripts/setup.sh installs ardour";
        fs::remove_all(root);
        const fs::path bundle = installBundleInHome(KRQX_PLUGIN_BUNDLE, home);
        const std::string scan = scanOutput(bundle, env);
        ASSERT_NE(scan.find("Found Plugin: KORAL-RACK QX VST"), std::string::npos) << scan;
        fs::create_directories(root / "config" / "ardour7");
        std::ofstream(root / "config" / "ardour7" / "config") << kArdourConfig;
        std::ofstream(root / "config" / "ardour7" / ".a7");
    }
    void TearDown() override {
        fs::remove_all(root);
    }

    InstallRoot installation{InstallRoot::AddOns::Product};
    const fs::path root =
        fs::temp_directory_path() / ("plugin-ardour-window-" + std::to_string(::getpid()));
    const fs::path home = root / "home";
    const ChildProcess::Environment env = {{"HOME", home.string()},
                                           {"XDG_CACHE_HOME", (root / "cache").string()},
                                           {"XDG_CONFIG_HOME", (root / "config").string()}};
};

TEST_F(PluginArdourWindowXvfbTest, AFaderDraggedInTheEditorIsArdoursValueInTheSavedSession) {
    std::ofstream(root / "create.lua") << kCreate;
    const fs::path session = root / "session";
    std::string output;
    ASSERT_EQ(runToEnd({kArdourLua, (root / "create.lua").string(), session.string(),
                        kComponentClass.toString()},
                       env, output),
              0)
        << output;
    const fs::path sessionFile = session / "t.ardour";
    const std::string created = readFile(sessionFile);
    const auto before = controllableValue(created, "Volume 1");
    ASSERT_TRUE(before) << "no \"Volume 1\" in the session Ardour made";

    Display display;
    ChildProcess ardour({kArdourGui, "-n", sessionFile.string()}, env,
                        ChildProcess::Output::Discard);
    ASSERT_TRUE(ardour.started());
    std::optional<xcb_window_t> main;
    ASSERT_TRUE(within(90s, [&] {
        return (main = display.topLevelNamed("t - Ardour")).has_value();
    })) << "Ardour's window did not open";
    const QPoint origin = display.onRoot(*main).topLeft();

    // The mixer, then a double click on the plug-in in the track's strip, until its window opens
    // with the editor inside (Ardour's layout on this display, with its default settings).
    FakeInput input(display.connection());
    std::optional<xcb_window_t> pluginWindow;
    std::optional<xcb_window_t> editor;
    ASSERT_TRUE(within(90s, [&] {
        input.moveTo(origin + kMixerButton);
        input.click();
        std::this_thread::sleep_for(500ms);
        input.moveTo(origin + kPluginInStrip);
        input.click();
        input.click();
        within(3s, [&] {
            pluginWindow = display.topLevelNamed("KORAL-RACK QX VST");
            if (pluginWindow)
                editor = display.descendantSized(*pluginWindow, QSize(kWidth, kHeight));
            return editor.has_value();
        });
        return editor.has_value();
    })) << "the plug-in's editor did not open";

    // Part 1's level fader shows 100, its knob white at the right of its travel, once painted.
    testApplication();
    const QPoint editorAt = display.onRoot(*editor).topLeft();
    const auto knobAt = [&](QPoint p) {
        const QImage pixel = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, editorAt.x() + p.x(), editorAt.y() + p.y(), 1, 1)
                                 .toImage();
        return !pixel.isNull() && (pixel.pixel(0, 0) | 0xFF000000u) == 0xFFFFFFFFu;
    };
    ASSERT_TRUE(within(60s, [&] { return knobAt(kVolumeKnob); }))
        << "the editor did not paint part 1's level fader";

    // The drag, as a user makes it; then the session saved from Ardour's window.
    input.moveTo(editorAt + kVolumeKnob);
    input.press();
    for (int step = 1; step <= 6; ++step)
        input.moveTo(editorAt + kVolumeKnob - QPoint(5 * step, 0));
    input.release();
    ASSERT_TRUE(within(10s, [&] { return !knobAt(kVolumeKnob); })) << "the fader did not move";
    // Away from the editor, which gives the keyboard back to Ardour once the pointer has left.
    const xcb_window_t editorQt =
        display.descendantSized(*editor, QSize(kWidth, kHeight)).value_or(*editor);
    input.moveTo(origin + kMixerArea);
    EXPECT_TRUE(within(10s, [&] {
        const xcb_window_t focus = inputFocus(display.connection());
        return focus != editorQt && focus != *editor;
    })) << "the editor kept the keyboard";
    std::string saved;
    int tries = 0;
    EXPECT_TRUE(within(30s,
                       [&] {
                           if (tries++ % 30 == 0)
                               input.keys({0xFFE3 /* Control_L */, 's'});
                           saved = readFile(sessionFile);
                           const auto now = controllableValue(saved, "Volume 1");
                           return now && *now != *before;
                       }))
        << "the saved session keeps Ardour's old value " << *before;
    ardour.stop();

    // The editor's value, read back from the plug-in's own state in the saved session.
    const auto editorValues = valuesIn(componentRecord(saved));
    ASSERT_LT(editorValues.volume, 100);
    const auto value = controllableValue(saved, "Volume 1");
    ASSERT_TRUE(value);
    EXPECT_NEAR(*value,
                double(editorValues.volume - editorValues.volumeMin) /
                    double(editorValues.volumeMax - editorValues.volumeMin),
                1e-6);
    EXPECT_EQ(
        ParameterValueText::editorValueOf(*value, editorValues.volumeMin, editorValues.volumeMax),
        editorValues.volume);
}

} // namespace
