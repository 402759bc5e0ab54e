#include "syssrv/utilsrv/Thread.h"
#include "syssrv/utilsrv/ThreadMutex.h"
#include "syssrv/utilsrv/ThreadSynchronization.h"
#include "testsupport/ThreadWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <linux/capability.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace UtilSrv_vst_rack_qx;

namespace {

// The wait limit from now, as the realtime clock the pthread waits measure against.
timespec deadline() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec +=
        std::chrono::duration_cast<std::chrono::seconds>(krqx::test::ThreadWaitLimit).count();
    return now;
}

// A wait/wake pair: the worker waits until released, then answers its argument plus one.
struct Gate {
    ThreadSynchronization sync;
    bool open = false;
    bool started = false;
    std::atomic<bool> finished{false};
    long value = 0;

    // False when the worker has not reached the gate within the wait limit.
    bool waitStarted() {
        const timespec end = deadline();
        pthread_mutex_lock(&sync.mutex);
        int waited = 0;
        while (!started && waited != ETIMEDOUT) {
            waited = pthread_cond_timedwait(&sync.condition, &sync.mutex, &end);
        }
        const bool reached = started;
        pthread_mutex_unlock(&sync.mutex);
        return reached;
    }
    void release() {
        pthread_mutex_lock(&sync.mutex);
        open = true;
        pthread_cond_broadcast(&sync.condition);
        pthread_mutex_unlock(&sync.mutex);
    }
};

// Joins a thread within the wait limit: 0, or ETIMEDOUT for a thread that did not end.
int joinWithin(pthread_t handle, void** result = nullptr) {
    const timespec end = deadline();
    return pthread_timedjoin_np(handle, result, &end);
}

void* waitAtGate(void* argument) {
    auto* gate = static_cast<Gate*>(argument);
    pthread_mutex_lock(&gate->sync.mutex);
    gate->started = true;
    pthread_cond_broadcast(&gate->sync.condition);
    while (!gate->open) {
        pthread_cond_wait(&gate->sync.condition, &gate->sync.mutex);
    }
    pthread_mutex_unlock(&gate->sync.mutex);
    gate->finished = true;
    return reinterpret_cast<void*>(gate->value + 1);
}

TEST(Thread, RunsARoutineAndJoinsItsResult) {
    Gate gate;
    gate.value = 41;
    Thread thread(&waitAtGate, &gate);
    ASSERT_TRUE(thread.isAttached());
    EXPECT_EQ(thread.getPolicyType(), Thread::Policy_Other);
    gate.release();
    void* result = nullptr;
    EXPECT_EQ(thread.join(&result), Thread::ThreadResult_Success);
    EXPECT_EQ(reinterpret_cast<long>(result), 42);
    EXPECT_FALSE(thread.isAttached());
    EXPECT_EQ(thread.join(&result), Thread::ThreadResult_NotAttached);
}

TEST(Thread, OperationsWithoutAThreadAnswerNotAttached) {
    Thread none;
    void* result = nullptr;
    EXPECT_EQ(none.join(&result), Thread::ThreadResult_NotAttached);
    EXPECT_EQ(none.cancel(), Thread::ThreadResult_NotAttached);
    EXPECT_EQ(none.change(Thread::Policy_Other, Thread::Priority_Normal, 0),
              Thread::ThreadResult_NotAttached);
    EXPECT_EQ(none.getPriorityType(), Thread::Priority_Normal);
}

TEST(Thread, JoiningItselfIsADeadlock) {
    Thread self;
    self.attach();
    void* result = nullptr;
    EXPECT_EQ(self.join(&result), Thread::ThreadResult_Deadlock);
}

TEST(Thread, DetachedThreadOutlivesItsObject) {
    Gate gate;
    pthread_t handle;
    {
        Thread thread(&waitAtGate, &gate);
        ASSERT_TRUE(thread.isAttached());
        handle = thread.getHandle();
        ASSERT_TRUE(gate.waitStarted());
        thread.detach();
    }
    gate.release();
    EXPECT_EQ(joinWithin(handle), 0);
    EXPECT_TRUE(gate.finished);
}

TEST(Thread, DestroyingAnAttachedObjectCancelsItsThread) {
    Gate gate;
    pthread_t handle;
    {
        Thread thread(&waitAtGate, &gate);
        ASSERT_TRUE(thread.isAttached());
        handle = thread.getHandle();
        ASSERT_TRUE(gate.waitStarted());
    }
    void* result = nullptr;
    EXPECT_EQ(joinWithin(handle, &result), 0);
    EXPECT_EQ(result, PTHREAD_CANCELED);
    EXPECT_FALSE(gate.finished);
}

TEST(Thread, CancelStopsAWaitingThread) {
    Gate gate;
    Thread thread(&waitAtGate, &gate);
    ASSERT_TRUE(gate.waitStarted());
    const pthread_t handle = thread.getHandle();
    EXPECT_EQ(thread.cancel(), Thread::ThreadResult_Success);
    void* result = nullptr;
    EXPECT_EQ(joinWithin(handle, &result), 0);
    EXPECT_EQ(result, PTHREAD_CANCELED);
    EXPECT_FALSE(gate.finished);
}

struct PriorityCase {
    int policy;
    Thread::_PriorityType priority;
    int offset;
    int expected; // relative to the policy's minimum
};

class ThreadPriority : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(ThreadPriority, ClassAndOffsetAreClampedToTheRange) {
    const int low = sched_get_priority_min(GetParam().policy);
    const int high = sched_get_priority_max(GetParam().policy);
    const int expected = std::min(low + GetParam().expected, high);
    EXPECT_EQ(Thread::getThreadPriority(GetParam().policy, GetParam().priority, GetParam().offset),
              expected);
}

// SCHED_FIFO on Linux ranges 1 to 99, so a quarter step is 24.
INSTANTIATE_TEST_SUITE_P(
    Classes, ThreadPriority,
    ::testing::Values(PriorityCase{SCHED_OTHER, Thread::Priority_Highest, 0, 0},
                      PriorityCase{SCHED_OTHER, Thread::Priority_Lowest, 5, 0},
                      PriorityCase{SCHED_FIFO, Thread::Priority_Lowest, 0, 0},
                      PriorityCase{SCHED_FIFO, Thread::Priority_Normal, 0, 48},
                      PriorityCase{SCHED_FIFO, static_cast<Thread::_PriorityType>(9), 0, 48},
                      PriorityCase{SCHED_FIFO, Thread::Priority_Highest, 1, 97},
                      PriorityCase{SCHED_FIFO, Thread::Priority_Highest, 10, 98},
                      PriorityCase{SCHED_FIFO, Thread::Priority_Lowest, -10, 0}));

TEST(Thread, PriorityReadsBackToClassAndOffset) {
    int offset = 0;
    // Class n is chosen once the distance from the minimum exceeds (n - 2) quarter steps.
    EXPECT_EQ(Thread::getPriority(SCHED_FIFO, 1 + 48, offset), Thread::Priority_Normal);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(Thread::getPriority(SCHED_FIFO, 1 + 48 + 1, offset), Thread::Priority_High);
    EXPECT_EQ(offset, -23);
    EXPECT_EQ(Thread::getPriority(SCHED_FIFO, 1, offset), Thread::Priority_Lowest);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(Thread::getPriority(SCHED_FIFO, 99, offset), Thread::Priority_Highest);
    EXPECT_EQ(offset, 2);
    EXPECT_EQ(Thread::getPolicy(SCHED_RR), Thread::Policy_RoundRobin);
    EXPECT_EQ(Thread::getPolicy(12345), Thread::Policy_Other);
    EXPECT_EQ(Thread::getThreadPolicy(Thread::Policy_Fifo), SCHED_FIFO);
}

// Drops the right to raise scheduling priority for the calling thread only (capabilities are
// per thread on Linux), so a real-time change must be refused even when tests run as root.
void dropSchedulingPrivilege() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    data[0].effective &= ~(1u << CAP_SYS_NICE);
    data[0].permitted &= ~(1u << CAP_SYS_NICE);
    syscall(SYS_capset, &header, data);
}

TEST(Thread, ARefusedSchedulingChangeIsReportedNotFatal) {
    rlimit rtprio{};
    getrlimit(RLIMIT_RTPRIO, &rtprio);
    if (rtprio.rlim_cur != 0) {
        GTEST_SKIP() << "real-time priorities are allowed without privilege here";
    }
    Thread::ThreadResult changed = Thread::ThreadResult_Success;
    Thread::_PolicyType after = Thread::Policy_Fifo;
    bool createdRealTime = true;
    std::thread worker([&] {
        dropSchedulingPrivilege();
        Thread self;
        self.attach();
        changed = self.change(Thread::Policy_Fifo, Thread::Priority_High, 0);
        int policy = -1;
        sched_param parameters{};
        pthread_getschedparam(pthread_self(), &policy, &parameters);
        after = Thread::getPolicy(policy);
        self.detach();
        Gate gate;
        Thread realTime(&waitAtGate, &gate, Thread::Policy_Fifo, Thread::Priority_High, 0);
        createdRealTime = realTime.isAttached();
        if (createdRealTime) {
            gate.release();
            realTime.join(nullptr);
        }
    });
    worker.join();
    EXPECT_EQ(changed, Thread::ThreadResult_Error);
    EXPECT_EQ(after, Thread::Policy_Other);
    EXPECT_FALSE(createdRealTime);
}

TEST(ThreadMutex, GuardsACounterAcrossThreads) {
    ThreadMutex lock;
    int counter = 0;
    auto work = [&] {
        for (int i = 0; i < 1000; ++i) {
            pthread_mutex_lock(&lock.mutex);
            ++counter;
            pthread_mutex_unlock(&lock.mutex);
        }
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 2000);
}

} // namespace
