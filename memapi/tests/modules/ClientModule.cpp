// An add-on as the editor host loads one with dlopen: it is handed an IUnknown, asks it for
// the memory API, keeps that reference while attached and writes and reads parameters.
#include "memapi/IMemAPI.h"

namespace {

IMemAPI* g_memApi = nullptr;

} // namespace

extern "C" HRESULT krqxTestClientAttach(IUnknown* object, int value) {
    void* interface = nullptr;
    const HRESULT result = object->QueryInterface(kIMemAPIInterfaceID, &interface);
    if (result < 0)
        return result;
    g_memApi = static_cast<IMemAPI*>(interface);
    return g_memApi->MAPI_setIndParam(0, 1, 0, value, g_memApi->MAPI_dirtyAllFlags(nullptr),
                                      IMemAPI::kPostNotify);
}

extern "C" int krqxTestClientRead() {
    return g_memApi ? g_memApi->MAPI_getIndParam(0, 1, 0, false, nullptr) : -1;
}

extern "C" std::uint32_t krqxTestClientDetach() {
    const std::uint32_t left = g_memApi->Release();
    g_memApi = nullptr;
    return left;
}
