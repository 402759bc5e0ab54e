#include "console/midi/ActiveSenseRequest.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/ParameterRequestWriter.h"

ActiveSenseRequest::ActiveSenseRequest(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {
    start(QThread::LowPriority);
}

ActiveSenseRequest::~ActiveSenseRequest() {
    if (isRunning()) {
        {
            QMutexLocker lock(&mutex);
            stopping = true;
            wakeUp.wakeAll();
        }
        wait();
    }
}

void ActiveSenseRequest::restart() {
    QMutexLocker lock(&mutex);
    wakeUp.wakeAll();
}

void ActiveSenseRequest::run() {
    QMutexLocker lock(&mutex);
    // The stop flag is not cleared here: a destructor that ran before this thread took the mutex
    // has set it.
    while (!stopping) {
        if (wakeUp.wait(&mutex, kPeriodMs) || stopping)
            continue;
        if (!memApi)
            continue;
        // The lock is taken by a call that reads nothing of the object's type: this thread
        // starts while the memory API is being made, and a type made from the device memory API
        // (as the tests make them) is still finishing its construction then. Whatever this
        // thread calls on it afterwards, it calls under the lock, after the lock's last holder.
        // It is tried for, not waited for, and the stop gets its chance between the tries: the
        // editor may hold that lock while it stops this thread, which waits for the stop flag's
        // mutex this thread holds.
        bool locked = false;
        while (!stopping && !(locked = memApi->J5VIMemAPI_vst_rack_qx::MAPI_tryLock() == S_OK))
            wakeUp.wait(&mutex, kLockRetryMs);
        if (!locked)
            continue;
        writeParameterRequest(*memApi, J5VEditorMidi_vst_rack_qx::kActiveSenseAdrs);
        memApi->J5VIMemAPI_vst_rack_qx::MAPI_lock(false);
    }
}
