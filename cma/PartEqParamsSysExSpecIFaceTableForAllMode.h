#pragma once

#include "cma/PartParamsSysExSpecIFaceTableForAllMode.h"

namespace CMA_vst_rack_qx {

// A part's EQ block: addressed as every per-part block of the all-mode kind.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char* const (&NormalTable)[N], const unsigned char* const (&DrumTable)[N],
          const unsigned char (&SpecTable)[N]>
class PartEqParamsSysExSpecIFaceTableForAllMode
    : public PartParamsSysExSpecIFaceTableForAllMode<T, N, MultiTable, NormalTable, DrumTable,
                                                     SpecTable> {};

} // namespace CMA_vst_rack_qx
