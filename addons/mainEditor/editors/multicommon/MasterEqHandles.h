#pragma once

#include "addons/mainEditor/editors/effect/HandleInfo.h"

#include <array>

// The master EQ's five band markers, red for the low band up to purple for the high band, the
// colours of the bands on the curve; each sits over its band's column of knobs.
namespace master_eq_handles {

inline constexpr int kBands = 5;
inline constexpr QSize kHandleSize{5, 5};

// The marker of a band 0-4; null for any other value.
const HandleInfo* handleOf(int band);
const std::array<HandleInfo, kBands>& handleInfoArray();

} // namespace master_eq_handles
