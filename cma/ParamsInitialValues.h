#pragma once

#include "syssrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

// Writes the initial value of every parameter index from first to last (inclusive, within the
// block) with the given force flag. The block's current parameter index is set before each
// initial value is asked, so that a block whose initial values depend on where it sits can
// answer. Answers the result of the last write, or 15 when nothing was written.
template <class Block>
unsigned int writeInitialValues(Block& block, bool force, unsigned int first, unsigned int last) {
    unsigned int result = ModelSrv_vst_rack_qx::ModelResult_NotSupported;
    for (unsigned int i = first; i <= last && i < block.getElementSum(); ++i) {
        block.setCurrentIndex(i);
        result = block.set(block.initial(), i, force);
        if (i == last)
            break;
    }
    return result;
}

// The same for every parameter index of the block.
template <class Block> unsigned int writeInitialValues(Block& block, bool force) {
    const unsigned int count = block.getElementSum();
    return count == 0 ? ModelSrv_vst_rack_qx::ModelResult_NotSupported
                      : writeInitialValues(block, force, 0, count - 1);
}

} // namespace CMA_vst_rack_qx
