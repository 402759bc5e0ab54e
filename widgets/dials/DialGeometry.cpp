/*
 * Converts between points, angles and values, and picks the strip row for a value. Angles passed
 * between the conversions count from the minimum angle, so 0 stands for the minimum value and
 * span() for the maximum.
 */
#include "widgets/dials/DialGeometry.h"

#include "widgets/common/DragStep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double DialGeometry::degreeModulate(double a) {
    if (a >= 0)
        return std::fmod(a, 360.0);
    return 360.0 - std::fmod(-a, 360.0);
}

double DialGeometry::span() const {
    // Equal end angles give 0, not a full turn.
    return degreeModulate(maximumDegree - minimumDegree);
}

double DialGeometry::dead() const {
    return (360.0 - span()) / 2.0;
}

double DialGeometry::degreeFromPosition(const QPoint& point, const QSize& size) const {
    const double x = point.x() - size.width() / 2.0;
    const double y = size.height() / 2.0 - point.y();
    const double a = std::atan2(x, y) * 180.0 / std::numbers::pi;
    // Adding dead() before the reduction puts the wrap in the middle of the gap: with the default
    // angles straight up gives 150 and straight down -30.
    return degreeModulate(a - minimumDegree + dead()) - dead();
}

double DialGeometry::degreeFromValue(int value) const {
    if (maximum == minimum)
        return 0.0;
    // A value past the arc's end (a knob whose arc covers part of its range) stands at the end.
    const int onArc = std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
    return degreeModulate(static_cast<double>(onArc - minimum) * span() / (maximum - minimum));
}

int DialGeometry::valueFromDegree(double degree) const {
    const double arc = span();
    if (arc <= 0.0 || maximum == minimum)
        return minimum;
    const double a = std::clamp(degree, 0.0, arc);
    // Halves round up: for 0 to 127 over 300 degrees, 150 gives 63.5 and so 64.
    return minimum + static_cast<int>(std::floor((maximum - minimum) * a / arc + 0.5));
}

double DialGeometry::linearStep() const {
    return dragStepPerPixel(maximum - minimum);
}

int dialFrameIndex(const DialGeometry& geometry, int value, int subImages, int disabledImageIndex,
                   bool inverted) {
    const int valueFrames = subImages - (disabledImageIndex >= 0 ? 1 : 0);
    if (valueFrames < 1)
        return -1;
    int k = 0;
    const int range = geometry.maximum - geometry.minimum;
    if (range != 0) {
        const float perFrame = static_cast<float>(range) / static_cast<float>(valueFrames);
        k = static_cast<int>(std::floor(static_cast<float>(value - geometry.minimum) / perFrame));
    }
    // The maximum lands one frame too far without this: 127 of 0 to 127 over 64 frames gives 64,
    // held to 63.
    k = std::clamp(k, 0, valueFrames - 1);
    const int first = disabledImageIndex == 0 ? 1 : 0;
    return inverted ? first + (valueFrames - 1 - k) : first + k;
}
