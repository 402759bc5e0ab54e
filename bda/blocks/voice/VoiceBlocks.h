#pragma once

#include "bda/executers/BlockLayout.h"

namespace BDA_vst_rack_qx {

// The voice blocks, as the executer of each walks them. Reverb and chorus always work on the
// multi model, so the multi's own reverb and chorus blocks use them too.
extern const BlockLayout normalVoiceCommonLayout;
extern const BlockLayout drumVoiceCommonLayout;
extern const BlockLayout voiceCommonRevLayout;
extern const BlockLayout voiceCommonChoLayout;
extern const BlockLayout voiceCommonInsLayout; // insertion A or B by the block type
extern const BlockLayout normalVoiceCommonCtrlLayout;
extern const BlockLayout drumVoiceCommonCtrlLayout;
extern const BlockLayout voiceCommonArpLayout;
extern const BlockLayout voiceCommonAuditionLayout;
extern const BlockLayout normalVoiceElmOscLayout;
extern const BlockLayout normalVoiceElmFilterLayout;
extern const BlockLayout drumVoiceKeyLayout;

} // namespace BDA_vst_rack_qx
