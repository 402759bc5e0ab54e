#pragma once

#include "cma/PartParamsSysExSpecIFaceTableForAllMode.h"

namespace CMA_vst_rack_qx {

// A part's EQ block: addressed as every per-part block of the all-mode kind, but the block lies
// in the part's "eq" node, so the part number is the index of that node's parent.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char* const (&NormalTable)[N], const unsigned char* const (&DrumTable)[N],
          const unsigned char (&SpecTable)[N]>
class PartEqParamsSysExSpecIFaceTableForAllMode
    : public PartParamsSysExSpecIFaceTableForAllMode<T, N, MultiTable, NormalTable, DrumTable,
                                                     SpecTable> {
public:
    void init(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int state) override {
        PartParamsSysExSpecIFaceTableForAllMode<T, N, MultiTable, NormalTable, DrumTable,
                                                SpecTable>::init(part, state);
        ModelSrv_vst_rack_qx::ModelPart* eqNode = part != nullptr ? part->getParentNode() : nullptr;
        this->partNumber = static_cast<unsigned char>(parentNodeIndex(eqNode) & 0x7F);
    }
};

} // namespace CMA_vst_rack_qx
