#pragma once

#include "cma/model/ModelParams.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

// Sets every parameter of block, in index order, to its initial value with the force flag.
// Answers the result of the last write (15 for a block without parameters).
template <typename T> unsigned int setInitialValues(ModelParams<T>& block, bool force) {
    unsigned int result = ModelSrv_vst_rack_qx::ModelResult_NotSupported;
    for (unsigned int i = 0; i < block.getElementSum(); ++i) {
        block.setCurrentIndex(i);
        result = block.set(block.initial(), i, force);
    }
    return result;
}

} // namespace CMA_vst_rack_qx
