#pragma once

#include "cma/specs/ParamSpecEntry.h"

namespace CMA_vst_rack_qx {

// The parameter specs of a voice's blocks, one array per voice type (normal first, drum second).
// A parameter that a drum voice lacks has an empty row ("--", no values) in the drum array.
extern const ParamSpecEntry<unsigned char> normalVoiceCommonParam8Spec[93];
extern const ParamSpecEntry<unsigned char> (&drumVoiceCommonParam8Spec)[93];
extern const ParamSpecEntry<unsigned char>* const voiceCommonParam8SpecTable[2];

extern const ParamSpecEntry<unsigned char> normalVoiceElementParam8Spec[136];
extern const ParamSpecEntry<unsigned char> (&drumVoiceElementParam8Spec)[136];
extern const ParamSpecEntry<unsigned char>* const voiceElementParam8SpecTable[2];

extern const ParamSpecEntry<unsigned short> normalVoiceElementParam16Spec[1];
extern const ParamSpecEntry<unsigned short> drumVoiceElementParam16Spec[1];
extern const ParamSpecEntry<unsigned short>* const voiceElementParam16SpecTable[2];

// The audition tables are the same for both voice types.
extern const ParamSpecEntry<unsigned char> normalVoiceAuditionParam8Spec[2];
extern const ParamSpecEntry<unsigned char> drumVoiceAuditionParam8Spec[2];
extern const ParamSpecEntry<unsigned char>* const voiceAuditionParam8SpecTable[2];

extern const ParamSpecEntry<unsigned short> normalVoiceAuditionParam16Spec[1];
extern const ParamSpecEntry<unsigned short> drumVoiceAuditionParam16Spec[1];
extern const ParamSpecEntry<unsigned short>* const voiceAuditionParam16SpecTable[2];

extern const ParamSpecEntry<unsigned char> normalEffectInsertionParam8Spec[1];
extern const ParamSpecEntry<unsigned char> drumEffectInsertionParam8Spec[1];
extern const ParamSpecEntry<unsigned char>* const effectInsertionParam8ParameterSpec[2];

} // namespace CMA_vst_rack_qx
