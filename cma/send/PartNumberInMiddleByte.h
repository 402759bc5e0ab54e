#pragma once

#include "cma/model/ParentNodeIndex.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

// Adds to the address lookup Base the rule of per-part blocks: outside the voice state the part
// number (the index of the block's part node, read before each lookup) replaces the address's
// middle byte; in the voice state the table's middle byte stands.
template <typename Base> class PartNumberInMiddleByte : public Base {
public:
    void init(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int state) override {
        Base::init(part, state);
        partNumber = static_cast<unsigned char>(parentNodeIndex(part) & 0x7F);
    }
    unsigned char addressMid(unsigned int state, unsigned int index) override {
        if (state != StmcSrv_vst_rack_qx::StateTyp_GeneralVoice) {
            return partNumber;
        }
        return this->byteOf(state, index, 1);
    }

protected:
    unsigned char partNumber = 0;
};

} // namespace CMA_vst_rack_qx
