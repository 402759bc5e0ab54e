#pragma once

#include "platform/vst3/plugin/Parameter.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Steinberg::Vst {

// A controller's parameters in the order the host indexes them, found by index or by id. It
// owns them; pointers stay valid until removeAll or its destruction.
class ParameterContainer {
public:
    // The parameter as stored, or null (and the parameter dropped) when its id is taken.
    Parameter* addParameter(std::unique_ptr<Parameter> parameter);
    Parameter* addParameter(const ParameterInfo& info);

    int32 getParameterCount() const { return static_cast<int32>(parameters_.size()); }
    // Null for an index out of range.
    Parameter* getParameterByIndex(int32 index) const;
    // Null for an id that is not here.
    Parameter* getParameter(ParamID id) const;
    void removeAll();

private:
    std::vector<std::unique_ptr<Parameter>> parameters_;
    std::unordered_map<ParamID, Parameter*> byId_;
};

} // namespace Steinberg::Vst
