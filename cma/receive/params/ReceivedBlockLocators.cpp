#include "cma/receive/params/ReceivedBlockLocators.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/ModelSetAccess.h"
#include "cma/effects/BlockNode.h"
#include "cma/model/CoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/receive/SysExLowBase.h"

namespace CMA_vst_rack_qx::ReceivedBlocks {

namespace {

CoreModel* modelsOf(Assistant* assistant) {
    return assistant != nullptr ? assistant->getCoreModel() : nullptr;
}

MultiParameterModel::PartNode* multiPart(Assistant* assistant, unsigned int part) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? model->part(part) : nullptr;
}

Param16* insertionBlock(BlockNode* block) {
    return block != nullptr ? &block->getParam16() : nullptr;
}

VoiceParameterModel* voiceModel(Assistant* assistant, ReceiveAccess access) {
    CoreModel* models = modelsOf(assistant);
    if (models == nullptr)
        return nullptr;
    const unsigned int part =
        access == ReceiveAccess::Change ? SysExLowBase::getPartSetControl(assistant) : 0;
    return models->voice(part);
}

VoiceParameterModel::ElementNode* voiceElement(Assistant* assistant, unsigned int element,
                                               ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr ? model->element(element) : nullptr;
}

ArpeggioParameterModel* arpeggioModel(Assistant* assistant) {
    CoreModel* models = modelsOf(assistant);
    return models != nullptr ? models->arpeggio() : nullptr;
}

} // namespace

ModelLeafString<21>* multiName(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->common.name : nullptr;
}

Param8* multiCommonParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->common.param8 : nullptr;
}

Param8* multiReverbParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->reverb.getParam8() : nullptr;
}

Param16* multiReverbParam16(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->reverb.getParam16() : nullptr;
}

Param8* multiChorusParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->chorus.getParam8() : nullptr;
}

Param16* multiChorusParam16(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->chorus.getParam16() : nullptr;
}

Param8* multiMasterEqParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->masterEq.getParam8() : nullptr;
}

Param8* multiMasterEffParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->masterEffect.getParam8() : nullptr;
}

Param16* multiMasterEffParam16(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? &model->masterEffect.getParam16() : nullptr;
}

Param16* multiInsertionAParam16(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? insertionBlock(model->insertion.block(0)) : nullptr;
}

Param16* multiInsertionBParam16(Assistant* assistant, unsigned int, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    return model != nullptr ? insertionBlock(model->insertion.block(1)) : nullptr;
}

Param8* multiPartVoice(Assistant* assistant, unsigned int part, ReceiveAccess) {
    MultiParameterModel::PartNode* node = multiPart(assistant, part);
    return node != nullptr ? &node->voice : nullptr;
}

Param8* multiPartParam8(Assistant* assistant, unsigned int part, ReceiveAccess) {
    MultiParameterModel::PartNode* node = multiPart(assistant, part);
    return node != nullptr ? &node->param8 : nullptr;
}

Param8* multiPartEqParam8(Assistant* assistant, unsigned int part, ReceiveAccess) {
    MultiParameterModel::PartNode* node = multiPart(assistant, part);
    return node != nullptr ? &node->eq.param8 : nullptr;
}

Param8* multiAudioInPartParam8(Assistant* assistant, unsigned int part, ReceiveAccess) {
    MultiParameterModel* model = multiModelOf(assistant);
    MultiParameterModel::AudioInputPartNode* node =
        model != nullptr ? model->audioInputPart(part) : nullptr;
    return node != nullptr ? &node->param8 : nullptr;
}

ModelLeafString<21>* voiceName(Assistant* assistant, unsigned int, ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr ? &model->common.name : nullptr;
}

Param8* voiceCommonParam8(Assistant* assistant, unsigned int, ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr ? &model->common.param8 : nullptr;
}

Param8* voiceElementParam8(Assistant* assistant, unsigned int element, ReceiveAccess access) {
    VoiceParameterModel::ElementNode* node = voiceElement(assistant, element, access);
    return node != nullptr ? &node->param8 : nullptr;
}

Param16* voiceElementParam16(Assistant* assistant, unsigned int element, ReceiveAccess access) {
    VoiceParameterModel::ElementNode* node = voiceElement(assistant, element, access);
    return node != nullptr ? &node->param16 : nullptr;
}

Param8* voiceInsertionParam8(Assistant* assistant, unsigned int, ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr ? &model->insertion.param8 : nullptr;
}

Param16* voiceInsertionParam16(Assistant* assistant, unsigned int, ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr ? &model->insertion.param16 : nullptr;
}

Param16* voiceInsertionAParam16(Assistant* assistant, unsigned int, ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr && model->insertion.blocks.getCount() > 0
               ? &model->insertion.blocks[0].getParam16()
               : nullptr;
}

Param16* voiceInsertionBParam16(Assistant* assistant, unsigned int, ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr && model->insertion.blocks.getCount() > 1
               ? &model->insertion.blocks[1].getParam16()
               : nullptr;
}

Param8* voiceAuditionParam8(Assistant* assistant, unsigned int, ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr ? &model->audition.param8 : nullptr;
}

Param16* voiceAuditionParam16(Assistant* assistant, unsigned int, ReceiveAccess access) {
    VoiceParameterModel* model = voiceModel(assistant, access);
    return model != nullptr ? &model->audition.param16 : nullptr;
}

Param8* arpeggioCommonParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    ArpeggioParameterModel* model = arpeggioModel(assistant);
    return model != nullptr ? &model->common().param8 : nullptr;
}

Param16* arpeggioCommonParam16(Assistant* assistant, unsigned int, ReceiveAccess) {
    ArpeggioParameterModel* model = arpeggioModel(assistant);
    return model != nullptr ? &model->common().param16 : nullptr;
}

Param8* arpeggioPartParam8(Assistant* assistant, unsigned int part, ReceiveAccess) {
    ArpeggioParameterModel* model = arpeggioModel(assistant);
    ArpeggioParameterModel::PartNode* node = model != nullptr ? model->part(part) : nullptr;
    return node != nullptr ? &node->param8 : nullptr;
}

Param16* arpeggioPartParam16(Assistant* assistant, unsigned int part, ReceiveAccess) {
    ArpeggioParameterModel* model = arpeggioModel(assistant);
    ArpeggioParameterModel::PartNode* node = model != nullptr ? model->part(part) : nullptr;
    return node != nullptr ? &node->param16 : nullptr;
}

Param8* arpeggioPartFlagParam8(Assistant* assistant, unsigned int part, ReceiveAccess) {
    ArpeggioParameterModel* model = arpeggioModel(assistant);
    ArpeggioParameterModel::PartFlagNode* node = model != nullptr ? model->partFlag(part) : nullptr;
    return node != nullptr ? &node->param8 : nullptr;
}

Param8* systemParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    return model != nullptr ? &model->system().param8 : nullptr;
}

Param16* systemParam16(Assistant* assistant, unsigned int, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    return model != nullptr ? &model->system().param16 : nullptr;
}

Param8* systemAudioInPartParam8(Assistant* assistant, unsigned int part, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    SystemParameterModel::AudioInputPartNode* node =
        model != nullptr ? model->audioInputPart(part) : nullptr;
    return node != nullptr ? &node->param8 : nullptr;
}

Param8* systemMasterEqParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    return model != nullptr ? &model->master().eq.getParam8() : nullptr;
}

Param8* systemMasterEffParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    return model != nullptr ? &model->master().effect.getParam8() : nullptr;
}

Param16* systemMasterEffParam16(Assistant* assistant, unsigned int, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    return model != nullptr ? &model->master().effect.getParam16() : nullptr;
}

Param8* systemMicroTuningParam8(Assistant* assistant, unsigned int scale, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    SystemParameterModel::MicroTuningNode* node =
        model != nullptr ? model->microTuning(scale) : nullptr;
    return node != nullptr ? &node->param8 : nullptr;
}

ModelLeafString<21>* microTuningName(Assistant* assistant, unsigned int scale, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    SystemParameterModel::MicroTuningNode* node =
        model != nullptr ? model->microTuning(scale) : nullptr;
    return node != nullptr ? &node->name : nullptr;
}

Param8* systemQuickSetupParam8(Assistant* assistant, unsigned int setup, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    SystemParameterModel::QuickSetupNode* node =
        model != nullptr ? model->quickSetup(setup) : nullptr;
    return node != nullptr ? &node->param8 : nullptr;
}

ModelLeafString<9>* quickSetupName(Assistant* assistant, unsigned int setup, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    SystemParameterModel::QuickSetupNode* node =
        model != nullptr ? model->quickSetup(setup) : nullptr;
    return node != nullptr ? &node->name : nullptr;
}

Param8* systemSeqSetupParam8(Assistant* assistant, unsigned int, ReceiveAccess) {
    SystemParameterModel* model = systemModelOf(assistant);
    return model != nullptr ? &model->sequencer().param8 : nullptr;
}

} // namespace CMA_vst_rack_qx::ReceivedBlocks
