/*
 * Checks the queue of timed levels that feeds the meters. A level goes in with a frame offset,
 * waits there while Update or DecFrame moves time forward, and only then comes out of GetValue.
 * The tests therefore read before and after an advance, so a level taken too early fails as surely
 * as one that never arrives.
 */
#include "addons/effects/toolkit/buffers/YVuBuffer.h"

#include <gtest/gtest.h>

namespace {

TEST(VuBufferTest, LevelAtFrameZeroBecomesCurrentAtTheNextUpdate) {
    YVuBuffer vu(2, 0.0f);
    vu.SetValue(0, 0.5f, 0);
    EXPECT_FLOAT_EQ(vu.GetValue(0), 0.0f);
    vu.Update();
    EXPECT_FLOAT_EQ(vu.GetValue(0), 0.5f);
    EXPECT_FLOAT_EQ(vu.GetValue(1), 0.0f);
}

TEST(VuBufferTest, ChannelsOutOfRangeAreIgnored) {
    YVuBuffer vu(1, 0.25f);
    vu.SetValue(1, 0.7f, 0);
    vu.SetValue(-1, 0.7f, 0);
    vu.ResetValue(1, 0.9f);
    vu.Update();
    EXPECT_FLOAT_EQ(vu.GetValue(1), 0.0f);
    EXPECT_FLOAT_EQ(vu.GetValue(0), 0.25f);
    EXPECT_EQ(vu.GetNumVuChannels(), 1);
    EXPECT_EQ(YVuBuffer(-2, 0.0f).GetNumVuChannels(), 0);
}

TEST(VuBufferTest, OffsetLevelFallsDueAfterEnoughBlocks) {
    YVuBuffer vu(1, 0.0f);
    vu.SetOffsetFrame(100);
    vu.SetValue(0, 0.9f, 20);
    // The offset of 100 is added to the frame given, so the level is due at 120: one block of 64
    // leaves 56, the second passes zero.
    vu.DecFrame(64);
    EXPECT_FLOAT_EQ(vu.GetValue(0), 0.0f); // due at frame 56
    vu.DecFrame(64);
    EXPECT_FLOAT_EQ(vu.GetValue(0), 0.9f);
}

TEST(VuBufferTest, LevelByFrameLooksAheadWithoutTakingIt) {
    YTemplateVuBufferInfo channel;
    channel.Initialize(0.1f);
    channel.SetValue(0.3f, 5);
    channel.SetValue(0.6f, 15);
    // The latest level due at or before the asked frame wins; frame 4 precedes both entries, so
    // the current 0.1 answers.
    EXPECT_FLOAT_EQ(channel.GetValueByFrame(10), 0.3f);
    EXPECT_FLOAT_EQ(channel.GetValueByFrame(4), 0.1f);
    EXPECT_FLOAT_EQ(channel.GetValueByFrame(15), 0.6f);
    EXPECT_FLOAT_EQ(channel.GetCurValue(), 0.1f);
}

TEST(VuBufferTest, ResetDropsThePendingLevelsOfThatChannel) {
    YVuBuffer vu(2, 0.0f);
    vu.SetValue(0, 0.8f, 10);
    vu.SetValue(1, 0.4f, 10);
    vu.ResetValue(0, 0.2f);
    vu.DecFrame(10);
    EXPECT_FLOAT_EQ(vu.GetValue(0), 0.2f);
    EXPECT_FLOAT_EQ(vu.GetValue(1), 0.4f);
    vu.SetValue(1, 0.5f, 3);
    vu.ResetAllValue(0.0f);
    vu.DecFrame(3);
    EXPECT_FLOAT_EQ(vu.GetValue(1), 0.0f);
}

} // namespace
