#pragma once

#include "platform/vst3/abi/IUnitInfo.h"

// The seventeen groups of host parameters below the root unit (which is not listed): "Common"
// for the multi's knobs, "Part1 / Voice" (part 1 is also the voice being edited) and "Part2" to
// "Part16". Unit index i has id i + 1, parent 0 and program list i + 1.
namespace HostUnits {

inline constexpr Steinberg::int32 kCount = 17;

// kInvalidArgument for an index outside 0..16, leaving info alone.
Steinberg::tresult getUnitInfo(Steinberg::int32 index, Steinberg::Vst::UnitInfo& info);

} // namespace HostUnits
