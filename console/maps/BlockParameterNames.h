/*
 * Declares the name tables that label block parameters, as constant arrays defined elsewhere. The
 * tables are split by block and, for many blocks, by value width into Param8 and Param16. Each
 * array's length is part of its declared type, so an including file can loop over a table or take
 * its size without a separate count.
 */
#pragma once

// The parameter names of the vocabulary's model blocks (the effect blocks share one list).
namespace BlockParameterNames {

// A parameter of a block: its name, its param id and the index of its value in the model part.
struct ParamName {
    const char* name;
    short param;
    // Held apart from param, so a row's id need not match the position of its value.
    short index;
};

// The extern matters: a const array at namespace scope is otherwise local to its own source file,
// and the linker would not find the shared table. A definition that sees this header must have the
// same bound.
extern const ParamName SystemParam8[24];
extern const ParamName SystemParam16[1];
extern const ParamName SystemSeqParam8[2];
extern const ParamName SystemVoicePartParam8[2];
extern const ParamName SystemQuickSetup[1];
extern const ParamName SystemQuickSetupParam8[4];
extern const ParamName AuditionParam8[1];
extern const ParamName EfBypassSwitchParam8[3];
extern const ParamName AssignableSwitchParam8[2];
extern const ParamName PartSoloParam8[2];
extern const ParamName PartMuteParam8[1];
extern const ParamName SystemMicroTuning[1];
extern const ParamName SystemMicroTuningParam8[12];
extern const ParamName MultiCommonName[1];
extern const ParamName MultiCommonParam8[3];
extern const ParamName MultiReverbParam8[2];
extern const ParamName MultiChorusParam8[3];
extern const ParamName MultiMasterEqParam8[18];
extern const ParamName MultiMasterEffectParam8[1];
extern const ParamName MultiPartVoice[3];
extern const ParamName MultiPartEqParam8[7];
extern const ParamName MultiPartParam8[55];
extern const ParamName MultiAudioInputPartParam8[7];
extern const ParamName ArpeggioCommonParam8[7];
extern const ParamName ArpeggioCommonParam16[1];
extern const ParamName ArpeggioPartParam8[36];
extern const ParamName ArpeggioPartParam16[5];
extern const ParamName ArpeggioCommonFlagParam8[2];
extern const ParamName ArpeggioPartFlagParam8[2];
extern const ParamName VoiceCommon[2];
extern const ParamName VoiceCommonParam8[89];
extern const ParamName VoiceInsertionParam8[1];
extern const ParamName VoiceElementParam8[136];
extern const ParamName VoiceElementParam16[1];
extern const ParamName VoiceAuditionParam8[2];
extern const ParamName VoiceAuditionParam16[1];
extern const ParamName EffectBlockParam16[21];

} // namespace BlockParameterNames
