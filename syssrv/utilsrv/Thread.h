#pragma once

#include <pthread.h>

namespace UtilSrv_vst_rack_qx {

// One POSIX thread: created with inherited or explicit scheduling, or attached to the calling
// thread. While attached, destroying the object cancels the thread (detach first to let it run
// on). A change of scheduling that the system refuses (no privilege) is reported as a result,
// never fatal.
class Thread {
public:
    using RoutineType = void* (*)(void*);

    enum _PolicyType : int {
        Policy_Fifo = 0,       // first-in first-out real time
        Policy_RoundRobin = 1, // round-robin real time
        Policy_Other = 2,      // time sharing, the default
    };
    // Priority classes 1 to 5 within the policy's range; anything else counts as 3.
    enum _PriorityType : int {
        Priority_Lowest = 1,
        Priority_Low = 2,
        Priority_Normal = 3,
        Priority_High = 4,
        Priority_Highest = 5,
    };
    enum ThreadResult {
        ThreadResult_Success = 1,
        ThreadResult_Error = 2,
        ThreadResult_NoSuchThread = 3,
        ThreadResult_InvalidValue = 4,
        ThreadResult_Deadlock = 5,
        ThreadResult_NotAttached = 6,
    };

    // No thread: time sharing, class 3, offset 0.
    Thread();
    // Starts routine(argument) with the creator's scheduling and reads it back; stays
    // unattached (and logs) when the thread cannot be created.
    Thread(RoutineType routine, void* argument);
    // Starts routine(argument) with explicit policy and priority (class plus offset, clamped).
    Thread(RoutineType routine, void* argument, _PolicyType policy, _PriorityType priority,
           int offset);
    // Cancels the thread while attached.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Takes the calling thread and reads back its scheduling.
    void attach();
    // Lets the thread run on unowned.
    void detach();
    // Applies a new policy and priority: 1, 2 when the system refuses, 6 when not attached.
    ThreadResult change(_PolicyType policy, _PriorityType priority, int offset);
    // Waits for the thread and stores its result; unattached afterwards.
    ThreadResult join(void** result);
    ThreadResult cancel();
    // Ends the calling thread with result.
    static void exit(void* result);

    // The system policy of a policy value and back (unknown values: time sharing).
    static int getThreadPolicy(_PolicyType policy);
    static _PolicyType getPolicy(int systemPolicy);
    // The priority of class and offset within the system policy's range, clamped.
    static int getThreadPriority(int systemPolicy, _PriorityType priority, int offset);
    // The class of a system priority; the remainder is stored in offset.
    static _PriorityType getPriority(int systemPolicy, int priority, int& offset);

    _PolicyType getPolicyType() const { return policy; }
    _PriorityType getPriorityType() const { return priority; }
    int getPriorityOffset() const { return offset; }
    bool isAttached() const { return attached; }
    pthread_t getHandle() const { return handle; }

private:
    void readBack();

    _PolicyType policy = Policy_Other;
    _PriorityType priority = Priority_Normal;
    int offset = 0;
    bool attached = false;
    pthread_t handle{};
};

} // namespace UtilSrv_vst_rack_qx
