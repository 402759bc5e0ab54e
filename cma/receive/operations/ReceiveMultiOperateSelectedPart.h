#pragma once

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/operations/ReceiveParameterOperation.h"

namespace CMA_vst_rack_qx {

// 64 03 00: the part the instrument selects, as the additional multi "Current Select Part" (not
// forced).
class ReceiveMultiOperateSelectedPart : public ReceiveParameterOperation {
public:
    ReceiveMultiOperateSelectedPart()
        : ReceiveParameterOperation(&additionalMultiBlock, ADD::Multi_CurrentSelectPart,
                                    Write::Plain) {}
};

} // namespace CMA_vst_rack_qx
