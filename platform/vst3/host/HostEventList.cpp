#include "platform/vst3/host/HostEventList.h"

namespace Steinberg::Vst {

HostEventList::HostEventList(std::size_t capacity) : capacity_(capacity) {
    events_.reserve(capacity);
}

tresult HostEventList::getEvent(int32 index, Event& e) {
    if (index < 0 || index >= getEventCount())
        return kInvalidArgument;
    e = events_[static_cast<std::size_t>(index)];
    return kResultTrue;
}

tresult HostEventList::addEvent(Event& e) {
    if (events_.size() >= capacity_)
        return kResultFalse;
    events_.push_back(e);
    return kResultTrue;
}

} // namespace Steinberg::Vst
