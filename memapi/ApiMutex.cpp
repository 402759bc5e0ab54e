#include "memapi/ApiMutex.h"

#include <QThread>

namespace {

void* callingThread() {
    return QThread::currentThreadId();
}

} // namespace

// The owner is read without the mutex: only the calling thread itself ever stores its own id,
// so the answer is exact for it.
bool ApiMutex::heldByCaller() const {
    return owner.load(std::memory_order_relaxed) == callingThread();
}

void ApiMutex::lock() {
    if (!heldByCaller()) {
        mutex.lock();
        owner.store(callingThread(), std::memory_order_relaxed);
    }
    ++depth;
}

void ApiMutex::unlock() {
    if (--depth > 0)
        return;
    owner.store(nullptr, std::memory_order_relaxed);
    mutex.unlock();
}

bool ApiMutex::tryLock() {
    if (!heldByCaller()) {
        if (!mutex.tryLock())
            return false;
        owner.store(callingThread(), std::memory_order_relaxed);
    }
    ++depth;
    return true;
}

int ApiMutex::releaseAll() {
    if (!heldByCaller())
        return 0;
    const int holds = depth;
    depth = 0;
    owner.store(nullptr, std::memory_order_relaxed);
    mutex.unlock();
    return holds;
}

void ApiMutex::reacquire(int holds) {
    if (holds <= 0)
        return;
    mutex.lock();
    owner.store(callingThread(), std::memory_order_relaxed);
    depth = holds;
}
