#pragma once

#include <pthread.h>

namespace UtilSrv_vst_rack_qx {

// A POSIX mutex with default attributes whose lifetime follows the object; users lock and
// unlock the member directly.
class ThreadMutex {
public:
    ThreadMutex() { pthread_mutex_init(&mutex, nullptr); }
    ~ThreadMutex() { pthread_mutex_destroy(&mutex); }
    ThreadMutex(const ThreadMutex&) = delete;
    ThreadMutex& operator=(const ThreadMutex&) = delete;

    pthread_mutex_t mutex;
};

} // namespace UtilSrv_vst_rack_qx
