/*
 * Loads a shared library, finds its two factory functions and ties the handle's lifetime to one
 * object. Connect objects are made and released here so that the connect table changes along with
 * them.
 */
#include "vst/plugin/controller/BridgeLibrary.h"

#include "vst/plugin/component/ConnectTable.h"
#include "vst/plugin/module/PluginRoot.h"

#include <dlfcn.h>

std::string BridgeLibrary::defaultPath() {
    return PluginRoot::find() + "/lib/libvst_rack_qx_vstserver.so.1";
}

std::unique_ptr<BridgeLibrary> BridgeLibrary::open(const std::string& path, std::string& error) {
    // Emptiness is tested first because front() needs at least one character. Given a bare name,
    // dlopen would search the system's library directories.
    if (path.empty() || path.front() != '/') {
        error = "not an absolute path: " + path;
        return nullptr;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror forgets its message once read, so it is called a single time.
        const char* reason = ::dlerror();
        error = reason ? reason : "cannot open " + path;
        return nullptr;
    }
    auto makeConnect = reinterpret_cast<GetVSTEditorConnectObjectFunction>(
        ::dlsym(handle, kGetVSTEditorConnectObjectSymbol));
    auto makeObserver = reinterpret_cast<GetVSTObserverObjectFunction>(
        ::dlsym(handle, kGetVSTObserverObjectSymbol));
    // When both exports are missing, the error names the connect one.
    if (!makeConnect || !makeObserver) {
        error = path + " lacks " +
                (makeConnect ? kGetVSTObserverObjectSymbol : kGetVSTEditorConnectObjectSymbol);
        ::dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<BridgeLibrary>(new BridgeLibrary(handle, makeConnect, makeObserver));
}

BridgeLibrary::~BridgeLibrary() {
    ::dlclose(handle_);
}

VstIEditorConnect* BridgeLibrary::createConnect() {
    VstIEditorConnect* connect = nullptr;
    makeConnect_(&connect);
    if (connect)
        ConnectTable::add(connect);
    return connect;
}

void BridgeLibrary::releaseConnect(VstIEditorConnect* connect) {
    if (!connect)
        return;
    // Removed first, so that holders drop their pointer while the object still exists.
    ConnectTable::remove(connect);
    connect->release();
}
