// The presets the plug-in writes, as Ardour (Debian's, installed by scripts/setup.sh) finds them:
// its scanner on the real bundle in a private ~/.vst3, then a headless session that lists the
// class's presets from the user's preset folder.
#include "platform/vst3/tests/support/ArdourRuns.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/presets/PresetFolder.h"
#include "vst/plugin/presets/VstJ5vPresetCreater.h"
#include "vst/plugin/tests/support/VoiceLibraryBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace Steinberg::Vst;
using namespace vst3_test;

namespace {

// Both programs are named by the paths of Ardour 7's installation, so another major version needs
// new paths here.
const char* const kScanner = "/usr/lib/ardour7/ardour-vst3-scanner";
const char* const kLuaSession = "/usr/bin/ardour7-lua";

// The script takes the session folder and the class id as its arguments. Its assert on the plug-in
// info stops it when the scan left no cache entry. Each preset goes out with the word preset in
// front, which lets the test pick those lines from the session's other output.
const char* const kList = R"(local s = create_session(arg[1], "t", 48000); assert(s)
local info = ARDOUR.LuaAPI.new_plugin_info(arg[2], ARDOUR.PluginType.VST3)
assert(not info:isnil(), "not in cache")
for p in info:get_presets(false):iter() do print("preset", p.label, p.uri) end
close_session()
)";

TEST(ArdourPresetListTest, AHeadlessSessionListsTheStoredPresets) {
    ASSERT_TRUE(fs::exists(kLuaSession))
        << kLuaSession << " is missing: scripts/setup.sh installs ardour";
    // The process id keeps runs at the same time apart; the removal that follows clears what an
    // earlier run with the same id left behind.
    const fs::path root = fs::temp_directory_path() / ("preset-list-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path home = root / "home";
    const fs::path bundle = installBundleInHome(KRQX_PLUGIN_BUNDLE, home);

    // Two voices stored as the editor stores them, into the private home.
    const char* savedHome = std::getenv("HOME");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string previousHome = savedHome ? savedHome : "";
    ::setenv("HOME", home.c_str(), 1);
    plugin_test::VoiceLibraryBridge bridge;
    // The number before the colon in a voice text is category * 16 + sub-category: 80 is 5 * 16 +
    // 0, which is Strings and Solo here.
    bridge.categories[5] = "Strings";
    bridge.subCategories[{5, 0}] = "Solo";
    bridge.voiceTexts[{VoiceBank::kUS1, 4}] = "80:Str/Lead?";
    bridge.voiceData[{VoiceBank::kUS1, 4}] = {0x10};
    bridge.voiceTexts[{VoiceBank::kUD, 0}] = "80:Violin Solo";
    bridge.voiceData[{VoiceBank::kUD, 0}] = {0x20};
    VstJ5vPresetCreater creater(&bridge);
    // The user folder is found through HOME while this call runs, so both voices must be stored
    // before HOME is put back.
    const int first = creater.setVoiceDataInfo(VoiceBank::kUS1, 4, VstJ5vPresetCreater::kUserBanks,
                                               PresetFolder::kUserFolder);
    const int second = creater.setVoiceDataInfo(VoiceBank::kUD, 0, VstJ5vPresetCreater::kUserBanks,
                                                PresetFolder::kUserFolder);
    ::setenv("HOME", previousHome.c_str(), 1);
    // Checked only after HOME is restored: a failing ASSERT leaves the test at once, and later
    // tests would then run with the private home.
    ASSERT_EQ(first, VstJ5vPresetCreater::kWritten);
    ASSERT_EQ(second, VstJ5vPresetCreater::kWritten);

    // The scanner and the session share this home, cache and configuration. The session finds the
    // plug-in through the cache the scanner wrote, so different folders would leave it unknown.
    const krqx::testsupport::ChildProcess::Environment env = {
        {"HOME", home.string()},
        {"XDG_CACHE_HOME", (root / "cache").string()},
        {"XDG_CONFIG_HOME", (root / "config").string()}};
    auto scanEnv = env;
    // Only the scanner's copy of the environment gets the library path; the session runs without
    // it.
    scanEnv.emplace_back("LD_LIBRARY_PATH", "/usr/lib/ardour7");
    std::string output;
    ASSERT_EQ(runToEnd({kScanner, "-f", bundle.string()}, scanEnv, output), 0) << output;
    ASSERT_NE(output.find("Found Plugin: KORAL-RACK QX VST"), std::string::npos) << output;

    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the session reads it.
    std::ofstream(root / "list.lua") << kList;
    output.clear();
    const std::string uid = PluginClasses::kComponentClass.toString();
    ASSERT_EQ(
        runToEnd({kLuaSession, (root / "list.lua").string(), (root / "session").string(), uid}, env,
                 output),
        0)
        << output;
    // A set makes the comparison independent of the order in which Ardour lists the presets.
    std::set<std::string> listed;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("preset ", 0) == 0)
            listed.insert(line.substr(7));
    // Each line holds the label and then the URI, built from the class id and the label. Str/Lead?
    // appears as Str_Lead_, so the label follows the file name and not the voice name.
    EXPECT_EQ(listed, (std::set<std::string>{"Str_Lead_ VST3-S:" + uid + ":Str_Lead_",
                                             "Violin Solo VST3-S:" + uid + ":Violin Solo"}))
        << output;
    fs::remove_all(root);
}

} // namespace
