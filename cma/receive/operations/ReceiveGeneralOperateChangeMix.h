#pragma once

#include "cma/receive/operations/ReceiveMultiStateOperation.h"

namespace CMA_vst_rack_qx {

// 70 00 04: the instrument changes its mix; acknowledged in the multi state only.
class ReceiveGeneralOperateChangeMix : public ReceiveMultiStateOperation {};

} // namespace CMA_vst_rack_qx
