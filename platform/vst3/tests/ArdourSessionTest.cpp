// Beyond the scan: a headless Ardour session (ardour7-lua) instantiates the test module as a
// DAW does, with its controller, connection proxies, parameters, process calls and saved state.
// The session file then holds Ardour's copy of the parameters and the plug-in's state chunk in
// the preset container's layout, which our reader takes apart: the greeting the controller
// sent through Ardour's proxies and the gain that reached process must be in it.
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/preset/PresetFile.h"
#include "platform/vst3/tests/module/LayerTestIds.h"
#include "testsupport/ChildProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using krqx::testsupport::ChildProcess;
using namespace std::chrono_literals;
using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

const char* const kScanner = "/usr/lib/ardour7/ardour-vst3-scanner";
const char* const kLuaSession = "/usr/bin/ardour7-lua";

const char* const kScript = R"(local s = create_session(arg[1], "t", 48000); assert(s)
local info = ARDOUR.LuaAPI.new_plugin_info(arg[2], ARDOUR.PluginType.VST3)
assert(not info:isnil(), "not in cache")
local tl = Session:new_midi_track(ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1),
  ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2), false, info, nil, nil, 1, "T",
  ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true)
local proc = tl:front():nth_plugin(0)
assert(not proc:isnil(), "no plug-in")
assert(ARDOUR.LuaAPI.set_processor_param(proc, 0, 0.75))
sleep(0.5)
Session:save_state("")
close_session()
)";

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<unsigned char> base64(const std::string& text) {
    std::vector<unsigned char> out;
    unsigned int bits = 0;
    int count = 0;
    for (char c : text) {
        int v = -1;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        if (v < 0)
            continue;
        bits = bits << 6 | static_cast<unsigned int>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<unsigned char>(bits >> count));
        }
    }
    return out;
}

int runToEnd(const std::vector<std::string>& argv, const ChildProcess::Environment& env,
             std::string& output) {
    ChildProcess child(argv, env);
    if (!child.started())
        return -1;
    while (auto line = child.readLine(60s))
        output += *line + "\n";
    return child.wait(60s);
}

TEST(ArdourSessionTest, ASessionInstantiatesTheModuleAndKeepsWhatReachedIt) {
    ASSERT_TRUE(fs::exists(kLuaSession))
        << kLuaSession << " is missing: scripts/setup.sh installs ardour";
    const fs::path root =
        fs::temp_directory_path() / ("vst3-session-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path home = root / "home";
    const fs::path bundle = home / ".vst3" / "Layer Test Module.vst3";
    fs::create_directories(bundle);
    fs::copy(KRQX_VST3_TEST_BUNDLE, bundle, fs::copy_options::recursive);
    // The session reads only caches, and trusts one only while the library is older than it.
    fs::last_write_time(bundle / "Contents/x86_64-linux/Layer Test Module.so",
                        fs::last_write_time(bundle) - 24h);
    const ChildProcess::Environment env = {{"HOME", home.string()},
                                           {"XDG_CACHE_HOME", (root / "cache").string()},
                                           {"XDG_CONFIG_HOME", (root / "config").string()}};
    ChildProcess::Environment scanEnv = env;
    scanEnv.emplace_back("LD_LIBRARY_PATH", "/usr/lib/ardour7");
    std::string output;
    ASSERT_EQ(runToEnd({kScanner, "-f", bundle.string()}, scanEnv, output), 0) << output;
    ASSERT_NE(output.find("Found Plugin: Layer Test Component"), std::string::npos) << output;

    std::ofstream(root / "session.lua") << kScript;
    output.clear();
    const fs::path session = root / "session";
    EXPECT_EQ(runToEnd({kLuaSession, (root / "session.lua").string(), session.string(),
                        LayerTest::kComponentClass.toString()},
                       env, output),
              0)
        << output;
    const std::string saved = readFile(session / "t.ardour");
    ASSERT_FALSE(saved.empty()) << output;

    // Ardour's own copy of the parameters, by title.
    EXPECT_NE(saved.find("<Controllable name=\"Gain\" id="), std::string::npos);
    EXPECT_NE(saved.find("value=\"0.75\" parameter=\"0\""), std::string::npos);
    EXPECT_NE(saved.find("<Controllable name=\"Mode\" id="), std::string::npos);

    const auto begin = saved.find("<chunk>");
    const auto end = saved.find("</chunk>");
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const auto chunk = base64(saved.substr(begin + 7, end - begin - 7));
    MemoryStream stream(chunk.data(), chunk.size());
    PresetFile file(&stream);
    ASSERT_TRUE(file.readChunkList());
    EXPECT_EQ(file.getClassID(), LayerTest::kComponentClass);
    std::vector<unsigned char> state;
    ASSERT_TRUE(file.readChunkData(PresetFile::Chunk::ComponentState, state, 1024));
    // One greeting, "hello", and the gain 0.75 in thousandths (750 = 0x2EE).
    EXPECT_EQ(state, (std::vector<unsigned char>{1, 0, 0, 0, 5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o',
                                                 0xEE, 0x02, 0, 0}));
    // The controller keeps no state: Ardour stores no "Cont".
    EXPECT_EQ(file.getChunk(PresetFile::Chunk::ControllerState), nullptr);
    fs::remove_all(root);
}

} // namespace
