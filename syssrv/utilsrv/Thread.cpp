#include "syssrv/utilsrv/Thread.h"

#include "syssrv/evtsrv/UDebug.h"

#include <algorithm>
#include <cerrno>
#include <sched.h>

namespace UtilSrv_vst_rack_qx {

namespace {

constexpr const char* SourceName = "utilsrv/Thread";

struct PolicyRow {
    Thread::_PolicyType policy;
    int system;
};

constexpr PolicyRow policyTable[] = {
    {Thread::Policy_Fifo, SCHED_FIFO},
    {Thread::Policy_RoundRobin, SCHED_RR},
    {Thread::Policy_Other, SCHED_OTHER},
};

int classIndex(Thread::_PriorityType priority) {
    const int n = static_cast<int>(priority);
    return n >= 1 && n <= 5 ? n : 3;
}

int basePriority(int systemPolicy, int n) {
    const int low = sched_get_priority_min(systemPolicy);
    const int high = sched_get_priority_max(systemPolicy);
    const int quarter = (high - low) / 4;
    return low + (n - 1) * quarter;
}

void logCreateFailure(int line, const char* function) {
    UDebug::dumpError("%s:%d [%s] ", SourceName, line, function);
    UDebug::dumpError("pthread_create failed.\n");
}

} // namespace

Thread::Thread() = default;

Thread::Thread(RoutineType routine, void* argument) {
    if (pthread_create(&handle, nullptr, routine, argument) != 0) {
        logCreateFailure(242, "UtilSrv_vst_rack_qx::Thread::Thread(RoutineType, void *)");
        return;
    }
    attached = true;
    readBack();
}

Thread::Thread(RoutineType routine, void* argument, _PolicyType newPolicy,
               _PriorityType newPriority, int newOffset)
    : policy(newPolicy), priority(newPriority), offset(newOffset) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    const int systemPolicy = getThreadPolicy(policy);
    sched_param parameters{};
    parameters.sched_priority = getThreadPriority(systemPolicy, priority, offset);
    pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED);
    pthread_attr_setschedpolicy(&attributes, systemPolicy);
    pthread_attr_setschedparam(&attributes, &parameters);
    const int created = pthread_create(&handle, &attributes, routine, argument);
    pthread_attr_destroy(&attributes);
    if (created != 0) {
        logCreateFailure(203, "UtilSrv_vst_rack_qx::Thread::Thread(RoutineType, void *, "
                              "PolicyType, PriorityType, int)");
        return;
    }
    attached = true;
}

Thread::~Thread() {
    if (!attached) {
        return;
    }
    const int result = pthread_cancel(handle);
    if (result != 0 && result != ESRCH) {
        UDebug::dumpError("Unknown Error\n");
    }
}

void Thread::readBack() {
    int systemPolicy = SCHED_OTHER;
    sched_param parameters{};
    if (pthread_getschedparam(handle, &systemPolicy, &parameters) != 0) {
        return;
    }
    policy = getPolicy(systemPolicy);
    priority = getPriority(systemPolicy, parameters.sched_priority, offset);
}

void Thread::attach() {
    handle = pthread_self();
    attached = true;
    readBack();
}

void Thread::detach() {
    attached = false;
}

Thread::ThreadResult Thread::change(_PolicyType newPolicy, _PriorityType newPriority,
                                    int newOffset) {
    if (!attached) {
        return ThreadResult_NotAttached;
    }
    policy = newPolicy;
    priority = newPriority;
    offset = newOffset;
    const int systemPolicy = getThreadPolicy(policy);
    sched_param parameters{};
    parameters.sched_priority = getThreadPriority(systemPolicy, priority, offset);
    if (pthread_setschedparam(handle, systemPolicy, &parameters) != 0) {
        UDebug::dumpError("%s:%d [%s] ", SourceName, 365,
                          "Thread::ThreadResult UtilSrv_vst_rack_qx::Thread::change(PolicyType, "
                          "PriorityType, int)");
        UDebug::dumpError("pthread_setschedparam failed.\n");
        return ThreadResult_Error;
    }
    return ThreadResult_Success;
}

Thread::ThreadResult Thread::join(void** result) {
    if (!attached) {
        return ThreadResult_NotAttached;
    }
    const int joined = pthread_join(handle, result);
    attached = false;
    switch (joined) {
    case 0:
        return ThreadResult_Success;
    case ESRCH:
        return ThreadResult_NoSuchThread;
    case EDEADLK:
        UDebug::dumpError("Dead Lock\n");
        return ThreadResult_Deadlock;
    case EINVAL:
        UDebug::dumpError("InvalidValue\n");
        return ThreadResult_InvalidValue;
    default:
        UDebug::dumpError("Unknown Error\n");
        return ThreadResult_Error;
    }
}

Thread::ThreadResult Thread::cancel() {
    if (!attached) {
        return ThreadResult_NotAttached;
    }
    const int cancelled = pthread_cancel(handle);
    attached = false;
    switch (cancelled) {
    case 0:
        return ThreadResult_Success;
    case ESRCH:
        return ThreadResult_NotAttached;
    default:
        UDebug::dumpError("Unknown Error\n");
        return ThreadResult_Error;
    }
}

void Thread::exit(void* result) {
    pthread_exit(result);
}

int Thread::getThreadPolicy(_PolicyType value) {
    for (const auto& row : policyTable) {
        if (row.policy == value) {
            return row.system;
        }
    }
    return SCHED_OTHER;
}

Thread::_PolicyType Thread::getPolicy(int systemPolicy) {
    for (const auto& row : policyTable) {
        if (row.system == systemPolicy) {
            return row.policy;
        }
    }
    return Policy_Other;
}

int Thread::getThreadPriority(int systemPolicy, _PriorityType value, int extra) {
    const int low = sched_get_priority_min(systemPolicy);
    const int high = sched_get_priority_max(systemPolicy);
    const long wanted = static_cast<long>(basePriority(systemPolicy, classIndex(value))) + extra;
    return static_cast<int>(std::clamp<long>(wanted, low, high));
}

Thread::_PriorityType Thread::getPriority(int systemPolicy, int value, int& extra) {
    const int low = sched_get_priority_min(systemPolicy);
    const int high = sched_get_priority_max(systemPolicy);
    const int quarter = (high - low) / 4;
    const int d = value - low;
    int n = 1;
    if (d > 3 * quarter) {
        n = 5;
    } else if (d > 2 * quarter) {
        n = 4;
    } else if (d > quarter) {
        n = 3;
    } else if (d > 0) {
        n = 2;
    }
    extra = value - basePriority(systemPolicy, n);
    return static_cast<_PriorityType>(n);
}

} // namespace UtilSrv_vst_rack_qx
