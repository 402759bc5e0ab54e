#pragma once

#include <QPoint>

// The value controls judge a pointer one pixel left of and three pixels above where it is.
inline constexpr QPoint kPointerShift(-1, -3);

// One wheel notch.
inline constexpr int kWheelNotch = 120;
