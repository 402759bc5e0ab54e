#pragma once

#include "addons/effects/common/ZlmControllerMeterCore.h"

// The wahs' DSP core: one level channel for the LED.
class ZLM_Wah : public ZlmControllerMeterCore {
public:
    ZLM_Wah(YEffect* effect, std::int64_t midiIndex)
        : ZlmControllerMeterCore(effect, midiIndex, 1) {}
};
