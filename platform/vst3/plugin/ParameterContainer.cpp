/*
 * Keeps two views of the same parameters: a vector that owns them in host order and a map from id
 * to raw pointer.
 */
#include "platform/vst3/plugin/ParameterContainer.h"

namespace Steinberg::Vst {

Parameter* ParameterContainer::addParameter(std::unique_ptr<Parameter> parameter) {
    if (!parameter)
        return nullptr;
    Parameter* p = parameter.get();
    // The id is claimed before the vector grows, so a duplicate changes neither container. A later
    // id change through getInfo does not move the map entry.
    if (!byId_.emplace(p->getInfo().id, p).second)
        return nullptr;
    parameters_.push_back(std::move(parameter));
    return p;
}

Parameter* ParameterContainer::addParameter(const ParameterInfo& info) {
    return addParameter(std::make_unique<Parameter>(info));
}

Parameter* ParameterContainer::getParameterByIndex(int32 index) const {
    if (index < 0 || index >= getParameterCount())
        return nullptr;
    return parameters_[static_cast<std::size_t>(index)].get();
}

Parameter* ParameterContainer::getParameter(ParamID id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void ParameterContainer::removeAll() {
    byId_.clear();
    parameters_.clear();
}

} // namespace Steinberg::Vst
