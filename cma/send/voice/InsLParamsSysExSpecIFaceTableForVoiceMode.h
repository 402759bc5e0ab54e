#pragma once

#include "cma/send/EffectTypeJoin.h"
#include "cma/send/voice/VoiceTypeSpecInterface.h"

#include <type_traits>

namespace CMA_vst_rack_qx {

// A voice's insertion L block: as the voice block, with the effect type sent as one joined
// value. Its tables cover every index of the block (32 effect parameters), while the count it
// reports is N.
template <typename T, unsigned int N, const auto& NormalTable, const auto& DrumTable,
          const auto& SpecTable>
class InsLParamsSysExSpecIFaceTableForVoiceMode
    : public VoiceTypeSpecInterface<T,
                                    std::extent_v<std::remove_reference_t<decltype(NormalTable)>>,
                                    NormalTable, DrumTable> {
    using Base =
        VoiceTypeSpecInterface<T, std::extent_v<std::remove_reference_t<decltype(NormalTable)>>,
                               NormalTable, DrumTable>;

public:
    InsLParamsSysExSpecIFaceTableForVoiceMode() : Base(SpecTable) {}

    unsigned int parameterSum() override { return N; }
    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int,
                              unsigned int index, T value) override {
        return joinEffectType(part, index, value);
    }
};

} // namespace CMA_vst_rack_qx
