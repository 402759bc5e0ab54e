/*
 * Exercises two lookups: the table that assigns insertion units to parts, and the search from a
 * bank pair back to an effect type. In the table a unit holds a part number, and 127 marks it
 * free. Both unit searches give the lowest match and leave 8, the number of units, in the output
 * when they find none.
 */
#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/effects/EffectIndexSearch.h"

#include <gtest/gtest.h>

using namespace CMA_vst_rack_qx;

namespace {

InsertionUnitManagementTool makeTool() {
    return InsertionUnitManagementTool(tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber,
                                       InsertionUnitSum, InsertionUnitFree);
}

TEST(InsertionUnitTool, StartsWithEveryUnitFree) {
    const InsertionUnitManagementTool tool = makeTool();
    EXPECT_EQ(tool.sum(), 8u);
    EXPECT_EQ(tool.size(), 8u);
    for (unsigned char unit = 0; unit < 8; ++unit) {
        EXPECT_EQ(tool.seekPart(unit), 127u);
        EXPECT_EQ(tool.tgiParameterCode(unit), unit);
        EXPECT_EQ(tool.tgiSwitchCode(unit), unit);
    }
    // No search can yield 99, so the 8 below must have been written by the failed search itself.
    unsigned char unit = 99;
    EXPECT_FALSE(tool.seekUsed(5, unit));
    EXPECT_EQ(unit, 8);
    EXPECT_TRUE(tool.seekUnUsed(unit));
    EXPECT_EQ(unit, 0);
}

TEST(InsertionUnitTool, FreedUnitIsTheFirstFreeOneAgain) {
    InsertionUnitManagementTool tool = makeTool();
    // Unit n gets part n + 2: parts 2 to 9 are in use, part 5 on unit 3 and part 9 on unit 7.
    for (unsigned char unit = 0; unit < 8; ++unit)
        tool.use(unit, unit + 2u);
    unsigned char unit = 0;
    EXPECT_FALSE(tool.seekUnUsed(unit));
    EXPECT_EQ(unit, 8);

    tool.use(3, 127);
    tool.use(6, 127);
    EXPECT_TRUE(tool.seekUnUsed(unit));
    EXPECT_EQ(unit, 3);
    // Part 5 was on unit 3 alone, so freeing that unit removed the part from the table.
    EXPECT_FALSE(tool.seekUsed(5, unit));
    EXPECT_TRUE(tool.seekUsed(9, unit));
    EXPECT_EQ(unit, 7);

    // Reassigning a unit replaces its part; the lowest unit of a part is found first.
    tool.use(1, 9);
    EXPECT_TRUE(tool.seekUsed(9, unit));
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(tool.seekPart(1), 9u);
}

TEST(InsertionUnitTool, UnitsBeyondTheCountAreNeverCreated) {
    InsertionUnitManagementTool tool = makeTool();
    // Unit 8 is the first one past the end. Writes there are dropped, and reads answer 127 for the
    // part and 0 for the code.
    tool.use(8, 4);
    tool.use(200, 4);
    EXPECT_EQ(tool.size(), 8u);
    EXPECT_EQ(tool.seekPart(8), 127u);
    EXPECT_EQ(tool.tgiParameterCode(8), 0);
    unsigned char unit = 0;
    EXPECT_FALSE(tool.seekUsed(4, unit));
}

struct SearchCase {
    unsigned char kind;
    unsigned char msb;
    unsigned char lsb;
    unsigned char type;
};

TEST(EffectTypeSearch, FindsTheTypeOfABankPairPerFamily) {
    // The columns are kind, MSB, LSB and expected type. The kind matters as much as the pair:
    // 13/80 is type 22 for kind 1, 53 for kind 2 and 0 for kind 3. Since 0 is also the answer for
    // an unknown pair or kind, a caller cannot tell "not found" from type 0.
    const SearchCase cases[] = {
        {0, 1, 64, 9},  // reverb, last type
        {0, 1, 0, 1},   // reverb, first searched type
        {0, 0, 0, 0},   // type 0 is never matched
        {0, 99, 99, 0}, // no such pair
        {1, 13, 80, 22}, {1, 2, 72, 10}, {2, 13, 80, 53}, {2, 1, 2, 1},  {4, 12, 80, 8},
        {4, 2, 72, 0}, // the master's type 0 pair is not searched
        {3, 13, 96, 1},  {3, 0, 0, 0},   {3, 13, 80, 0},  {5, 1, 64, 0}, {255, 0, 0, 0},
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(rsearchEffectIndex(c.kind, c.msb, c.lsb), c.type)
            << "kind " << int(c.kind) << " pair " << int(c.msb) << "/" << int(c.lsb);
    }
}

} // namespace
