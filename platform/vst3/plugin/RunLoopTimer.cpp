/*
 * Ties one callback to a host run loop; runLoop_ is set only while the timer is registered.
 */
#include "platform/vst3/plugin/RunLoopTimer.h"

namespace Steinberg {

IPtr<IRunLoop> RunLoopTimer::findRunLoop(FUnknown* frameOrContext) {
    // Qualified: the member queryInterface this class inherits hides the free template.
    return Steinberg::queryInterface<IRunLoop>(frameOrContext);
}

bool RunLoopTimer::start(IRunLoop* runLoop, uint64 milliseconds) {
    stop();
    if (!runLoop || runLoop->registerTimer(this, milliseconds) != kResultTrue)
        return false;
    runLoop_ = IPtr<IRunLoop>(runLoop);
    return true;
}

void RunLoopTimer::stop() {
    // Empties runLoop_ before the call, so a stop made from inside unregisterTimer finds nothing
    // left to do.
    if (auto loop = std::move(runLoop_))
        loop->unregisterTimer(this);
}

void RunLoopTimer::onTimer() {
    if (callback_)
        callback_();
}

} // namespace Steinberg
