#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/voice/CommonParamsSysExSpecIFaceTableForVoiceMode.h"

namespace CMA_vst_rack_qx {

// An element block (or drum key block) of a voice: as the voice block, with the element or key
// index in the middle byte.
template <typename T, unsigned int N, const unsigned char* const (&NormalTable)[N],
          const unsigned char* const (&DrumTable)[N], const unsigned char (&SpecTable)[N]>
class ElementParamsSysExSpecIFaceTableForVoiceMode
    : public CommonParamsSysExSpecIFaceTableForVoiceMode<T, N, NormalTable, DrumTable, SpecTable> {
public:
    void init(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int state) override {
        CommonParamsSysExSpecIFaceTableForVoiceMode<T, N, NormalTable, DrumTable, SpecTable>::init(
            part, state);
        element = static_cast<unsigned char>(parentNodeIndex(part) & 0x7F);
    }
    unsigned char addressMid(unsigned int, unsigned int) override { return element; }

private:
    unsigned char element = 0;
};

} // namespace CMA_vst_rack_qx
