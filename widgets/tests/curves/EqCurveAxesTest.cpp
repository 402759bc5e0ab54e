/*
 * Checks the arithmetic between pixels and parameter values on plain EqCurveAxes objects, with no
 * widget or application. Index and gain are turned into columns and rows for drawing, and pointer
 * positions back into values for dragging, where results are clamped to their ranges. Axes without
 * a usable extent must fall back to fixed results, and the last test picks cursor cells from a
 * band's limits.
 */
#include "widgets/curves/EqCurveAxes.h"

#include <gtest/gtest.h>

namespace {

// The master curve's geometry: graph area (18, 10)-(352, 88), gain axis -24..+24 around 64.
EqCurveAxes master(int realMin = -24, int realMax = 24) {
    return EqCurveAxes(QRect(QPoint(18, 10), QPoint(352, 88)), -24, 24, realMin, realMax);
}

// The area is 335 columns wide, both ends included, and its middle row is (10 + 88) / 2 = 49.
// Indexes outside 0..254 land on the end columns.
TEST(EqCurveAxesTest, TheMasterGeometryPlacesIndexesAndGains) {
    const EqCurveAxes axes = master();
    ASSERT_TRUE(axes.usable());
    EXPECT_EQ(axes.count(), 335);
    EXPECT_EQ(axes.centre(), 49);
    struct {
        int index, x;
    } columns[] = {{0, 18}, {127, 184}, {254, 351}, {-5, 18}, {300, 351}};
    for (const auto& c : columns)
        EXPECT_EQ(axes.FreqMemToXPos(c.index), c.x) << c.index;
    EXPECT_EQ(axes.dragFreqIndex(184, 0), 127);
    EXPECT_EQ(axes.dragFreqIndex(-40, 0), 0);
    EXPECT_EQ(axes.dragFreqIndex(900, 0), 254);
    // Not the inverse of FreqMemToXPos: column 184 belongs to index 127, which dragFreqIndex does
    // give back.
    EXPECT_EQ(axes.XPosToFreqMem(184), 125);

    struct {
        int gain, y;
    } rows[] = {{64 + 12, 30}, {64, 49}, {64 - 24, 88}, {64 + 24, 10}, {64 + 40, 10}};
    for (const auto& r : rows)
        EXPECT_EQ(axes.GainMemToYPos(r.gain, 64), r.y) << r.gain;
}

// Row 30 is 19 rows above the centre: 19 * 24 / 39 = 11.7, cut to 11, gives 75. With a drag range
// of 6 the same row stops at 70.
TEST(EqCurveAxesTest, AGainDragStaysWithinTheDragRangeAroundTheDefault) {
    struct {
        int realMin, realMax, y, gain;
    } cases[] = {
        {-24, 24, 30, 75}, {-24, 24, 0, 88}, {-24, 24, 200, 40},
        {-6, 6, 30, 70},   {-6, 6, 200, 58}, {0, 6, 60, 64},
    };
    for (const auto& c : cases)
        EXPECT_EQ(master(c.realMin, c.realMax).YPosToGainMem(c.y, 64), c.gain)
            << c.realMin << ".." << c.realMax << " y " << c.y;
}

TEST(EqCurveAxesTest, QRisesOneStepPerTwoPixelsUpWithinTheBandsRange) {
    const EqCurveAxes axes = master();
    // The offset, 49 - 60 = -11, makes the pressed point count as no movement. Three pixels up
    // give one whole step, and 100 up would give 70 but stop at 40.
    const int pressY = 60, offset = axes.centre() - pressY;
    EXPECT_EQ(axes.valueFromPoint({0, pressY}, 20, offset, 0, 40), 20);
    EXPECT_EQ(axes.valueFromPoint({0, pressY - 3}, 20, offset, 0, 40), 21);
    EXPECT_EQ(axes.valueFromPoint({0, pressY - 4}, 20, offset, 0, 40), 22);
    EXPECT_EQ(axes.valueFromPoint({0, pressY + 4}, 20, offset, 0, 40), 18);
    EXPECT_EQ(axes.valueFromPoint({0, pressY - 100}, 20, offset, 0, 40), 40);
}

TEST(EqCurveAxesTest, AreasAndAxesWithoutExtentAreNotUsable) {
    const EqCurveAxes emptyGain(QRect(QPoint(18, 10), QPoint(352, 88)), 0, 0, 0, 0);
    const EqCurveAxes flat(QRect(QPoint(18, 10), QPoint(352, 10)), -24, 24, -24, 24);
    // One column too many: 571 is the widest usable area, as the last check shows.
    const EqCurveAxes tooWide(QRect(0, 0, 572, 80), -24, 24, -24, 24);
    const EqCurveAxes none(QRect(), -24, 24, -24, 24);
    for (const EqCurveAxes* axes : {&emptyGain, &flat, &tooWide, &none}) {
        EXPECT_FALSE(axes->usable());
        EXPECT_EQ(axes->YPosToGainMem(30, 64), 64);
        EXPECT_EQ(axes->GainMemToYPos(76, 64), axes->centre());
        EXPECT_EQ(axes->dragFreqIndex(100, 0), 0);
    }
    EXPECT_TRUE(EqCurveAxes(QRect(0, 0, 571, 80), -24, 24, -24, 24).usable());
}

TEST(EqCurveAxesTest, TheCursorCellShowsTheEndsReached) {
    const EqBandLimits middle{50, 64, 20, 0, 127, 40, 88, 0, 40};
    EqBandLimits atTop = middle, atBottom = middle;
    atTop.freq = 127, atTop.gain = 88, atTop.q = 40;
    atBottom.freq = 0, atBottom.gain = 40, atBottom.q = 0;
    struct {
        const EqBandLimits* band;
        int state, cell;
    } cases[] = {{&middle, 0, 0},   {&atTop, 0, 1},    {&atBottom, 0, 2},  {&middle, 1, 0},
                 {&atTop, 1, 1},    {&atBottom, 1, 2}, {&middle, 2, 0},    {&atTop, 2, 1},
                 {&atBottom, 2, 2}, {&middle, 3, 15},  {&atTop, 3, 1 + 4}, {&atBottom, 3, 2 + 8}};
    // State 3 adds up the directions still open, 15 in the middle. The top ends take away 2 and 8,
    // leaving 5; the bottom ends take away 4 and 1, leaving 10.
    for (const auto& c : cases)
        EXPECT_EQ(eqCursorCell(*c.band, c.state), c.cell) << c.state;
}

} // namespace
