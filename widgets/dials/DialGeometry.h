#pragma once

#include <QPoint>
#include <QSize>

// The angle arithmetic of a rotary knob. Angles are degrees clockwise from 12 o'clock; the knob
// turns from its minimum angle through span degrees, and the gap at the bottom is split into two
// dead halves. A knob whose value range or span is empty has no meaningful angle: it keeps its
// minimum value and its first frame.
struct DialGeometry {
    double minimumDegree = -150.0;
    double maximumDegree = 150.0;
    int minimum = 0;
    int maximum = 0;

    // a reduced to [0, 360]: a negative multiple of 360 gives 360.
    static double degreeModulate(double a);
    // The turn from the minimum angle to the maximum angle.
    double span() const;
    // Half the gap at the bottom.
    double dead() const;
    // The angle of the point seen from the centre of a knob of that size, relative to the
    // minimum angle: 0 to span on the knob's arc, down to -dead and up to span + dead in the gap.
    double degreeFromPosition(const QPoint& point, const QSize& size) const;
    // A value outside the range stands at its nearer end.
    double degreeFromValue(int value) const;
    // The nearest value of the angle, clamped to the arc.
    int valueFromDegree(double degree) const;
    // The drag speed of the linear mode: small ranges move slower (dragStepPerPixel).
    double linearStep() const;
};

// Which row of a knob strip shows a value: value frames follow a disabled frame kept at row 0,
// or stand before one kept elsewhere; inverted strips run from the maximum.
int dialFrameIndex(const DialGeometry& geometry, int value, int subImages, int disabledImageIndex,
                   bool inverted);
