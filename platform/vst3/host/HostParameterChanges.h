#pragma once

#include "platform/vst3/abi/IParameterChanges.h"
#include "platform/vst3/base/FObject.h"

#include <cstddef>
#include <vector>

namespace Steinberg::Vst {

// The points of one parameter in a block, as a host hands them to process: kept in sample
// order (a point at an offset already taken replaces it), with room fixed at construction so
// that filling them allocates nothing.
class HostParamValueQueue : public FObject<IParamValueQueue> {
public:
    explicit HostParamValueQueue(std::size_t capacity);

    ParamID getParameterId() override { return id_; }
    int32 getPointCount() override { return static_cast<int32>(points_.size()); }
    // kInvalidArgument for an index out of range.
    tresult getPoint(int32 index, int32& sampleOffset, ParamValue& value) override;
    // kResultFalse when full; index is the point's place in sample order.
    tresult addPoint(int32 sampleOffset, ParamValue value, int32& index) override;

    void reset(ParamID id);

private:
    struct Point {
        int32 offset;
        ParamValue value;
    };
    ParamID id_ = kNoParamId;
    std::size_t capacity_;
    std::vector<Point> points_;
};

// One queue per parameter that changes in a block. The queues are made at construction and
// reused block after block (clear), so a host fills them without allocating.
class HostParameterChanges : public FObject<IParameterChanges> {
public:
    HostParameterChanges(std::size_t maxParameters, std::size_t maxPointsPerParameter);

    int32 getParameterCount() override { return static_cast<int32>(used_); }
    // Null for an index out of range; the queue is lent.
    IParamValueQueue* getParameterData(int32 index) override;
    // The queue of that id, a fresh one for a new id, null when all are taken.
    IParamValueQueue* addParameterData(const ParamID& id, int32& index) override;

    void clear();

private:
    std::vector<IPtr<HostParamValueQueue>> queues_;
    std::size_t used_ = 0;
};

} // namespace Steinberg::Vst
