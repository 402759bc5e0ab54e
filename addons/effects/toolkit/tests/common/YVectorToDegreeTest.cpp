/*
 * Pins the angle arithmetic under the knobs: measuring a point around an origin, converting that
 * raw angle relative to the arc's base, and restoring it. Conversion depends on the arc limits and
 * the direction, so both are set before converting and kept unchanged until the restore.
 */
#include "addons/effects/toolkit/common/YVectorToDegree.h"

#include <gtest/gtest.h>

namespace {

TEST(YVectorToDegreeTest, RawAnglesGrowClockwiseFromStraightDown) {
    YVectorToDegree v;
    v.SetOrigin({50, 50});
    const struct {
        YPoint p;
        std::int64_t degree;
    } cases[] = {{{50, 90}, 0}, {{10, 50}, 90}, {{50, 10}, 180}, {{90, 50}, 270}, {{89, 88}, 314}};
    for (const auto& c : cases) {
        EXPECT_EQ(v.GetDegree(c.p), c.degree) << c.p.x << "," << c.p.y;
    }
}

TEST(YVectorToDegreeTest, BaseLiesInTheMiddleOfTheArcsGap) {
    YVectorToDegree v;
    EXPECT_EQ(v.GetBaseDegree(), 0);
    EXPECT_EQ(v.GetMinDegree_Convert(), 45);
    EXPECT_EQ(v.GetMaxDegree_Convert(), 315);
    EXPECT_EQ(v.ConvertDegree(0), 0);

    // Reversing the direction swaps arc and gap, so the base moves from 0 to 180. From there 315
    // is 135 on, mirrored to 360 - 135 = 225.
    v.SetDirection(YVectorToDegree::kDirectionCounterClockwise);
    EXPECT_EQ(v.GetBaseDegree(), 180);
    EXPECT_EQ(v.ConvertDegree(315), 225);
    EXPECT_EQ(v.ConvertDegree(45), 135);

    YVectorToDegree wrapped;
    wrapped.SetMinMaxDegree(315, 45);
    EXPECT_EQ(wrapped.GetBaseDegree(), 180);
}

TEST(YVectorToDegreeTest, RestoreInvertsConvertForEveryDegreeInBothDirections) {
    for (const std::int64_t direction :
         {YVectorToDegree::kDirectionClockwise, YVectorToDegree::kDirectionCounterClockwise}) {
        YVectorToDegree v;
        v.SetMinMaxDegree(30, 300);
        v.SetDirection(direction);
        for (std::int64_t d = 0; d < 360; ++d) {
            EXPECT_EQ(v.RestoreDegree(v.ConvertDegree(d)), d) << direction;
        }
    }
}

TEST(YVectorToDegreeTest, RangeHelpersWrapByWholeTurns) {
    EXPECT_EQ(YVectorToDegree::ConvertRange_0_P360(-721), 359);
    EXPECT_EQ(YVectorToDegree::ConvertRange_0_P360(720), 0);
    // The range is half open: 180 itself wraps to -180, while 179 stays.
    EXPECT_EQ(YVectorToDegree::ConvertRange_M180_P180(180), -180);
    EXPECT_EQ(YVectorToDegree::ConvertRange_M180_P180(-181), 179);
    EXPECT_EQ(YVectorToDegree::ConvertRange_M180_P180(179), 179);
}

} // namespace
