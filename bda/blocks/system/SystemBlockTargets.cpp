/*
 * Resolves a system block's scope to the leaf of the system model that a layout row converts.
 * Settings that exist once are reached directly, while audio-input parts, micro tunings and quick
 * setups are looked up by the scope's index and give an empty leaf when the model has none there.
 * All of them dereference scope.system, so it must be set before a row is walked.
 */
#include "bda/blocks/system/SystemBlockTargets.h"

#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace BDA_vst_rack_qx {

using CMA_vst_rack_qx::SystemParameterModel;

// The 8-bit and the 16-bit parameters of one node are separate leaves, so a block that holds both
// has rows with different targets.
ParamLeaf system8(const BlockScope& scope) {
    return {.p8 = &scope.system->system().param8};
}
ParamLeaf system16(const BlockScope& scope) {
    return {.p16 = &scope.system->system().param16};
}
ParamLeaf systemMeq8(const BlockScope& scope) {
    return {.p8 = &scope.system->master().eq.getParam8()};
}
// The master effect is likewise split: its 16-bit parameters here, its 8-bit ones in the next
// function.
ParamLeaf systemMefFx(const BlockScope& scope) {
    return {.p16 = &scope.system->master().effect.getParam16()};
}
ParamLeaf systemMef8(const BlockScope& scope) {
    return {.p8 = &scope.system->master().effect.getParam8()};
}
ParamLeaf systemAudioInput8(const BlockScope& scope) {
    SystemParameterModel::AudioInputPartNode* part = scope.system->audioInputPart(scope.index);
    return part != nullptr ? ParamLeaf{.p8 = &part->param8} : ParamLeaf{};
}
// The values and the name of a tuning travel in separate blocks, but both are found with the same
// index.
ParamLeaf microTuning8(const BlockScope& scope) {
    SystemParameterModel::MicroTuningNode* tuning = scope.system->microTuning(scope.index);
    return tuning != nullptr ? ParamLeaf{.p8 = &tuning->param8} : ParamLeaf{};
}
ParamLeaf microTuningName(const BlockScope& scope) {
    SystemParameterModel::MicroTuningNode* tuning = scope.system->microTuning(scope.index);
    return tuning != nullptr ? ParamLeaf{.name21 = &tuning->name} : ParamLeaf{};
}
ParamLeaf quickSetup8(const BlockScope& scope) {
    SystemParameterModel::QuickSetupNode* setup = scope.system->quickSetup(scope.index);
    return setup != nullptr ? ParamLeaf{.p8 = &setup->param8} : ParamLeaf{};
}
ParamLeaf quickSetupName(const BlockScope& scope) {
    SystemParameterModel::QuickSetupNode* setup = scope.system->quickSetup(scope.index);
    // A quick setup's name is a name9 leaf, unlike a tuning's name21, so the two cannot share a
    // row's conversion.
    return setup != nullptr ? ParamLeaf{.name9 = &setup->name} : ParamLeaf{};
}
ParamLeaf sequencer8(const BlockScope& scope) {
    return {.p8 = &scope.system->sequencer().param8};
}

} // namespace BDA_vst_rack_qx
