/*
 * Creates an object in two steps, making it through the factory and then handing it both
 * identifiers if it can take them. Each failing step gives back the references held so far.
 */
#include "utilities/CreateIUnknown.h"

#include "platform/plugin/PlugInService.h"

#include <cstring>

namespace {

CFUUIDBytes bytesOf(const Y_GUID& guid) {
    CFUUIDBytes bytes;
    std::memcpy(bytes.bytes, &guid, sizeof bytes.bytes);
    return bytes;
}

} // namespace

IUnknown* CreateIUnknown(const Y_GUID& type, const Y_GUID& factory) {
    IUnknown* object = PlugInService::instanceCreate(bytesOf(factory), bytesOf(type));
    if (!object)
        return nullptr;
    void* interface = nullptr;
    if (object->QueryInterface(kPlugInInitialiseInterfaceID, &interface) < 0)
        return object;
    // A query that succeeds without delivering an interface counts as a failure.
    if (!interface) {
        object->Release();
        return nullptr;
    }
    auto* initialise = static_cast<IPlugInInitialise*>(interface);
    const HRESULT result = initialise->Initialise(factory, type);
    // Ends the query's own reference whatever the result.
    initialise->Release();
    if (result < 0) {
        object->Release();
        return nullptr;
    }
    return object;
}
