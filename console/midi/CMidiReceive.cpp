#include "console/midi/CMidiReceive.h"

#include "console/assistant/CJ5VBulkAssistant.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/midi/ParameterRequestWriter.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CIdentityRequest.h"
#include "console/types/Mode.h"
#include "genericeditor/IPrefsQuery.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QDateTime>

#include <optional>

using namespace J5VEditorMidi_vst_rack_qx;
using namespace EditorValues;

namespace {

// The settings the instrument's panel changes while a transfer runs; taken into the model then.
constexpr Address kExtraParameterAdrsList[] = {kSoloAdrs,
                                               kMuteAdrs,
                                               kEfBypassSwitchAdrs,
                                               kAuditionSwitchAdrs,
                                               kAssignableSwitchAdrs,
                                               kVoiceModeVoiceBankMSBAdrs,
                                               kVoiceModeVoiceBankLSBAdrs,
                                               kVoiceModeVoiceNumberAdrs};

// The memory API's lock for one scope.
class MemApiLock {
public:
    explicit MemApiLock(J5VIMemAPI_vst_rack_qx* api) : memApi(api) { memApi->MAPI_lock(true); }
    ~MemApiLock() { memApi->MAPI_lock(false); }
    MemApiLock(const MemApiLock&) = delete;
    MemApiLock& operator=(const MemApiLock&) = delete;

private:
    J5VIMemAPI_vst_rack_qx* memApi;
};

// Messages read at bytes 5 to 7 without a kind test must at least hold them.
bool holdsAddress(int length) {
    return length >= 8;
}

CJ5VBulkAssistant* bulkAssistantOf(J5VIMemAPI_vst_rack_qx* api) {
    J5VAssistant_vst_rack_qx* assistant = api->MAPI_getJ5VAssistant();
    return assistant ? assistant->bulkAssistant() : nullptr;
}

// A universal identity reply (F0 7E dd 06 02 ...).
bool isIdentityReply(int length, const unsigned char* bytes) {
    return length == CIdentityRequest::kReplyLength && bytes[0] == 0xF0 && bytes[1] == 0x7E &&
           bytes[3] == 0x06 && bytes[4] == 0x02;
}

// The bulk address of a dump (bytes 7 to 9).
Address bulkAddressOf(const unsigned char* bytes) {
    return {bytes[7], bytes[8], bytes[9]};
}

} // namespace

CMidiReceive::CMidiReceive(J5VIMemAPI_vst_rack_qx* api, J5VQObject* qtSide)
    : memApi(api), qself(qtSide) {
    if (memApi)
        onlineNotifier = CSimpleNotifier::Create(
            *memApi, this, QStringLiteral("00kEditorState/kOnline"), 0, "1onlineStateChange(int)");
}

CMidiReceive::~CMidiReceive() {
    // No time-out of the bulk watchdog asks the receiver that is gone for a request again.
    if (qself)
        qself->stopBulkTimer();
}

// ---- Counters and flags.

void CMidiReceive::setExpectedReplyNum(int num) {
    expectedReplies = num;
    receivedReplies = 0;
}

void CMidiReceive::acknowledgeSettled() {
    // Never below none: acknowledges the editor did not count (a transfer started elsewhere).
    for (int owed = acknowledgesOwed.load();
         owed > 0 && !acknowledgesOwed.compare_exchange_weak(owed, owed - 1);) {
    }
}

void CMidiReceive::modechangeCountInc() {
    QMutexLocker lock(&mutex);
    ++modeChangeCount;
}

void CMidiReceive::modechangeCountDec() {
    bool answered = false;
    {
        QMutexLocker lock(&mutex);
        modeAnswered = true;
        if (modeChangeCount > 0)
            answered = --modeChangeCount == 0;
    }
    if (answered)
        emit modeChangesAnswered();
}

int CMidiReceive::getModeChangeCount() const {
    QMutexLocker lock(&mutex);
    return modeChangeCount;
}

void CMidiReceive::clearModeChageCount() {
    QMutexLocker lock(&mutex);
    modeChangeCount = 0;
}

void CMidiReceive::clearModeChangeInit() {
    QMutexLocker lock(&mutex);
    modeAnswered = false;
}

bool CMidiReceive::isModeAnswered() const {
    QMutexLocker lock(&mutex);
    return modeAnswered;
}

void CMidiReceive::onlineStateChange(int state) {
    if (state != kOnlineNone)
        return;
    clearModeChageCount();
    clearModeChangeInit();
}

void CMidiReceive::setIgnoreParameterChangeAddress(const Address& address, bool on) {
    QMutexLocker lock(&mutex);
    if (on) {
        if (!ignoreList.contains(address))
            ignoreList.append(address);
    } else {
        ignoreList.removeAll(address);
    }
}

bool CMidiReceive::isOnline() const {
    return editorValue(kEditorState, kOnline) == kOnlineInStep;
}

// ---- Helpers.

int CMidiReceive::deviceNumber() const {
    return memApi->preference(kPrefDeviceNumberId, 0);
}

int CMidiReceive::editorValue(short element, short param) const {
    return memApi->MAPI_getIndParam(element, param, 0, false, nullptr);
}

void CMidiReceive::setEditorValue(short element, short param, int value) {
    memApi->MAPI_setIndParam(element, param, 0, value, ~0u, IMemAPI::kPostNotify);
}

bool CMidiReceive::isBulkTransmitting() const {
    return qself && qself->isBulkTransmitting();
}

bool CMidiReceive::syncedRecently() const {
    const qint64 last = lastSyncTime;
    if (last == 0)
        return false;
    const qint64 now = clock ? clock() : QDateTime::currentMSecsSinceEpoch();
    const qint64 seconds = (now - last) / 1000;
    return seconds >= 0 && seconds <= 2;
}

bool CMidiReceive::isValidSysEx(int length, const unsigned char* bytes) const {
    if (!bytes || length < 4 || bytes[0] != 0xF0 || bytes[1] != 0x43 || bytes[length - 1] != 0xF7)
        return false;
    if (!memApi->MAPI_prefs())
        return false;
    return (bytes[2] & 0x0F) == static_cast<unsigned char>(deviceNumber());
}

// ---- Bulk requests on the instrument's notifications.

bool CMidiReceive::requestMultiBulk() {
    return requestBulk(true);
}

bool CMidiReceive::requestVoiceBulk() {
    return requestBulk(false);
}

bool CMidiReceive::requestBulk(bool multi) {
    MemApiLock lock(memApi);
    bool& pending = multi ? multiRequestPending : voiceRequestPending;
    if (bulkRequestRunning || !memApi->MAPI_trySetSyncReadyFlag()) {
        pending = true;
        return true;
    }
    bulkRequestRunning = true;
    voiceModeVoiceRequested = !multi && memApi->isVoiceMode();
    pending = false;
    if (qself) {
        emit qself->waitBulk(true);
        connect(qself, &J5VQObject::bulkEnd, this, &CMidiReceive::bulkEnded, Qt::UniqueConnection);
    }
    memApi->MAPI_setUpdatesEnabled(false);
    if (memApi->MAPI_prepareBulk(multi ? Bulk::CurrentMulti : Bulk::CurrentVoice) != S_OK)
        return false;
    return memApi->MAPI_requestNextBulk() >= 0;
}

void CMidiReceive::bulkEnded(bool complete) {
    MemApiLock lock(memApi);
    if (bulkRequestRunning) {
        bulkRequestRunning = false;
        // The instrument's voice, asked for on its notice of a changed voice, came whole: the
        // editor holds what the instrument does, whatever voice the instrument selected before.
        if (complete && voiceModeVoiceRequested && memApi->isVoiceMode()) {
            SyncConsent::Scope voice;
            voice.current = true;
            memApi->syncConsent().runCompleted(voice, true, false);
        }
        voiceModeVoiceRequested = false;
        if (qself)
            disconnect(qself, &J5VQObject::bulkEnd, this, &CMidiReceive::bulkEnded);
        memApi->MAPI_setUpdatesEnabled(true);
    }
    memApi->MAPI_resetSyncReadyFlag();
    if (multiRequestPending)
        requestMultiBulk();
    if (voiceRequestPending)
        requestVoiceBulk();
}

// ---- The pre-receive thread.

bool CMidiReceive::preMidiReceive(int length, const unsigned char* bytes, bool shortMessage) {
    if (shortMessage)
        return true;
    if (!isValidSysEx(length, bytes))
        return false;
    if (rcvHeartBeat(length, bytes))
        return true;
    // A block that answers a request by itself is counted here, as it arrives. A footer ends a
    // run, which counts only once stored whole: the receive thread judges it.
    if (!CBulkDump::isFileDump(length, bytes) && !CBulkDump::isSystemBulkDump(length, bytes) &&
        !CBulkDump::isFavoriteFlagDump(length, bytes))
        return true;
    if (!CBulkDump::testCheckSum(length, bytes))
        return true;
    MemApiLock lock(memApi);
    if (CJ5VBulkAssistant* bulk = bulkAssistantOf(memApi))
        requestAnswered(*bulk, bytes, true);
    return true;
}

void CMidiReceive::requestAnswered(CJ5VBulkAssistant& bulk, const unsigned char* bytes,
                                   bool whole) {
    const Bulk::Error error = goOn(bulk.requestAnswered(bulkAddressOf(bytes), whole));
    if (error != Bulk::NoError && qself)
        qself->emitBulkError(error);
}

Bulk::Error CMidiReceive::goOn(CBulkRequestStep::Next next) {
    CJ5VBulkAssistant* bulk = bulkAssistantOf(memApi);
    switch (next) {
    case CBulkRequestStep::Next::Nothing:
        break;
    case CBulkRequestStep::Next::AskNow:
        // A run of those out ended broken: asked for again while the others are answered.
        if (bulk)
            bulk->askBrokenRunAgain();
        [[fallthrough]];
    case CBulkRequestStep::Next::Counted:
        // Answers to requests that went out together: the watchdog waits for the next one from
        // now, and the progress shows each one.
        if (qself) {
            qself->startBulkTimer();
            if (J5VAssistant_vst_rack_qx* assistant = memApi->MAPI_getJ5VAssistant())
                qself->emitBulkProgress(assistant->getBulkPercent());
        }
        break;
    case CBulkRequestStep::Next::Advance:
        if (++receivedReplies == expectedReplies)
            memApi->MAPI_requestNextBulk();
        break;
    case CBulkRequestStep::Next::AskAgain:
        memApi->MAPI_requestNextBulk();
        break;
    case CBulkRequestStep::Next::GiveUp:
        if (qself)
            qself->stopBulkTimer();
        return bulk ? bulk->requestError() : Bulk::SyncError;
    }
    return Bulk::NoError;
}

Bulk::Error CMidiReceive::bulkRequestTimedOut() {
    MemApiLock lock(memApi);
    CJ5VBulkAssistant* bulk = bulkAssistantOf(memApi);
    // Without a bulk request out the watchdog watched something else (a parameter's answer, a
    // block sent): its time-out is the error, even after an earlier transfer gave up.
    if (!bulk || !bulk->isRequestOut())
        return Bulk::TimeOut;
    return goOn(bulk->requestTimedOut());
}

bool CMidiReceive::rcvHeartBeat(int length, const unsigned char* bytes) {
    // Any valid message proves that the instrument is there.
    if (qself)
        qself->startHeartBeatTimer();
    if (!CParameterChange::isAt(kHeartBeatAdrs, length, bytes) &&
        !CParameterChange::isAt(kActiveSenseAdrs, length, bytes))
        return false;
    CIdentityRequest* identity = memApi->MAPI_getIdentityRequest();
    if (!identity)
        return true;
    if (editorValue(kEditorState, kOnline) == kOnlineNone) {
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        if (memApi->MAPI_prefs() && !identity->isActiveSenseWatching()) {
            {
                // The API mutex before the receiver's, as the write takes them.
                MemApiLock apiLock(memApi);
                QMutexLocker lock(&mutex);
                if (!modeAnswered && modeChangeCount == 0) {
                    writeParameterRequest(*memApi, kModeChangeAdrs);
                }
            }
            memApi->MAPI_openSyncDialog(memApi->preference(kPrefSyncWhenConnected, 0) != 0, false,
                                        false);
        }
    }
    if (identity->isActiveSenseWatching())
        identity->recieveActiveSense();
    return true;
}

// ---- The receive thread.

bool CMidiReceive::midiReceive(int length, const unsigned char* bytes, bool shortMessage) {
    if (shortMessage) {
        if (length < 3 || !qself)
            return true;
        const int channel = bytes[0] & 0x0F;
        const int status = bytes[0] & 0xF0;
        if (status == 0x80 || (status == 0x90 && bytes[2] == 0))
            qself->emitNoteOff(channel, bytes[1], bytes[2]);
        else if (status == 0x90)
            qself->emitNoteOn(channel, bytes[1], bytes[2]);
        return true;
    }
    CIdentityRequest* identity = memApi->MAPI_getIdentityRequest();
    if (identity && identity->isIdentityRequest(length, bytes))
        return true;
    if (bytes && isIdentityReply(length, bytes)) {
        // The follow-up of a bulk request: handled here, in order with the runs before it.
        MemApiLock lock(memApi);
        if (CJ5VBulkAssistant* bulk = bulkAssistantOf(memApi)) {
            const Bulk::Error error = goOn(bulk->identityReplied());
            if (error != Bulk::NoError && qself)
                qself->emitBulkError(error);
        }
        return true;
    }
    const bool result = sysExReceive(length, bytes);
    static const CParameterChange kKind;
    if (kKind.compareMessageKind(length, bytes))
        emit parameterChangeReceive(Address{bytes[5], bytes[6], bytes[7]}, bytes[8]);
    return result;
}

bool CMidiReceive::sysExReceive(int length, const unsigned char* bytes) {
    if (!isValidSysEx(length, bytes))
        return true;
    if (rcvIgnoreParameterChange(length, bytes) || rcvAcknowledge(length, bytes) ||
        rcvBulkDump(length, bytes) || rcvModeChange(length, bytes) ||
        rcvExtraParameterChange(length, bytes) || rcvQuickSetupParameterChange(length, bytes) ||
        rcvSystemParameterChange(length, bytes) || rcvCompare(length, bytes) ||
        rcvTempoInternalExternal(length, bytes))
        return true;
    // Everything below is only done online.
    if (!isOnline())
        return true;
    if (rcvFavoritesFlagParameterChange(length, bytes) || rcvZLMMeter(length, bytes) ||
        rcvCurrentMixChanged(length, bytes) || rcvMixVoiceChanged(length, bytes) ||
        rcvVoiceChanged(length, bytes) || rcvVoiceStore(length, bytes) || rcvOffline(length, bytes))
        return true;
    // A stored multi is reported and still goes on to the model.
    rcvCurrentMultiStore(length, bytes);
    if (rcvVoiceChange(length, bytes))
        return true;
    if (const std::optional<HRESULT> selected = rcvVoiceSelect(length, bytes))
        return *selected == S_OK;
    return memApi->MAPI_receiveMIDI(length, bytes) == S_OK;
}

std::optional<HRESULT> CMidiReceive::rcvVoiceSelect(int length, const unsigned char* bytes) {
    // The program number of a voice select: the memory API hands it to the model and tells the
    // origin of the voice it then plays.
    if (holdsAddress(length) &&
        CParameterChange::isAt(kMultiModeVoiceNumberAdrs.withMiddle(bytes[6]), length, bytes))
        return memApi->receivePartVoiceSelect(bytes[6], length, bytes);
    if (CParameterChange::isAt(kVoiceModeVoiceNumberAdrs, length, bytes))
        return memApi->receiveVoiceModeVoiceSelect(length, bytes);
    return std::nullopt;
}

bool CMidiReceive::rcvIgnoreParameterChange(int length, const unsigned char* bytes) const {
    QMutexLocker lock(&mutex);
    for (const Address& address : ignoreList)
        if (CParameterChange::isAt(address, length, bytes))
            return true;
    return false;
}

bool CMidiReceive::rcvAcknowledge(int length, const unsigned char* bytes) {
    if (!CAcknowledge::isAcknowledge(length, bytes))
        return false;
    acknowledgeSettled();
    // The count changes under the memory API's lock, so an acknowledge that arrives while a
    // step still writes waits for the step's new expected count. The next block goes out only
    // when the instrument took the expected number.
    MemApiLock lock(memApi);
    // An acknowledge paces a send: once the send asks the instrument for what it left out, the
    // acknowledges still coming answer none of its requests.
    CJ5VBulkAssistant* bulk = bulkAssistantOf(memApi);
    if (bulk && bulk->isAskingAfterSend())
        return true;
    if (++receivedReplies == expectedReplies)
        memApi->MAPI_sendNextBulk();
    return true;
}

bool CMidiReceive::rcvBulkDump(int length, const unsigned char* bytes) {
    if (!CBulkDump::isBulkDump(length, bytes))
        return false;
    // Judged and handed on under the lock that the steps of a transfer take, so that a step
    // and the answers to it follow each other.
    MemApiLock lock(memApi);
    CJ5VBulkAssistant* bulk = bulkAssistantOf(memApi);
    if (!CBulkDump::testCheckSum(length, bytes)) {
        // Nothing of the damaged run is kept, and a transfer under way takes nothing more.
        if (bulk) {
            bulk->dropDamagedRun();
            if (qself && bulk->isTransferOver())
                qself->stopBulkTimer();
        }
        if (qself)
            qself->emitBulkError(Bulk::MalformedDump);
        return true;
    }
    // The rest of a transfer that ended on a failure.
    if (bulk && bulk->isTransferOver())
        return true;
    const unsigned char low = bytes[9];
    const Address address{bytes[7], bytes[8], 0x00};
    const bool updates = memApi->MAPI_isUpdatesEnabled();
    if (updates)
        memApi->MAPI_setUpdatesEnabled(false);
    const bool accepted = memApi->MAPI_receiveBulk(length, bytes) == S_OK;
    if (updates)
        memApi->MAPI_setUpdatesEnabled(true);
    if (accepted && bulk && CBulkDump::isSystemBulkDump(length, bytes) &&
        bulk->lastDumpWrongLength()) {
        // A system block answers its request by itself and was counted as it arrived; one the
        // bulk dump refused for its length (not the block's) brought nothing, so the transfer
        // ends as on a damaged block instead of completing as if the block had come.
        bulk->dropDamagedRun();
        if (qself) {
            if (bulk->isTransferOver())
                qself->stopBulkTimer();
            qself->emitBulkError(Bulk::MalformedDump);
        }
        return true;
    }
    if (accepted && CBulkDump::isFavoriteFlagDump(length, bytes))
        setEditorValue(kEditFlag, kEditFlagAll, 1);
    if (bulk && CBulkDump::isHeader(length, bytes)) {
        // The next run begun: the one before it, if still open, ended without its footer.
        const Bulk::Error error = goOn(bulk->runStarted(bulkAddressOf(bytes)));
        if (error != Bulk::NoError && qself)
            qself->emitBulkError(error);
    }
    if (CBulkDump::isFooter(length, bytes)) {
        const bool stored = accepted && bulk && bulk->lastRunStored();
        // A part keeps its reference voice unless its run came whole.
        if (stored && address == kEditBufferFooterAdrs)
            memApi->MAPI_initialVoiceParam(low);
        if (bulk)
            requestAnswered(*bulk, bytes, stored);
    }
    if (address.high == 0x0C) {
        // A received file is followed by a store to flash.
        if (!memApi->MAPI_prefs())
            return false;
        CBulkDump store;
        store.setDeviceNumber(deviceNumber());
        store.setAddress(kStoreToFlashAdrs);
        store.updateCheckSum();
        memApi->MAPI_receiveBulk(store.size(), store.data());
    }
    return accepted;
}

bool CMidiReceive::rcvModeChange(int length, const unsigned char* bytes) {
    if (!CParameterChange::isAt(kModeChangeAdrs, length, bytes) &&
        !CParameterChange::isAt(kModeWithoutChangeAdrs, length, bytes))
        return false;
    modechangeCountDec();
    const int mode = bytes[8];
    setEditorValue(kEditorState, kModeOnHardwareSide, mode);
    const bool transmitting = isBulkTransmitting();
    if (!isOnline() && !transmitting)
        return true;
    if (mode != Mode::Voice && mode != Mode::Multi) {
        // The editor supports only these two modes.
        memApi->MAPI_changeOffline();
        memApi->MAPI_cancelCompare();
    } else if (mode != editorValue(kEditorState, kMode)) {
        setEditorValue(kEditorState, kMode, mode);
        if (!transmitting) {
            memApi->MAPI_changeOffline();
            if (memApi->MAPI_prefs())
                memApi->MAPI_openSyncDialog(false, false, false);
        }
    }
    return true;
}

bool CMidiReceive::rcvExtraParameterChange(int length, const unsigned char* bytes) {
    if (!isBulkTransmitting())
        return false;
    for (const Address& address : kExtraParameterAdrsList) {
        if (!CParameterChange::isAt(address, length, bytes))
            continue;
        // A voice select goes to the model as the others do; one that lands during a run of
        // other groups is the instrument's own.
        if (!rcvVoiceSelect(length, bytes))
            memApi->MAPI_receiveMIDI(length, bytes);
        return true;
    }
    return false;
}

bool CMidiReceive::rcvQuickSetupParameterChange(int length, const unsigned char* bytes) {
    if (!isOnline() && !isBulkTransmitting())
        return false;
    if (CParameterChange::isAt(kAudioSetupParamAdrs, length, bytes) ||
        CParameterChange::isAt(kAudioSetupAdrs, length, bytes)) {
        setEditorValue(kEditorState, kSelectAudioSetup, bytes[8] + 1);
        return true;
    }
    if (CParameterChange::isAt(kQuickSetupAdrs, length, bytes)) {
        setEditorValue(kEditorState, kSelectQuickSetup, bytes[8] + 1);
        return true;
    }
    return false;
}

bool CMidiReceive::rcvSystemParameterChange(int length, const unsigned char* bytes) {
    if (!isBulkTransmitting() || !holdsAddress(length) || bytes[5] != 0x00)
        return false;
    memApi->MAPI_receiveMIDI(length, bytes);
    return true;
}

bool CMidiReceive::rcvCompare(int length, const unsigned char* bytes) {
    if (!CParameterChange::isAt(kCompareModeAdrs, length, bytes))
        return false;
    const bool on = bytes[8] == 1;
    CAutoSyncManager* sync = memApi->MAPI_getAutoSyncManager();
    if (on && sync &&
        (sync->state() == CAutoSyncManager::SyncState_Identify ||
         sync->state() == CAutoSyncManager::SyncState_Running)) {
        // Compare switched on at the instrument ends a running synchronisation with an error.
        sync->syncErrorForcibly();
        return true;
    }
    if (!isOnline())
        return false;
    memApi->emitSelfCompare(on);
    return true;
}

bool CMidiReceive::rcvTempoInternalExternal(int length, const unsigned char* bytes) {
    if (!CParameterChange::isAt(kTempoInternalExternalAdrs, length, bytes))
        return false;
    setEditorValue(kEditorState, kTempoInternalExternal, bytes[8]);
    return true;
}

bool CMidiReceive::rcvFavoritesFlagParameterChange(int length, const unsigned char* bytes) {
    if (!holdsAddress(length) || bytes[5] != 0x71)
        return false;
    if (memApi->MAPI_receiveMIDI(length, bytes) != S_OK)
        return false;
    setEditorValue(kEditFlag, kEditFlagAll, 1);
    return true;
}

bool CMidiReceive::rcvZLMMeter(int length, const unsigned char* bytes) {
    if (!holdsAddress(length) || (bytes[2] & 0xF0) != 0x10)
        return false;
    const unsigned char high = bytes[5];
    if (high != kMasterEffectAdrs.high && high != kInsertionEffectAAdrs.high &&
        high != kInsertionEffectBAdrs.high)
        return false;
    const int copied = length < 11 ? length : 11;
    std::copy(bytes, bytes + copied, meterBuffer);
    if (qself)
        emit qself->meterLevelReceived(length, meterBuffer);
    return true;
}

bool CMidiReceive::rcvCurrentMixChanged(int length, const unsigned char* bytes) {
    if (!CParameterChange::isAt(kMixChangeAdrs, length, bytes))
        return false;
    if (!syncedRecently())
        requestMultiBulk();
    return true;
}

bool CMidiReceive::rcvMixVoiceChanged(int length, const unsigned char* bytes) {
    if (!CParameterChange::isAt(kMixVoiceChangeAdrs, length, bytes))
        return false;
    requestMultiBulk();
    return true;
}

bool CMidiReceive::rcvVoiceChanged(int length, const unsigned char* bytes) {
    if (!CParameterChange::isAt(kVoiceChangeAdrs, length, bytes))
        return false;
    if (!syncedRecently())
        requestVoiceBulk();
    return true;
}

bool CMidiReceive::rcvVoiceStore(int length, const unsigned char* bytes) {
    if (!CParameterChange::isAt(kVoiceStoreAdrs, length, bytes))
        return false;
    if (memApi->MAPI_receiveMIDI(length, bytes) != S_OK)
        return false;
    if (length >= 11) {
        // The editor stored its own voice of the part into the slot as the instrument did: the
        // slot holds what the part holds, and the part playing it keeps that.
        unsigned bank = 0;
        if (memApi->MAPI_getVoiceBankFromMSBLSB(0x3F, bytes[9], &bank) == S_OK)
            memApi->syncConsent().slotStoredFromPart(memApi->isVoiceMode(), bytes[8],
                                                     static_cast<int>(bank), bytes[10]);
        // The editor follows the voice the instrument stored, without sending it back.
        memApi->MAPI_setStopSendMidi(true);
        memApi->MAPI_voiceChange(bytes[8], 0x3F, bytes[9], bytes[10], true, false);
        memApi->MAPI_setStopSendMidi(false);
    }
    return true;
}

bool CMidiReceive::rcvOffline(int length, const unsigned char* bytes) {
    if (!CParameterChange::isAt(kOfflineAdrs, length, bytes))
        return false;
    memApi->MAPI_changeOffline();
    return true;
}

bool CMidiReceive::rcvCurrentMultiStore(int length, const unsigned char* bytes) {
    if (CParameterChange::isAt(kCurrentMultiStoreAdrs, length, bytes)) {
        // The stored multi becomes the new reference state.
        setEditorValue(kEditFlag, kEditFlagMulti, 0);
        memApi->MAPI_initialMultiParam();
    }
    return false;
}

bool CMidiReceive::rcvVoiceChange(int length, const unsigned char* bytes) {
    if (!holdsAddress(length))
        return false;
    const unsigned char part = bytes[6];
    if (!CParameterChange::isAt(kMultiModeVoiceNumberAdrs.withMiddle(part), length, bytes) &&
        !CParameterChange::isAt(kVoiceModeVoiceNumberAdrs, length, bytes))
        return false;
    // The first echo of the editor's own voice change is dropped.
    return !memApi->isExecuteVoiceChange(part);
}
