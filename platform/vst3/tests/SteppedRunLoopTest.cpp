// The run loop a plug-in finds through its frame: timers fire by the stepped clock, once per
// interval, and descriptors are served when readable. Nothing here waits for wall-clock time.
#include "platform/vst3/host/SteppedRunLoop.h"
#include "platform/vst3/host/PlugFrame.h"
#include "platform/vst3/plugin/CPluginView.h"
#include "platform/vst3/plugin/RunLoopTimer.h"
#include "platform/vst3/tests/support/DescriptorReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace std::chrono_literals;

namespace {

// Drives the run loop by hand and checks which handlers it calls, in what order and how often.
// Time moves only through advance, which calls the timers that fall due and returns the number of
// calls; descriptors are served separately by dispatchReadyDescriptors. The timer class here
// appends its name to a log owned by the test, so call order can be compared as a list. The later
// tests reach the same loop the way a plug-in does, by asking a frame for it, and then run a
// plug-in timer on it.
class Timer : public FObject<ITimerHandler> {
public:
    Timer(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void onTimer() override {
        // Logging comes before onFire because the callback may unregister this timer and drop a
        // reference to it; no member is touched afterwards.
        log_.push_back(name_);
        if (onFire)
            onFire();
    }
    std::function<void()> onFire;

private:
    std::string name_;
    // Refers to the test's own vector, which must outlive the timer; the tests declare the log
    // first so that it is destroyed last.
    std::vector<std::string>& log_;
};

using Reader = vst3_test::DescriptorReader;

TEST(SteppedRunLoopTest, TimersFireOncePerIntervalEarliestFirst) {
    std::vector<std::string> log;
    auto loop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    auto fast = IPtr<Timer>::adopt(new Timer("fast", log));
    auto slow = IPtr<Timer>::adopt(new Timer("slow", log));
    ASSERT_EQ(loop->registerTimer(fast.get(), 50), kResultTrue);
    ASSERT_EQ(loop->registerTimer(slow.get(), 100), kResultTrue);

    // The interval is counted from registration at 0, so nothing is due at 49 ms. The next
    // millisecond reaches 50 exactly, and a timer fires on its due time, not after it.
    EXPECT_EQ(loop->advance(49ms), 0u);
    EXPECT_EQ(loop->advance(1ms), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"fast"}));
    // 50 to 170: fast at 100 (before slow, registered first), slow at 100, fast at 150.
    EXPECT_EQ(loop->advance(120ms), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"fast", "fast", "slow", "fast"}));
    EXPECT_EQ(loop->now(), 170ms);

    // Registering again sets the interval anew from now.
    ASSERT_EQ(loop->registerTimer(fast.get(), 10), kResultTrue);
    // Registering a known handler replaces its entry instead of adding a second one. From 170 it
    // is due at 180 and 190, both within the 25 ms step that ends at 195, while slow waits until
    // 200.
    EXPECT_EQ(loop->timerCount(), 2u);
    log.clear();
    loop->advance(25ms);
    EXPECT_EQ(log, (std::vector<std::string>{"fast", "fast"}));

    EXPECT_EQ(loop->unregisterTimer(fast.get()), kResultTrue);
    EXPECT_EQ(loop->unregisterTimer(fast.get()), kResultFalse);
    log.clear();
    // Runs from 195 to 295, so slow fires at 200 only; its next turn would be 300.
    loop->advance(100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"slow"}));
}

TEST(SteppedRunLoopTest, AHandlerMayUnregisterFromInsideItsCall) {
    std::vector<std::string> log;
    auto loop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    // The loop holds the only reference while registered; unregistering drops it mid-call.
    auto* once = new Timer("once", log);
    // The lambda captures a plain pointer and takes no reference of its own, which would otherwise
    // keep the timer alive.
    once->onFire = [&] { loop->unregisterTimer(once); };
    ASSERT_EQ(loop->registerTimer(once, 50), kResultTrue);
    // Gives up the reference that came with new. This has to follow the registration, or the timer
    // would be destroyed before the loop held it.
    once->release();
    // The step spans ten intervals of 50 ms, yet only the first call happens: advance must notice
    // that the entry vanished while it was being served.
    EXPECT_EQ(loop->advance(500ms), 1u);
    EXPECT_EQ(loop->timerCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"once"}));
}

TEST(SteppedRunLoopTest, BadRegistrationsAreRefused) {
    std::vector<std::string> log;
    auto loop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    auto timer = IPtr<Timer>::adopt(new Timer("t", log));
    auto reader = IPtr<Reader>::adopt(new Reader);
    EXPECT_EQ(loop->registerTimer(nullptr, 50), kInvalidArgument);
    EXPECT_EQ(loop->registerTimer(timer.get(), 0), kInvalidArgument);
    // Descriptor 0 is a valid number, so the missing handler alone causes this refusal.
    EXPECT_EQ(loop->registerEventHandler(nullptr, 0), kInvalidArgument);
    EXPECT_EQ(loop->registerEventHandler(reader.get(), -1), kInvalidArgument);
    EXPECT_EQ(loop->unregisterEventHandler(reader.get()), kResultFalse);
    // A refused call must leave nothing behind; the sum is zero only if both counts are.
    EXPECT_EQ(loop->timerCount() + loop->eventHandlerCount(), 0u);
}

TEST(SteppedRunLoopTest, ReadableDescriptorsReachTheirHandler) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    auto loop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    auto reader = IPtr<Reader>::adopt(new Reader);
    ASSERT_EQ(loop->registerEventHandler(reader.get(), fds[0]), kResultTrue);
    // The pipe is still empty, so its read end is not readable and no handler is called.
    EXPECT_EQ(loop->dispatchReadyDescriptors(), 0u);
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    EXPECT_EQ(loop->dispatchReadyDescriptors(1000ms), 1u);
    EXPECT_EQ(reader->received, "x");
    ASSERT_EQ(loop->unregisterEventHandler(reader.get()), kResultTrue);
    ASSERT_EQ(::write(fds[1], "y", 1), 1);
    // The "y" is still waiting in the pipe, but with the handler gone nobody is called and the
    // earlier text stays unchanged.
    EXPECT_EQ(loop->dispatchReadyDescriptors(), 0u);
    EXPECT_EQ(reader->received, "x");
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST(PlugFrameTest, TheFrameLeadsToItsRunLoopAndResizesInsideTheCall) {
    auto loop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    auto frame = IPtr<PlugFrame>::adopt(new PlugFrame(loop.get()));
    auto found = queryInterface<IRunLoop>(frame.get());
    // The frame hands out the loop object itself. The cast compares both sides as IRunLoop
    // pointers, since a base pointer can differ in address from the pointer to the whole object.
    EXPECT_EQ(found.get(), static_cast<IRunLoop*>(loop.get()));
    auto bare = IPtr<PlugFrame>::adopt(new PlugFrame);
    EXPECT_FALSE(queryInterface<IRunLoop>(bare.get()));

    // A view that cannot be resized turns a size asked of it back into its own; the frame
    // grants what the view asks, and the view's onSize runs inside the call.
    const ViewRect fixed{0, 0, 1014, 679};
    auto view = IPtr<CPluginView>::adopt(new CPluginView(&fixed));
    EXPECT_EQ(view->canResize(), kResultFalse);
    ViewRect wanted{0, 0, 200, 100};
    // The check rewrites its argument in place, so it works on a copy.
    ViewRect constrained = wanted;
    EXPECT_EQ(view->checkSizeConstraint(&constrained), kResultTrue);
    EXPECT_EQ(constrained.getWidth(), 1014);
    EXPECT_EQ(constrained.getHeight(), 679);
    ViewRect grown{0, 0, 1100, 700};
    EXPECT_EQ(frame->resizeView(view.get(), &grown), kResultTrue);
    // The new size is already in the view when resizeView returns, with no loop step in between.
    EXPECT_EQ(view->getRect().getWidth(), 1100);
    ASSERT_EQ(frame->resizeRequests().size(), 1u);
    EXPECT_EQ(frame->resizeView(nullptr, &wanted), kInvalidArgument);
}

} // namespace

namespace {

TEST(RunLoopTimerTest, APluginTimerRunsOnTheLoopItsFrameHandsOut) {
    auto loop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    auto frame = IPtr<PlugFrame>::adopt(new PlugFrame(loop.get()));
    int fired = 0;
    auto timer = IPtr<RunLoopTimer>::adopt(new RunLoopTimer([&] { ++fired; }));

    // A headless host has no loop: the timer does not run, and says so.
    EXPECT_FALSE(timer->start(RunLoopTimer::findRunLoop(nullptr).get(), 50));
    auto bare = IPtr<PlugFrame>::adopt(new PlugFrame);
    // A frame without a loop ends the same way as no frame: findRunLoop yields nothing to register
    // with and start returns false.
    EXPECT_FALSE(timer->start(RunLoopTimer::findRunLoop(bare.get()).get(), 50));
    EXPECT_FALSE(timer->isRunning());

    // The earlier failed starts do not spoil the timer; the same object starts once a loop is
    // found.
    ASSERT_TRUE(timer->start(RunLoopTimer::findRunLoop(frame.get()).get(), 50));
    loop->advance(160ms);
    // Calls fall at 50, 100 and 150; the next would be at 200.
    EXPECT_EQ(fired, 3);
    timer->stop();
    EXPECT_FALSE(timer->isRunning());
    // Stopping also removes the timer's entry from the loop, so the second 160 ms, which would
    // have brought the count to 6, adds nothing.
    EXPECT_EQ(loop->timerCount(), 0u);
    loop->advance(160ms);
    EXPECT_EQ(fired, 3);
}

} // namespace
