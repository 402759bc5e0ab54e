// Debian's graphical Ardour 7 on the X display of the Xvfb the test command starts, as a musician
// uses it: a session made by ardour7-lua with the plug-in on a MIDI track, opened with "ardour -n"
// on the "None (Dummy)" backend, the plug-in's editor opened from the track's mixer strip, part
// 1's volume fader dragged through XTest, the session saved with Ctrl+S. Ardour's own value of
// "Volume 1" in the saved session must then be the editor's value, normalised as the host
// parameters are: the editor's edit reached the host. Ardour's files stay in a private home.
#include "testsupport/QtTestApplication.h"
#include "vst/plugin/params/ParameterValueText.h"
#include "vst/plugin/tests/bridge/SessionRecord.h"
#include "vst/plugin/tests/xvfb/ArdourGui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using krqx::testsupport::ChildProcess;
using namespace std::chrono_literals;
using namespace plugin_test;
using namespace plugin_xvfb;
using namespace vst3_test;

namespace {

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

class PluginArdourWindowXvfbTest : public ArdourGuiTest {
protected:
    PluginArdourWindowXvfbTest() : ArdourGuiTest("plugin-ardour-window") {}
};

TEST_F(PluginArdourWindowXvfbTest, AFaderDraggedInTheEditorIsArdoursValueInTheSavedSession) {
    const fs::path sessionFile = createSession();
    const std::string created = readFile(sessionFile);
    const auto before = controllableValue(created, "Volume 1");
    ASSERT_TRUE(before) << "no \"Volume 1\" in the session Ardour made";

    ASSERT_TRUE(startWithEditor(sessionFile))
        << "Ardour, or the plug-in's editor in its window, did not open";
    const QPoint origin = open->origin;
    const std::optional<xcb_window_t> editor = open->editor;

    // Part 1's level fader shows 100, its knob white at the right of its travel, once painted.
    testApplication();
    const QPoint editorAt = display->onRoot(*editor).topLeft();
    const auto knobAt = [&](QPoint p) { return whiteAt(editorAt + p); };
    ASSERT_TRUE(within(60s, [&] { return knobAt(kVolumeKnob); }))
        << "the editor did not paint part 1's level fader";

    // The drag, as a user makes it; then the session saved from Ardour's window.
    input->moveTo(editorAt + kVolumeKnob);
    input->press();
    for (int step = 1; step <= 6; ++step)
        input->moveTo(editorAt + kVolumeKnob - QPoint(5 * step, 0));
    input->release();
    ASSERT_TRUE(within(10s, [&] { return !knobAt(kVolumeKnob); })) << "the fader did not move";
    // Away from the editor, which gives the keyboard back to Ardour once the pointer has left.
    const xcb_window_t editorQt =
        display->descendantSized(*editor, QSize(kWidth, kHeight)).value_or(*editor);
    input->moveTo(origin + kMixerArea);
    EXPECT_TRUE(within(10s, [&] {
        const xcb_window_t focus = inputFocus(display->connection());
        return focus != editorQt && focus != *editor;
    })) << "the editor kept the keyboard";
    std::string saved;
    int tries = 0;
    EXPECT_TRUE(within(30s,
                       [&] {
                           if (tries++ % 30 == 0)
                               input->keys({FakeInput::kControl, 's'});
                           saved = readFile(sessionFile);
                           const auto now = controllableValue(saved, "Volume 1");
                           return now && *now != *before;
                       }))
        << "the saved session keeps Ardour's old value " << *before;
    ardour->stop();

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
