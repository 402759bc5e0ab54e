#pragma once

#include "platform/vst3/abi/FUnknown.h"

namespace Steinberg {

// Linux has no shared event loop: a plug-in asks the frame (or the factory's host context) for
// the host's run loop and hands it these handlers, which the plug-in implements and the host
// calls on its UI thread. A handler is unregistered before it is destroyed.
class IEventHandler : public FUnknown {
public:
    // The descriptor is readable.
    virtual void onFDIsSet(int fd) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x561E65C9, 0x13A0496F, 0x813A2C35, 0x654D7983};

protected:
    ~IEventHandler() = default;
};

class ITimerHandler : public FUnknown {
public:
    // Called again after every interval until the timer is unregistered.
    virtual void onTimer() = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x10BDD94F, 0x41424774, 0x821FAD8F, 0xECA72CA9};

protected:
    ~ITimerHandler() = default;
};

class IRunLoop : public FUnknown {
public:
    virtual tresult registerEventHandler(IEventHandler* handler, int fd) = 0;
    virtual tresult unregisterEventHandler(IEventHandler* handler) = 0;
    virtual tresult registerTimer(ITimerHandler* handler, uint64 milliseconds) = 0;
    virtual tresult unregisterTimer(ITimerHandler* handler) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x18C35366, 0x97764F1A, 0x9C5B8385, 0x7A871389};

protected:
    ~IRunLoop() = default;
};

} // namespace Steinberg
