#pragma once

#include "platform/vst3/abi/IRunLoop.h"
#include "platform/vst3/base/FObject.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace Steinberg {

// A host run loop with no clock or thread of its own: its owner moves its time on (advance)
// and asks it to serve readable descriptors (dispatchReadyDescriptors). Tests step it; a host
// with a real loop (Qt, GLib) has its own IRunLoop. A handler is held with a reference while it
// is registered; one handler has one timer (registering it again sets its interval anew) and
// may watch several descriptors. Handlers may register and unregister from inside their calls.
class SteppedRunLoop : public FObject<IRunLoop> {
public:
    using Milliseconds = std::chrono::milliseconds;

    // kInvalidArgument for a null handler or a negative descriptor.
    tresult registerEventHandler(IEventHandler* handler, int fd) override;
    // kResultFalse for a handler that watches nothing.
    tresult unregisterEventHandler(IEventHandler* handler) override;
    // kInvalidArgument for a null handler or an interval of 0.
    tresult registerTimer(ITimerHandler* handler, uint64 milliseconds) override;
    // kResultFalse for a handler without a timer.
    tresult unregisterTimer(ITimerHandler* handler) override;

    // Moves the time on by step, firing each timer once for every interval that ends within
    // it, earliest first (registration order among equals). Answers the number of calls.
    std::size_t advance(Milliseconds step);
    // Calls the handler of every watched descriptor that is readable, waiting at most timeout
    // for one to become so. Answers the number of calls.
    std::size_t dispatchReadyDescriptors(Milliseconds timeout = Milliseconds{0});

    Milliseconds now() const { return now_; }
    std::size_t timerCount() const { return timers_.size(); }
    std::size_t eventHandlerCount() const { return watches_.size(); }

private:
    struct Timer {
        IPtr<ITimerHandler> handler;
        Milliseconds interval;
        Milliseconds due;
        std::size_t order;
    };
    struct Watch {
        IPtr<IEventHandler> handler;
        int fd;
    };

    std::vector<Timer> timers_;
    std::vector<Watch> watches_;
    Milliseconds now_{0};
    std::size_t nextOrder_ = 0;
};

} // namespace Steinberg
