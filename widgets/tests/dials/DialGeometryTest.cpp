// The knob's arithmetic: angles of points and values, the value of an angle, the frame of a
// value in every layout of the strip, and the guards for empty ranges.
#include "widgets/dials/DialGeometry.h"

#include <gtest/gtest.h>

namespace {

DialGeometry knob(int minimum, int maximum, double from = -150.0, double to = 150.0) {
    DialGeometry g;
    g.minimumDegree = from;
    g.maximumDegree = to;
    g.minimum = minimum;
    g.maximum = maximum;
    return g;
}

TEST(DialGeometryTest, AnglesReduceToOneTurn) {
    EXPECT_DOUBLE_EQ(DialGeometry::degreeModulate(0), 0);
    EXPECT_DOUBLE_EQ(DialGeometry::degreeModulate(370), 10);
    EXPECT_DOUBLE_EQ(DialGeometry::degreeModulate(-30), 330);
    EXPECT_DOUBLE_EQ(DialGeometry::degreeModulate(-360), 360); // a negative turn stays whole
    EXPECT_DOUBLE_EQ(knob(0, 127).span(), 300);
    EXPECT_DOUBLE_EQ(knob(0, 127).dead(), 30);
    EXPECT_DOUBLE_EQ(knob(0, 127, 30, 330).span(), 300);
}

TEST(DialGeometryTest, PointsGiveTheirAngleOnTheArcAndInTheGap) {
    const DialGeometry g = knob(0, 127);
    const QSize size(31, 31);
    struct Case {
        QPoint point;
        double degree;
    } cases[] = {
        {{31, 15}, 240.0}, // 3 o'clock: 90 degrees past 12, 240 past the minimum
        {{15, 0}, 150.0},  // 12 o'clock, the middle of the arc (x 15 is 0.5 left of centre)
        {{0, 31}, 15.0},   // lower left, just past the minimum at 7 o'clock
        {{10, 31}, -10.5}, // below the centre, left: in the gap under the minimum
        {{21, 31}, 310.5}, // below the centre, right: in the gap over the maximum
    };
    for (const Case& c : cases)
        EXPECT_NEAR(g.degreeFromPosition(c.point, size), c.degree, 2.0)
            << c.point.x() << "," << c.point.y();
}

TEST(DialGeometryTest, ValuesAndAnglesConvertBothWays) {
    const DialGeometry g = knob(0, 127);
    EXPECT_DOUBLE_EQ(g.degreeFromValue(0), 0);
    EXPECT_DOUBLE_EQ(g.degreeFromValue(127), 300);
    struct Case {
        double degree;
        int value;
    } cases[] = {{-20, 0}, {0, 0}, {150, 64}, {149, 63}, {300, 127}, {320, 127}};
    for (const Case& c : cases)
        EXPECT_EQ(g.valueFromDegree(c.degree), c.value) << c.degree;
    EXPECT_EQ(knob(-64, 63).valueFromDegree(150), 0);
}

TEST(DialGeometryTest, EmptyRangesAndArcsKeepTheMinimum) {
    EXPECT_EQ(knob(5, 5).valueFromDegree(120), 5);
    EXPECT_DOUBLE_EQ(knob(5, 5).degreeFromValue(5), 0);
    EXPECT_EQ(knob(0, 127, 40, 40).valueFromDegree(10), 0);
    EXPECT_EQ(dialFrameIndex(knob(5, 5), 5, 10, -1, false), 0);
}

TEST(DialGeometryTest, LinearStepSlowsSmallRanges) {
    struct Case {
        int maximum;
        double step;
    } cases[] = {{8, 0.125}, {9, 0.25}, {16, 0.25}, {17, 0.5}, {32, 0.5}, {33, 1.0}, {127, 1.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(knob(0, c.maximum).linearStep(), c.step) << c.maximum;
}

TEST(DialGeometryTest, FramesFollowTheValueInEveryStripLayout) {
    const DialGeometry g = knob(0, 127);
    struct Case {
        int value;
        int subImages;
        int disabledImageIndex;
        bool inverted;
        int frame;
    } cases[] = {
        {0, 121, -1, false, 0},    {127, 121, -1, false, 120},  {64, 121, -1, false, 60},
        {0, 121, -1, true, 120},   {127, 121, -1, true, 0},     {0, 122, 0, false, 1},
        {127, 122, 0, false, 121}, {0, 122, 0, true, 121},      {127, 122, 0, true, 1},
        {0, 122, 121, false, 0},   {127, 122, 121, false, 120}, {0, 122, 121, true, 120},
        {127, 122, 121, true, 0},  {-5, 121, -1, false, 0},     {200, 121, -1, false, 120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialFrameIndex(g, c.value, c.subImages, c.disabledImageIndex, c.inverted),
                  c.frame)
            << c.value << " " << c.subImages << " " << c.disabledImageIndex << " " << c.inverted;
    EXPECT_EQ(dialFrameIndex(g, 10, 1, 0, false), -1); // only a disabled frame
}

} // namespace
