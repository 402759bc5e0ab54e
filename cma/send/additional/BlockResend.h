#pragma once

#include "cma/model/ModelParams.h"

namespace CMA_vst_rack_qx {

// Makes a block send one of its stored values again: the element becomes the block's current
// index and its stored value (read from the block itself, not from a server) goes to the block's
// first updater, its transmitter. A block without updaters sends nothing; an index beyond the
// block is ignored. The change origin in force decides what the transmitter makes of it.
template <typename T> void resendElement(ModelParams<T>& block, unsigned int index) {
    if (index >= block.getElementSum()) {
        return;
    }
    ModelSrv_vst_rack_qx::ModelUpdater<T>* first = block.firstUpdater();
    if (first == nullptr) {
        return;
    }
    T value{};
    block.setCurrentIndex(index);
    block.get(value, index, false);
    first->update(&block, value, index);
}

// Makes an effect block send itself again: every element its parameter spec lets through, in
// index order, then the block's initialise notification, which completes a preset change the
// transmitter held back.
template <typename T> void resendEffectBlock(ModelParams<T>& block) {
    constexpr unsigned int EffectElementSum = 21;
    auto* spec = block.getSpec();
    for (unsigned int i = 0; i < EffectElementSum && i < block.getElementSum(); ++i) {
        if (spec->isEnableUpdate(i)) {
            resendElement(block, i);
        }
    }
    block.sendInitialize(block.getRoot());
}

} // namespace CMA_vst_rack_qx
