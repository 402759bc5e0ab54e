#include "console/sync/CAutoSyncManager.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/sync/CIdentityRequest.h"

namespace {

constexpr int kComplete = 100;
// The only machine version this editor supports.
constexpr int kSupportedMachineVersion = 0;

} // namespace

CAutoSyncManager::CAutoSyncManager(J5VIMemAPI_vst_rack_qx& api) : CSyncManager(api) {
    connectIdentity();
}

void CAutoSyncManager::connectIdentity() {
    CIdentityRequest* identity = memApi.MAPI_getIdentityRequest();
    if (!identity)
        return;
    connect(identity, &CIdentityRequest::emitTimeOutErr, this, &CSyncManager::errorOccured);
    connect(identity, &CIdentityRequest::emitMachineVersion, this,
            &CAutoSyncManager::recieveMachineVer);
    connect(identity, &CIdentityRequest::emitIncorrectHardware, this,
            &CAutoSyncManager::receiveIncorrectHardware);
}

bool CAutoSyncManager::requestIdentity() {
    CIdentityRequest* identity = memApi.MAPI_getIdentityRequest();
    if (!identity)
        return false;
    identity->sendSysEx();
    return true;
}

bool CAutoSyncManager::start() {
    if (!claimSyncReady())
        return false;
    if (!memApi.MAPI_isEditorPortConnection()) {
        errorOccured(Bulk::NoEditorPort);
        return false;
    }
    if (J5VAssistant_vst_rack_qx* assistant = memApi.MAPI_getJ5VAssistant())
        assistant->setDeviceNumber(getDeviceNumber());
    syncState = SyncState_Identify;
    if (!requestIdentity()) {
        errorOccured(Bulk::SyncError);
        return false;
    }
    return true;
}

void CAutoSyncManager::recieveMachineVer(int version) {
    if (version != kSupportedMachineVersion) {
        errorOccured(Bulk::FirmwareVersion);
        return;
    }
    // A late reply of an earlier check starts nothing.
    if (syncState == SyncState_Identify)
        syncStart();
}

void CAutoSyncManager::receiveIncorrectHardware() {
    errorOccured(Bulk::IncorrectHardware);
}

void CAutoSyncManager::syncStart() {
    syncState = SyncState_Running;
    bulkFeatureRan = false;
    memApi.MAPI_flushUndoBuffers();
    connectBulkSignals(true);
    memApi.MAPI_sendCompareAuditionRequest();
    enqueue(SyncFeature_Mode);
    enqueue(SyncFeature_SystemSetup);
    enqueue(SyncFeature_QuickSetup);
    enqueueGlobalAndCurrent();
    if (syncSwitch(kSwitchAllUserVoices).enabled)
        enqueue(SyncFeature_AllUserVoices);
    prepareRun();
    if (!syncNextFeature())
        errorOccured(Bulk::SyncError);
}

void CAutoSyncManager::communicateTerminate(int percent) {
    syncState = SyncState_Terminated;
    if (percent < kComplete)
        return;
    memApi.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                            EditorValues::kOnlineInStep, 0, IMemAPI::kPostNotify);
    memApi.MAPI_sendCompareAuditionRequest();
}
