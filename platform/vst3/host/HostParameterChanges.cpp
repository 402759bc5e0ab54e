#include "platform/vst3/host/HostParameterChanges.h"

#include <algorithm>

namespace Steinberg::Vst {

HostParamValueQueue::HostParamValueQueue(std::size_t capacity) : capacity_(capacity) {
    points_.reserve(capacity);
}

tresult HostParamValueQueue::getPoint(int32 index, int32& sampleOffset, ParamValue& value) {
    if (index < 0 || index >= getPointCount())
        return kInvalidArgument;
    const Point& p = points_[static_cast<std::size_t>(index)];
    sampleOffset = p.offset;
    value = p.value;
    return kResultTrue;
}

tresult HostParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32& index) {
    const auto at = std::lower_bound(points_.begin(), points_.end(), sampleOffset,
                                     [](const Point& p, int32 o) { return p.offset < o; });
    index = static_cast<int32>(at - points_.begin());
    if (at != points_.end() && at->offset == sampleOffset) {
        at->value = value;
        return kResultTrue;
    }
    if (points_.size() >= capacity_)
        return kResultFalse;
    points_.insert(at, Point{sampleOffset, value});
    return kResultTrue;
}

void HostParamValueQueue::reset(ParamID id) {
    id_ = id;
    points_.clear();
}

HostParameterChanges::HostParameterChanges(std::size_t maxParameters,
                                           std::size_t maxPointsPerParameter) {
    queues_.reserve(maxParameters);
    for (std::size_t i = 0; i < maxParameters; ++i)
        queues_.push_back(
            IPtr<HostParamValueQueue>::adopt(new HostParamValueQueue(maxPointsPerParameter)));
}

IParamValueQueue* HostParameterChanges::getParameterData(int32 index) {
    if (index < 0 || index >= getParameterCount())
        return nullptr;
    return queues_[static_cast<std::size_t>(index)].get();
}

IParamValueQueue* HostParameterChanges::addParameterData(const ParamID& id, int32& index) {
    for (std::size_t i = 0; i < used_; ++i)
        if (queues_[i]->getParameterId() == id) {
            index = static_cast<int32>(i);
            return queues_[i].get();
        }
    if (used_ >= queues_.size())
        return nullptr;
    queues_[used_]->reset(id);
    index = static_cast<int32>(used_);
    return queues_[used_++].get();
}

void HostParameterChanges::clear() {
    used_ = 0;
}

} // namespace Steinberg::Vst
