#pragma once

#include "cma/ModelParams.h"

namespace CMA_vst_rack_qx {

// Sets every parameter of block, in index order, to its initial value with the force flag.
template <typename T> void setInitialValues(ModelParams<T>& block, bool force) {
    for (unsigned int i = 0; i < block.getElementSum(); ++i) {
        block.setCurrentIndex(i);
        block.set(block.initial(), i, force);
    }
}

} // namespace CMA_vst_rack_qx
