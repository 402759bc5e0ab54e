/*
 * Creates a memory-API object for each matching query and counts references to the factory itself,
 * which handing out an object leaves unchanged.
 */
#include "modelservice/ModelServiceFactory.h"

#include "memapi/IMemAPI.h"
#include "utilities/ComFunctions.h"

ModelServiceFactory::~ModelServiceFactory() = default;

HRESULT ModelServiceFactory::QueryInterface(CFUUIDBytes iid, void** object) {
    if (!object)
        return E_NOINTERFACE;
    *object = nullptr;
    if (iid == kIMemAPIInterfaceID)
        *object = createModelServiceIMemAPI();
    return *object ? S_OK : E_NOINTERFACE;
}

std::uint32_t ModelServiceFactory::AddRef() {
    return static_cast<std::uint32_t>(InterlockedExchangeAdd(&references, 1) + 1);
}

std::uint32_t ModelServiceFactory::Release() {
    const int before = InterlockedExchangeAdd(&references, -1);
    // The exchange returns the count before the decrement, so 1 marks the last reference.
    if (before == 1)
        delete this;
    // Uses the local copy, since the members may be gone by now.
    return static_cast<std::uint32_t>(before - 1);
}
