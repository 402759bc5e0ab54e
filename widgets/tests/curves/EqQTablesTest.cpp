/*
 * Pins the two lookups that turn a Q value into a shape index, with sample points, a sweep for
 * falling entries and an upper bound on the master side.
 */
#include "widgets/curves/EqQTables.h"

#include <gtest/gtest.h>

namespace {

TEST(EqQTablesTest, QValuesBecomeShapeIndexesAndOutsideValuesReadTheEnds) {
    struct {
        int value, master;
    } master[] = {{1, 0},    {2, 6},    {13, 23}, {14, 23}, {104, 40},
                  {115, 42}, {120, 42}, {0, 0},   {-3, 0},  {121, 42}};
    for (const auto& r : master)
        EXPECT_EQ(masterEqQIndex(r.value), r.master) << r.value;
    // Channel values run from 0 to 31, so 0 is a real entry here, while the master range starts at
    // 1 and its 0 already reads the first entry.
    struct {
        int value, channel;
    } channel[] = {{0, 17}, {1, 18}, {12, 26}, {31, 40}, {-1, 17}, {32, 40}, {255, 40}};
    for (const auto& r : channel)
        EXPECT_EQ(channelEqQIndex(r.value), r.channel) << r.value;
    // Every entry is a peaking shape of the maths, never falling as the value rises.
    for (int v = 2; v <= 120; ++v)
        EXPECT_GE(masterEqQIndex(v), masterEqQIndex(v - 1)) << v;
    for (int v = 1; v <= 31; ++v)
        EXPECT_GE(channelEqQIndex(v), channelEqQIndex(v - 1)) << v;
    EXPECT_LT(masterEqQIndex(120), 62);
}

} // namespace
