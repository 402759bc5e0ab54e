#pragma once

#include "cma/send/MIDIMeassageSpecInterface.h"

#include "syssrv/modelsrv/ModelLeavesBase.h"

namespace CMA_vst_rack_qx {

// The global settings, sent in every state. The seven individual output gains (indices 9 to 15,
// each 0 for "+0dB" or 1 for "+6dB") share one address: whichever of them changes, the message
// carries all seven as bits 0 to 6, read from the block with the changed value in its place.
template <typename T, unsigned int N, const unsigned char* const (&Table)[N],
          const unsigned char (&SpecTable)[N]>
class SystemParam8ExSpecinterfaceTable : public MIDIMeassageSpecInterface<T, N, Table, SpecTable> {
public:
    static constexpr unsigned int kFirstOutputGain = 9;
    static constexpr unsigned int kLastOutputGain = 15;

    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int,
                              unsigned int index, T value) override {
        if (index < kFirstOutputGain || index > kLastOutputGain) {
            return static_cast<unsigned int>(value);
        }
        auto* block = dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<T>*>(part);
        unsigned int packed = 0;
        for (unsigned int i = kFirstOutputGain; i <= kLastOutputGain; ++i) {
            T gain = 0;
            if (i == index) {
                gain = value;
            } else if (block != nullptr) {
                block->get(gain, i, false);
            }
            packed |= (static_cast<unsigned int>(gain) & 1u) << (i - kFirstOutputGain);
        }
        return packed;
    }
};

} // namespace CMA_vst_rack_qx
