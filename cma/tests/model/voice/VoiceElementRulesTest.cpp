/*
 * Checks the rules that adjust a value as it is written to a voice element. Break points, in rows
 * 50 to 53 and 108 to 111, are held between their neighbours only while the correction switch is
 * on; the EQ low frequency in row 120 is limited by the type in row 118 in either case. Each check
 * stores a known state, writes one value and compares what was kept. The last test covers starting
 * values, which depend on the element and the voice type.
 */
#include "cma/tests/support/VoiceModelFixture.h"

#include <gtest/gtest.h>

using namespace CMA_vst_rack_qx;

namespace {

class VoiceElementRulesTest : public cma_test::VoiceModelTest {
protected:
    // Stores the four break points of a scaling starting at row first as they are.
    void storePoints(unsigned int first, unsigned char a, unsigned char b, unsigned char c,
                     unsigned char d) {
        // The points go in one at a time, so with the switch on each would be limited by a
        // neighbour that still holds its old value. The switch is on again when this returns.
        block().changeCorrectType(false);
        const unsigned char points[] = {a, b, c, d};
        for (unsigned int i = 0; i < 4; ++i)
            block().set(points[i], first + i, true);
        block().changeCorrectType(true);
    }
    unsigned char write(unsigned int index, unsigned char value) {
        block().set(value, index, false);
        return element(6, index);
    }
    VoiceParameterModel::ElementNode::ExceptionalParam8& block() {
        return voice.element(6)->param8;
    }
};

TEST_F(VoiceElementRulesTest, BreakPointsStayStrictlyAscending) {
    struct Case {
        unsigned int point; // 0 to 3
        unsigned char written;
        unsigned char stored;
    };
    // Starting from 36, 48, 60, 72, a 70 for point 1 stops at 60 - 1 = 59 and a 20 at 36 + 1 = 37.
    // The outer points have one neighbour each, so point 3 can go up to 127.
    const Case cases[] = {
        {1, 70, 59}, {1, 20, 37}, {1, 50, 50}, {0, 48, 47}, {0, 100, 47},  {0, 10, 10},
        {2, 48, 49}, {2, 72, 71}, {3, 60, 61}, {3, 0, 61},  {3, 127, 127},
    };
    for (unsigned int first : {50u, 108u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "row " << first + c.point << " <- " << +c.written);
            // Restored for every case, since an earlier write would have moved the limits.
            storePoints(first, 36, 48, 60, 72);
            EXPECT_EQ(write(first + c.point, c.written), c.stored);
        }
    }
}

TEST_F(VoiceElementRulesTest, BreakPointsAreFreeWhileTheSwitchIsOff) {
    storePoints(50, 36, 48, 60, 72);
    block().changeCorrectType(false);
    EXPECT_EQ(write(51, 70), 70);
    EXPECT_EQ(write(53, 10), 10);
    block().changeCorrectType(true);
    storePoints(108, 36, 48, 60, 72);
    EXPECT_EQ(write(111, 200), 127); // the row's range still holds
}

TEST_F(VoiceElementRulesTest, ANeighbourAtTheRangeEndDoesNotWrap) {
    storePoints(50, 0, 0, 0, 0); // a new element: every point 0
    // The upper neighbour is 0, and one less would wrap to 255 in an unsigned char and let 30
    // through.
    EXPECT_EQ(write(50, 30), 0);
    storePoints(108, 255, 255, 255, 255);
    EXPECT_EQ(write(111, 100), 127);
}

TEST_F(VoiceElementRulesTest, EqLowFrequencyFollowsTheEqTypeWhateverTheSwitch) {
    struct Case {
        unsigned char type;
        unsigned char written;
        unsigned char stored;
    };
    const Case cases[] = {
        {0, 200, 182}, {0, 183, 182}, {0, 182, 182}, {0, 60, 60},   {1, 60, 83},
        {1, 82, 83},   {1, 83, 83},   {1, 200, 200}, {2, 200, 200}, {2, 30, 46},
    };
    for (bool on : {true, false}) {
        block().changeCorrectType(on);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << +c.type << " <- " << +c.written);
            block().set(c.type, 118, false);
            // The type is set first because it decides the limits; 100 lies within those of all
            // three types.
            block().set(100, 120, true);
            EXPECT_EQ(write(120, c.written), c.stored);
        }
    }
}

TEST_F(VoiceElementRulesTest, OnlyTheFirstElementStartsSwitchedOn) {
    auto initialSwitch = [&](unsigned int n) {
        auto& b = voice.element(n)->param8;
        // The initial value is asked for the current row, so the row has to be chosen first.
        b.setCurrentIndex(0);
        return b.initial();
    };
    EXPECT_EQ(initialSwitch(0), 1);
    EXPECT_EQ(initialSwitch(1), 0);
    voice.element(1)->param8.setCurrentIndex(33);
    EXPECT_EQ(voice.element(1)->param8.initial(), 127);
    setType(VoiceParameterModel::VoiceType_Drum);
    EXPECT_EQ(initialSwitch(1), 1);
}

} // namespace
