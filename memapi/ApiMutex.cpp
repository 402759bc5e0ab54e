#include "memapi/ApiMutex.h"

#include <QThread>

namespace {

void* callingThread() {
    return QThread::currentThreadId();
}

} // namespace

void ApiMutex::lock() {
    mutex.lock();
    owner.store(callingThread(), std::memory_order_relaxed);
    ++depth;
}

void ApiMutex::unlock() {
    if (--depth == 0)
        owner.store(nullptr, std::memory_order_relaxed);
    mutex.unlock();
}

bool ApiMutex::tryLock() {
    if (!mutex.tryLock())
        return false;
    owner.store(callingThread(), std::memory_order_relaxed);
    ++depth;
    return true;
}

int ApiMutex::releaseAll() {
    // Only the owner itself can find its own id here; another thread's id is never stored while
    // this thread reads, because this thread would have to hold the mutex for that.
    if (owner.load(std::memory_order_relaxed) != callingThread())
        return 0;
    const int holds = depth;
    for (int i = 0; i < holds; ++i)
        unlock();
    return holds;
}

void ApiMutex::reacquire(int holds) {
    for (int i = 0; i < holds; ++i)
        lock();
}
