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
        memApi->MAPI_lock(true);
        writeParameterRequest(*memApi, J5VEditorMidi_vst_rack_qx::kActiveSenseAdrs);
        memApi->MAPI_lock(false);
    }
}
