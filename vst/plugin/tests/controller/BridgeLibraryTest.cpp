// The controller opens the bridge by absolute path, and refuses what is not one.
#include "vst/plugin/controller/BridgeLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(BridgeLibraryTest, OpensOnlyALibraryWithBothExports) {
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"libvst_rack_qx_vstserver.so.1", "not an absolute path"},
        {"", "not an absolute path"},
        {"/nonexistent/lib/libvst_rack_qx_vstserver.so.1", "No such file"},
        // A library that opens but is not the bridge.
        {"/lib/x86_64-linux-gnu/libm.so.6", "lacks getVSTEditorConnectObject"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(BridgeLibrary::open(c.path, error), nullptr) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
}

TEST(BridgeLibraryTest, TheDefaultPathLiesInTheRootsLibraryFolder) {
    // The tests run with KORAL_RACK_QX_ROOT set to the build tree, as a user may set it.
    const char* root = std::getenv("KORAL_RACK_QX_ROOT");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(BridgeLibrary::defaultPath(),
              std::string(root) + "/lib/libvst_rack_qx_vstserver.so.1");
}

} // namespace
