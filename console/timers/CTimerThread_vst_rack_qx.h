#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// A watchdog on a thread of its own: once armed, it emits timeOut() when a whole interval has
// passed without being armed again. It times events that arrive on worker threads (bytes from
// the instrument), so it must fire even while the Qt thread is busy, which an event-loop timer
// would not. timeOut() comes between one and two intervals after the last startTimer(), once
// per arming; every startTimer() during a wait pushes the time-out at least one interval on.
// Its Qt class name is "CTimerThread".
//
// The owner starts the thread (QThread::start) and connects timeOut(); the signal is emitted on
// the timer's thread. startTimer() and stopTimer() may be called from any thread.
class CTimerThread : public QThread {
    Q_OBJECT

public:
    // Not armed; intervals of 0 or less wait no time at all.
    explicit CTimerThread(int interval);
    // Stops the thread and waits for it when it runs.
    ~CTimerThread() override;
    CTimerThread(const CTimerThread&) = delete;
    CTimerThread& operator=(const CTimerThread&) = delete;

    // Arms the timer, or pushes an armed one on; the running wait is not woken.
    void startTimer();
    // Disarms it: no time-out follows until the next startTimer().
    void stopTimer();
    int interval() const { return intervalMs; }
    // Armed and not yet run out.
    bool isArmed() const { return armed.load(); }

signals:
    void timeOut();

protected:
    void run() override;

private:
    QWaitCondition wakeUp;
    QMutex mutex;
    bool stopping = false;
    std::atomic<bool> armed{false};
    std::atomic<bool> rearmed{false};
    const int intervalMs;
};

using CTimerThread_vst_rack_qx = CTimerThread;
