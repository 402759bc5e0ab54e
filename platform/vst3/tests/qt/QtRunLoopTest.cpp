// The Qt host's run loop: a plug-in's timer becomes a Qt timer of its interval, and the timer's
// event reaches the handler (sent here, not waited for); a readable descriptor reaches its
// handler through the application's event loop.
#include "platform/vst3/qt/QtRunLoop.h"
#include "platform/vst3/tests/support/DescriptorReader.h"
#include "testsupport/QtTestApplication.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>

using namespace Steinberg;

namespace {

class Counter : public FObject<ITimerHandler> {
public:
    void onTimer() override {
        ++fired;
        if (onFire)
            onFire();
    }
    int fired = 0;
    std::function<void()> onFire;
};

using Reader = vst3_test::DescriptorReader;

class OnceReader : public Reader {
public:
    explicit OnceReader(IRunLoop& loop) : loop_(loop) {}
    void onFDIsSet(int fd) override {
        Reader::onFDIsSet(fd);
        loop_.unregisterEventHandler(this);
    }

private:
    IRunLoop& loop_;
};

TEST(QtRunLoopTest, ATimerIsAQtTimerOfItsIntervalAndItsEventReachesTheHandler) {
    testApplication();
    auto loop = IPtr<QtRunLoop>::adopt(new QtRunLoop);
    auto timer = IPtr<Counter>::adopt(new Counter);
    EXPECT_EQ(loop->registerTimer(timer.get(), 0), kInvalidArgument);
    ASSERT_EQ(loop->registerTimer(timer.get(), 50), kResultTrue);
    EXPECT_EQ(loop->timerInterval(timer.get()), 50);
    ASSERT_EQ(loop->registerTimer(timer.get(), 100), kResultTrue);
    EXPECT_EQ(loop->timerInterval(timer.get()), 100);

    const int id = loop->timerId(timer.get());
    ASSERT_NE(id, 0);
    QTimerEvent event(id);
    QCoreApplication::sendEvent(loop.get(), &event);
    EXPECT_EQ(timer->fired, 1);

    // Unregistering inside the call stops it; the same event then reaches nobody.
    timer->onFire = [&] { loop->unregisterTimer(timer.get()); };
    QCoreApplication::sendEvent(loop.get(), &event);
    EXPECT_EQ(timer->fired, 2);
    EXPECT_EQ(loop->timerId(timer.get()), 0);
    QCoreApplication::sendEvent(loop.get(), &event);
    EXPECT_EQ(timer->fired, 2);
    EXPECT_EQ(loop->unregisterTimer(timer.get()), kResultFalse);
}

TEST(QtRunLoopTest, AReadableDescriptorReachesItsHandlerThroughTheEventLoop) {
    testApplication();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    auto loop = IPtr<QtRunLoop>::adopt(new QtRunLoop);
    auto reader = IPtr<Reader>::adopt(new Reader);
    EXPECT_EQ(loop->registerEventHandler(reader.get(), -1), kInvalidArgument);
    ASSERT_EQ(loop->registerEventHandler(reader.get(), fds[0]), kResultTrue);
    ASSERT_EQ(::write(fds[1], "q", 1), 1);
    EXPECT_TRUE(runEventsUntil([&] { return reader->received == "q"; }));

    // A handler that unregisters from inside its call gets no further calls.
    auto once = IPtr<OnceReader>::adopt(new OnceReader(*loop.get()));
    ASSERT_EQ(loop->registerEventHandler(once.get(), fds[0]), kResultTrue);
    ASSERT_EQ(loop->unregisterEventHandler(reader.get()), kResultTrue);
    EXPECT_EQ(loop->unregisterEventHandler(reader.get()), kResultFalse);
    ASSERT_EQ(::write(fds[1], "rs", 2), 2);
    EXPECT_TRUE(runEventsUntil([&] { return once->received == "r"; }));
    ASSERT_EQ(::write(fds[1], "t", 1), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(once->received, "r");
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
