#pragma once

#include "cma/CommonParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/ParentNodeIndex.h"

namespace CMA_vst_rack_qx {

// A per-part block of the all-mode kind: outside the voice state the part number (the index of
// the block's part node) replaces the address's middle byte; in the voice state every part goes
// to the edited voice's address.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char* const (&NormalTable)[N], const unsigned char* const (&DrumTable)[N],
          const unsigned char (&SpecTable)[N]>
class PartParamsSysExSpecIFaceTableForAllMode
    : public CommonParamsSysExSpecIFaceTableForAllMode<T, N, MultiTable, NormalTable, DrumTable,
                                                       SpecTable> {
    using Base = CommonParamsSysExSpecIFaceTableForAllMode<T, N, MultiTable, NormalTable, DrumTable,
                                                           SpecTable>;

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
