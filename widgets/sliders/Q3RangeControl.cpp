/*
 * Holds an integer inside a movable range and reports changes through virtual hooks. Each new
 * value passes through bound(), and the old one is kept beside it, so an override of valueChange()
 * can compare value() with prevValue().
 */
#include "widgets/sliders/Q3RangeControl.h"

#include <QStyle>

#include <algorithm>
#include <limits>

Q3RangeControl::Q3RangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value)
    : minVal(minValue), maxVal(std::max(minValue, maxValue)), line(std::max(0, lineStep)),
      page(std::max(0, pageStep)) {
    val = previous = bound(value);
}

int Q3RangeControl::saturated(int value, int step) {
    // Summed in 64 bits because int could overflow: 2147483640 plus 10 becomes 2147483647, which
    // setValue() then bounds to the range.
    const long long sum = static_cast<long long>(value) + step;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int Q3RangeControl::bound(int value) const {
    return std::clamp(value, minVal, maxVal);
}

void Q3RangeControl::setRange(int minValue, int maxValue) {
    maxValue = std::max(minValue, maxValue);
    if (minValue == minVal && maxValue == maxVal)
        return;
    minVal = minValue;
    maxVal = maxValue;
    const int kept = bound(val);
    // This hook runs with the new ends but the old value: going from 0..99 at 80 to 0..50,
    // rangeChange() still sees 80, then valueChange() sees 50 with 80 as the previous value.
    rangeChange();
    if (kept != val) {
        previous = val;
        val = kept;
        valueChange();
    }
}

void Q3RangeControl::setSteps(int lineStep, int pageStep) {
    lineStep = std::max(0, lineStep);
    pageStep = std::max(0, pageStep);
    if (lineStep == line && pageStep == page)
        return;
    line = lineStep;
    page = pageStep;
    stepChange();
}

void Q3RangeControl::directSetValue(int value) {
    // Overwritten even when the value stays the same; setValue() relies on this to detect a
    // change.
    previous = val;
    val = bound(value);
}

void Q3RangeControl::setValue(int value) {
    directSetValue(value);
    if (previous != val)
        valueChange();
}

int Q3RangeControl::positionFromValue(int value, int space) const {
    return QStyle::sliderPositionFromValue(minVal, maxVal, value, space);
}

int Q3RangeControl::valueFromPosition(int position, int space) const {
    return QStyle::sliderValueFromPosition(minVal, maxVal, position, space);
}
