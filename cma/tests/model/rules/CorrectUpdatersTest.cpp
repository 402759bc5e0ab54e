/*
 * Exercises the rules that adjust or pass on dependent parameters when another parameter is
 * written. A test writes the leading parameter, sometimes with force, and then reads the dependent
 * value back or looks at the calls a recorder received. The rules run inside the distribution of
 * the leading write, so the order of subscribers and the origin current at that moment are part of
 * what is checked. Several tests first reset the leading value, since an unforced write has to be
 * a real change to start a rule.
 */
#include "cma/tests/support/CoreModelFixture.h"

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace cma_test {
namespace {

constexpr unsigned int EqTypeIndex = 118;
constexpr unsigned int NumberOfElementIndex = 22;

// The served set with its correct updaters; voice 3's common block has a transmitter stand-in
// subscribed before them.
class CorrectUpdatersTest : public CoreModelTest {
protected:
    CorrectUpdatersTest() {
        voiceCommon(3).subscribe(&voiceTransmitter, false, ModelPartIndex_All);
        models->initParameterCorrect(&origins);
    }
    // The recorder is a member of this class and dies before the inherited models, so it must
    // leave the subscriber list here.
    ~CorrectUpdatersTest() override { voiceCommon(3).unsubscribe(&voiceTransmitter, false); }

    // Given the same origins as the correct updaters, it can record with each call the group that
    // was current when the call arrived.
    ChangeOriginRecorder voiceTransmitter{&origins};
};

TEST_F(CorrectUpdatersTest, EqTypeResetsTheElementEqSettingsWithForce) {
    ChangeOriginRecorder seen;
    ModelParams<unsigned char>& block = element(0, 0);
    block.subscribe(&seen, false, ModelPartIndex_All);
    for (unsigned char type = 0; type <= 5; ++type) {
        // Forced: the settings are written and distributed even when the type stays.
        for (int round = 0; round < 2; ++round) {
            seen.calls.clear();
            block.set(type, EqTypeIndex, true);
            // The rule runs inside the type's distribution, before later subscribers see it.
            ASSERT_EQ(seen.calls.size(), 6u) << int(type);
            // The five settings at 119 to 123 arrive in ascending order, and the type at 118 comes
            // last.
            for (unsigned int i = 0; i < 5; ++i)
                EXPECT_EQ(seen.calls[i].index, EqTypeIndex + 1 + i) << int(type);
            EXPECT_EQ(seen.calls[5].index, EqTypeIndex);
        }
    }
    // The loop ended on type 5, so this unforced write is a change and brings in the type 0
    // settings.
    block.set(0, EqTypeIndex, false);
    const unsigned char twoBand[] = {0, 54, 64, 231, 64};
    for (unsigned int i = 0; i < 5; ++i)
        EXPECT_EQ(valueOf(block, EqTypeIndex + 1 + i), twoBand[i]) << i;
    block.set(1, EqTypeIndex, false);
    EXPECT_EQ(valueOf(block, 119), 0);
    EXPECT_EQ(valueOf(block, 120), 157);
    EXPECT_EQ(valueOf(block, 121), 64);
    // The recorder is a local and the block outlives it, so it must be unsubscribed before the
    // test returns.
    block.unsubscribe(&seen, false);

    // Elements of other voices and drum keys have the rule too.
    element(15, 72).set(1, EqTypeIndex, false);
    EXPECT_EQ(valueOf(element(15, 72), 120), 157);
}

TEST_F(CorrectUpdatersTest, MainCategoryLimitsItsSubCategory) {
    struct Case {
        unsigned int mainIndex;
        unsigned char newMain;
        unsigned char sub;
    };
    // Main category 16 has no sub categories, 4 has four.
    const Case cases[] = {{0, 16, 0}, {0, 4, 4}, {2, 16, 0}, {2, 4, 4}};
    for (const Case& c : cases) {
        // Putting the main category back to 0 makes the later unforced write of 16 or 4 a change.
        // The sub category, stored at the index after its main, is set to 5 so that both limits, 0
        // and 4, have something to cut.
        voiceCommon(7).set(0, c.mainIndex, false);
        voiceCommon(7).set(5, c.mainIndex + 1, true);
        voiceCommon(7).set(c.newMain, c.mainIndex, false);
        EXPECT_EQ(valueOf(voiceCommon(7), c.mainIndex + 1), c.sub) << c.mainIndex;
    }
    // The sub category alone is never rewritten.
    voiceCommon(7).set(0, 0, false);
    voiceCommon(7).set(5, 1, false);
    EXPECT_EQ(valueOf(voiceCommon(7), 1), 5);

    // The multi's common block has a limit of its own: under main category 4 a sub category of 8
    // drops to 3, where the voice block allows 4.
    ModelParams<unsigned char>& common = multi().common.param8;
    common.set(0, 0, false);
    common.set(8, 1, true);
    common.set(4, 0, false);
    EXPECT_EQ(valueOf(common, 1), 3);
}

TEST_F(CorrectUpdatersTest, PartSettingsReachTheVoiceTransmitterAsDerivedChanges) {
    struct Case {
        unsigned int partIndex;
        unsigned char value;
        unsigned int voiceIndex;
    };
    const Case cases[] = {{2, 1, 25}, {14, 40, 35}, {15, 41, 36}};
    for (const Case& c : cases) {
        // Taken before the part is written, because the rule must show the new value to the
        // voice's subscribers without storing it in the voice.
        const unsigned char stored = valueOf(voiceCommon(3), c.voiceIndex);
        voiceTransmitter.calls.clear();
        multiPart(3).set(c.value, c.partIndex, false);
        const std::vector<ChangeOriginRecorder::Call> expected = {
            {c.voiceIndex, c.value, GroupId_Derived}};
        EXPECT_EQ(voiceTransmitter.calls, expected) << c.partIndex;
        // The derived origin may last only for the nested distribution; if it stayed, later user
        // edits would be recorded under the wrong group.
        EXPECT_EQ(origins.current(), GroupId_UserEdit);
        EXPECT_EQ(valueOf(voiceCommon(3), c.voiceIndex), stored);
    }
    voiceTransmitter.calls.clear();
    // Index 13 is not passed on, and part 2 does not lead to voice 3, so neither write may reach
    // this recorder.
    multiPart(3).set(50, 13, false);
    multiPart(2).set(50, 14, false);
    EXPECT_TRUE(voiceTransmitter.calls.empty());
}

TEST_F(CorrectUpdatersTest, MultiChangeSwitchStopsTheMultiCorrectionsWithoutItsOwnUpdater) {
    // With the switch off, the part setting is not passed on and the sub category keeps its 8
    // instead of dropping to 3.
    models->enableMultiChange(false);
    multiPart(3).set(40, 14, false);
    EXPECT_TRUE(voiceTransmitter.calls.empty());
    ModelParams<unsigned char>& common = multi().common.param8;
    common.set(0, 0, false);
    common.set(8, 1, true);
    common.set(4, 0, false);
    EXPECT_EQ(valueOf(common, 1), 8);

    models->enableMultiChange(true);
    // The value differs from the 40 written while the switch was off, so this unforced write
    // counts as a change.
    multiPart(3).set(41, 14, false);
    EXPECT_EQ(voiceTransmitter.calls.size(), 1u);
}

TEST_F(CorrectUpdatersTest, PeakShapeRaisesALowFrequencyBelow63Hz) {
    struct Case {
        unsigned char shape;
        unsigned char frequency;
        unsigned char expected;
    };
    // For shape 1 the lowest frequency value is 10: 9 and 0 are raised to it, while 10 and 30
    // stay. Shape 0 leaves even 5 alone.
    const Case cases[] = {{1, 9, 10}, {1, 0, 10}, {1, 10, 10}, {1, 30, 30}, {0, 5, 5}};
    MasterEqNode* nodes[] = {&multi().masterEq, &models->system()->master().eq};
    for (MasterEqNode* node : nodes) {
        ModelParams<unsigned char>& eq = node->getParam8();
        for (const Case& c : cases) {
            // Shape 0 comes first so that a low frequency can be stored uncorrected. The shape is
            // then written with force, which runs the rule even where it stays 0.
            eq.set(0, MasterEqNode::kLowShape, false);
            eq.set(c.frequency, MasterEqNode::kLowFrequency, false);
            eq.set(c.shape, MasterEqNode::kLowShape, true);
            EXPECT_EQ(valueOf(eq, MasterEqNode::kLowFrequency), c.expected)
                << int(c.shape) << "/" << int(c.frequency);
        }
    }
}

TEST_F(CorrectUpdatersTest, AuditionFunctionWriteSwitchesTheAuditionOff) {
    ModelParams<unsigned char>& audition = models->additional()->audition.param8;
    ModelParams<unsigned char>& system = models->system()->system().param8;
    const unsigned char current = valueOf(system, 20);
    // Written again with force, then changed.
    const unsigned char writes[] = {current, static_cast<unsigned char>(current == 0 ? 1 : 0)};
    for (unsigned char value : writes) {
        // Switched on again in each round, because the system write of the round before has
        // switched it off.
        audition.set(1, 0, false);
        ASSERT_EQ(valueOf(audition, 0), 1);
        system.set(value, 20, true);
        EXPECT_EQ(valueOf(audition, 0), 0) << int(value);
    }
    audition.set(1, 0, false);
    // Index 19 lies next to the function setting but has no such rule. Choosing the value from the
    // stored one guarantees a real change, so the audition staying on means something.
    system.set(valueOf(system, 19) == 0 ? 1 : 0, 19, false);
    EXPECT_EQ(valueOf(audition, 0), 1);
}

TEST_F(CorrectUpdatersTest, VoiceTypeSetsTheElementCountOfTheType) {
    VoiceParameterModel& drum = voice(5);
    drum.common.type.set(VoiceParameterModel::VoiceType_Drum, false);
    // With 73 elements the highest index is 72, the one used for drum keys above. Going back to
    // the normal type must bring the count down to 8 again.
    EXPECT_EQ(valueOf(drum.common.param8, NumberOfElementIndex), 73);
    drum.common.type.set(VoiceParameterModel::VoiceType_Normal, false);
    EXPECT_EQ(valueOf(drum.common.param8, NumberOfElementIndex), 8);
}

} // namespace
} // namespace cma_test
