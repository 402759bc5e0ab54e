// Beyond the scan: a headless Ardour session (ardour7-lua) instantiates the test module as a
// DAW does, with its controller, connection proxies, parameters, process calls and saved state.
// The session file then holds Ardour's copy of the parameters and the plug-in's state chunk in
// the preset container's layout, which our reader takes apart: the greeting the controller
// sent through Ardour's proxies and the gain that reached process must be in it.
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/preset/PresetFile.h"
#include "platform/vst3/tests/module/LayerTestIds.h"
#include "platform/vst3/tests/support/ArdourRuns.h"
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
using namespace vst3_test;

namespace {

const std::string kScript =
    std::string(kNewSessionWithPlugin) + R"(local proc = tl:front():nth_plugin(0)
assert(not proc:isnil(), "no plug-in")
assert(ARDOUR.LuaAPI.set_processor_param(proc, 0, 0.75))
sleep(0.5)
Session:save_state("")
close_session()
)";

TEST(ArdourSessionTest, ASessionInstantiatesTheModuleAndKeepsWhatReachedIt) {
    ASSERT_TRUE(fs::exists(kArdourLua))
        << kArdourLua << " is missing: scripts/setup.sh installs ardour";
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
    ASSERT_EQ(runToEnd({kArdourScanner, "-f", bundle.string()}, scanEnv, output), 0) << output;
    ASSERT_NE(output.find("Found Plugin: Layer Test Component"), std::string::npos) << output;

    std::ofstream(root / "session.lua") << kScript;
    output.clear();
    const fs::path session = root / "session";
    EXPECT_EQ(runToEnd({kArdourLua, (root / "session.lua").string(), session.string(),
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

    const auto chunk = sessionChunk(saved);
    ASSERT_FALSE(chunk.empty());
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
