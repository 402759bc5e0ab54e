#pragma once

#include "cma/send/EffectTypeJoin.h"
#include "cma/send/voice/CommonParamsSysExSpecIFaceTableForVoiceMode.h"

namespace CMA_vst_rack_qx {

// A voice's insertion A or B block: as the voice block, with the voice type read from the voice
// that the block's part plays in the assistant's model set, and the effect type sent as one
// joined value.
template <typename T, unsigned int N, const unsigned char* const (&NormalTable)[N],
          const unsigned char* const (&DrumTable)[N], const unsigned char (&SpecTable)[N]>
class InsParamsSysExSpecIFaceTableForVoiceMode
    : public CommonParamsSysExSpecIFaceTableForVoiceMode<T, N, NormalTable, DrumTable, SpecTable> {
public:
    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int,
                              unsigned int index, T value) override {
        return joinEffectType(part, index, value);
    }

protected:
    unsigned char readVoiceType(ModelSrv_vst_rack_qx::ModelPart* part) override {
        return voiceTypeOfVoicePart(this->assistant, part);
    }
};

} // namespace CMA_vst_rack_qx
