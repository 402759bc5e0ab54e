#pragma once

#include "cma/model/ModelParams.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

// Sets every parameter of block, in index order, to its initial value through the block's set
// with the given force flag, so that the block's rules and subscribers see each value in turn.
// before(index) runs just before each index is set. Answers the result of the last write
// (ModelResult_NotSupported for a block without parameters).
template <typename T, typename Before>
unsigned int setInitialValues(ModelParams<T>& block, bool force, Before before) {
    return block.setEach(0, block.getElementSum() - 1, force, [&](unsigned int i, T& value) {
        before(i);
        block.setCurrentIndex(i);
        value = block.initial();
        return true;
    });
}

template <typename T> unsigned int setInitialValues(ModelParams<T>& block, bool force) {
    return setInitialValues(block, force, [](unsigned int) {});
}

} // namespace CMA_vst_rack_qx
