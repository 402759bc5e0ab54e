#pragma once

#include <QWheelEvent>

// One notch of a mouse wheel in the angle deltas Qt reports (eighths of a degree): what every
// control and host of the editor steps a value by.
inline constexpr int kWheelNotch = QWheelEvent::DefaultDeltasPerStep;
