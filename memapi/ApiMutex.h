#pragma once

#include <QMutex>

#include <atomic>

// The memory API's recursive mutex. It knows the thread that holds it and how often, so that a
// thread about to wait for another one can let go of all its holds for the wait and take them
// back afterwards.
class ApiMutex {
public:
    void lock();
    void unlock();
    bool tryLock();

    // Lets go of every hold the calling thread has; answers how many they were (0 when the
    // thread holds nothing).
    int releaseAll();
    // Takes back the holds that releaseAll answered.
    void reacquire(int holds);

private:
    bool heldByCaller() const;

    QMutex mutex;
    std::atomic<void*> owner{nullptr};
    // Changed only by the owner.
    int depth = 0;
};
