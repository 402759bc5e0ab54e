// The strongest check of the layer's binary interface: Ardour's own VST 3 scanner (Debian's
// ardour, installed by scripts/setup.sh) loads the test module from a private ~/.vst3, creates
// its component through the factory and reads its buses. The scanner exits 0 even when a scan
// fails, so the test reads its "Found Plugin" line and the cache it writes.
#include "testsupport/ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using krqx::testsupport::ChildProcess;
using namespace std::chrono_literals;

namespace {

const char* const kScanner = "/usr/lib/ardour7/ardour-vst3-scanner";

TEST(ArdourScannerTest, FindsTheTestModuleWithItsBuses) {
    ASSERT_TRUE(fs::exists(kScanner))
        << kScanner << " is missing: scripts/setup.sh installs ardour";
    const fs::path root = fs::temp_directory_path() / ("vst3-scan-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path home = root / "home";
    const fs::path cache = root / "cache";
    const fs::path bundle = home / ".vst3" / "Layer Test Module.vst3";
    fs::create_directories(bundle);
    fs::create_directories(cache);
    fs::copy(KRQX_VST3_TEST_BUNDLE, bundle, fs::copy_options::recursive);

    ChildProcess scanner({kScanner, "-f", "-v", bundle.string()},
                         {{"HOME", home.string()},
                          {"XDG_CACHE_HOME", cache.string()},
                          {"LD_LIBRARY_PATH", "/usr/lib/ardour7"}});
    ASSERT_TRUE(scanner.started());
    std::string output;
    while (auto line = scanner.readLine(30s))
        output += *line + "\n";
    EXPECT_EQ(scanner.wait(30s), 0);
    EXPECT_NE(output.find("Found Plugin: Layer Test Component"), std::string::npos) << output;
    // A slot out of place shows in the log long before it shows in the cache: a bus count that
    // is really another call's result, then refused bus queries.
    EXPECT_NE(output.find("media: kAudio dir: kOutput type: kMain n_busses: 2"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("error"), std::string::npos) << output;

    std::string cached;
    for (const auto& entry : fs::recursive_directory_iterator(cache))
        if (entry.path().extension() == ".v3i") {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            cached = text.str();
        }
    for (const char* expected :
         {"uid=\"6C6179657254657374436F6D706F6E74\"", "name=\"Layer Test Component\"",
          "vendor=\"Layer Tests\"", "category=\"Instrument|Synth\"", "n_inputs=\"0\"",
          "n_outputs=\"4\"", "n_midi_inputs=\"1\"", "n_midi_outputs=\"1\""})
        EXPECT_NE(cached.find(expected), std::string::npos) << expected << " in\n" << cached;
    fs::remove_all(root);
}

} // namespace
