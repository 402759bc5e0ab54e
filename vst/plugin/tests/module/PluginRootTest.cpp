// The plug-in finds the installation it belongs to from its library's real location, so a
// bundle linked into ~/.vst3 still loads the bridge of its own build.
#include "vst/plugin/module/PluginRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(PluginRootTest, TwoFoldersAboveTheRealBundleUnlessTheEnvironmentSaysSo) {
    const fs::path base = fs::temp_directory_path() / ("plugin-root-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path root = base / "install";
    const fs::path library = root / "vst3/X.vst3/Contents/x86_64-linux/X.so";
    fs::create_directories(library.parent_path());
    std::ofstream(library) << "module";
    fs::create_directories(base / "home/.vst3");
    fs::create_directory_symlink(root / "vst3/X.vst3", base / "home/.vst3/X.vst3");
    const fs::path linked = base / "home/.vst3/X.vst3/Contents/x86_64-linux/X.so";

    EXPECT_EQ(PluginRoot::fromLibraryPath(library.string(), nullptr), fs::canonical(root).string());
    EXPECT_EQ(PluginRoot::fromLibraryPath(linked.string(), nullptr), fs::canonical(root).string());
    EXPECT_EQ(PluginRoot::fromLibraryPath(linked.string(), ""), fs::canonical(root).string());
    EXPECT_EQ(PluginRoot::fromLibraryPath(linked.string(), "/opt/krqx"), "/opt/krqx");
    EXPECT_EQ(PluginRoot::fromLibraryPath((base / "missing.so").string(), nullptr), "");
    fs::remove_all(base);
}

} // namespace
