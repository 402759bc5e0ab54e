/*
 * Checks the 64-entry cent table and the conversions that map fine tune 32 to 95 onto -50 to 50
 * cents, with 64 as the centre.
 */
#include "contsrv/samples/FineTune.h"

#include <gtest/gtest.h>

using ContSrv_vst_rack_qx::FineTune;

TEST(FineTuneTest, TableSpreadsFiftyCentsEachWay) {
    EXPECT_EQ(FineTune::mCentTable[0], -50);
    EXPECT_EQ(FineTune::mCentTable[1], -49);
    EXPECT_EQ(FineTune::mCentTable[2], -47);
    EXPECT_EQ(FineTune::mCentTable[3], -46);
    EXPECT_EQ(FineTune::mCentTable[32], 0);
    EXPECT_EQ(FineTune::mCentTable[62], 48);
    EXPECT_EQ(FineTune::mCentTable[63], 50);
}

TEST(FineTuneTest, ConversionsAndLimits) {
    struct Case {
        // Plain ints print as numbers on failure, where an int8_t would print as a character.
        int cent;
        int fine;
    };
    // A cent value between two entries takes the lower one: 49 lies between 48 and 50 and gives
    // 94. Values outside the table are clamped.
    Case const fromCent[] = {{0, 64},   {-51, 32}, {-50, 32}, {-128, 32}, {50, 95},
                             {127, 95}, {49, 94},  {1, 64},   {2, 65},    {-1, 63}};
    for (Case c : fromCent) {
        EXPECT_EQ(FineTune::fromCent(static_cast<int8_t>(c.cent)), c.fine) << c.cent;
    }
    EXPECT_EQ(FineTune::toCent(64), 0);
    EXPECT_EQ(FineTune::toCent(10), -50);
    EXPECT_EQ(FineTune::toCent(96), 50);
    EXPECT_EQ(FineTune::toCent(255), 50);
}

TEST(FineTuneTest, EveryValueSurvivesATripThroughCents) {
    for (int fine = 32; fine <= 95; ++fine) {
        EXPECT_EQ(FineTune::fromCent(FineTune::toCent(static_cast<uint8_t>(fine))), fine);
    }
}
