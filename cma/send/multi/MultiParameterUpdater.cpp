/*
 * Builds the converters of a multi and attaches them to, or detaches them from, a parameter model.
 * The constructor wires each converter to its own spec member and to the buffers handed in. One
 * private walk then pairs the model's blocks with the converters, and both subscribing and
 * unsubscribing go through it, so a block added there is covered in both directions. The per-part
 * converters are single objects shared by all parts, so they have to find the part from the block
 * that changed.
 */
#include "cma/send/multi/MultiParameterUpdater.h"

#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

MultiParameterUpdater::MultiParameterUpdater(Assistant* assistant, TGInterfaceBuffer* common,
                                             TGInterfaceBuffer*, SysExMessageBuffer* sysExBuffer) {
    SendMessageBridge* bridge = assistant->getSendMessageBridge();
    // Each converter is given the address of a spec member. The specs are declared before the
    // converters in the class, so they are built first and destroyed last; moving a spec below its
    // converter would break that.
    name_ =
        std::make_unique<MultiCommonNameConvertUpdater>(assistant, bridge, &nameSpec_, sysExBuffer);
    common_ = std::make_unique<MultiCommonParam8ConvertUpdater>(
        assistant, bridge, &commonSpec_, tgiMultiCommonParam8Table, common, sysExBuffer);
    reverb8_ = std::make_unique<EffectReverbParam8ConvertUpdater>(
        assistant, bridge, &reverb8Spec_, tgiVoiceEffectReverbParam8Table, common, sysExBuffer);
    reverb16_ = std::make_unique<EffectReverbParam16ConvertUpdater>(
        assistant, bridge, &reverb16Spec_, tgiVoiceEffectReverbParam16Table, common, sysExBuffer);
    chorus8_ = std::make_unique<EffectChorusParam8ConvertUpdater>(
        assistant, bridge, &chorus8Spec_, tgiVoiceEffectChorusParam8Table, common, sysExBuffer);
    chorus16_ = std::make_unique<EffectChorusParam16ConvertUpdater>(
        assistant, bridge, &chorus16Spec_, tgiVoiceEffectChorusParam16Table, common, sysExBuffer);
    insA_ = std::make_unique<MultiAdInsAParam16ConvertUpdater>(
        assistant, bridge, &insASpec_, tgiEffectInsertionAParam16Table, common, sysExBuffer);
    insB_ = std::make_unique<MultiAdInsBParam16ConvertUpdater>(
        assistant, bridge, &insBSpec_, tgiEffectInsertionBParam16Table, common, sysExBuffer);
    masterEq_ = std::make_unique<MasterEqParam8ConvertUpdater>(
        assistant, bridge, &masterEqSpec_, tgiMasterEqParam8Table, common, sysExBuffer);
    masterEffect8_ = std::make_unique<MasterEffectParam8ConvertUpdater>(
        assistant, bridge, &masterEffect8Spec_, tgiMasterEffectParam8Table, common, sysExBuffer);
    masterEffect16_ = std::make_unique<MultiMasterEffectParam16ConvertUpdater>(
        assistant, bridge, &masterEffect16Spec_, tgiMasterEffectParam16Table, common, sysExBuffer);
    partVoice_ = std::make_unique<MultiPartVoiceConvertUpdater>(
        assistant, bridge, &partVoiceSpec_, tgiMultiPartVoiceTable, common, sysExBuffer);
    partEq_ = std::make_unique<MultiPartEqParam8ConvertUpdater>(
        assistant, bridge, &partEqSpec_, tgiMultiPartEqParam8Table, common, sysExBuffer);
    // This converter is passed no bridge or table, because its own constructor takes the bridge
    // from the assistant and names the table itself.
    part_ =
        std::make_unique<MultiPartParam8ConvertUpdater>(assistant, &partSpec_, common, sysExBuffer);
    audioPart_ = std::make_unique<MultiAudioInputPartParam8ConvertUpdater>(
        assistant, &audioPartSpec_, common, sysExBuffer);
}

MultiParameterUpdater::~MultiParameterUpdater() = default;

// The visitor is a template parameter because each pair has its own block and converter types,
// which a generic lambda can accept without a common base.
template <typename Visit>
void MultiParameterUpdater::forEachSubscription(MultiParameterModel& multi, Visit visit) {
    visit(multi.common.name, *name_);
    visit(multi.common.param8, *common_);
    visit(multi.reverb.getParam8(), *reverb8_);
    visit(multi.reverb.getParam16(), *reverb16_);
    visit(multi.chorus.getParam8(), *chorus8_);
    visit(multi.chorus.getParam16(), *chorus16_);
    // An insertion block that does not exist is left out rather than visited; the same test runs
    // when unsubscribing.
    if (BlockNode* a = multi.insertion.block(0)) {
        visit(a->getParam16(), *insA_);
    }
    if (BlockNode* b = multi.insertion.block(1)) {
        visit(b->getParam16(), *insB_);
    }
    visit(multi.masterEq.getParam8(), *masterEq_);
    visit(multi.masterEffect.getParam8(), *masterEffect8_);
    visit(multi.masterEffect.getParam16(), *masterEffect16_);
    // The same three converters are visited for each part, so a multi with 16 parts makes 48
    // visits here.
    for (unsigned int p = 0; p < multi.partSum; ++p) {
        MultiParameterModel::PartNode* part = multi.part(p);
        visit(part->voice, *partVoice_);
        visit(part->eq.param8, *partEq_);
        visit(part->param8, *part_);
    }
    for (unsigned int a = 0; a < multi.audioInputPartSum; ++a) {
        visit(multi.audioInputPart(a)->param8, *audioPart_);
    }
}

void MultiParameterUpdater::subscribeTo(MultiParameterModel& multi) {
    forEachSubscription(multi, [](auto& block, auto& converter) {
        block.subscribe(&converter, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    });
}

void MultiParameterUpdater::unsubscribeFrom(MultiParameterModel& multi) {
    // The walk reads the multi as it stands now, so its blocks must still be the ones that were
    // subscribed.
    forEachSubscription(multi,
                        [](auto& block, auto& converter) { block.unsubscribe(&converter, false); });
}

} // namespace CMA_vst_rack_qx
