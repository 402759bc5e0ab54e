#include "console/sync/CIdentityRequest.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"

namespace {

// The family member of the instrument in its identity reply, bytes 8 and 9.
constexpr unsigned char kMemberHigh = 0x39;
constexpr unsigned char kMemberLow = 0x06;
constexpr int kVersionByte = 10;

void startTimerThread(CTimerThread& timer) {
    if (!timer.isRunning())
        timer.start(QThread::InheritPriority);
    timer.startTimer();
}

} // namespace

CIdentityRequest::CIdentityRequest(J5VIMemAPI_vst_rack_qx* api, int replyIntervalMs,
                                   int activeSenseIntervalMs)
    : memApi(api), replyTimer(new CTimerThread(replyIntervalMs)),
      activeSenseTimer(new CTimerThread(activeSenseIntervalMs)) {
    qRegisterMetaType<Bulk::Error>("Bulk::Error");
    // The slots run on this object's thread although the timers fire on theirs.
    connect(replyTimer, &CTimerThread::timeOut, this, &CIdentityRequest::timeOutErr);
    connect(activeSenseTimer, &CTimerThread::timeOut, this, &CIdentityRequest::activeSenseTimeOut);
}

CIdentityRequest::~CIdentityRequest() {
    delete replyTimer;
    delete activeSenseTimer;
}

int CIdentityRequest::machineVersion() const {
    QMutexLocker lock(&mutex);
    return version;
}

void CIdentityRequest::sendSysEx() {
    waitRepeated = false;
    startTimerThread(*activeSenseTimer);
    // Only the console's own Qt side is told of active sensing by the receiver.
    if (memApi && qobject_cast<J5VQObject*>(memApi->MAPI_qself()))
        watching = true;
}

void CIdentityRequest::recieveActiveSense() {
    watching = false;
    activeSenseTimer->stopTimer();
    sendIdentityRequest();
}

void CIdentityRequest::sendIdentityRequest() {
    requestRepeated = false;
    awaiting = true;
    startTimerThread(*replyTimer);
    if (memApi)
        memApi->MAPI_writeMIDI(kIdentityRequest, sizeof kIdentityRequest);
}

bool CIdentityRequest::isIdentityRequest(int length, const unsigned char* bytes) {
    if (length != kReplyLength || !bytes || bytes[1] != 0x7E || !awaiting.exchange(false))
        return false;
    if (bytes[8] != kMemberHigh || bytes[9] != kMemberLow) {
        emit emitIncorrectHardware();
        return false;
    }
    int reported;
    {
        QMutexLocker lock(&mutex);
        version = bytes[kVersionByte];
        reported = version;
        replyTimer->stopTimer();
    }
    emit emitMachineVersion(reported);
    return true;
}

void CIdentityRequest::timeOutErr() {
    if (requestRepeated) {
        awaiting = false;
        emit emitTimeOutErr(Bulk::TimeOut);
    } else if (awaiting) {
        sendIdentityRequest();
        requestRepeated = true;
    }
}

void CIdentityRequest::activeSenseTimeOut() {
    if (waitRepeated) {
        watching = false;
        emit emitTimeOutErr(Bulk::TimeOut);
    } else if (watching) {
        sendSysEx();
        waitRepeated = true;
    }
}
