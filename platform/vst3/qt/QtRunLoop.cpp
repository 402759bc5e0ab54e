/*
 * Serves the host run loop interface from Qt's event loop. Descriptors become socket notifiers and
 * timers become QObject timers, and their events are looked up in watches_ and timers_ to find the
 * handler. Both tables hold references, so a handler stays alive while it is registered.
 */
#include "platform/vst3/qt/QtRunLoop.h"

#include <QSocketNotifier>
#include <QTimerEvent>

#include <algorithm>
#include <limits>

namespace Steinberg {

QtRunLoop::QtRunLoop() = default;

QtRunLoop::~QtRunLoop() {
    for (const auto& [id, timer] : timers_)
        killTimer(id);
}

tresult QtRunLoop::registerEventHandler(IEventHandler* handler, int fd) {
    if (!handler || fd < 0)
        return kInvalidArgument;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this,
            [this, notifier] { descriptorReady(notifier); });
    watches_.push_back({IPtr<IEventHandler>(handler), fd, notifier});
    return kResultTrue;
}

tresult QtRunLoop::unregisterEventHandler(IEventHandler* handler) {
    // One handler may watch several descriptors; this removes them together.
    const auto n = std::erase_if(watches_, [&](const Watch& w) {
        if (w.handler.get() != handler)
            return false;
        // This may run inside the notifier's own signal, so it is silenced now and deleted once
        // control is back in the event loop.
        w.notifier->setEnabled(false);
        w.notifier->deleteLater();
        return true;
    });
    return n > 0 ? kResultTrue : kResultFalse;
}

tresult QtRunLoop::registerTimer(ITimerHandler* handler, uint64 milliseconds) {
    // Qt takes the interval as an int, so a longer one is refused instead of being cut.
    if (!handler || milliseconds == 0 ||
        milliseconds > static_cast<uint64>(std::numeric_limits<int>::max()))
        return kInvalidArgument;
    // Keeps one timer per handler: registering again replaces the interval. The lookups by handler
    // rely on this.
    unregisterTimer(handler);
    const int interval = static_cast<int>(milliseconds);
    const int id = startTimer(interval);
    if (id == 0)
        return kResultFalse;
    timers_.emplace(id, Timer{IPtr<ITimerHandler>(handler), interval});
    return kResultTrue;
}

tresult QtRunLoop::unregisterTimer(ITimerHandler* handler) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.handler.get() == handler) {
            killTimer(it->first);
            timers_.erase(it);
            return kResultTrue;
        }
    return kResultFalse;
}

int QtRunLoop::timerId(ITimerHandler* handler) const {
    for (const auto& [id, timer] : timers_)
        if (timer.handler.get() == handler)
            return id;
    // Qt gives no timer the id 0, so timerInterval finds no entry for it and answers -1.
    return 0;
}

int QtRunLoop::timerInterval(ITimerHandler* handler) const {
    const auto it = timers_.find(timerId(handler));
    return it == timers_.end() ? -1 : it->second.interval;
}

void QtRunLoop::timerEvent(QTimerEvent* event) {
    const auto it = timers_.find(event->timerId());
    if (it == timers_.end())
        return;
    // The handler may unregister itself inside the call.
    const IPtr<ITimerHandler> handler = it->second.handler;
    // The entry may be gone after this call, so the iterator is not used again.
    handler->onTimer();
}

void QtRunLoop::descriptorReady(QSocketNotifier* notifier) {
    const auto it = std::find_if(watches_.begin(), watches_.end(),
                                 [&](const Watch& w) { return w.notifier == notifier; });
    if (it == watches_.end())
        return;
    // A copy, because the handler may unregister itself in the call and erase its watch; the
    // descriptor is read before the call begins.
    const IPtr<IEventHandler> handler = it->handler;
    handler->onFDIsSet(it->fd);
}

} // namespace Steinberg
