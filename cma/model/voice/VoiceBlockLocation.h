#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace CMA_vst_rack_qx {

// The voice model that holds block, or null for a block outside a voice model.
inline VoiceParameterModel* voiceModelOf(ModelSrv_vst_rack_qx::ModelPart* block) {
    return block != nullptr ? dynamic_cast<VoiceParameterModel*>(block->getRoot()) : nullptr;
}

// The part of the voice model that holds block; 0 outside a voice model.
inline unsigned int voicePartOf(ModelSrv_vst_rack_qx::ModelPart* block) {
    VoiceParameterModel* voice = voiceModelOf(block);
    return voice != nullptr ? voice->getPartIndex() : 0;
}

// The element node an element block belongs to, or null.
inline VoiceParameterModel::ElementNode* elementNodeOf(ModelSrv_vst_rack_qx::ModelPart* block) {
    VoiceParameterModel* voice = voiceModelOf(block);
    return voice != nullptr ? voice->element(parentNodeIndex(block)) : nullptr;
}

} // namespace CMA_vst_rack_qx
