#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/maps/EditorValues.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/ActiveSenseRequest.h"
#include "console/ports/CAsyncManager.h"
#include "console/qt/DocumentKinds.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

namespace {

using namespace EditorValues;

constexpr int kPartCount = 16;

} // namespace

J5VQObject::J5VQObject(J5VIMemAPI_vst_rack_qx* memApi) : ModelServiceQObject(memApi), api(memApi) {
    qRegisterMetaType<Bulk::BulkType>("Bulk::BulkType");
    qRegisterMetaType<Bulk::Error>("Bulk::Error");
    registerDocumentKinds(*this);

    heartBeat = new CTimerThread(kHeartBeatIntervalMs);
    // The slot runs where this object lives, the Qt thread.
    connect(heartBeat, &CTimerThread::timeOut, this, &J5VQObject::heartBeatTimeOut);
    heartBeat->start(QThread::InheritPriority);
    heartBeat->startTimer();

    bulk = new CTimerThread(kBulkIntervalMs);
    // Runs in the timer's thread: a bulk time-out is reported even while the Qt thread is busy.
    connect(bulk, &CTimerThread::timeOut, this, &J5VQObject::bulkTimeOut, Qt::DirectConnection);
    bulk->start(QThread::InheritPriority);
}

J5VQObject::~J5VQObject() {
    delete heartBeat;
    heartBeat = nullptr;
    delete bulk;
    bulk = nullptr;
    stopActiveSense();
    if (undo) {
        disconnect(undo, &QTimer::timeout, this, &J5VQObject::newUndoAction);
        undo->stop();
        delete undo;
        undo = nullptr;
    }
}

void J5VQObject::initialize() {
    CSimpleNotifier_vst_rack_qx::Create(*api, this, QStringLiteral("00kEditorState/kMode"), 0,
                                        SLOT(changingMode(int)));
    CSimpleNotifier_vst_rack_qx::Create(*api, this, QStringLiteral("00kEditFlag/kAll"), 0,
                                        SLOT(editFlagChanged(int)));
    CSimpleNotifier_vst_rack_qx::Create(*api, this,
                                        QStringLiteral("00kPartSoloParam8/kCurrentSelectPart"), 0,
                                        SLOT(partChanged(int)));
    // The notifiers name fixed channels; binding them at channel 0 resolves them all.
    api->MAPI_assignServer(this, 0);
    undo = new QTimer;
    connect(undo, &QTimer::timeout, this, &J5VQObject::newUndoAction);
    activeSense = new ActiveSenseRequest(api);
    heartBeatMissed = false;
    heartBeat->startTimer();
    if (CAsyncManager* async = api->asyncManager())
        async->initialize();
}

void J5VQObject::stopActiveSense() {
    delete activeSense;
    activeSense = nullptr;
}

void J5VQObject::startHeartBeatTimer() {
    heartBeatMissed = false;
    heartBeat->startTimer();
}

void J5VQObject::stopHeartBeatTimer() {
    heartBeat->stopTimer();
}

void J5VQObject::startBulkTimer() {
    ++bulkTimerStarts;
    bulk->startTimer();
}

void J5VQObject::stopBulkTimer() {
    bulk->stopTimer();
}

void J5VQObject::emitPerformedUndoRedo(bool undo, QList<IMemAPI::TSingleBaseAddress> addresses) {
    emit performedUndoRedo(undo, addresses);
}

void J5VQObject::startUndoTimer() {
    if (!undo)
        return;
    undo->stop();
    undo->start(QGuiApplication::styleHints()->cursorFlashTime() / 2 + 1);
}

bool J5VQObject::isBulkTransmitting() const {
    return api && !api->isSyncReady();
}

bool J5VQObject::eventFilter(QObject* watched, QEvent* event) {
    return api && api->eventFilter(watched, event);
}

void J5VQObject::setEditorParam(short element, short param, short channel, int value) {
    api->MAPI_setIndParam(element, param, channel, value, ~0u, IMemAPI::kPostNotify);
}

int J5VQObject::editorParam(short element, short param, short channel) const {
    return api->MAPI_getIndParam(element, param, channel, false, nullptr);
}

void J5VQObject::clearAllEditFlags() {
    for (short flag : {kEditFlagAll, kEditFlagGlobal, kEditFlagMulti, kEditFlagVst})
        setEditorParam(kEditFlag, flag, 0, 0);
    for (short part = 0; part < kPartCount; ++part)
        setEditorParam(kEditFlag, kEditFlagVoice, part, 0);
    api->clearSavedEditFlags();
}

void J5VQObject::initialAllCompareData() {
    api->MAPI_initialMultiParam();
}

void J5VQObject::clearInsEffArpSw() {
    for (short part = 0; part < kPartCount; ++part) {
        setEditorParam(kMultiPartParam8, kInsertionSwitch, part, 0);
        setEditorParam(kArpeggioPartParam8, kArpeggioSwitch, part, 0);
    }
}

void J5VQObject::newUndoAction() {
    if (undo)
        api->newUndoAction();
}

void J5VQObject::changingMode(int mode) {
    const auto wanted = static_cast<Mode::Mode>(mode);
    if (editorParam(kEditorState, kOnline, 0) != kOnlineInStep) {
        api->changeMode(wanted);
        return;
    }
    api->MAPI_changeOffline();
    api->changeMode(wanted);
    const HRESULT sent = api->MAPI_sendModeChange();
    setEditorParam(kEditorState, kOnline, 0, kOnlineAnswers);
    if (sent < 0)
        return;
    // The editor comes back in step with the instrument in the new mode.
    api->MAPI_preventOpenSyncDialog(false);
    api->MAPI_openSyncDialog(false, false, false);
}

void J5VQObject::heartBeatTimeOut() {
    // One period without a heart beat is tolerated.
    if (!heartBeatMissed) {
        heartBeat->startTimer();
        heartBeatMissed = true;
        return;
    }
    // The watchdog stays disarmed until the instrument's next heart beat.
    if (editorParam(kEditorState, kOnline, 0) == kOnlineNone)
        return;
    api->MAPI_changeOffline();
    setEditorParam(kEditorState, kOnline, 0, kOnlineNone);
    api->emitSelfJob(false);
}

void J5VQObject::editFlagChanged(int flag) {
    m_documentDirty = flag != 0;
}

void J5VQObject::callOffPreventOpenSyncDialog() {
    api->MAPI_preventOpenSyncDialog(false);
}

void J5VQObject::partChanged(int part) {
    api->MAPI_editorPartSyncMidiCh(static_cast<unsigned int>(part));
}

void J5VQObject::portRescan() {
    api->MAPI_doPortRescan();
}
