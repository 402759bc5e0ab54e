#include "console/memapi/J5VFactory.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <mutex>

namespace {

// The factory of the process, null while there is none. The editor host makes and releases it
// on one thread; the mutex keeps two hosts of one process from making two.
J5VFactory* s_singleton = nullptr;
std::mutex s_singletonMutex;

} // namespace

J5VFactory::~J5VFactory() {
    std::lock_guard<std::mutex> lock(s_singletonMutex);
    if (s_singleton == this)
        s_singleton = nullptr;
}

IMemAPI* J5VFactory::createModelServiceIMemAPI() {
    return new J5VIMemAPI_vst_rack_qx(nullptr);
}

J5VFactory* MemAPI_Factory() {
    std::lock_guard<std::mutex> lock(s_singletonMutex);
    if (s_singleton) {
        s_singleton->AddRef();
        return s_singleton;
    }
    s_singleton = new J5VFactory;
    return s_singleton;
}
