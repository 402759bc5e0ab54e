#include "testsupport/TestWatchdog.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace krqx::test {

namespace {

// What the watchdog thread watches: the running test and when it must have ended. Made once and
// never destroyed, so that the thread may outlive main's return.
struct Watch {
    std::mutex mutex;
    std::condition_variable changed;
    std::string test;
    std::chrono::steady_clock::time_point deadline;
    bool running = false;
};

void watch(Watch& w) {
    std::unique_lock hold(w.mutex);
    for (;;) {
        if (!w.running) {
            w.changed.wait(hold);
            continue;
        }
        const std::string test = w.test;
        if (w.changed.wait_until(hold, w.deadline) == std::cv_status::no_timeout || !w.running ||
            w.test != test || std::chrono::steady_clock::now() < w.deadline) {
            continue;
        }
        std::fprintf(stderr,
                     "\n%s did not end before its deadline: a thread it waits on never answered "
                     "(a deadlock or a lost wake-up)\n",
                     test.c_str());
        std::fflush(stderr);
        std::abort();
    }
}

class Listener : public ::testing::EmptyTestEventListener {
public:
    Listener(Watch& watch, std::chrono::seconds limit) : w(watch), limit(limit) {}
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::lock_guard hold(w.mutex);
        w.test = std::string(info.test_suite_name()) + "." + info.name();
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener(*w, limit));
}

} // namespace krqx::test
