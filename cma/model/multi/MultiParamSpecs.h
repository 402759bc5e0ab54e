#pragma once

#include "cma/specs/ParamSpecEntry.h"

namespace CMA_vst_rack_qx {

// The parameter rows of the multi model's blocks, one row per parameter index.
extern const ParamSpecEntry<unsigned char> multiCommonParam8Spec[41];
extern const ParamSpecEntry<unsigned char> multiPartVoiceSpec[3];
extern const ParamSpecEntry<unsigned char> multiPartParam8Spec[55];
extern const ParamSpecEntry<unsigned char> multiPartEqParam8Spec[7];
extern const ParamSpecEntry<unsigned char> multiAudioInputPartParam8Spec[8];

// The values a listed parameter may take, ascending; names follow list positions.
inline constexpr unsigned int sizeofPartDeviceChannelValueTable = 17;
inline constexpr unsigned int sizeofPartOutputSelectValueTable = 26;
inline constexpr unsigned int sizeofADPartOutputSelectValueTable = 26;
inline constexpr unsigned int sizeofHBusPartOutputSelectValueTable = 25;
// A part's "Receive Channel": channels 1 to 16, then 127 for off.
extern const unsigned char partDeviceChannelValueTable[sizeofPartDeviceChannelValueTable];
// A part's "Output Select".
extern const unsigned char partOutputSelectValueTable[sizeofPartOutputSelectValueTable];
// "Output Select" of the analogue-to-digital input part (index 0) and of the network input
// part (index 1).
extern const unsigned char aDPartOutputSelectValueTable[sizeofADPartOutputSelectValueTable];
extern const unsigned char hBusPartOutputSelectValueTable[sizeofHBusPartOutputSelectValueTable];

// The largest "Performance Category 1(Sub)" of each "Performance Category 1(Main)" (0 to 7).
extern const unsigned char perfCateSubMaxValueTable[8];

} // namespace CMA_vst_rack_qx
