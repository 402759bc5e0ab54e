/*
 * Keeps simulated time and calls timer and descriptor handlers from the thread that steps it.
 * Registration fills two lists: advance walks the timers and moves now_ from one due time to the
 * next, while dispatchReadyDescriptors polls the watched descriptors and leaves now_ alone. Both
 * call handlers that may change these lists, so neither uses an iterator or index into them after
 * a call.
 */
#include "platform/vst3/host/SteppedRunLoop.h"

#include <poll.h>

#include <algorithm>

namespace Steinberg {

// Duplicates are not looked for: the same handler and descriptor registered twice make two entries
// and get two calls per dispatch.
tresult SteppedRunLoop::registerEventHandler(IEventHandler* handler, int fd) {
    if (!handler || fd < 0)
        return kInvalidArgument;
    watches_.push_back({IPtr<IEventHandler>(handler), fd});
    return kResultTrue;
}

// Drops every descriptor the handler watches, not just one.
tresult SteppedRunLoop::unregisterEventHandler(IEventHandler* handler) {
    const auto n =
        std::erase_if(watches_, [&](const Watch& w) { return w.handler.get() == handler; });
    return n > 0 ? kResultTrue : kResultFalse;
}

tresult SteppedRunLoop::registerTimer(ITimerHandler* handler, uint64 milliseconds) {
    if (!handler || milliseconds == 0)
        return kInvalidArgument;
    const Milliseconds interval{static_cast<Milliseconds::rep>(milliseconds)};
    // Removing the old timer first keeps one per handler. The new one gets a fresh order number,
    // so it goes behind others due at the same moment.
    unregisterTimer(handler);
    timers_.push_back({IPtr<ITimerHandler>(handler), interval, now_ + interval, nextOrder_++});
    return kResultTrue;
}

tresult SteppedRunLoop::unregisterTimer(ITimerHandler* handler) {
    const auto n =
        std::erase_if(timers_, [&](const Timer& t) { return t.handler.get() == handler; });
    return n > 0 ? kResultTrue : kResultFalse;
}

// With A every 10 ms and B every 15 ms, both registered at 0, advance(30) calls A at 10, B at 15,
// A at 20, then A and B at 30: five calls.
std::size_t SteppedRunLoop::advance(Milliseconds step) {
    const Milliseconds end = now_ + std::max(step, Milliseconds{0});
    std::size_t calls = 0;
    // The earliest timer is searched for anew each round, as the last call may have added or
    // removed some.
    for (;;) {
        const auto next =
            std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == timers_.end() || next->due > end)
            break;
        // Time stands at the due moment during the call, so a timer registered by the handler
        // counts from there and can still fire within this step.
        now_ = next->due;
        // Rescheduled before the call, because next may dangle after it. Adding to the old due
        // time keeps the period free of drift.
        next->due += next->interval;
        // The handler may unregister itself (or others) inside the call.
        const IPtr<ITimerHandler> handler = next->handler;
        handler->onTimer();
        ++calls;
    }
    now_ = end;
    return calls;
}

std::size_t SteppedRunLoop::dispatchReadyDescriptors(Milliseconds timeout) {
    if (watches_.empty())
        return 0;
    std::vector<pollfd> fds;
    fds.reserve(watches_.size());
    for (const Watch& w : watches_)
        fds.push_back({w.fd, POLLIN, 0});
    // A timeout gives 0 and a failure, such as an interrupting signal, gives -1; both end here
    // with no calls.
    if (::poll(fds.data(), fds.size(), static_cast<int>(timeout.count())) <= 0)
        return 0;
    // Handlers may change the watches inside their calls: take the ready ones first and call
    // each only while it still watches that descriptor.
    std::vector<Watch> ready;
    // fds and watches_ still match index by index, since no handler has run yet. Hang-up and error
    // count as ready, so the handler learns of them.
    for (std::size_t i = 0; i < fds.size(); ++i)
        if (fds[i].revents & (POLLIN | POLLHUP | POLLERR))
            ready.push_back(watches_[i]);
    std::size_t calls = 0;
    for (const Watch& w : ready) {
        const bool stillWatched =
            std::any_of(watches_.begin(), watches_.end(), [&](const Watch& x) {
                return x.handler.get() == w.handler.get() && x.fd == w.fd;
            });
        if (!stillWatched)
            continue;
        w.handler->onFDIsSet(w.fd);
        ++calls;
    }
    return calls;
}

} // namespace Steinberg
