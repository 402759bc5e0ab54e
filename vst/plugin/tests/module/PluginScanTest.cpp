// Ardour's own VST 3 scanner (Debian's ardour, installed by scripts/setup.sh) on the real
// bundle, in a private ~/.vst3 and cache, with the library path Debian's wrappers set. The
// scanner exits 0 even when a scan fails, so the test reads its "Found Plugin" line and the
// cache it writes; the dynamic loader's log shows what the scan loaded.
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

// Copies the bundle into a temporary home, runs the scanner there as a child process and judges
// the scan by what it printed, what it cached and what the loader logged. Cache and log are read
// only after the child has ended, when both are complete. Everything lies under one folder named
// after the process id, so runs at the same time stay apart.
const char* const kScanner = "/usr/lib/ardour7/ardour-vst3-scanner";

// A file that cannot be opened gives an empty text, so the failure shows up in the caller's
// search.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PluginScanTest, FindsThePlugInWithItsBusesAndLoadsNeitherQtNorTheBridge) {
    ASSERT_TRUE(fs::exists(kScanner))
        << kScanner << " is missing: scripts/setup.sh installs ardour";
    const fs::path root = fs::temp_directory_path() / ("plugin-scan-" + std::to_string(::getpid()));
    // A failed ASSERT returns before the removal at the end, and process ids are reused, so
    // leftovers are cleared first.
    fs::remove_all(root);
    const fs::path home = root / "home";
    const fs::path cache = root / "cache";
    const fs::path bundle = home / ".vst3" / "KORAL-RACK QX.vst3";
    fs::create_directories(bundle);
    fs::create_directories(cache);
    fs::copy(KRQX_PLUGIN_BUNDLE, bundle, fs::copy_options::recursive);

    // LD_DEBUG=files has the loader log the objects it loads. LD_DEBUG_OUTPUT sends that to files
    // whose names are this prefix plus a process id, away from the printed text searched below.
    ChildProcess scanner({kScanner, "-f", "-v", bundle.string()},
                         {{"HOME", home.string()},
                          {"XDG_CACHE_HOME", cache.string()},
                          {"LD_LIBRARY_PATH", "/usr/lib/ardour7"},
                          {"LD_DEBUG", "files"},
                          {"LD_DEBUG_OUTPUT", (root / "loader").string()}});
    ASSERT_TRUE(scanner.started());
    std::string output;
    // The output is read to its end before the wait, since a child facing a full pipe would block
    // and not exit. The 30 seconds apply to each line, not to the whole scan.
    while (auto line = scanner.readLine(30s))
        output += *line + "\n";
    EXPECT_EQ(scanner.wait(30s), 0);
    EXPECT_NE(output.find("Found Plugin: KORAL-RACK QX VST"), std::string::npos) << output;
    EXPECT_EQ(output.find("error"), std::string::npos) << output;

    std::string cached;
    for (const auto& entry : fs::recursive_directory_iterator(cache))
        if (entry.path().extension() == ".v3i")
            cached = contents(entry.path());
    // The uid is the class id's sixteen bytes in order as hex, the form in which the scanner
    // stores it.
    for (const char* expected :
         {"uid=\"AC38E6313B2A415EB36201E82E8E2696\"", "name=\"KORAL-RACK QX VST\"",
          "vendor=\"" KRQX_VST3_VENDOR "\"", "category=\"Instrument|External|OnlyRT|DSPBased\"",
          "version=\"1.6.6\"", "n_inputs=\"0\"", "n_outputs=\"16\"", "n_midi_inputs=\"1\"",
          "n_midi_outputs=\"1\""})
        EXPECT_NE(cached.find(expected), std::string::npos) << expected << " in\n" << cached;

    std::string loaded;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path().filename().string().starts_with("loader"))
            loaded += contents(entry.path());
    // This must hold before the two checks below mean anything: an empty log would lack libQt as
    // well.
    ASSERT_NE(loaded.find("KORAL-RACK QX.so"), std::string::npos)
        << "the loader's log does not show the plug-in";
    EXPECT_EQ(loaded.find("libQt"), std::string::npos) << "the scan loaded Qt";
    // This text is part of the bridge library's file name, libvst_rack_qx_vstserver.so.1.
    EXPECT_EQ(loaded.find("vst_rack_qx"), std::string::npos)
        << "the scan loaded a library of the editor";
    fs::remove_all(root);
}

} // namespace
