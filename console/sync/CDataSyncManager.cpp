#include "console/sync/CDataSyncManager.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

namespace {

struct BankGroup {
    CSyncManager::SwitchIndex syncSwitch;
    CSyncManager::SyncFeature feature;
};

constexpr BankGroup kBankGroups[] = {
    {CSyncManager::kSwitchNormalUser1, CSyncManager::SyncFeature_NormalUser1},
    {CSyncManager::kSwitchNormalUser2, CSyncManager::SyncFeature_NormalUser2},
    {CSyncManager::kSwitchNormalUser3, CSyncManager::SyncFeature_NormalUser3},
    {CSyncManager::kSwitchDrumUser, CSyncManager::SyncFeature_DrumUser},
    {CSyncManager::kSwitchPresetFavorites, CSyncManager::SyncFeature_PresetFavorites},
};

} // namespace

bool CDataSyncManager::start() {
    bulkFeatureRan = false;
    if (!claimSyncReady())
        return false;
    if (!memApi.MAPI_isEditorPortConnection()) {
        errorOccured(Bulk::NoEditorPort);
        return false;
    }
    connectBulkSignals(true);
    enqueueGlobalAndCurrent();
    for (const BankGroup& group : kBankGroups)
        if (syncSwitch(group.syncSwitch).enabled)
            enqueue(group.feature);
    prepareRun();
    if (syncNextFeature())
        return true;
    // Nothing to do (or the first feature could not start): give back what was claimed.
    abandonRun();
    return false;
}
