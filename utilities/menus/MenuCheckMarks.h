#pragma once

#include <QImage>

namespace NS_Utilities_vst_rack_qx {

// The 9 by 9 check marks of checkable menu items, drawn unscaled: a grey-framed black box with a
// small dark square, and a blue-framed box with a black ring round a bright cyan square.
const QImage& uncheckedMenuMark();
const QImage& checkedMenuMark();

} // namespace NS_Utilities_vst_rack_qx
