/*
 * Binds the message to element 0 of the additional audition block with forced writing; the
 * handling itself is inherited.
 */
#pragma once

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/operations/ReceiveParameterOperation.h"

namespace CMA_vst_rack_qx {

// 70 04 00: the additional audition "ON/OFF Switch".
class ReceiveGeneralOperateAuditionSw : public ReceiveParameterOperation {
public:
    ReceiveGeneralOperateAuditionSw()
        : ReceiveParameterOperation(&additionalAuditionBlock, 0, Write::Forced) {}
};

} // namespace CMA_vst_rack_qx
