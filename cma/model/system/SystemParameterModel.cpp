/*
 * Builds the fixed node tree of the system settings and passes two requests through it, initialize
 * and enableUpdate, which both walk the nodes in the order the constructor made them. The three
 * counts copied from the spec size the arrays, bound the loops and guard the lookups by index, so
 * counts and arrays must stay in agreement. The node headers are needed here because the class
 * header only declares the node types, and creating or destroying them takes their full
 * definitions.
 */
#include "cma/model/system/SystemParameterModel.h"

#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"

namespace CMA_vst_rack_qx {

SystemParameterModel::SystemParameterModel(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                           const SystemModelSpec& spec)
    : CustomModelRoot(manager), audioInputPartSum_(spec.audioInputPartSum),
      microTuningSum_(spec.microTuningSum), quickSetupSum_(spec.quickSetupSum) {
    // Construction order is the children's order and so the layout of the model's image.
    system_ = std::make_unique<SystemNode>(this, "system");
    audioInputParts_ =
        std::make_unique<AudioInputPartNodeArray>(this, "audioInputParts", audioInputPartSum_);
    master_ = std::make_unique<MasterNode>(this, "master");
    microTunings_ = std::make_unique<MicroTuningNodeArray>(this, "microTunings", microTuningSum_);
    sequencer_ = std::make_unique<SequencerNode>(this, "sequencer");
    quickSetups_ = std::make_unique<QuickSetupNodeArray>(this, "quickSetups", quickSetupSum_);
}

// The tree's memory is released while its parts still exist; they go afterwards.
SystemParameterModel::~SystemParameterModel() {
    stop();
}

unsigned int SystemParameterModel::initialize(bool force) {
    system_->initialize(force);
    for (unsigned int i = 0; i < audioInputPartSum_; ++i)
        (*audioInputParts_)[i].initialize(force);
    // The answers of the system node and the audio-input parts are not kept, and from here on each
    // answer replaces the one before. With no quick setups, the sequencer's answer is returned.
    unsigned int result = master_->initialize(force);
    for (unsigned int i = 0; i < microTuningSum_; ++i)
        result = (*microTunings_)[i].initialize(force);
    result = sequencer_->initialize(force);
    for (unsigned int i = 0; i < quickSetupSum_; ++i)
        result = (*quickSetups_)[i].initialize(force);
    return result;
}

void SystemParameterModel::enableUpdate(bool on) {
    system_->enableUpdate(on);
    // The audio-input parts and the master follow the system node in tree order, so the narrower
    // switch covers them here.
    enableUpdateForVoiceMode(on);
    for (unsigned int i = 0; i < microTuningSum_; ++i)
        (*microTunings_)[i].enableUpdate(on);
    sequencer_->enableUpdate(on);
    for (unsigned int i = 0; i < quickSetupSum_; ++i)
        (*quickSetups_)[i].enableUpdate(on);
}

void SystemParameterModel::enableUpdateForVoiceMode(bool on) {
    for (unsigned int i = 0; i < audioInputPartSum_; ++i)
        (*audioInputParts_)[i].enableUpdate(on);
    master_->enableUpdate(on);
}

// Positions count from 0: with a count of 4, i = 3 is the last node and i = 4 gives null. The
// array keeps ownership of the node.
SystemParameterModel::AudioInputPartNode* SystemParameterModel::audioInputPart(unsigned int i) {
    return i < audioInputPartSum_ ? &(*audioInputParts_)[i] : nullptr;
}

SystemParameterModel::MicroTuningNode* SystemParameterModel::microTuning(unsigned int i) {
    return i < microTuningSum_ ? &(*microTunings_)[i] : nullptr;
}

SystemParameterModel::QuickSetupNode* SystemParameterModel::quickSetup(unsigned int i) {
    return i < quickSetupSum_ ? &(*quickSetups_)[i] : nullptr;
}

} // namespace CMA_vst_rack_qx
