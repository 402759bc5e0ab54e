#pragma once

#include "cma/send/voice/VoiceTypeSpecInterface.h"

namespace CMA_vst_rack_qx {

// A voice block of N parameters: sent in the voice and multi states at the normal or drum
// address by the changed voice's type, with the data sizes of SpecTable.
template <typename T, unsigned int N, const unsigned char* const (&NormalTable)[N],
          const unsigned char* const (&DrumTable)[N], const unsigned char (&SpecTable)[N]>
class CommonParamsSysExSpecIFaceTableForVoiceMode
    : public VoiceTypeSpecInterface<T, N, NormalTable, DrumTable> {
public:
    CommonParamsSysExSpecIFaceTableForVoiceMode()
        : VoiceTypeSpecInterface<T, N, NormalTable, DrumTable>(SpecTable) {}
};

} // namespace CMA_vst_rack_qx
