// A library that makes memory API objects, loaded with dlopen as a host loads the editor's
// libraries: the object is made here and used through its interface elsewhere.
#include "memapi/tests/support/TestMemAPI.h"

#include <atomic>

namespace {

std::atomic<int> g_liveObjects{0};

} // namespace

extern "C" IUnknown* krqxTestProviderCreate() {
    auto* api = new TestMemAPI(&g_liveObjects);
    api->initialize();
    return static_cast<IMemAPI*>(api);
}

extern "C" int krqxTestProviderLiveObjects() {
    return g_liveObjects.load();
}
