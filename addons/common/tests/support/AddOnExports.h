#pragma once

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <gtest/gtest.h>

#include <string>

#include <dlfcn.h>

namespace addon_test {

// The add-on library at path exports, beside its factory, the set-up and teardown of its class
// under the names Init_<name> and Destroy_<name>: the set-up answers 0, the teardown takes null
// and deletes an object of the class whatever its count (the sanitised build finds a leak when
// it does not).
inline void expectClassExports(const char* path, const std::string& name) {
    SCOPED_TRACE(name);
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto* factory = reinterpret_cast<J5vFactoryFunction>(dlsym(library, kJ5vFactorySymbol));
    auto* setUp = reinterpret_cast<int (*)()>(dlsym(library, ("Init_" + name).c_str()));
    auto* tearDown = reinterpret_cast<void (*)(IGenericEditorPluginInterface*)>(
        dlsym(library, ("Destroy_" + name).c_str()));
    EXPECT_NE(factory, nullptr);
    EXPECT_NE(setUp, nullptr);
    EXPECT_NE(tearDown, nullptr);
    if (factory && setUp && tearDown) {
        EXPECT_EQ(setUp(), 0);
        tearDown(nullptr);
        IGenericEditorPluginInterface* object = factory();
        ASSERT_NE(object, nullptr);
        object->AddRef();
        tearDown(object);
    }
    dlclose(library);
}

} // namespace addon_test
