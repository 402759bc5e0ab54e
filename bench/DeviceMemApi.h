#pragma once

#include "console/memapi/J5VFactory.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

namespace krqx::bench {

// A device memory API as the editor host gets it: from the library's factory, once the Qt
// application and its application server (held for owner, released by the caller) exist.
inline J5VIMemAPI_vst_rack_qx* newDeviceMemApi(void* owner, CAppServervst_rack_qx*& server) {
    testApplication();
    server = CAppServervst_rack_qx::Instance(owner);
    J5VFactory* factory = MemAPI_Factory();
    void* object = nullptr;
    factory->QueryInterface(kIMemAPIInterfaceID, &object);
    factory->Release();
    return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(static_cast<IMemAPI*>(object));
}

} // namespace krqx::bench
