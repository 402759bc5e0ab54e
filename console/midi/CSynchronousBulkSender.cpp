#include "console/midi/CSynchronousBulkSender.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

using namespace EditorValues;

CSynchronousBulkSender::CSynchronousBulkSender(J5VIMemAPI_vst_rack_qx& api) : memApi(api) {}

CSynchronousBulkSender::~CSynchronousBulkSender() {
    stopping = true;
    wait();
}

bool CSynchronousBulkSender::isOnline() const {
    return memApi.onlineState() == kOnlineInStep;
}

bool CSynchronousBulkSender::claimSyncReady() {
    if (memApi.MAPI_trySetSyncReadyFlag())
        return true;
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        do {
            if (stopping)
                return false;
            QThread::msleep(kClaimRetryMs);
        } while (!memApi.MAPI_trySetSyncReadyFlag());
        return true;
    }
    QEventLoop loop;
    bool claimed = false;
    QTimer retry;
    QObject::connect(&retry, &QTimer::timeout, &loop, [&] {
        if (memApi.MAPI_trySetSyncReadyFlag()) {
            claimed = true;
            loop.quit();
        }
    });
    retry.start(kClaimRetryMs);
    // A token held past a whole transfer's time-out is never given back: the Qt thread stops
    // waiting then, as bulkStart does.
    QTimer limit(this);
    limit.setObjectName(QLatin1String(kClaimLimitName));
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(kWaitLimitMs);
    // An editor that ends meanwhile claims nothing and sends nothing.
    NS_Utilities_vst_rack_qx::execLoop(loop, memApi.MAPI_qself());
    return claimed;
}

void CSynchronousBulkSender::prepare(VoiceBank::Bank bank, int number) {
    if (!claimSyncReady())
        return;
    memApi.MAPI_emitWaitBulk(true);
    {
        QMutexLocker lock(&mutex);
        queue.append({bank, number});
    }
    memApi.MAPI_resetSyncReadyFlag();
}

bool CSynchronousBulkSender::isQueueEmpty() {
    QMutexLocker lock(&mutex);
    return queue.isEmpty();
}

bool CSynchronousBulkSender::isBatchRunning() {
    QMutexLocker lock(&mutex);
    return running;
}

bool CSynchronousBulkSender::bulkStart() {
    if (!isOnline()) {
        QMutexLocker lock(&mutex);
        queue.clear();
        return false;
    }
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        QMutexLocker lock(&mutex);
        requestBatch();
        if (!woken)
            finished.wait(&mutex, kWaitLimitMs);
        return woken;
    }
    // The Qt thread waits with its events running: the end of the transfer is often reported
    // through them, and windows keep painting.
    QEventLoop loop;
    connect(this, &CSynchronousBulkSender::batchFinished, &loop, &QEventLoop::quit,
            Qt::QueuedConnection);
    QTimer::singleShot(kWaitLimitMs, &loop, &QEventLoop::quit);
    {
        QMutexLocker lock(&mutex);
        requestBatch();
    }
    // The editor's host ends both waits when the editor ends: the caller then stops.
    if (!NS_Utilities_vst_rack_qx::processEvents(memApi.MAPI_qself()))
        return false;
    {
        QMutexLocker lock(&mutex);
        if (woken)
            return true;
    }
    // A wake-up from now on reaches the loop as a queued call, which only the loop runs.
    if (!NS_Utilities_vst_rack_qx::execLoop(loop, memApi.MAPI_qself(),
                                            QEventLoop::ExcludeUserInputEvents))
        return false;
    QMutexLocker lock(&mutex);
    return woken;
}

void CSynchronousBulkSender::requestBatch() {
    woken = false;
    batchRequested = true;
    if (threadWorking)
        return; // the thread takes the request before it ends
    // A thread that has cleared threadWorking no longer touches this object; it may still be on
    // its way out, and a running QThread does not start again.
    wait();
    threadWorking = true;
    start(QThread::InheritPriority);
}

void CSynchronousBulkSender::run() {
    for (;;) {
        {
            QMutexLocker lock(&mutex);
            if (!batchRequested || stopping) {
                threadWorking = false;
                return;
            }
            batchRequested = false;
        }
        if (isQueueEmpty())
            wakeCaller();
        else
            sendBulk();
    }
}

void CSynchronousBulkSender::sendBulk() {
    if (!claimSyncReady())
        return;
    if (!isOnline()) {
        finishWithoutTransfer();
        return;
    }
    {
        QMutexLocker lock(&mutex);
        running = true;
    }
    bool prepared = false;
    for (;;) {
        CBulkData slot;
        {
            QMutexLocker lock(&mutex);
            if (queue.isEmpty())
                break;
            slot = queue.takeFirst();
        }
        prepared = memApi.MAPI_prepareBulk(slot.bank, slot.number) == S_OK || prepared;
    }
    if (!prepared) {
        // No slot belonged to a bank the instrument takes: there is nothing to send.
        {
            QMutexLocker lock(&mutex);
            running = false;
        }
        memApi.MAPI_abortBulk();
        finishWithoutTransfer();
        return;
    }
    // The following blocks go out as the instrument acknowledges; the memory API's Qt side
    // reports the end through bulkEnded. A first block that did not go out ends the batch here.
    if (memApi.MAPI_sendNextBulk() != S_OK)
        bulkEnded(false);
}

void CSynchronousBulkSender::finishWithoutTransfer() {
    {
        QMutexLocker lock(&mutex);
        queue.clear();
    }
    memApi.MAPI_emitWaitBulk(false);
    memApi.MAPI_resetSyncReadyFlag();
    wakeCaller();
}

void CSynchronousBulkSender::bulkEnded(bool result) {
    {
        QMutexLocker lock(&mutex);
        if (!running)
            return;
        running = false;
    }
    if (!result)
        memApi.MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineNone, ~0u, IMemAPI::kPostNotify);
    memApi.MAPI_allReceivedBulkProcess();
    memApi.MAPI_abortBulk();
    memApi.MAPI_resetSyncReadyFlag();
    wakeCaller();
}

void CSynchronousBulkSender::wakeCaller() {
    QMutexLocker lock(&mutex);
    woken = true;
    finished.wakeAll();
    emit batchFinished();
}
