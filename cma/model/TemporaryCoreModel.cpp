/*
 * Builds each model of a scratch set on the first request for it and answers the kept object from
 * then on. The plain roots share one helper that creates and starts them; the voice map is started
 * by hand and paired with an updater, to which voices newly built by part are subscribed. The
 * insertion tool leans on the multi: its first request can build the multi too, to read the
 * switches of its parts.
 */
#include "cma/model/TemporaryCoreModel.h"

#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/rules/VoiceTypeChangeUpdater.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/model/wave/WaveParameterModel.h"

namespace CMA_vst_rack_qx {

namespace {

// Builds the model of slot on first use, served unnamed in this process.
template <typename M, typename... Args>
M* built(OwnedModelRoot<M>& slot, EvtSrv_vst_rack_qx::EventPortManager* manager,
         const Args&... args) {
    if (!slot) {
        slot.reset(new M(manager, args...));
        slot->startAsLocalServer("", false);
    }
    return slot.get();
}

} // namespace

CoreModelSpec TemporaryCoreModel::defaultSpec(unsigned int voiceElementSum) {
    return {{1, 1, 2}, {1, 2, voiceElementSum}, {1, 1, 1}, {0, 1, 1, 1}, false};
}

TemporaryCoreModel::TemporaryCoreModel(EvtSrv_vst_rack_qx::EventPortManager* manager)
    : TemporaryCoreModel(manager, defaultSpec(1)) {}

TemporaryCoreModel::TemporaryCoreModel(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                       const CoreModelSpec& spec)
    : manager_(manager), spec_(spec) {}

TemporaryCoreModel::~TemporaryCoreModel() {
    // Left to the members, destruction would run in reverse order of declaration and the multi
    // would go last. The updater was built on a reference to the voice map, so it has to go before
    // the map.
    multi_.reset();
    voiceTypeChange_.reset();
    voice_.reset();
    waveform_.reset();
    arpeggio_.reset();
    system_.reset();
    additional_.reset();
    insUnitTool_.reset();
}

MultiParameterModel* TemporaryCoreModel::multi() {
    return built(multi_, manager_, spec_.multiSpec);
}

VoiceParameterModelMap* TemporaryCoreModel::voice() {
    if (!voice_) {
        voice_ = std::make_unique<VoiceParameterModelMap>(manager_, spec_.voiceSpec, false);
        voice_->start();
        voiceTypeChange_ = std::make_unique<VoiceTypeChangeUpdater>(*voice_);
    }
    return voice_.get();
}

VoiceParameterModel* TemporaryCoreModel::voice(unsigned int part) {
    VoiceParameterModelMap* voices = voice();
    // Asked before parts(), which builds a missing voice; afterwards a new voice could not be told
    // from an old one. Two calls for part 3 therefore subscribe it once.
    if (voices->holds(part))
        return voices->parts(part);
    VoiceParameterModel* model = voices->parts(part);
    voiceTypeChange_->subscribe(*model);
    return model;
}

WaveParameterModel* TemporaryCoreModel::waveform() {
    return built(waveform_, manager_, spec_.waveformSpec);
}

ArpeggioParameterModel* TemporaryCoreModel::arpeggio() {
    return built(arpeggio_, manager_);
}

SystemParameterModel* TemporaryCoreModel::system() {
    return built(system_, manager_, spec_.systemSpec);
}

AdditionalParameterModel* TemporaryCoreModel::additional() {
    return built(additional_, manager_);
}

InsertionUnitManagementTool* TemporaryCoreModel::insUnitTool() {
    if (!insUnitTool_) {
        insUnitTool_ = std::make_unique<InsertionUnitManagementTool>(
            tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, InsertionUnitSum,
            InsertionUnitFree);
        // The tool must already sit in its member here, because assignInsertionUnits() works on
        // that member. With no parts, the multi is not built for this.
        if (spec_.multiSpec.partSum != 0)
            assignInsertionUnits();
    }
    return insUnitTool_.get();
}

void TemporaryCoreModel::assignInsertionUnits() {
    using PartNode = MultiParameterModel::PartNode;
    MultiParameterModel* model = multi();
    for (unsigned int p = 0; p < model->partSum; ++p) {
        PartNode* part = model->part(p);
        // A part counts as on only if the read reports one value and that value is 1, so a failed
        // read leaves it without a unit.
        unsigned char on = 0;
        if (part == nullptr || part->param8.get(on, PartNode::InsertionSwitchIndex, false) != 1 ||
            on != 1)
            continue;
        unsigned char unit = 0;
        // When no unit is free the part goes without, and the loop still tries the parts after it.
        if (insUnitTool_->seekUnUsed(unit))
            insUnitTool_->use(unit, p);
    }
}

// A call made too early is not remembered: enableVoiceTypeChange(false) before the first voice()
// leaves the updater built later in its own starting state.
void TemporaryCoreModel::enableVoiceTypeChange(bool on) {
    if (voiceTypeChange_)
        voiceTypeChange_->enable(on);
}

TemporaryCoreModelStateVoice::TemporaryCoreModelStateVoice(
    EvtSrv_vst_rack_qx::EventPortManager* manager)
    : TemporaryCoreModel(manager, defaultSpec(73)) {}

} // namespace CMA_vst_rack_qx
