#pragma once

#include "cma/specs/ParamSpecEntry.h"

namespace CMA_vst_rack_qx {

// How an effect parameter's values are shown.
enum EffectDisplayKind : unsigned int {
    EffectDisplay_Names = 0, // the entry of the value-name table, or the number without one
    EffectDisplay_TimeMs = 1 // a time in tenths of a millisecond, "%d.%dms"
};

// One effect parameter of one effect type: the row of a parameter spec and its display kind.
// An empty slot has the name "---", no values, all limits 0 and the names IsntEffectiveStrings.
// The initial value is always 0: effect parameters take theirs from the type's presets.
struct EffectParamSpecEntry : ParamSpecEntry<unsigned short> {
    unsigned int display;
};

} // namespace CMA_vst_rack_qx
