#pragma once

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/operations/ReceiveParameterOperation.h"

namespace CMA_vst_rack_qx {

// 70 02 00: the quick setup, as the additional utility "Quick Setup".
class ReceiveGeneralOperateQuickSetupNumber : public ReceiveParameterOperation {
public:
    ReceiveGeneralOperateQuickSetupNumber()
        : ReceiveParameterOperation(&additionalUtilityBlock, ADD::Utility_QuickSetup,
                                    Write::Forced) {}
};

} // namespace CMA_vst_rack_qx
