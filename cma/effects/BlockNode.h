#pragma once

#include "cma/effects/EffectFamilySpecs.h"

namespace CMA_vst_rack_qx {

// One insertion effect block (insertion A or B of a voice or of the multi's insertion node).
// Built by name or, inside ModelNodeArray<BlockNode, 0>, without one.
class BlockNode : public InsertionNodeBase {
public:
    BlockNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
        : InsertionNodeBase(parent, name) {}

    // The initial bank pair, with the force flag.
    void initialize(bool force) { initializeBank(force); }
};

} // namespace CMA_vst_rack_qx
