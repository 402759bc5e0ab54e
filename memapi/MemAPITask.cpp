#include "memapi/MemAPITask.h"

#include "memapi/IMemAPI.h"
#include "memapi/TObserverProxy.h"
#include "utilities/ComFunctions.h"
#include "utilities/ThreadFunctions.h"

namespace {

constexpr unsigned long kIdleWaitMs = 750;

} // namespace

MemAPITask::MemAPITask(IMemAPI* api) : memApi(api) {}

MemAPITask::~MemAPITask() = default;

void MemAPITask::alert() const {
    InterlockedExchangeAdd(&wakeCount, 1);
    QMutexLocker lock(&wakeMutex);
    wakeCondition.wakeAll();
}

bool MemAPITask::wakeRequest() const {
    return InterlockedExchangeAdd(&wakeCount, 0) > 0;
}

void MemAPITask::requestTermination() {
    terminating = true;
    InterlockedExchangeAdd(&wakeCount, 1);
    InterlockedExchangeAdd(&wakeCount, 1);
    QMutexLocker lock(&wakeMutex);
    wakeCondition.wakeAll();
}

void MemAPITask::run() {
    while (!terminating) {
        if (InterlockedExchangeAdd(&wakeCount, 0) < 1) {
            QMutexLocker lock(&wakeMutex);
            if (InterlockedExchangeAdd(&wakeCount, 0) < 1 && !terminating)
                wakeCondition.wait(&wakeMutex, kIdleWaitMs);
            continue;
        }
        InterlockedExchangeAdd(&wakeCount, -InterlockedExchangeAdd(&wakeCount, 0));
        // Asked at each wake, not when the thread starts: the memory API that starts it may
        // still be under construction then.
        const auto elements = static_cast<short>(memApi ? memApi->MAPI_getNumElements(nullptr) : 0);
        for (int pass = 0; pass < 2 && !terminating; ++pass)
            for (int element = 0; element < elements && !terminating; ++element)
                processSingleElement(element);
    }
}

bool MemAPITask::lockPolling() {
    while (memApi->MAPI_tryLock() != S_OK) {
        if (terminating)
            return false;
        NS_Utilities_vst_rack_qx::milisecondDelay(1);
    }
    return true;
}

bool MemAPITask::activateObserver(int element, int param, int channel) {
    TObserverProxy* observer =
        memApi->MAPI_findObserver(IMemAPI::observerKey(element, param, channel), nullptr);
    if (!observer || memApi->MAPI_blocked() == S_OK)
        return false;
    observer->activate(nullptr);
    return true;
}

bool MemAPITask::alertProxy(int element, int param, int channel) {
    if (!memApi)
        return false;
    memApi->MAPI_lock(true);
    const bool activated = activateObserver(element, param, channel);
    memApi->MAPI_lock(false);
    return activated;
}

void MemAPITask::processSingleElement(int element) {
    if (!memApi || terminating)
        return;
    const unsigned int displayMask = memApi->MAPI_lcdFlags(nullptr);
    const unsigned int sendMask = memApi->MAPI_smFlags(nullptr);
    if (!lockPolling())
        return;
    const HRESULT dirty =
        memApi->MAPI_getElementDirty(static_cast<short>(element), sendMask | displayMask);
    memApi->MAPI_lock(false);
    if (dirty != S_OK)
        return;
    const int params = memApi->MAPI_getNumParams(static_cast<short>(element), nullptr);
    const auto channels =
        static_cast<short>(memApi->MAPI_getNumChannels(static_cast<short>(element), nullptr));
    if (terminating || params < 1)
        return;
    const auto e = static_cast<short>(element);
    for (int p = 0; p < params; ++p) {
        for (short c = 0; c < channels; ++c) {
            if (!lockPolling())
                return;
            const auto param = static_cast<short>(p);
            const bool send = memApi->MAPI_getIndParamDirty(e, param, c, sendMask, true) == S_OK;
            const bool show = memApi->MAPI_getIndParamDirty(e, param, c, displayMask, true) == S_OK;
            if (send || show) {
                activateObserver(e, param, c);
                if (send) {
                    int value = 0;
                    memApi->MAPI_getIndParamDirectMemAPI(value, e, param, c);
                    memApi->MAPI_postParamChangeMIDImsg(e, param, c, value);
                }
            }
            memApi->MAPI_lock(false);
            if (terminating)
                return;
        }
    }
}
