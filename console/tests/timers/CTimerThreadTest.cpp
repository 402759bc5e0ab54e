#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "testsupport/ThreadWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kIntervalMs = 60;
// Long enough that no scheduling delay between two re-armings comes near it.
constexpr int kLongIntervalMs = 400;

// A running timer thread that counts its time-outs (received directly, on the timer's thread).
class TimerThreadTest : public ::testing::Test {
protected:
    explicit TimerThreadTest(int interval = kIntervalMs) : timer(interval) {
        QObject::connect(
            &timer, &CTimerThread::timeOut, &timer,
            [this] {
                firedOnTimerThread = QThread::currentThread() == &timer;
                lastFired = Clock::now();
                ++fired;
            },
            Qt::DirectConnection);
        timer.start();
    }

    CTimerThread timer;
    std::atomic<int> fired{0};
    std::atomic<bool> firedOnTimerThread{false};
    std::atomic<Clock::time_point> lastFired{};
};

TEST_F(TimerThreadTest, AnArmedTimerFiresOnceAfterAtLeastOneInterval) {
    const auto armed = Clock::now();
    timer.startTimer();
    ASSERT_TRUE(krqx::test::waitUntil([&] { return fired.load() > 0; }));
    EXPECT_GE(lastFired.load() - armed, milliseconds(kIntervalMs));
    EXPECT_TRUE(firedOnTimerThread);
    // Disarmed by firing: further intervals pass silently.
    std::this_thread::sleep_for(milliseconds(4 * kIntervalMs));
    EXPECT_EQ(fired, 1);
}

class LongTimerThreadTest : public TimerThreadTest {
protected:
    LongTimerThreadTest() : TimerThreadTest(kLongIntervalMs) {}
};

TEST_F(LongTimerThreadTest, ReArmingWithinEachIntervalKeepsItQuietUntilTheLastArming) {
    timer.startTimer();
    Clock::time_point lastArmed;
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(milliseconds(kLongIntervalMs / 10));
        lastArmed = Clock::now();
        timer.startTimer();
    }
    EXPECT_EQ(fired, 0);
    ASSERT_TRUE(krqx::test::waitUntil([&] { return fired.load() > 0; }));
    EXPECT_GE(lastFired.load() - lastArmed, milliseconds(kLongIntervalMs));
}

TEST_F(TimerThreadTest, StoppingBeforeTheTimeOutSuppressesIt) {
    timer.startTimer();
    timer.stopTimer();
    std::this_thread::sleep_for(milliseconds(4 * kIntervalMs));
    EXPECT_EQ(fired, 0);
    // Armed again, it fires as usual.
    timer.startTimer();
    EXPECT_TRUE(krqx::test::waitUntil([&] { return fired.load() == 1; }));
}

TEST(TimerThread, ItsThreadEndsWithItWithoutWaitingOutTheInterval) {
    // Ten minutes: a destructor that waited them out would meet the test's deadline.
    auto* timer = new CTimerThread(600000);
    timer->start();
    timer->startTimer();
    ASSERT_TRUE(krqx::test::waitUntil([&] { return timer->isRunning(); }));
    delete timer;
}

} // namespace
