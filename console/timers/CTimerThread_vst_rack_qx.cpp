#include "console/timers/CTimerThread_vst_rack_qx.h"

#include <algorithm>

CTimerThread::CTimerThread(int interval) : intervalMs(interval) {}

CTimerThread::~CTimerThread() {
    if (isRunning()) {
        {
            QMutexLocker lock(&mutex);
            stopping = true;
            wakeUp.wakeAll();
        }
        wait();
    }
}

void CTimerThread::startTimer() {
    armed = true;
    rearmed = true;
}

void CTimerThread::stopTimer() {
    armed = false;
}

void CTimerThread::run() {
    QMutexLocker lock(&mutex);
    // The stop flag is not cleared here: a destructor that ran before this thread took the
    // mutex has set it, and clearing it would leave the thread waiting a whole interval.
    while (!stopping) {
        rearmed = false;
        wakeUp.wait(&mutex, static_cast<unsigned long>(std::max(intervalMs, 0)));
        if (stopping || !armed || rearmed)
            continue;
        armed = false;
        // Released while the receivers run: a receiver connected directly runs here and may
        // wait on a thread that is about to stop this timer.
        lock.unlock();
        emit timeOut();
        lock.relock();
    }
}
