#pragma once

#include "cma/CommonParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/ParentNodeIndex.h"

namespace CMA_vst_rack_qx {

// A part block sent only in the multi state: the multi table's address with the part number in
// the middle byte. The part number is the id of the block's parent node (the part's position
// among the parts, 0 to 15), read by init() before each lookup.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char (&SpecTable)[N]>
class PartParamsSysExSpecIFaceTableForMultiMode
    : public CommonParamsSysExSpecIFaceTableForMultiMode<T, N, MultiTable, SpecTable> {
public:
    void init(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int) override {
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
