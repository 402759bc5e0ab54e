#pragma once

#include "cma/model/ModelParams.h"

namespace CMA_vst_rack_qx {

// The common ground of the nodes' 8-bit blocks with rules of their own: a switch that turns the
// cross-parameter rules off while a node initialisation writes related values, a plain read of
// other parameters of the block for those rules, and the id of the owning node for initial
// values that differ per instance.
class ExceptionalParam8Base : public ModelParams<unsigned char> {
public:
    using ModelParams<unsigned char>::ModelParams;

    void changeCorrectType(bool on) { correctType_ = on; }
    bool isCorrectType() const { return correctType_; }

protected:
    // The stored value of another parameter of the block (a plain, not forced, read); fallback
    // when it cannot be read.
    unsigned char valueOf(unsigned int index, unsigned char fallback = 0) {
        unsigned char value = fallback;
        if (get(value, index, false) != 1)
            return fallback;
        return value;
    }
    // The id of the node the block belongs to (its position in a node array), or
    // ModelPartId_Void.
    unsigned int ownerId() {
        ModelPart* node = getParentNode();
        return node ? node->getId() : ModelSrv_vst_rack_qx::ModelPartId_Void;
    }

private:
    bool correctType_ = true;
};

} // namespace CMA_vst_rack_qx
