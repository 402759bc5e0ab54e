#pragma once

#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

class Assistant;
class VoiceParameterModel;

// Voice types as a voice's "type" leaf holds them; a lookup that finds no voice answers
// VoiceType_Unknown, for which nothing is sent.
constexpr unsigned char VoiceType_Normal = 0;
constexpr unsigned char VoiceType_Drum = 1;
constexpr unsigned char VoiceType_Unknown = 0xFF;

// The voice model that holds part (its root), or null.
VoiceParameterModel* voiceModelOf(ModelSrv_vst_rack_qx::ModelPart* part);
// The type of a voice model.
unsigned char voiceTypeOf(VoiceParameterModel* voice);
// The type of the voice that holds part.
unsigned char voiceTypeOfPart(ModelSrv_vst_rack_qx::ModelPart* part);
// The type of the voice that the part holding block plays in the assistant's model set.
unsigned char voiceTypeOfVoicePart(Assistant* assistant, ModelSrv_vst_rack_qx::ModelPart* block);
// The type of the voice that part plays in the assistant's model set.
unsigned char voiceTypeOfMultiPart(Assistant* assistant, unsigned int part);

} // namespace CMA_vst_rack_qx
