#pragma once

#include "platform/vst3/abi/VstTypes.h"
#include "platform/vst3/base/FLock.h"

#include <functional>
#include <vector>

// Edits from the editor waiting for the controller's timer, in a host that is not a unicode
// host, guarded by "GuiEventLocker". Where the timer never runs (a headless host) the queue must
// not grow with every edit, so it keeps one record per parameter: whether a gesture began,
// the latest value, whether the gesture ended. A gesture that begins again before the last one
// was delivered continues it. Each parameter's edits are delivered in gesture order (begin,
// perform, end), parameters in the order they were first edited.
class GuiEventQueue {
public:
    enum GuiEvent { kBeginEdit = 0, kEndEdit = 1, kPerformEdit = 2 };
    using Deliver = std::function<void(GuiEvent, Steinberg::Vst::ParamID, double)>;

    // Room for this many parameters, taken at construction; edits of further parameters are
    // dropped.
    explicit GuiEventQueue(std::size_t parameters);

    void push(GuiEvent kind, Steinberg::Vst::ParamID id, double value);
    // Delivers and forgets everything queued, with the lock held while each call runs.
    void drain(const Deliver& deliver);
    bool empty();

private:
    struct Pending {
        Steinberg::Vst::ParamID id;
        bool begin;
        bool perform;
        double value;
        bool end;
    };

    Steinberg::FLock lock_{"GuiEventLocker"};
    std::size_t capacity_;
    std::vector<Pending> pending_;
};
