#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CDataSyncManager.h"
#include "console/sync/SyncConsent.h"

// What the consent would find for the starts the tests ask about, and the record a complete
// receive of the current voice or multi leaves.
namespace console_test {

// Auto Sync with only the current voice or multi switched on, to the instrument.
inline SyncConsent::Report currentToDeviceReport(J5VIMemAPI_vst_rack_qx& api) {
    using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
    CAutoSyncManager& manager = *api.MAPI_getAutoSyncManager();
    manager.syncSwitch(CSyncManager::kSwitchGlobal) = {Direction::SyncDirection_ToDevice, false};
    manager.syncSwitch(CSyncManager::kSwitchCurrent) = {Direction::SyncDirection_ToDevice, true};
    manager.syncSwitch(CSyncManager::kSwitchAllUserVoices) = {Direction::SyncDirection_ToDevice,
                                                              false};
    return api.consentReport(manager);
}

// Data Sync with only Normal User 1 switched on, to the instrument.
inline SyncConsent::Report user1ToDeviceReport(J5VIMemAPI_vst_rack_qx& api) {
    using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
    CDataSyncManager& manager = *api.MAPI_getDataSyncManager();
    for (int s = 0; s < CSyncManager::kSwitchCount; ++s)
        manager.syncSwitch(static_cast<CSyncManager::SwitchIndex>(s)) = {};
    manager.syncSwitch(CSyncManager::kSwitchNormalUser1) = {Direction::SyncDirection_ToDevice,
                                                            true};
    return api.consentReport(manager);
}

// What the part (in voice mode the current voice) holds for the start above.
inline SyncConsent::Holding currentHolding(J5VIMemAPI_vst_rack_qx& api, short part) {
    const SyncConsent::Report now = currentToDeviceReport(api);
    return api.isVoiceMode() ? now.voice : now.parts[static_cast<std::size_t>(part)];
}

// The current voice or multi as a complete receive leaves it: the musician's.
inline void currentReceivedComplete(J5VIMemAPI_vst_rack_qx& api) {
    SyncConsent::Scope scope;
    scope.current = true;
    api.syncConsent().runCompleted(scope, api.isVoiceMode(), !api.isVoiceMode());
}

} // namespace console_test
