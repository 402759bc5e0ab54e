#pragma once

#include "cma/send/MIDIMeassageSpecInterface.h"
#include "cma/send/addresses/AdditionalSysExTables.h"

namespace CMA_vst_rack_qx {

// The assignable function switches of a part. The value handed in is the part in bits 0-3,
// "Switch1" in bit 4 and "Switch2" in bit 5; it goes out as the two data bytes
// (Switch1 + 2 x Switch2), part.
class AdditionalAsgnSwParam8MIDIMeassageSpecInterface
    : public MIDIMeassageSpecInterface<unsigned char, 2, sysExAddAsgnSwParam8Table,
                                       sysExSpecAddAsgnSwParam8Table> {
public:
    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart*, unsigned int, unsigned int index,
                              unsigned char value) override {
        const unsigned int v = value;
        if (index <= 1) {
            return (v & 0x0F) | ((v * 8) & 0x780);
        }
        return v;
    }
};

} // namespace CMA_vst_rack_qx
