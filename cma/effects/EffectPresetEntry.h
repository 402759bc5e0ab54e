#pragma once

namespace CMA_vst_rack_qx {

// One preset (template) of an effect type: its name and one value per effect parameter slot
// of the type, in slot order (0 for empty slots). values points to as many values as the
// family has effect parameters.
struct EffectPresetEntry {
    const char* name;
    const unsigned short* values;
};

} // namespace CMA_vst_rack_qx
