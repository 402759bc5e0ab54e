#pragma once

#include "platform/vst3/abi/IRunLoop.h"
#include "platform/vst3/base/FObject.h"

#include <functional>

namespace Steinberg {

// A repeating timer on the host's run loop, where a plug-in on Linux gets its periodic calls
// (no toolkit timer runs inside a host). The host calls it on its UI thread. While it runs the
// loop holds it and it holds the loop, so its owner stops it before letting it go. A host
// without a run loop (a headless one) never calls it: start answers false.
class RunLoopTimer : public FObject<ITimerHandler> {
public:
    using Callback = std::function<void()>;

    explicit RunLoopTimer(Callback callback) : callback_(std::move(callback)) {}

    // The run loop a frame or a host context hands out, or null.
    static IPtr<IRunLoop> findRunLoop(FUnknown* frameOrContext);

    // Registers with the loop (after stopping a running one); false when there is no loop or
    // it refuses.
    bool start(IRunLoop* runLoop, uint64 milliseconds);
    void stop();
    bool isRunning() const { return static_cast<bool>(runLoop_); }

    void onTimer() override;

private:
    Callback callback_;
    IPtr<IRunLoop> runLoop_;
};

} // namespace Steinberg
