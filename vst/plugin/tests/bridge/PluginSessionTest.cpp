// A headless Ardour session (Debian's ardour7-lua, whose print separates by blanks) holds the
// plug-in on a MIDI track, with the real bridge and editor behind it: the host's parameters in
// their order, two of them set and processed, the session saved; then loaded and saved again. What
// the editor kept is read from the session's plug-in chunk by loading it into the plug-in in this
// process; after loading, the values Ardour reads from the plug-in are the editor's.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/preset/PresetFile.h"
#include "platform/vst3/tests/support/ArdourRuns.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/QtTestApplication.h"
#include "vst/plugin/params/HostParameterTable.h"
#include "vst/plugin/params/ParameterValueText.h"
#include "vst/plugin/presets/PresetFolder.h"
#include "vst/plugin/presets/VstJ5vPresetCreater.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/bridge/SessionRecord.h"
#include "vst/plugin/tests/support/VoiceLibraryBridge.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using krqx::testsupport::ChildProcess;
using namespace std::chrono_literals;
using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;
using namespace vst3_test;

namespace {

// Parameter 2 is "Volume 1" and 3 "Pan 1" in the host's order.
const std::string kCreate =
    std::string(kNewSessionWithPlugin) + R"(local proc = tl:front():nth_plugin(0)
assert(not proc:isnil(), "no plug-in")
local pi = proc:to_insert():plugin(0)
print("count", pi:parameter_count())
for i = 0, pi:parameter_count() - 1 do print("param", i, pi:parameter_label(i)) end
assert(ARDOUR.LuaAPI.set_processor_param(proc, 2, 0.75))
assert(ARDOUR.LuaAPI.set_processor_param(proc, 3, 0.25))
sleep(0.5)
Session:save_state("")
close_session()
)";

const char* const kReload = R"(local s = load_session(arg[1], "t"); assert(s)
local tl = Session:route_by_name("T")
assert(not tl:isnil(), "no track")
local proc = tl:nth_plugin(0)
assert(not proc:isnil(), "no plug-in")
print("value", 2, (ARDOUR.LuaAPI.get_processor_param(proc, 2, true)))
print("value", 3, (ARDOUR.LuaAPI.get_processor_param(proc, 3, true)))
sleep(0.5)
Session:save_state("")
close_session()
)";

// Loads the preset of that label into the plug-in on a new track, as a musician picks it from
// the plug-in's preset list, and saves the session.
const std::string kLoadPreset = std::string(kNewSessionWithPlugin) +
                                R"(local pi = tl:front():nth_plugin(0):to_insert():plugin(0)
local preset = pi:preset_by_label(arg[3])
assert(preset, "no preset")
print("loaded", pi:load_preset(preset))
sleep(0.5)
Session:save_state("")
close_session()
)";

// The voice of the first part once the record is loaded into the plug-in here, which must
// bring the editor back in voice mode.
QString partVoiceIn(const std::vector<unsigned char>& record) {
    testApplication();
    auto host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    LoadedPlugin plugin(host.get());
    VstIEditorConnect* bridge = plugin.connectThroughProxy();
    EXPECT_NE(bridge, nullptr);
    if (!bridge)
        return {};
    MemoryStream stream(record.data(), record.size());
    EXPECT_EQ(plugin.component->setState(&stream), kResultOk);
    // The document's mode comes back through a posted notice, with the voice mode's voice.
    J5VIMemAPI_vst_rack_qx* api = static_cast<CVSTEditorConnect*>(bridge)->memoryApi();
    EXPECT_TRUE(runEventsUntil([&] { return api->MAPI_isVoiceMode(); }));
    QString name;
    api->MAPI_getVoiceName(0u, &name);
    return name;
}

// The library's name of a voice, after its category number.
QString libraryVoiceName(unsigned bank, unsigned program) {
    auto host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    LoadedPlugin plugin(host.get());
    VstIEditorConnect* bridge = plugin.connectThroughProxy();
    QString name;
    if (bridge)
        static_cast<CVSTEditorConnect*>(bridge)->memoryApi()->MAPI_getVoiceName(bank, program,
                                                                                &name);
    return name.section(QLatin1Char(':'), -1);
}

// A private home with the real bundle in its ~/.vst3, scanned by Ardour's scanner, for one
// headless session.
class PluginSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef KRQX_SANITIZED_BRIDGE
        GTEST_SKIP() << "Ardour cannot load a sanitizer build's bridge; the test command runs "
                        "this session in its optimised build without sanitizers";
#endif
        ASSERT_TRUE(fs::exists(kArdourLua))
            << kArdourLua << " is missing: scripts/setup.sh installs ardour";
        fs::remove_all(root);
        bundle = installBundleInHome(KRQX_PLUGIN_BUNDLE, home);
        const std::string scan = scanOutput(bundle, env);
        ASSERT_NE(scan.find("Found Plugin: KORAL-RACK QX VST"), std::string::npos) << scan;
    }
    void TearDown() override {
        fs::remove_all(root);
    }

    // The editor as a musician has it, so that a fault of its start-up inside a host shows here.
    InstallRoot installation{InstallRoot::AddOns::Product};
    const fs::path root = fs::temp_directory_path() /
                          ("plugin-session-" + std::to_string(::getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path home = root / "home";
    fs::path bundle;
    const ChildProcess::Environment env = {{"HOME", home.string()},
                                           {"XDG_CACHE_HOME", (root / "cache").string()},
                                           {"XDG_CONFIG_HOME", (root / "config").string()}};
};

TEST_F(PluginSessionTest, AProjectKeepsTheEditorsValuesAcrossSaveAndLoad) {
    std::ofstream(root / "create.lua") << kCreate;
    std::ofstream(root / "reload.lua") << kReload;
    const fs::path session = root / "session";
    const std::string uid = kComponentClass.toString();
    std::string output;
    ASSERT_EQ(
        runToEnd({kArdourLua, (root / "create.lua").string(), session.string(), uid}, env, output),
        0)
        << output;

    // Ardour drops the parameter that cannot be automated: the other 194, in the table's order.
    std::map<int, std::string> labels;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("param ", 0) == 0) {
            const auto gap = line.find(' ', 6);
            labels[std::atoi(line.substr(6, gap - 6).c_str())] = line.substr(gap + 1);
        }
    ASSERT_NE(output.find("count 194"), std::string::npos) << output;
    ASSERT_EQ(labels.size(), 194u) << output;
    for (int i = 0; i < 194; ++i)
        EXPECT_EQ(labels[i], HostParameterTable::entries()[static_cast<std::size_t>(i)].title) << i;

    // Ardour's own copy of the two values, and the editor's values in the plug-in's chunk.
    const std::string first = readFile(session / "t.ardour");
    EXPECT_NE(first.find("<Controllable name=\"Volume 1\" id="), std::string::npos);
    EXPECT_NE(first.find("value=\"0.75\" parameter=\"2\""), std::string::npos);
    EXPECT_NE(first.find("value=\"0.25\" parameter=\"3\""), std::string::npos);
    const auto saved = valuesIn(componentRecord(first));
    ASSERT_EQ(saved.volumeMax - saved.volumeMin, 127);
    EXPECT_EQ(saved.volume, saved.volumeMin + 95);
    EXPECT_EQ(saved.pan, ParameterValueText::editorValueOf(0.25, saved.panMin, saved.panMax));

    output.clear();
    ASSERT_EQ(runToEnd({kArdourLua, (root / "reload.lua").string(), session.string()}, env, output),
              0)
        << output;
    std::map<int, double> reported;
    std::istringstream values(output);
    for (std::string line; std::getline(values, line);)
        if (line.rfind("value ", 0) == 0)
            reported[std::atoi(line.substr(6).c_str())] =
                std::atof(line.substr(line.rfind(' ') + 1).c_str());
    ASSERT_EQ(reported.size(), 2u) << output;
    EXPECT_EQ(ParameterValueText::editorValueOf(reported[2], saved.volumeMin, saved.volumeMax),
              saved.volume)
        << output;
    EXPECT_EQ(ParameterValueText::editorValueOf(reported[3], saved.panMin, saved.panMax), saved.pan)
        << output;

    const auto again = valuesIn(componentRecord(readFile(session / "t.ardour")));
    EXPECT_EQ(again.volume, saved.volume);
    EXPECT_EQ(again.pan, saved.pan);
}

TEST_F(PluginSessionTest, AVoicePresetLoadedInTheSessionSelectsItsVoice) {
    // A voice preset of voice 3/17 where the plug-in keeps the user's presets.
    const QString wanted = libraryVoiceName(3u, 17u);
    ASSERT_FALSE(wanted.isEmpty());
    const char* savedHome = std::getenv("HOME");
    const std::string previousHome = savedHome ? savedHome : "";
    ::setenv("HOME", home.c_str(), 1);
    VoiceLibraryBridge library;
    VstJ5vPresetCreater creater(&library);
    std::string folder;
    const int made = creater.createOutputPath(folder, PresetFolder::kUserFolder);
    const int written = made == 0
                            ? creater.createPresetFile(folder, "Picked", "Picked", "Strings",
                                                       "Solo", VoiceBank::kPR4, 17, nullptr, true)
                            : -1;
    ::setenv("HOME", previousHome.c_str(), 1);
    ASSERT_EQ(written, VstJ5vPresetCreater::kWritten);

    std::ofstream(root / "load.lua") << kLoadPreset;
    const fs::path session = root / "session";
    std::string output;
    ASSERT_EQ(runToEnd({kArdourLua, (root / "load.lua").string(), session.string(),
                        kComponentClass.toString(), "Picked"},
                       env, output),
              0)
        << output;
    EXPECT_NE(output.find("loaded true"), std::string::npos) << output;

    // The state the plug-in saved in the session has the voice on the first part.
    EXPECT_EQ(partVoiceIn(componentRecord(readFile(session / "t.ardour"))).toStdString(),
              wanted.toStdString());
}

} // namespace
