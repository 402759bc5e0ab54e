#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class CAsyncManager;

// Sends the manager's buffered bytes every 300 ms, or sooner when woken. Starts at once; its
// destructor stops it and waits for it.
class CAsyncOutputThread : public QThread {
public:
    explicit CAsyncOutputThread(CAsyncManager& manager);
    ~CAsyncOutputThread() override;
    void wake() { m_condition.wakeAll(); }

protected:
    void run() override;

private:
    CAsyncManager& m_manager;
    QWaitCondition m_condition;
    QMutex m_mutex;
    std::atomic<bool> m_stop{false};
};
