#pragma once

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace effect_test {

// What a built effect module answers the host: its entry, its editors' records (class id in
// RFC 4122 byte order and name) and the refusal of an index past its placements; and the
// level-meter filter's memory hooks when it has them.
struct BuiltEffectModule {
    const char* path;
    const char* rfc4122Hex;
    const char* name;
    int editors;
    bool memoryHooks;
};

inline void checkBuiltEffectModule(const BuiltEffectModule& m) {
    SCOPED_TRACE(m.path);
    void* module = dlopen(m.path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto* factory =
        reinterpret_cast<IGenericEditorPluginInterface* (*)()>(dlsym(module, "j5v_factory"));
    ASSERT_NE(factory, nullptr);
    IGenericEditorPluginInterface* addOn = factory();
    int code = -1;
    EXPECT_EQ(addOn->GP_editorCount(&code), m.editors);
    for (int index = 1; index <= m.editors; ++index) {
        TGP_Information* record = addOn->GP_inforamtion(index, &code);
        ASSERT_NE(record, nullptr) << index;
        EXPECT_EQ(record->guid.toRfc4122(), QByteArray::fromHex(m.rfc4122Hex));
        ASSERT_NE(record->title, nullptr);
        EXPECT_EQ(*record->title, QLatin1String(m.name));
        addOn->GP_releaseInformation(record);
    }
    EXPECT_EQ(addOn->GP_inforamtion(m.editors + 1, &code), nullptr);
    EXPECT_EQ(static_cast<unsigned>(code), 0x80000008u);
    EXPECT_EQ(addOn->Release(), 0u);

    // Under the names their argument types decorate.
    auto* getMem = reinterpret_cast<void* (*)(unsigned long)>(dlsym(module, "_Z6GetMemm"));
    auto* releaseMem = reinterpret_cast<void (*)(void*)>(dlsym(module, "_Z10ReleaseMemPv"));
    EXPECT_EQ(getMem != nullptr && releaseMem != nullptr, m.memoryHooks);
    if (getMem != nullptr && releaseMem != nullptr) {
        void* block = getMem(64);
        EXPECT_NE(block, nullptr);
        releaseMem(block);
    }
    dlclose(module);
}

} // namespace effect_test
