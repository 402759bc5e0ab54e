#pragma once

#include "console/memapi/J5VFactory.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

// The device memory API as the factory makes one for each editor instance, with the build's
// factory contents; null when the factory gives none.
inline J5VIMemAPI_vst_rack_qx* deviceMemApi() {
    J5VFactory* factory = MemAPI_Factory();
    void* object = nullptr;
    factory->QueryInterface(kIMemAPIInterfaceID, &object);
    factory->Release();
    return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(static_cast<IMemAPI*>(object));
}
