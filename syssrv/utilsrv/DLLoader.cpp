#include "syssrv/utilsrv/DLLoader.h"

#include "syssrv/evtsrv/UDebug.h"

#include <dlfcn.h>

namespace UtilSrv_vst_rack_qx {

DLLoader::DLLoader(const char* path) {
    open(path);
}

DLLoader::~DLLoader() {
    close();
}

bool DLLoader::open(const char* path) {
    close();
    if (path == nullptr)
        return false;
    handle = dlopen(path, RTLD_LAZY);
    if (handle == nullptr) {
        const char* error = dlerror();
        UDebug::dumpError("DLLoader failed to open library [%s] / error [%s].\n", path,
                          error != nullptr ? error : "");
        return false;
    }
    return true;
}

void* DLLoader::function(const char* name) {
    if (handle == nullptr || name == nullptr)
        return nullptr;
    dlerror();
    void* address = dlsym(handle, name);
    const char* error = dlerror();
    if (error != nullptr) {
        UDebug::dumpError("DLLoader failed to get function [%s] / error [%s].\n", name, error);
        return nullptr;
    }
    return address;
}

void DLLoader::close() {
    if (handle != nullptr) {
        dlclose(handle);
        handle = nullptr;
    }
}

} // namespace UtilSrv_vst_rack_qx
