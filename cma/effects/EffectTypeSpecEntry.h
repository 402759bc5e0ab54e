#pragma once

#include "cma/effects/EffectParamSpecEntry.h"
#include "cma/effects/EffectPresetEntry.h"

namespace CMA_vst_rack_qx {

// One effect type of an effect block family: its name, its parameter entries (as many as the
// family has effect parameters) and its presets (at least one).
struct EffectTypeSpecEntry {
    const char* name;
    const EffectParamSpecEntry* parameters;
    const EffectPresetEntry* presets;
    unsigned int presetCount;
};

} // namespace CMA_vst_rack_qx
