#pragma once

#include "cma/model/ModelParams.h"

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <string>

namespace CMA_vst_rack_qx {

// The stored value of one parameter of a block (0 when it cannot be read).
template <typename T> T valueOf(ModelParams<T>& block, unsigned int index) {
    T value{};
    block.get(value, index, false);
    return value;
}

// The text of a name leaf of up to 20 characters (the multi's, a voice's).
inline std::string nameOf(ModelSrv_vst_rack_qx::ModelPart& leaf) {
    char text[21] = {};
    leaf.getFromServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), false);
    text[sizeof text - 1] = '\0';
    return text;
}

// Hands value to the block's first updater as a change of index, without writing the model: in
// the assembled system that is the block's transmitter, which then sends the value as that
// parameter's change. The block's current index is set first, as the updaters read it. Nothing
// happens when the block has no updater.
template <typename T> void announceToFirst(ModelParams<T>& block, unsigned int index, T value) {
    block.setCurrentIndex(index);
    if (ModelSrv_vst_rack_qx::ModelUpdater<T>* first = block.firstUpdater()) {
        first->update(&block, value, index);
    }
}

// Hands the stored value of index to every updater of the block, without writing the model, so
// that the instrument hears the value again.
template <typename T> void announceToAll(ModelParams<T>& block, unsigned int index) {
    const T value = valueOf(block, index);
    block.setCurrentIndex(index);
    block.forEachSubscriber([&](ModelSrv_vst_rack_qx::ModelUpdater<T>* updater) {
        updater->update(&block, value, index);
    });
}

} // namespace CMA_vst_rack_qx
