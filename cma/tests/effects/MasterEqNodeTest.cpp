#include "cma/effects/MasterEqNode.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace CMA_vst_rack_qx;

namespace {

constexpr unsigned int kLowFrequency = 1, kLowShape = 3;

class EqRoot : public cma_test::LocalRoot {
public:
    explicit EqRoot(EvtSrv_vst_rack_qx::EventPortManager* m) : LocalRoot(m) {
        start();
        eq.initialize(true);
    }
    MasterEqNode eq{this, "masterEq"};
};

class MasterEqNodeTest : public ::testing::Test {
protected:
    unsigned char stored(unsigned int index) {
        unsigned char value = 0;
        root.eq.getParam8().get(value, index, false);
        return value;
    }

    EvtSrv_vst_rack_qx::EventPortManager manager;
    EqRoot root{&manager};
};

TEST_F(MasterEqNodeTest, StartsWithTheInitialValuesShownByName) {
    const std::vector<unsigned char> initial = {64, 12, 7,  0,  64, 20, 7,  1, 64,
                                                28, 7,  64, 44, 7,  64, 52, 7, 0};
    auto& block = root.eq.getParam8();
    ASSERT_EQ(block.getElementSum(), initial.size());
    for (unsigned int i = 0; i < initial.size(); ++i)
        EXPECT_EQ(stored(i), initial[i]) << i;

    auto* spec = block.getSpec();
    EXPECT_STREQ(spec->parameterName(0, 255), "EQ Low Gain");
    EXPECT_STREQ(spec->nameFromValue(0, 255, 0, 52), "-12dB");
    EXPECT_STREQ(spec->nameFromValue(0, 255, 0, 64), "+0dB");
    EXPECT_STREQ(spec->nameFromValue(1, 255, 0, 12), "80Hz");
    EXPECT_STREQ(spec->nameFromValue(2, 255, 0, 120), "12.0");
    EXPECT_STREQ(spec->nameFromValue(7, 255, 0, 1), "peak");
    EXPECT_STREQ(spec->nameFromValue(12, 255, 0, 44), "3.2kHz");
    EXPECT_STREQ(spec->nameFromValue(15, 255, 0, 58), "16kHz");
    EXPECT_EQ(spec->center(15), 28);
}

TEST_F(MasterEqNodeTest, PeakingLowBandKeepsItsFrequencyAtOrAbove63Hz) {
    struct Case {
        const char* what;
        unsigned char shape;
        bool rule;
        unsigned char written;
        unsigned char expected;
    };
    const Case cases[] = {
        {"peak raises a low frequency", 1, true, 4, 10},
        {"peak at the limit", 1, true, 9, 10},
        {"peak above the limit", 1, true, 11, 11},
        {"shelving takes it", 0, true, 4, 4},
        {"switched off for loading", 1, false, 4, 4},
        {"still clamped to the range", 0, true, 2, 4},
    };
    auto& block = root.eq.getParam8();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block.set(c.shape, kLowShape, false);
        block.changeCorrectType(c.rule);
        block.set(c.written, kLowFrequency, false);
        EXPECT_EQ(stored(kLowFrequency), c.expected);
        block.changeCorrectType(true);
    }

    // The rule looks at the stored shape when the frequency is written, not when the shape is.
    block.set(0, kLowShape, false);
    block.set(4, kLowFrequency, false);
    block.set(1, kLowShape, false);
    EXPECT_EQ(stored(kLowFrequency), 4);
}

TEST_F(MasterEqNodeTest, ResetWithForceForwardsEveryParameter) {
    cma_test::RecordingUpdater<unsigned char> updater;
    root.eq.getParam8().subscribe(&updater, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    root.eq.initialize(false);
    EXPECT_TRUE(updater.values.empty());
    root.eq.initialize(true);
    EXPECT_EQ(updater.values.size(), 18u);
    root.eq.getParam8().unsubscribe(nullptr, false);
}

} // namespace
