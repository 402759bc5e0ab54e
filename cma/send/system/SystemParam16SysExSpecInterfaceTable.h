#pragma once

#include "cma/send/MIDIMeassageSpecInterface.h"

namespace CMA_vst_rack_qx {

// The master tune (0 to 2047) travels as four data bytes of one nibble each, most significant
// first. Spread over the 7-bit bytes that SysExMessageBuffer::setData packs, nibble k of the
// value lands in bits 7k to 7k + 3.
inline unsigned int spreadMasterTuneNibbles(unsigned int v) {
    return (v & 0x0Fu) | ((v << 3) & 0x780u) | ((v << 6) & 0x3C000u) | ((v << 9) & 0x1E00000u);
}

// The 16-bit global settings (the master tune), sent in every state.
template <typename T, unsigned int N, const unsigned char* const (&Table)[N],
          const unsigned char (&SpecTable)[N]>
class SystemParam16SysExSpecInterfaceTable
    : public MIDIMeassageSpecInterface<T, N, Table, SpecTable> {
public:
    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart*, unsigned int, unsigned int index,
                              T value) override {
        const auto v = static_cast<unsigned int>(value);
        return index == 0 ? spreadMasterTuneNibbles(v) : v;
    }
};

} // namespace CMA_vst_rack_qx
