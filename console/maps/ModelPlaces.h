/*
 * Declares one lookup function per block, all with the signature of Place, so a table of blocks
 * can hold a pointer to the right function and call it without knowing which model is behind it.
 * The caller passes the complete address every time, and each function uses only the pieces its
 * block needs. Results point into the given model set, so they must not be deleted or kept beyond
 * the life of the nodes.
 */
#pragma once

namespace CMA_vst_rack_qx {
// Forward declarations are enough, since only references and pointers appear below. A file that
// uses the members of a returned part needs the full model headers.
class CoreModel;
}
namespace ModelSrv_vst_rack_qx {
class ModelPart;
}

// Where a block of the vocabulary lives in the parameter models: the model part that holds the
// value of (channel, block number, param). Each answers null when the model set has no such
// part (a channel or number beyond its arrays).
namespace ModelPlaces {

using CMA_vst_rack_qx::CoreModel;
using ModelSrv_vst_rack_qx::ModelPart;
using Place = ModelPart* (*)(CoreModel& models, int channel, int number, short param);

// In these declarations a named argument is one the function uses; unnamed ones are ignored, so
// any value will do for them.
ModelPart* systemParam8(CoreModel&, int, int, short);
ModelPart* systemParam16(CoreModel&, int, int, short);
ModelPart* systemSequencerParam8(CoreModel&, int, int, short);
ModelPart* systemQuickSetupName(CoreModel&, int, int number, short);
ModelPart* systemQuickSetupParam8(CoreModel&, int, int number, short);
ModelPart* systemMicroTuningName(CoreModel&, int, int number, short);
ModelPart* systemMicroTuningParam8(CoreModel&, int, int number, short);
ModelPart* systemMasterEqParam8(CoreModel&, int, int, short);
ModelPart* systemMasterEffectParam8(CoreModel&, int, int, short);
ModelPart* systemMasterEffectParam16(CoreModel&, int, int, short);
// The channel is the index of an audio input part here.
ModelPart* systemAudioInputPartParam8(CoreModel&, int channel, int, short);

ModelPart* additionalVoicePartParam8(CoreModel&, int channel, int, short);
ModelPart* additionalAuditionParam8(CoreModel&, int, int, short);
ModelPart* additionalEfSwitchParam8(CoreModel&, int, int, short);
ModelPart* additionalAsgnSwPartParam8(CoreModel&, int channel, int, short);
ModelPart* additionalMultiParam8(CoreModel&, int, int, short);
ModelPart* additionalMultiPartParam8(CoreModel&, int channel, int, short);

ModelPart* multiCommonName(CoreModel&, int, int, short);
ModelPart* multiCommonParam8(CoreModel&, int, int, short);
ModelPart* multiReverbParam8(CoreModel&, int, int, short);
ModelPart* multiReverbParam16(CoreModel&, int, int, short);
ModelPart* multiChorusParam8(CoreModel&, int, int, short);
ModelPart* multiChorusParam16(CoreModel&, int, int, short);
ModelPart* multiMasterEqParam8(CoreModel&, int, int, short);
ModelPart* multiMasterEffectParam8(CoreModel&, int, int, short);
ModelPart* multiMasterEffectParam16(CoreModel&, int, int, short);
// Leads to the multi part's own voice leaf; the contents of the voice are reached through the
// voice functions at the end.
ModelPart* multiPartVoice(CoreModel&, int channel, int, short);
ModelPart* multiPartEqParam8(CoreModel&, int channel, int, short);
ModelPart* multiPartParam8(CoreModel&, int channel, int, short);
ModelPart* multiAudioInputPartParam8(CoreModel&, int channel, int, short);

ModelPart* arpeggioCommonParam8(CoreModel&, int, int, short);
ModelPart* arpeggioCommonParam16(CoreModel&, int, int, short);
ModelPart* arpeggioPartParam8(CoreModel&, int channel, int, short);
ModelPart* arpeggioPartParam16(CoreModel&, int channel, int, short);
ModelPart* arpeggioCommonFlagParam8(CoreModel&, int, int, short);
ModelPart* arpeggioPartFlagParam8(CoreModel&, int channel, int, short);

// The voice of the part given as channel: the name leaf (param 1) or the type leaf (param 2).
ModelPart* voiceCommonNameOrType(CoreModel&, int channel, int, short param);
// As with the other voice functions, channel must be 0 to 15 for a non-null result.
ModelPart* voiceCommonParam8(CoreModel&, int channel, int, short);
ModelPart* voiceInsertionParam8(CoreModel&, int channel, int, short);
// The number is the zero-based insertion block, checked against the voice's actual block count.
ModelPart* voiceInsertionBlockParam16(CoreModel&, int channel, int number, short);
// Null if either the channel has no voice or the voice has no element of that number.
ModelPart* voiceElementParam8(CoreModel&, int channel, int number, short);
ModelPart* voiceElementParam16(CoreModel&, int channel, int number, short);
ModelPart* voiceAuditionParam8(CoreModel&, int channel, int, short);
ModelPart* voiceAuditionParam16(CoreModel&, int channel, int, short);

} // namespace ModelPlaces
