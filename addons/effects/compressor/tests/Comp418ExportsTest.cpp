// The built compressor module: the host's entry and the level-meter filter's memory hooks.
#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(Comp418Exports, TheModuleExportsTheEntryAndTheFiltersMemoryHooks) {
    void* module = dlopen(KRQX_COMP418_ADDON, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_NE(dlsym(module, "j5v_factory"), nullptr);
    EXPECT_NE(dlsym(module, "_Z6GetMemm"), nullptr);
    EXPECT_NE(dlsym(module, "_Z10ReleaseMemPv"), nullptr);
    dlclose(module);
}

} // namespace
