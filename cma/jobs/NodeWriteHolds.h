#pragma once

#include "cma/jobs/JobTools.h"
#include "cma/model/ModelParams.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace CMA_vst_rack_qx {

// Holds an effect specification's re-initialisation at a type change off while it lives, so that
// a stored type and its stored parameters arrive together.
template <typename Spec> class TypeChangeHold {
public:
    explicit TypeChangeHold(Spec& spec) : spec_(spec) { spec_.enableInitAtChangeType(false); }
    ~TypeChangeHold() { spec_.enableInitAtChangeType(true); }
    TypeChangeHold(const TypeChangeHold&) = delete;
    TypeChangeHold& operator=(const TypeChangeHold&) = delete;

private:
    Spec& spec_;
};

// Holds an element's extra correction, the waveform change and the element correction off while
// it lives, so that stored or initial element values are taken as they are.
class ElementRulesHold {
public:
    ElementRulesHold(JobTools& tools, VoiceParameterModel::ElementNode& element, unsigned int part,
                     unsigned int index)
        : tools_(tools), element_(element), part_(part), index_(index) {
        element_.param8.changeCorrectType(false);
        tools_.enableWaveformChangeFromParamUpdate(part_, index_, false);
    }
    ~ElementRulesHold() {
        element_.param8.changeCorrectType(true);
        tools_.enableWaveformChangeFromParamUpdate(part_, index_, true);
    }
    ElementRulesHold(const ElementRulesHold&) = delete;
    ElementRulesHold& operator=(const ElementRulesHold&) = delete;

private:
    JobTools& tools_;
    VoiceParameterModel::ElementNode& element_;
    unsigned int part_;
    unsigned int index_;
};

// Tells the block's subscribers that the whole block changed.
template <typename T> void announceWhole(ModelParams<T>& block) {
    block.sendInitialize(block.getRoot());
}

} // namespace CMA_vst_rack_qx
