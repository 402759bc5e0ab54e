#pragma once

#include "cma/send/CommonParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/PartNumberInMiddleByte.h"

namespace CMA_vst_rack_qx {

// A per-part block of the all-mode kind: outside the voice state the part number replaces the
// address's middle byte; in the voice state every part goes to the edited voice's address.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char* const (&NormalTable)[N], const unsigned char* const (&DrumTable)[N],
          const unsigned char (&SpecTable)[N]>
class PartParamsSysExSpecIFaceTableForAllMode
    : public PartNumberInMiddleByte<CommonParamsSysExSpecIFaceTableForAllMode<
          T, N, MultiTable, NormalTable, DrumTable, SpecTable>> {};

} // namespace CMA_vst_rack_qx
