#include "console/sync/CSyncParamSender.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/types/Mode.h"

#include <QDateTime>

namespace {

using namespace J5VEditorMidi_vst_rack_qx;

constexpr int kComplete = 100;

// Part 0's program number: the voice the editor selects in voice mode.
constexpr short kMultiPartVoice = 45;
constexpr short kProgramNumber = 3;

} // namespace

CSyncParamSender::CSyncParamSender(J5VIMemAPI_vst_rack_qx& api, J5VQObject* qtSide)
    : memApi(api), qself(qtSide) {}

CSyncParamSender::~CSyncParamSender() {
    listenToReceiver(false);
}

void CSyncParamSender::setAddressQueue(const QQueue<SSendAdrs>& addresses) {
    QMutexLocker lock(&mutex);
    queue = addresses;
    total = static_cast<int>(addresses.size());
    awaiting = false;
    ++generation;
}

void CSyncParamSender::setDeviceNumber(int number) {
    QMutexLocker lock(&mutex);
    deviceNumber = number;
}

void CSyncParamSender::listenToReceiver(bool on) {
    // The last progress report lets go of the receiver on the receive thread.
    QMutexLocker lock(&mutex);
    disconnect(receiverConnection);
    receiverConnection = {};
    CMidiReceive* receiver = on ? memApi.midiReceiver() : nullptr;
    if (receiver)
        receiverConnection =
            connect(receiver, &CMidiReceive::parameterChangeReceive, this,
                    &CSyncParamSender::parameterChangeReceived, Qt::DirectConnection);
}

bool CSyncParamSender::start() {
    listenToReceiver(true);
    if (qself)
        disconnect(qself, &J5VQObject::bulkError, this, &CSyncParamSender::parameterChangeError);
    return sendNext();
}

int CSyncParamSender::shareDone() {
    QMutexLocker lock(&mutex);
    if (total <= 0)
        return kComplete;
    const int percent = (total - static_cast<int>(queue.size())) * 100 / total;
    if (percent == kComplete) {
        total = 0;
        listenToReceiver(false);
        // The instrument's reports of a changed multi or voice that follow are this run's echo.
        if (CMidiReceive* receiver = memApi.midiReceiver())
            receiver->setLastSyncTime(QDateTime::currentMSecsSinceEpoch());
    }
    return percent;
}

void CSyncParamSender::emitProgress() {
    emit progress(shareDone());
}

int CSyncParamSender::editorValueByte(short element, short param) const {
    return memApi.MAPI_getIndParam(element, param, 0, false, nullptr) & 0xFF;
}

bool CSyncParamSender::sendAwaitedChange(const Address& address, int device) {
    const int value = address == kModeChangeAdrs
                          ? editorValueByte(EditorValues::kEditorState, EditorValues::kMode)
                          : editorValueByte(kMultiPartVoice, kProgramNumber);
    CParameterChangeRequest change;
    change.setDeviceNumber(device);
    change.setAddress(address);
    change.insertData(static_cast<unsigned char>(value));
    if (qself)
        qself->startBulkTimer();
    return memApi.MAPI_writeMIDI(change.data(), change.size()) >= 0;
}

// The memory API is only called with this object's mutex free: a total recall holds the API's
// lock while it hands this object a queue, and the answers arrive on the receive thread.
bool CSyncParamSender::sendNext() {
    bool sent = false;
    for (;;) {
        SSendAdrs head;
        quint64 running = 0;
        int device = 0;
        bool awaits = false;
        {
            QMutexLocker lock(&mutex);
            if (queue.isEmpty())
                return sent;
            head = queue.dequeue();
            running = generation;
            device = deviceNumber;
            // An answer can only come after the write below, which finds awaited set.
            awaits = head.direction != SyncDirection_ToDevice || head.address == kModeChangeAdrs ||
                     head.address == kVoiceModeVoiceNumberAdrs;
            if (awaits) {
                awaited = head.address;
                awaiting = true;
            }
        }
        CParameterRequest request;
        request.setDeviceNumber(device);
        request.setAddress(head.address);
        if (head.direction != SyncDirection_ToDevice) {
            if (qself)
                qself->startBulkTimer();
            return memApi.MAPI_writeMIDI(request.data(), request.size()) >= 0;
        }
        if (awaits)
            return sendAwaitedChange(head.address, device);
        // The model answers the request as the instrument would: it sends its value.
        if (memApi.MAPI_receiveMIDI(request.size(), request.data()) != S_OK) {
            emit refused();
            return false;
        }
        emitProgress();
        sent = true;
        QMutexLocker again(&mutex);
        // Finishing the queue may have started the owner's next one, which sends itself.
        if (generation != running)
            return true;
    }
}

void CSyncParamSender::parameterChangeReceived(Address adrs, int value) {
    int device = 0;
    bool insist = false;
    {
        QMutexLocker lock(&mutex);
        const bool modeAwaited = awaited == kModeChangeAdrs;
        if (total == 0 || !awaiting ||
            !(adrs == awaited || (modeAwaited && adrs == kModeWithoutChangeAdrs)))
            return;
        if (qself)
            qself->stopBulkTimer();
        device = deviceNumber;
        insist = modeAwaited && value != Mode::Voice && value != Mode::Multi;
        awaiting = insist;
    }
    if (insist) {
        // The editor knows only these two modes: it insists on its own.
        sendAwaitedChange(kModeChangeAdrs, device);
        return;
    }
    emit valueArrived(adrs);
    emitProgress();
    sendNext();
}

void CSyncParamSender::parameterChangeError(Bulk::Error) {}
