#pragma once

#include "cma/specs/ParamSpecEntry.h"

namespace CMA_vst_rack_qx {

// The user-waveform blocks' parameter rows, indexed by parameter index. Every parameter is
// shown as a number. The 32-bit rows take every value; their value count is the largest
// count a 32-bit number can hold.
extern const ParamSpecEntry<unsigned short> waveCommonParam16Spec[2];
extern const ParamSpecEntry<unsigned char> waveKeybankParam8Spec[19];
extern const ParamSpecEntry<unsigned short> waveKeybankParam16Spec[6];
extern const ParamSpecEntry<unsigned int> waveKeybankParam32Spec[9];

} // namespace CMA_vst_rack_qx
