// The range part of the sliders: values kept inside the range, the hooks called on a change
// only, and Qt 3's rounding of the pixel mappings.
#include "widgets/sliders/Q3RangeControl.h"

#include <gtest/gtest.h>

namespace {

class CountingRange : public Q3RangeControl {
public:
    using Q3RangeControl::positionFromValue;
    using Q3RangeControl::Q3RangeControl;
    using Q3RangeControl::valueFromPosition;
    int values = 0;
    int ranges = 0;

protected:
    void valueChange() override { ++values; }
    void rangeChange() override { ++ranges; }
};

TEST(RangeControlTest, KeepsTheValueInsideTheRangeAndReportsOnlyChanges) {
    CountingRange r(0, 127, 1, 10, 200);
    EXPECT_EQ(r.value(), 127);
    r.setValue(127);
    EXPECT_EQ(r.values, 0);
    r.subtractPage();
    EXPECT_EQ(r.value(), 117);
    EXPECT_EQ(r.prevValue(), 127);
    EXPECT_EQ(r.values, 1);
    r.setRange(0, 15); // the value is pushed into the new range and reported
    EXPECT_EQ(r.value(), 15);
    EXPECT_EQ(r.ranges, 1);
    EXPECT_EQ(r.values, 2);
    r.setRange(20, 10); // an upside-down range becomes empty at its minimum
    EXPECT_EQ(r.maxValue(), 20);
    EXPECT_EQ(r.value(), 20);
    r.setSteps(-3, 4);
    EXPECT_EQ(r.lineStep(), 0);
    EXPECT_EQ(r.pageStep(), 4);
}

TEST(RangeControlTest, StepsSaturateAtTheEndsOfInt) {
    CountingRange r(-2147483647 - 1, 2147483647, 1, 2147483647, 2147483647);
    r.addPage();
    EXPECT_EQ(r.value(), 2147483647);
    r.setValue(-2147483647 - 1);
    r.subtractPage();
    EXPECT_EQ(r.value(), -2147483647 - 1);
}

TEST(RangeControlTest, MapsValuesAndPixelsRoundingToTheNearest) {
    CountingRange r(0, 127, 1, 10, 0);
    struct Case {
        int value, space, position;
    } cases[] = {{0, 254, 0}, {127, 254, 254}, {64, 254, 128}, {1, 100, 1}, {63, 100, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(r.positionFromValue(c.value, c.space), c.position) << c.value;
    EXPECT_EQ(r.valueFromPosition(3, 254), 2); // 1.5 rounds up
    EXPECT_EQ(r.valueFromPosition(254, 254), 127);
    CountingRange negative(-64, 63, 1, 10, 0);
    EXPECT_EQ(negative.positionFromValue(-64, 127), 0);
    EXPECT_EQ(negative.valueFromPosition(127, 127), 63);
}

} // namespace
