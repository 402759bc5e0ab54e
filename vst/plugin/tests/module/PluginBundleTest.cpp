// The bundle as a Linux host finds it: its layout, what its library shows and needs, and its
// classes read back through the factory over the binary interface.
#include "platform/vst3/abi/IPluginBase.h"
#include "platform/vst3/host/HostModule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace {

using namespace Steinberg;

const std::string kBundle = KRQX_PLUGIN_BUNDLE;

std::string libraryPath() {
    return kBundle + "/Contents/x86_64-linux/KORAL-RACK QX.so";
}

// The last word of each line a command prints.
std::set<std::string> lastWords(const std::string& command) {
    std::set<std::string> words;
    FILE* out = ::popen(command.c_str(), "r");
    if (!out)
        return words;
    char line[1024];
    while (std::fgets(line, sizeof line, out)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        if (!text.empty())
            words.insert(text.substr(text.rfind(' ') + 1));
    }
    ::pclose(out);
    return words;
}

TEST(PluginBundleTest, LayoutAndTheThreeEntries) {
    EXPECT_EQ(std::filesystem::path(kBundle).parent_path(),
              std::filesystem::path(KRQX_BUILD_ROOT) / "vst3");
    EXPECT_EQ(HostModule::libraryPath(kBundle), libraryPath());
    ASSERT_TRUE(std::filesystem::is_regular_file(libraryPath()));
    EXPECT_EQ(lastWords("nm -D --defined-only '" + libraryPath() + "'"),
              (std::set<std::string>{"GetPluginFactory", "ModuleEntry", "ModuleExit"}));
}

TEST(PluginBundleTest, NeedsOnlyTheSystemRuntime) {
    // A plug-in that needs Qt or a library of the editor stack would load them into every host
    // that scans it; the bridge library is opened later, by path.
    std::set<std::string> needed;
    for (const std::string& word : lastWords("readelf -d '" + libraryPath() + "' | grep NEEDED"))
        needed.insert(word.substr(1, word.size() - 2));
    EXPECT_FALSE(needed.empty());
    const std::set<std::string> runtime{"libstdc++.so.6", "libm.so.6", "libgcc_s.so.1",
                                        "libc.so.6"};
    for (const std::string& library : needed)
        EXPECT_TRUE(runtime.count(library)) << library << " is needed by the plug-in";
}

TEST(PluginBundleTest, ClassTableThroughTheFactory) {
    std::string error;
    auto module = HostModule::load(kBundle, error);
    ASSERT_TRUE(module) << error;
    PFactoryInfo info{};
    ASSERT_EQ(module->factory()->getFactoryInfo(&info), kResultOk);
    EXPECT_STREQ(info.vendor, KRQX_VST3_VENDOR);
    EXPECT_STREQ(info.url, "");
    EXPECT_STREQ(info.email, "");
    EXPECT_EQ(info.flags, 0);

    auto factory2 = queryInterface<IPluginFactory2>(module->factory());
    ASSERT_TRUE(factory2);
    ASSERT_EQ(factory2->countClasses(), 2);
    struct Expected {
        unsigned char cid[16];
        const char* category;
        const char* name;
        uint32 flags;
        const char* subCategories;
    };
    // The ids as hosts keep them in their projects and caches: the bytes, in order.
    const Expected expected[] = {
        {{0xAC, 0x38, 0xE6, 0x31, 0x3B, 0x2A, 0x41, 0x5E, 0xB3, 0x62, 0x01, 0xE8, 0x2E, 0x8E, 0x26,
          0x96},
         "Audio Module Class",
         "KORAL-RACK QX VST",
         2,
         "Instrument|External|OnlyRT|DSPBased"},
        {{0x02, 0xF7, 0xA5, 0xE4, 0xB5, 0xB5, 0x49, 0x0F, 0x87, 0xE4, 0x45, 0x63, 0x35, 0xDB, 0xFE,
          0xA9},
         "Component Controller Class",
         "KORAL-RACK QX VST Controller",
         0,
         ""},
    };
    for (int32 i = 0; i < 2; ++i) {
        const Expected& e = expected[i];
        PClassInfo2 c{};
        ASSERT_EQ(factory2->getClassInfo2(i, &c), kResultOk);
        EXPECT_EQ(std::memcmp(c.cid, e.cid, 16), 0) << i;
        EXPECT_EQ(c.cardinality, PClassInfo::kManyInstances);
        EXPECT_STREQ(c.category, e.category);
        EXPECT_STREQ(c.name, e.name);
        EXPECT_EQ(c.classFlags, e.flags);
        EXPECT_STREQ(c.subCategories, e.subCategories);
        EXPECT_STREQ(c.vendor, "");
        EXPECT_STREQ(c.version, "1.6.6");
        EXPECT_STREQ(c.sdkVersion, "VST 3.5.0");
    }
}

} // namespace
