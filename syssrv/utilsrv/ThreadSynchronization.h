#pragma once

#include <pthread.h>

namespace UtilSrv_vst_rack_qx {

// A POSIX mutex and condition variable (default attributes) for a wait/wake pair; users lock,
// wait and signal the members directly.
class ThreadSynchronization {
public:
    ThreadSynchronization() {
        pthread_mutex_init(&mutex, nullptr);
        pthread_cond_init(&condition, nullptr);
    }
    ~ThreadSynchronization() {
        pthread_cond_destroy(&condition);
        pthread_mutex_destroy(&mutex);
    }
    ThreadSynchronization(const ThreadSynchronization&) = delete;
    ThreadSynchronization& operator=(const ThreadSynchronization&) = delete;

    pthread_mutex_t mutex;
    pthread_cond_t condition;
};

} // namespace UtilSrv_vst_rack_qx
