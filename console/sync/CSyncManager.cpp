#include "console/sync/CSyncManager.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/PreferenceIds.h"
#include "console/midi/CMidiReceive.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CSyncParamSender.h"
#include "console/sync/SyncFeatures.h"
#include "genericeditor/IPrefsQuery.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace {

using namespace J5VEditorMidi_vst_rack_qx;

constexpr int kComplete = 100;
constexpr int kMostIncomplete = 99;

constexpr Address kVoiceSelect[] = {kVoiceModeVoiceBankMSBAdrs, kVoiceModeVoiceBankLSBAdrs,
                                    kVoiceModeVoiceNumberAdrs};

// The preferences of the groups a run without the dialog takes (on, and from the instrument
// when non-zero).
struct SwitchPreference {
    int enabledId;
    int directionId;
    CSyncManager::SwitchIndex syncSwitch;
};
constexpr SwitchPreference kSwitchPreferences[] = {
    {kPrefMasterOn, kPrefMasterDirection, CSyncManager::kSwitchGlobal},
    {kPrefCurrentOn, kPrefCurrentDirection, CSyncManager::kSwitchCurrent},
    {kPrefVoiceOn, kPrefVoiceDirection, CSyncManager::kSwitchAllUserVoices},
};

} // namespace

void CSyncManager::takePreferences(const IPrefsQuery& prefs) {
    for (const SwitchPreference& preference : kSwitchPreferences) {
        SyncSwitch& syncSwitch = switches[preference.syncSwitch];
        syncSwitch.enabled = prefs.getProperty(preference.enabledId).toInt() != 0;
        syncSwitch.direction = prefs.getProperty(preference.directionId).toInt() != 0
                                   ? SyncDirection_FromDevice
                                   : SyncDirection_ToDevice;
    }
    deviceNumber = prefs.getProperty(kPrefDeviceNumberId).toInt();
}

CSyncManager::CSyncManager(J5VIMemAPI_vst_rack_qx& api)
    : memApi(api), qself(api.qself()), sender(new CSyncParamSender(api, api.qself())) {
    sender->setParent(this);
    connect(sender, &CSyncParamSender::progress, this, &CSyncManager::progressed);
    connect(sender, &CSyncParamSender::refused, this, &CSyncManager::slotSyncError);
    connect(sender, &CSyncParamSender::valueArrived, this, &CSyncManager::globalValueArrived,
            Qt::DirectConnection);
    for (int feature = 0; feature < SyncFeatures::kFeatureCount; ++feature) {
        const auto f = static_cast<SyncFeature>(feature);
        appendWeightPair(f, SyncFeatures::row(f)->weight);
    }
    connect(this, &CSyncManager::forceSyncError, this, &CSyncManager::slotSyncError);
}

CSyncManager::~CSyncManager() = default;

void CSyncManager::appendWeightPair(SyncFeature feature, SyncFeatureWeight weight) {
    // The first weight given for a feature stays.
    if (!weights.contains(feature))
        weights.insert(feature, weight);
}

int CSyncManager::getWeight(SyncFeature feature) const {
    return weights.value(feature, 0);
}

int CSyncManager::getRemainingWeight() const {
    int sum = 0;
    for (SyncFeature feature : queue)
        sum += getWeight(feature);
    return sum;
}

bool CSyncManager::onOwnThread() const {
    return QThread::currentThread() == thread();
}

bool CSyncManager::claimSyncReady() {
    if (!memApi.MAPI_trySetSyncReadyFlag())
        return false;
    running = true;
    memApi.syncConsent().runStarted(SyncConsent::scopeOf(*this));
    return true;
}

void CSyncManager::connectBulkSignals(bool on) {
    for (QMetaObject::Connection& connection : bulkConnections)
        disconnect(connection);
    if (!on || !qself)
        return;
    bulkConnections = {
        connect(qself, &J5VQObject::bulkProgress, this, &CSyncManager::progressed),
        connect(qself, &J5VQObject::bulkError, this, &CSyncManager::errorOccured),
        connect(qself, &J5VQObject::bulkEnd, this, &CSyncManager::slotBulkEnd),
    };
}

void CSyncManager::enqueueGlobalAndCurrent() {
    if (switches[kSwitchGlobal].enabled) {
        enqueue(SyncFeature_GlobalParam);
        enqueue(SyncFeature_GlobalBulk);
    }
    if (switches[kSwitchCurrent].enabled) {
        enqueue(SyncFeature_CurrentSelect);
        enqueue(SyncFeature_CurrentBulk);
    }
}

void CSyncManager::prepareRun() {
    totalWeight = getRemainingWeight();
    const SyncSwitch& current = switches[kSwitchCurrent];
    if (current.enabled && current.direction == SyncDirection_ToDevice) {
        // The instrument reports the selection the editor sends; its echo must not start a
        // voice request in the middle of the run.
        ignoringVoiceSelect = true;
        if (CMidiReceive* receiver = memApi.midiReceiver())
            for (const Address& address : kVoiceSelect)
                receiver->setIgnoreParameterChangeAddress(address, true);
    }
}

void CSyncManager::stopIgnoringVoiceSelect() {
    if (!ignoringVoiceSelect)
        return;
    ignoringVoiceSelect = false;
    if (CMidiReceive* receiver = memApi.midiReceiver())
        for (const Address& address : kVoiceSelect)
            receiver->setIgnoreParameterChangeAddress(address, false);
}

void CSyncManager::releaseRun() {
    receivingGlobalValues = false;
    queue.clear();
    connectBulkSignals(false);
    running = false;
    memApi.syncConsent().runEnded();
    memApi.MAPI_resetSyncReadyFlag();
    memApi.MAPI_abortBulk();
}

void CSyncManager::abandonRun() {
    // An error reported while starting has already given everything back.
    if (!running)
        return;
    stopIgnoringVoiceSelect();
    receivingGlobalValues = false;
    queue.clear();
    connectBulkSignals(false);
    // A parameter feature that failed to write may have started the watch for its answer.
    if (qself)
        qself->stopBulkTimer();
    running = false;
    memApi.syncConsent().runEnded();
    memApi.MAPI_resetSyncReadyFlag();
}

SyncDirection CSyncManager::featureDirection(SyncFeature feature) const {
    if (feature == SyncFeature_Mode) {
        // The editor's mode goes out only when its current voice or multi does.
        const SyncSwitch& current = switches[kSwitchCurrent];
        return current.enabled && current.direction == SyncDirection_ToDevice
                   ? SyncDirection_ToDevice
                   : SyncDirection_FromDevice;
    }
    const SyncFeatures::FeatureRow* row = SyncFeatures::row(feature);
    if (!row || row->directionSwitch == SyncFeatures::kNoSwitch)
        return SyncDirection_FromDevice;
    return static_cast<SyncDirection>(
        switches[static_cast<std::size_t>(row->directionSwitch)].direction);
}

bool CSyncManager::syncNextFeature() {
    if (queue.isEmpty())
        return false;
    const bool voiceMode = memApi.MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kMode,
                                                   0, false, nullptr) == 0;
    runningFeature = queue.takeFirst();
    receivingGlobalValues = false;
    const SyncFeatures::FeatureRow* row = SyncFeatures::row(runningFeature);
    if (!row)
        return false;
    const bool bulk = !(voiceMode ? row->voiceModeBulk : row->multiModeBulk).empty();
    if (bulk)
        return startBulkFeature(runningFeature, voiceMode);
    return startParameterFeature(runningFeature, voiceMode);
}

bool CSyncManager::startParameterFeature(SyncFeature feature, bool voiceMode) {
    if (feature == SyncFeature_CurrentSelect && !voiceMode) {
        // Nothing to move: the feature finishes at once, as a transfer that ended would.
        if (!qself)
            return false;
        qself->emitBulkProgress(0);
        qself->emitBulkProgress(kComplete);
        return true;
    }
    globalValuesInVoiceMode = voiceMode;
    receivingGlobalValues =
        feature == SyncFeature_GlobalParam && featureDirection(feature) == SyncDirection_FromDevice;
    sender->setAddressQueue(
        SyncFeatures::parameterQueue(feature, voiceMode, featureDirection(feature)));
    sender->setDeviceNumber(deviceNumber);
    return sender->start();
}

bool CSyncManager::startBulkFeature(SyncFeature feature, bool voiceMode) {
    const SyncFeatures::FeatureRow& row = *SyncFeatures::row(feature);
    const SyncDirection direction = featureDirection(feature);
    for (Bulk::BulkType type : voiceMode ? row.voiceModeBulk : row.multiModeBulk)
        memApi.MAPI_prepareBulk(type);
    bulkFeatureRan = true;
    emit syncNext(feature, direction);
    if (direction != SyncDirection_ToDevice)
        memApi.MAPI_requestNextBulk();
    else
        memApi.MAPI_sendNextBulk();
    return true;
}

void CSyncManager::globalValueArrived(const Address& address) {
    // What a transfer that fails brings still holds some of the instrument's own.
    if (!receivingGlobalValues)
        return;
    const bool voiceMode = globalValuesInVoiceMode;
    memApi.syncConsent().globalValueArrived(SyncFeatures::isControllerAssignment(address),
                                            SyncFeatures::isLastSystemSetting(address, voiceMode),
                                            voiceMode);
}

void CSyncManager::progressed(int percent) {
    if (!running || totalWeight < 1)
        return;
    const int weight = getWeight(runningFeature);
    const int remaining = getRemainingWeight();
    int overall = ((totalWeight - weight - remaining) * 100 + percent * weight) / totalWeight;
    if (percent == kComplete && queue.isEmpty())
        overall = kComplete;
    else if (percent != kComplete && overall > kMostIncomplete)
        overall = kMostIncomplete;
    if (overall != lastPercent) {
        emit syncProgress(std::min(overall, kMostIncomplete));
        lastPercent = overall;
    }
    if (percent == kComplete)
        noteFeatureReceived(runningFeature);
    if (overall >= kComplete) {
        memApi.MAPI_allReceivedBulkProcess();
        abort();
    } else if (percent == kComplete) {
        memApi.MAPI_allReceivedBulkProcess();
        // The next feature starts once the report of this one has finished (the memory API
        // reports a transfer's end after its last progress), not inside it.
        QMetaObject::invokeMethod(this, &CSyncManager::startNextFeature, Qt::QueuedConnection);
    }
}

void CSyncManager::startNextFeature() {
    // Features remain; one that cannot start would leave the run waiting for nothing.
    if (running && !syncNextFeature())
        errorOccured(Bulk::SyncError);
}

void CSyncManager::abort() {
    if (!onOwnThread()) {
        QMetaObject::invokeMethod(this, &CSyncManager::abort, Qt::QueuedConnection);
        return;
    }
    queue.clear();
    if (!bulkFeatureRan && lastPercent >= kComplete)
        endSyncAbort(true);
}

bool CSyncManager::editorInVoiceMode() const {
    // The mode the model holds, as the edits are told in.
    return memApi.isVoiceMode();
}

void CSyncManager::noteCompletedGroups() {
    // Whichever way they went, editor and instrument now hold the same of these groups; a
    // current multi's mixing voices came from the instrument, or were known before its send
    // (which asks for the others), so every one is known now.
    const bool voiceMode = editorInVoiceMode();
    const bool multi = syncSwitch(kSwitchCurrent).enabled && !voiceMode;
    memApi.syncConsent().runCompleted(SyncConsent::scopeOf(*this), voiceMode, multi);
}

void CSyncManager::noteFeatureReceived(SyncFeature feature) {
    // A group's blocks come after its parameters, and each feature runs only once the one
    // before it completed: the group's last feature completing from the instrument brought the
    // whole group. The global parameters bring the controller assignments, and in multi mode
    // the system settings whole (voice mode's also have blocks). The instrument's basic data
    // belong to no group.
    if (feature == SyncFeature_CurrentSelect ||
        featureDirection(feature) != SyncDirection_FromDevice)
        return;
    if (feature == SyncFeature_GlobalParam) {
        SyncConsent::Scope pieces;
        pieces.globals.set(SyncConsent::ControllerAssignments);
        const bool voiceMode = editorInVoiceMode();
        pieces.globals.set(SyncConsent::SystemSettings, !voiceMode);
        memApi.syncConsent().receivedWhole(pieces, voiceMode);
        return;
    }
    const SyncFeatures::FeatureRow* row = SyncFeatures::row(feature);
    if (!row || row->directionSwitch == SyncFeatures::kNoSwitch)
        return;
    memApi.syncConsent().receivedWhole(SyncConsent::scopeOfSwitch(row->directionSwitch),
                                       editorInVoiceMode());
}

void CSyncManager::endSyncAbort(bool completed) {
    if (!onOwnThread()) {
        QMetaObject::invokeMethod(
            this, [this, completed] { endSyncAbort(completed); }, Qt::QueuedConnection);
        return;
    }
    // Only a run of this manager ends here: the token may belong to another transfer.
    if (!running)
        return;
    if (completed && lastPercent < kComplete)
        return;
    stopIgnoringVoiceSelect();
    lastPercent = std::min(lastPercent, completed ? kComplete : kMostIncomplete);
    if (lastPercent >= kComplete)
        noteCompletedGroups();
    communicateTerminate(lastPercent);
    releaseRun();
    const int percent = lastPercent;
    lastPercent = 0;
    emit syncAbort(percent);
}

void CSyncManager::errorOccured(Bulk::Error error) {
    if (!running)
        return;
    if (!onOwnThread()) {
        if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
            QCoreApplication::postEvent(
                dispatcher, new TMarshallEvent_vst_rack_qx(this, &errorOccured_bridge, error));
        return;
    }
    stopIgnoringVoiceSelect();
    abort();
    communicateTerminate(lastPercent);
    releaseRun();
    emit syncError(error);
    const int percent = lastPercent;
    lastPercent = 0;
    if (percent <= kMostIncomplete)
        emit syncAbort(percent);
}

void CSyncManager::errorOccured_bridge(QObject* object, int error) {
    if (auto* manager = qobject_cast<CSyncManager*>(object))
        manager->errorOccured(static_cast<Bulk::Error>(error));
}

void CSyncManager::slotBulkEnd(bool result) {
    endSyncAbort(result);
}

void CSyncManager::syncErrorForcibly() {
    if (onOwnThread())
        errorOccured(Bulk::SyncError);
    else
        emit forceSyncError();
}

void CSyncManager::slotSyncError() {
    errorOccured(Bulk::SyncError);
}
