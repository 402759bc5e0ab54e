#pragma once

#include "bench/DeviceMemApi.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/TransportPortPair.h"

namespace krqx::bench {

// The editor host's side and the simulated instrument, connected as the tests connect them:
// a device memory API online on the in-process MIDI system through a port pair of type Pair.
template <typename Pair = console_test::TransportPortPair> struct OnlineDeviceMemApi {
    OnlineDeviceMemApi() {
        api = newDeviceMemApi(this, server);
        pair.open();
        pair.attach(api);
        api->MAPI_associate(&pair, &prefs, 1, nullptr);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    }
    ~OnlineDeviceMemApi() {
        pair.attach(nullptr);
        api->MAPI_associate(nullptr, nullptr, 1, nullptr);
        api->Release();
        server->release();
    }
    OnlineDeviceMemApi(const OnlineDeviceMemApi&) = delete;
    OnlineDeviceMemApi& operator=(const OnlineDeviceMemApi&) = delete;

    CAppServervst_rack_qx* server = nullptr;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    console_test::SettingsPrefs prefs;
    console_test::SimulatedInstrument instrument;
    console_test::VirtualInstrumentLink link{instrument};
    Pair pair{console_test::VirtualInstrumentLink::editorTransport(), 1};
};

} // namespace krqx::bench
