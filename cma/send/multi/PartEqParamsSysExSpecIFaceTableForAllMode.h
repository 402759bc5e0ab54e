#pragma once

#include "cma/send/PartParamsSysExSpecIFaceTableForAllMode.h"

namespace CMA_vst_rack_qx {

// The part a part's EQ block belongs to: the block sits in the part's "eq" node, so the part is
// that node's parent (0 for a block outside such a tree).
inline unsigned int partOfEqBlock(ModelSrv_vst_rack_qx::ModelPart* block) {
    return parentNodeIndex(block != nullptr ? block->getParentNode() : nullptr);
}

// A part's EQ block: addressed as every per-part block of the all-mode kind, with the part taken
// from the EQ node's parent.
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
        this->partNumber = static_cast<unsigned char>(partOfEqBlock(part) & 0x7F);
    }
};

} // namespace CMA_vst_rack_qx
