#pragma once

#include "cma/model/ModelParams.h"

namespace CMA_vst_rack_qx {

// Sets every parameter of block, in index order, to its specification's initial value through
// the block's set with the given force flag, so that the block's rules and subscribers see each
// value in turn. before(index) runs just before each index is set.
template <typename T, typename Before>
void setParamsToInitialValues(ModelParams<T>& block, bool force, Before before) {
    const unsigned int count = block.getElementSum();
    for (unsigned int i = 0; i < count; ++i) {
        before(i);
        block.set(block.getSpec()->initial(i), i, force);
    }
}

template <typename T> void setParamsToInitialValues(ModelParams<T>& block, bool force) {
    setParamsToInitialValues(block, force, [](unsigned int) {});
}

} // namespace CMA_vst_rack_qx
