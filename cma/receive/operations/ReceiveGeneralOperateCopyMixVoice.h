#pragma once

#include "cma/receive/operations/ReceiveMultiStateOperation.h"

namespace CMA_vst_rack_qx {

// 70 00 03: the instrument copies a mixing voice; acknowledged in the multi state only.
class ReceiveGeneralOperateCopyMixVoice : public ReceiveMultiStateOperation {};

} // namespace CMA_vst_rack_qx
