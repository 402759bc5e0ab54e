#pragma once

#include <QtPlugin>

// The range part of the sliders: minimum, maximum, line and page step and a value kept inside
// the range, with hooks called when the value or the range changes. Qt 6 has no such class; the
// forms and other libraries still cast a slider to it by the name "Q3RangeControl".
class Q3RangeControl {
public:
    Q3RangeControl() = default;
    Q3RangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value);
    virtual ~Q3RangeControl() = default;

    int minValue() const { return minVal; }
    int maxValue() const { return maxVal; }
    int lineStep() const { return line; }
    int pageStep() const { return page; }
    int value() const { return val; }
    int prevValue() const { return previous; }

    // A maximum below the minimum is raised to it. A value pushed out of the new range is moved
    // to its nearer end and reported through valueChange().
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue) { setRange(minValue, maxVal); }
    void setMaxValue(int maxValue) { setRange(minVal, maxValue); }
    // Negative steps count as 0.
    void setSteps(int lineStep, int pageStep);
    // Clamps into the range; valueChange() follows when the value changed.
    void setValue(int value);
    void addPage() { setValue(saturated(val, page)); }
    void subtractPage() { setValue(saturated(val, -page)); }
    void addLine() { setValue(saturated(val, line)); }
    void subtractLine() { setValue(saturated(val, -line)); }
    int bound(int value) const;

protected:
    // The pixel of a value over space pixels and the value at a pixel, rounded to the nearest.
    int positionFromValue(int value, int space) const;
    int valueFromPosition(int position, int space) const;
    // Sets the value without calling valueChange().
    void directSetValue(int value);

    virtual void valueChange() {}
    virtual void rangeChange() {}
    virtual void stepChange() {}

private:
    static int saturated(int value, int step);

    int minVal = 0;
    int maxVal = 99;
    int line = 1;
    int page = 10;
    int val = 0;
    int previous = 0;
};

Q_DECLARE_INTERFACE(Q3RangeControl, "Q3RangeControl")
