#pragma once

#include "syssrv/modelsrv/ModelLeavesBase.h"
#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

// The value an effect block sends for index: its type travels as one two-byte value, bank MSB
// (index 0) above bank LSB (index 1), so a change of either joins the current value of the
// other; every other index sends its own value. block is the effect block's leaf of 16-bit
// values; a part of another kind counts its values as 0.
template <typename T>
unsigned int joinEffectType(ModelSrv_vst_rack_qx::ModelPart* block, unsigned int index, T value) {
    if (index > 1) {
        return static_cast<unsigned int>(value);
    }
    T other = 0;
    if (auto* leaf = dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<T>*>(block)) {
        leaf->get(other, index == 0 ? 1 : 0, false);
    }
    return index == 0 ? 128u * value + other : value + 128u * other;
}

} // namespace CMA_vst_rack_qx
