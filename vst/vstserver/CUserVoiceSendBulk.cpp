/*
 * Takes a voice from the host and gets it into the editor and out as a bulk, as a small state
 * machine under one mutex. In the waiting form loadUserVoiceData keeps a copy of the voice and
 * requests the voice change; then either the last echo in rcvParamChange or userVoiceChangeTimeout
 * ends the wait and calls sendBulkStart. That loads the kept bytes and starts the bulk itself, or
 * leaves it to startWaitBulk when the main editor is open. The mutex has to be recursive, because
 * the slots call sendBulkStart while they hold it.
 */
#include "vst/vstserver/CUserVoiceSendBulk.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/CMidiReceive.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimer>

using namespace EditorValues;
using J5VEditorMidi_vst_rack_qx::kVoiceModeVoiceBankLSBAdrs;
using J5VEditorMidi_vst_rack_qx::kVoiceModeVoiceBankMSBAdrs;
using J5VEditorMidi_vst_rack_qx::kVoiceModeVoiceNumberAdrs;

namespace {

// Whether work that needs the Qt thread must be posted there. In a host without a Qt
// application there is no such thread, and the calling thread does the work.
bool mustPost() {
    // All three must hold: a Qt application, a caller outside the main thread and a dispatcher to
    // receive the event.
    return QCoreApplication::instance() && !NS_Utilities_vst_rack_qx::mainThreadRunning() &&
           CAppServervst_rack_qx::s_marshallDispatcher;
}

} // namespace

CUserVoiceSendBulk::CUserVoiceSendBulk(J5VIMemAPI_vst_rack_qx* memoryApi)
    : memoryApi(memoryApi), confirmTimer(new CTimerThread(kConfirmTimeoutMs)) {
    // When posted, the signals are connected only once the Qt thread handles the event, not when
    // the constructor returns.
    if (mustPost())
        QCoreApplication::postEvent(CAppServervst_rack_qx::s_marshallDispatcher,
                                    new TMarshallEvent_vst_rack_qx(this, &makeConnections_bridge));
    else
        makeConnections();
}

CUserVoiceSendBulk::~CUserVoiceSendBulk() {
    QMutexLocker lock(&mutex);
    sending = false;
    delete confirmTimer;
    confirmTimer = nullptr;
    pendingAddresses.clear();
    clearVoice();
}

void CUserVoiceSendBulk::makeConnections_bridge(QObject* object) {
    auto* self = static_cast<CUserVoiceSendBulk*>(object);
    if (QCoreApplication* application = QCoreApplication::instance())
        self->moveToThread(application->thread());
    self->makeConnections();
}

void CUserVoiceSendBulk::initialize() {
    makeConnections();
}

void CUserVoiceSendBulk::makeConnections() {
    // The direct connection runs rcvParamChange in the thread that emits the signal, which is why
    // that slot takes the mutex. The unique flag lets initialize() repeat this without the slot
    // being called twice per signal.
    if (memoryApi && memoryApi->midiReceiver())
        connect(memoryApi->midiReceiver(), &CMidiReceive::parameterChangeReceive, this,
                &CUserVoiceSendBulk::rcvParamChange,
                static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
    connect(confirmTimer, &CTimerThread::timeOut, this, &CUserVoiceSendBulk::userVoiceChangeTimeout,
            Qt::UniqueConnection);
}

// Forgets the kept voice but leaves waiting, sending and the pending addresses alone. Its callers
// hold the mutex.
void CUserVoiceSendBulk::clearVoice() {
    bank = 0;
    number = 0;
    voiceData.clear();
    length = 0;
}

bool CUserVoiceSendBulk::isWaiting() const {
    QMutexLocker lock(&mutex);
    return waiting;
}

bool CUserVoiceSendBulk::isSending() const {
    QMutexLocker lock(&mutex);
    return sending;
}

bool CUserVoiceSendBulk::loadUserVoiceData(VoiceBank::Bank voiceBank, unsigned voiceNumber,
                                           const void* data, unsigned dataLength, bool wait) {
    unsigned msb = 0;
    unsigned lsb = 0;
    if (!memoryApi || memoryApi->MAPI_getVoiceMSBLSBFromBank(voiceBank, &msb, &lsb) != S_OK)
        return false;
    const int part = memoryApi->MAPI_getIndParam(kEditorState, kSelectPart, 0, false, nullptr);
    // The direct form keeps no state: the bytes go straight to the bank, and only a refused voice
    // change makes it fail.
    if (!wait) {
        if (memoryApi->MAPI_voiceChange(part, msb, lsb, voiceNumber, false, false) != S_OK)
            return false;
        memoryApi->MAPI_loadUserBankData(voiceBank, voiceNumber, data, dataLength, false);
        return true;
    }
    {
        // The whole waiting state is set up before the voice change is requested, since echoes may
        // arrive on another thread before that call returns.
        QMutexLocker lock(&mutex);
        pendingAddresses = {kVoiceModeVoiceBankMSBAdrs, kVoiceModeVoiceBankLSBAdrs,
                            kVoiceModeVoiceNumberAdrs};
        bank = voiceBank;
        number = voiceNumber;
        const char* bytes = static_cast<const char*>(data);
        // The bytes are copied because they are used after this call has returned. Null data
        // becomes an empty voice of length 0, whatever dataLength says.
        voiceData.assign(bytes, bytes ? bytes + dataLength : bytes);
        length = bytes ? dataLength : 0;
        confirmTimer->start(QThread::InheritPriority);
        confirmTimer->startTimer();
        waiting = true;
    }
    // Called with the mutex released, so that an echo on another thread can be handled meanwhile.
    if (memoryApi->MAPI_voiceChange(part, msb, lsb, voiceNumber, false, true) != S_OK) {
        {
            QMutexLocker lock(&mutex);
            confirmTimer->stopTimer();
            waiting = false;
        }
        // A refused change does not drop the voice: there is no echo to wait for, so it is loaded
        // right away, and false only reports the refusal.
        sendBulkStart();
        return false;
    }
    return true;
}

void CUserVoiceSendBulk::rcvParamChange(J5VEditorMidi_vst_rack_qx::Address adr, int) {
    QMutexLocker lock(&mutex);
    if (!waiting)
        return;
    // Echoes may come in any order, and their values are not compared. Each strikes its address
    // off the list, three down to none; a repeated or unrelated address is not found and changes
    // nothing.
    const qsizetype at = pendingAddresses.indexOf(adr);
    if (at < 0)
        return;
    pendingAddresses.removeAt(at);
    if (!pendingAddresses.isEmpty())
        return;
    // Clearing waiting under the mutex lets just one of the last echo and the timeout start the
    // bulk; the later one returns at its own check.
    waiting = false;
    confirmTimer->stopTimer();
    sendBulkStart();
}

void CUserVoiceSendBulk::userVoiceChangeTimeout() {
    QMutexLocker lock(&mutex);
    // The last echo may have won the race for the mutex, and then the voice is already on its way.
    if (!waiting)
        return;
    waiting = false;
    sendBulkStart();
}

void CUserVoiceSendBulk::sendBulkStart_bridge(QObject* object) {
    static_cast<CUserVoiceSendBulk*>(object)->sendBulkStart();
}

void CUserVoiceSendBulk::sendBulkStart() {
    // It connects signals and starts timers: Qt-thread work.
    if (mustPost()) {
        // The event calls this method again through the bridge function. Nothing has been touched
        // yet, so the kept voice stays in place until then.
        QCoreApplication::postEvent(CAppServervst_rack_qx::s_marshallDispatcher,
                                    new TMarshallEvent_vst_rack_qx(this, &sendBulkStart_bridge));
        return;
    }
    QMutexLocker lock(&mutex);
    IClientServices* services = memoryApi ? memoryApi->MAPI_cs() : nullptr;
    if (!services)
        return;
    QWidget* main = nullptr;
    const bool mainShown =
        services->CS_isEditorOpened(CVSTEditorConnect::kMainEditorId,
                                    CVSTEditorConnect::kMainEditorSubId, &main) == S_OK &&
        main;
    // This must come before clearVoice(), which wipes the bank, number and bytes passed here.
    memoryApi->MAPI_loadUserBankData(static_cast<VoiceBank::Bank>(bank), number, voiceData.data(),
                                     length, false);
    clearVoice();
    QObject* qself = memoryApi->MAPI_qself();
    auto* document = qobject_cast<J5VQObject*>(qself);
    if (mainShown) {
        // With sync ready the bulk follows after 10 ms; otherwise it waits for the running one to
        // report bulkEnd. The connection is kept so that startWaitBulk can remove it and run once.
        if (memoryApi->isSyncReady())
            QTimer::singleShot(10, this, &CUserVoiceSendBulk::startWaitBulk);
        else if (document)
            waitBulkConnection = connect(document, &J5VQObject::bulkEnd, this,
                                         &CUserVoiceSendBulk::startWaitBulk, Qt::UniqueConnection);
        return;
    }
    // Set before the bulk starts, because bulkEndSlots ignores an end that arrives while sending
    // is false.
    sending = true;
    if (document)
        bulkEndConnection = connect(document, &J5VQObject::bulkEnd, this,
                                    &CUserVoiceSendBulk::bulkEndSlots, Qt::UniqueConnection);
    // With no main editor open, this class raises the sync-ready flag itself; bulkEndSlots resets
    // it when the bulk ends.
    memoryApi->MAPI_trySetSyncReadyFlag();
    memoryApi->MAPI_abortBulk();
    memoryApi->MAPI_prepareBulk(kEditBufferBulk);
    memoryApi->MAPI_sendNextBulk();
}

void CUserVoiceSendBulk::startWaitBulk() {
    QMutexLocker lock(&mutex);
    if (!memoryApi)
        return;
    // Ends the one-shot connection to bulkEnd, or the end of the bulk started below would start
    // another. After the timer path there may be none, and disconnecting an empty handle does
    // nothing.
    disconnect(waitBulkConnection);
    sending = true;
    memoryApi->MAPI_emitWaitBulk(true);
    // The order matters: a bulk still under way is dropped before the edit buffer is prepared and
    // its first part sent.
    memoryApi->MAPI_abortBulk();
    memoryApi->MAPI_prepareBulk(kEditBufferBulk);
    memoryApi->MAPI_sendNextBulk();
}

void CUserVoiceSendBulk::bulkEndSlots(bool) {
    QMutexLocker lock(&mutex);
    // Ends of bulks that were not started here are ignored.
    if (!memoryApi || !sending)
        return;
    sending = false;
    // Disconnected so that later bulks of the same document no longer reach this slot. The bool is
    // unused: a bulk that ended incomplete is wound up the same way.
    disconnect(bulkEndConnection);
    memoryApi->MAPI_allReceivedBulkProcess();
    memoryApi->MAPI_resetSyncReadyFlag();
}
