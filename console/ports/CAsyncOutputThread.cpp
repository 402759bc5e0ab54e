#include "console/ports/CAsyncOutputThread.h"

#include "console/ports/CAsyncManager.h"

CAsyncOutputThread::CAsyncOutputThread(CAsyncManager& manager) : m_manager(manager) {
    start(QThread::HighestPriority);
}

CAsyncOutputThread::~CAsyncOutputThread() {
    if (isRunning()) {
        m_stop = true;
        m_mutex.lock();
        m_condition.wakeAll();
        m_mutex.unlock();
        wait();
    }
}

void CAsyncOutputThread::run() {
    QMutexLocker hold(&m_mutex);
    while (!m_stop) {
        m_condition.wait(&m_mutex, 300);
        if (!m_stop)
            m_manager.outputFlush();
    }
}
