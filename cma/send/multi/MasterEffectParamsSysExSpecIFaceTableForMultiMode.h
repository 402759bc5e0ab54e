#pragma once

#include "cma/send/CommonParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/send/EffectTypeJoin.h"

namespace CMA_vst_rack_qx {

// The multi's master effect block: sent in the multi state only, its type (bank MSB and LSB)
// joined into one two-byte value.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char (&SpecTable)[N]>
class MasterEffectParamsSysExSpecIFaceTableForMultiMode
    : public CommonParamsSysExSpecIFaceTableForMultiMode<T, N, MultiTable, SpecTable> {
public:
    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int,
                              unsigned int index, T value) override {
        return joinEffectType(part, index, value);
    }
};

} // namespace CMA_vst_rack_qx
