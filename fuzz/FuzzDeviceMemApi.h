#pragma once

#include "console/memapi/J5VFactory.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

// A device memory API as the editor host's factory makes it, inside the Qt application and the
// application server it needs, with the given preferences and no MIDI ports. The caller
// releases it with releaseFuzzDeviceMemApi.
inline J5VIMemAPI_vst_rack_qx* makeFuzzDeviceMemApi(void* serverOwner, IPrefsQuery* prefs) {
    testApplication();
    CAppServervst_rack_qx::Instance(serverOwner);
    J5VFactory* factory = MemAPI_Factory();
    void* object = nullptr;
    factory->QueryInterface(kIMemAPIInterfaceID, &object);
    factory->Release();
    auto* api = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(static_cast<IMemAPI*>(object));
    api->MAPI_associate(nullptr, prefs, 0, nullptr);
    return api;
}

// The memory API's own threads (active sensing among them) end before it goes, and before the
// preferences it reads do.
inline void releaseFuzzDeviceMemApi(J5VIMemAPI_vst_rack_qx* api) {
    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    api->Release();
}
