#pragma once

#include "cma/send/CommonParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/EffectTypeJoin.h"

namespace CMA_vst_rack_qx {

// An effect block of the all-mode kind (reverb, chorus, the multi's insertion blocks): its
// type (bank MSB and LSB) goes out as one joined value.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char* const (&NormalTable)[N], const unsigned char* const (&DrumTable)[N],
          const unsigned char (&SpecTable)[N]>
class EffectParamsSysExSpecIFaceTableForAllMode
    : public CommonParamsSysExSpecIFaceTableForAllMode<T, N, MultiTable, NormalTable, DrumTable,
                                                       SpecTable> {
public:
    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int,
                              unsigned int index, T value) override {
        return joinEffectType(part, index, value);
    }
};

} // namespace CMA_vst_rack_qx
