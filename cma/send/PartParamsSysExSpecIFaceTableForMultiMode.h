#pragma once

#include "cma/send/CommonParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/send/PartNumberInMiddleByte.h"

namespace CMA_vst_rack_qx {

// A part block sent only in the multi state: the multi table's address with the part number in
// the middle byte.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char (&SpecTable)[N]>
class PartParamsSysExSpecIFaceTableForMultiMode
    : public PartNumberInMiddleByte<
          CommonParamsSysExSpecIFaceTableForMultiMode<T, N, MultiTable, SpecTable>> {};

} // namespace CMA_vst_rack_qx
