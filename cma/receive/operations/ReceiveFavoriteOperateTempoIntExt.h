#pragma once

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/operations/ReceiveParameterOperation.h"

namespace CMA_vst_rack_qx {

// 70 07 00: the additional tempo "External Flag"; the instrument's changes of it are not taken
// over, requests are answered.
class ReceiveFavoriteOperateTempoIntExt : public ReceiveParameterOperation {
public:
    ReceiveFavoriteOperateTempoIntExt()
        : ReceiveParameterOperation(&additionalTempoBlock, 0, Write::None) {}
};

} // namespace CMA_vst_rack_qx
