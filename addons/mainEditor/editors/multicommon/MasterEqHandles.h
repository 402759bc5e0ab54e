#pragma once

#include "addons/mainEditor/editors/base/HandleInfo.h"

#include <array>

// The master EQ's five band markers, red for the low band up to purple for the high band, the
// colours of the bands on the curve; each sits over its band's column of knobs.
namespace master_eq_handles {

inline constexpr int kBands = 5;
inline constexpr QSize kHandleSize{5, 5};

const std::array<HandleInfo, kBands>& handleInfoArray();

} // namespace master_eq_handles
