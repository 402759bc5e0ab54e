#include "testsupport/TestWatchdog.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace krqx::test {

namespace {

// What the watchdog thread watches: the running test and when it must have ended. Made once and
// never destroyed, so that the thread may outlive main's return. The watchdog thread never
// allocates: a test that forks while this thread is inside the allocator would leave the child
// with an allocator lock that no thread of the child ever releases.
struct Watch {
    std::mutex mutex;
    std::condition_variable changed;
    char test[512] = {};
    unsigned long generation = 0; // counts the tests started
    std::chrono::steady_clock::time_point deadline;
    bool running = false;
    bool started = false; // the thread is in its loop: its own start-up allocations are done
};

void watch(Watch& w) {
    std::unique_lock hold(w.mutex);
    w.started = true;
    w.changed.notify_all();
    for (;;) {
        if (!w.running) {
            w.changed.wait(hold);
            continue;
        }
        const unsigned long generation = w.generation;
        if (w.changed.wait_until(hold, w.deadline) == std::cv_status::no_timeout || !w.running ||
            w.generation != generation || std::chrono::steady_clock::now() < w.deadline) {
            continue;
        }
        std::fprintf(stderr,
                     "\n%s did not end before its deadline: a thread it waits on never answered "
                     "(a deadlock or a lost wake-up)\n",
                     w.test);
        std::fflush(stderr);
        std::abort();
    }
}

class Listener : public ::testing::EmptyTestEventListener {
public:
    Listener(Watch& watch, std::chrono::seconds limit) : w(watch), limit(limit) {}
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::lock_guard hold(w.mutex);
        std::snprintf(w.test, sizeof(w.test), "%s.%s", info.test_suite_name(), info.name());
        ++w.generation;
        w.deadline = std::chrono::steady_clock::now() + limit;
        w.running = true;
        w.changed.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::lock_guard hold(w.mutex);
        w.running = false;
        w.changed.notify_all();
    }

private:
    Watch& w;
    std::chrono::seconds limit;
};

} // namespace

void installTestWatchdog() {
    std::chrono::seconds limit = TestDeadline;
    if (const char* text = std::getenv("KRQX_TEST_DEADLINE_SECONDS")) {
        limit = std::chrono::seconds(std::atol(text));
    }
    if (limit.count() <= 0) {
        return;
    }
    auto* w = new Watch;
    std::thread(watch, std::ref(*w)).detach();
    // A new thread allocates while it starts (its stack and thread-local set-up); a test that
    // forked meanwhile would leave its child an allocator lock that no thread of the child ever
    // releases. The tests begin once the thread is waiting.
    std::unique_lock hold(w->mutex);
    w->changed.wait(hold, [w] { return w->started; });
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener(*w, limit));
}

} // namespace krqx::test
