#pragma once

#include "platform/vst3/abi/IEvents.h"
#include "platform/vst3/base/FObject.h"

#include <cstddef>
#include <vector>

namespace Steinberg::Vst {

// The events of a block in the order they were added, with room fixed at construction so that
// filling it (the host before process, the plug-in inside it) allocates nothing.
class HostEventList : public FObject<IEventList> {
public:
    explicit HostEventList(std::size_t capacity);

    int32 getEventCount() override { return static_cast<int32>(events_.size()); }
    // kInvalidArgument for an index out of range.
    tresult getEvent(int32 index, Event& e) override;
    // kResultFalse when full.
    tresult addEvent(Event& e) override;

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::size_t capacity_;
    std::vector<Event> events_;
};

} // namespace Steinberg::Vst
