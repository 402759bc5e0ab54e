#pragma once

#include <cstdint>

#include "cma/jobs/JobTools.h"
#include "cma/model/ModelParams.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include "contsrv/files/Data.h"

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

// Marks the arpeggio model's "Reflect" flag while it lives, so that the arpeggio's rules take
// whole stored settings as they are (nothing without a model).
class ArpeggioReflectBracket {
public:
    explicit ArpeggioReflectBracket(ArpeggioParameterModel* arpeggio) : arpeggio_(arpeggio) {
        set(1);
    }
    ~ArpeggioReflectBracket() { set(0); }
    ArpeggioReflectBracket(const ArpeggioReflectBracket&) = delete;
    ArpeggioReflectBracket& operator=(const ArpeggioReflectBracket&) = delete;

private:
    void set(unsigned char value) {
        if (arpeggio_ != nullptr) {
            arpeggio_->commonFlag().param8.set(value, ArpeggioParameterModel::CommonFlag_Reflect,
                                               false);
        }
    }
    ArpeggioParameterModel* arpeggio_;
};

// Reads the record into an effect node with its type change held, then announces the block.
template <typename Node>
void readEffectRecord(JobTools& tools, ContSrv_vst_rack_qx::Data* data, Node& node) {
    {
        TypeChangeHold hold(node.getSpec());
        tools.readNodeRecord(data, node);
    }
    node.getParam16().sendInitialize(node.getParam16().getRoot());
}

// Reads count records one after the other, record i into nodeAt(i) (passed over when that is
// null); stops where the data ends, so that a count read from a file cannot run on.
template <typename NodeAt>
void readRecordRun(JobTools& tools, ContSrv_vst_rack_qx::Data* data, std::uint32_t count,
                   NodeAt nodeAt) {
    for (std::uint32_t i = 0; i < count && data != nullptr && data->getRemainingLength() >= 4;
         ++i) {
        tools.readOrSkipRecord(data, nodeAt(i));
    }
}

// Tells the block's subscribers that the whole block changed.
template <typename T> void announceWhole(ModelParams<T>& block) {
    block.sendInitialize(block.getRoot());
}

} // namespace CMA_vst_rack_qx
