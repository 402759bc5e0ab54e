#pragma once

#include <QPoint>

// The value controls judge a pointer one pixel left of and three pixels above where it is.
inline constexpr QPoint kPointerShift(-1, -3);
