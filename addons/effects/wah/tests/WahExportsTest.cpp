// The built wah modules: the host's entry and the level-meter filter's memory hooks, under the
// names their argument types decorate.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

namespace {

TEST(WahExports, EachWahModuleExportsTheEntryAndTheFiltersMemoryHooks) {
    for (const char* path : {KRQX_WAH_TOUCH_ADDON, KRQX_WAH_AUTO_ADDON, KRQX_WAH_PEDAL_ADDON}) {
        SCOPED_TRACE(path);
        void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        EXPECT_NE(dlsym(module, "j5v_factory"), nullptr);
        auto* getMem = reinterpret_cast<void* (*)(unsigned long)>(dlsym(module, "_Z6GetMemm"));
        auto* releaseMem = reinterpret_cast<void (*)(void*)>(dlsym(module, "_Z10ReleaseMemPv"));
        ASSERT_NE(getMem, nullptr);
        ASSERT_NE(releaseMem, nullptr);
        void* block = getMem(64);
        ASSERT_NE(block, nullptr);
        std::memset(block, 0x5A, 64); // the block is writable for its whole size
        releaseMem(block);
        dlclose(module);
    }
}

} // namespace
