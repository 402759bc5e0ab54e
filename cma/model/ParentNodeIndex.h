#pragma once

#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

// The position of a block's node among its siblings (the part, element, audio-input part, scale
// or quick setup the block belongs to); 0 for a part without parent.
inline unsigned int parentNodeIndex(ModelSrv_vst_rack_qx::ModelPart* part) {
    ModelSrv_vst_rack_qx::ModelPart* node = part != nullptr ? part->getParentNode() : nullptr;
    return node != nullptr ? node->getId() : 0;
}

} // namespace CMA_vst_rack_qx
