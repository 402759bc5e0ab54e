#include "cma/tests/support/ParamBlockFixture.h"
#include "cma/tests/support/VoiceModelFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

using VoiceTypeSwitchTest = cma_test::VoiceModelTest;

// Every type-dependent block answers from the array of the type stored at the time of the call;
// the audition blocks answer the same for both types.
TEST_F(VoiceTypeSwitchTest, EveryTypeDependentBlockFollowsTheStoredType) {
    struct Case {
        const char* what;
        std::function<std::string()> read;
        std::string normal;
        std::string drum;
    };
    auto& common = *voice.common.param8.getSpec();
    auto& element = *voice.element(9)->param8.getSpec();
    auto& wave = *voice.element(9)->param16.getSpec();
    auto& insertion = *voice.insertion.param8.getSpec();
    auto& audition = *voice.audition.param8.getSpec();
    const Case cases[] = {
        {"common initial", [&] { return std::to_string(common.initial(22)); }, "8", "73"},
        {"common name", [&] { return std::string(common.parameterName(37, 255)); }, "--",
         "Ins-EF Reverb Send Level"},
        {"common destinations", [&] { return std::to_string(common.sum(40)); }, "70", "36"},
        {"common LFO destinations", [&] { return std::to_string(common.sum(68)); }, "38", "0"},
        {"element name", [&] { return std::string(element.parameterName(0, 255)); },
         "Element Switch", "Key Switch"},
        {"element in use", [&] { return std::to_string(element.isEnableUpdate(2)); }, "1", "0"},
        {"element outputs", [&] { return std::to_string(element.sum(21)); }, "1", "25"},
        {"wave initial", [&] { return std::to_string(wave.initial(0)); }, "1", "1762"},
        {"insertion initial", [&] { return std::to_string(insertion.initial(0)); }, "1", "0"},
        {"audition", [&] { return std::to_string(audition.initial(0)); }, "64", "64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setType(VoiceParameterModel::VoiceType_Drum);
        EXPECT_EQ(c.read(), c.drum);
        setType(VoiceParameterModel::VoiceType_Normal);
        EXPECT_EQ(c.read(), c.normal);
        setType(VoiceParameterModel::VoiceType_Drum);
        EXPECT_EQ(c.read(), c.drum);
    }
}

TEST_F(VoiceTypeSwitchTest, ATypeChangeKeepsTheStoredValues) {
    voice.common.param8.set(5, 22, false);
    voice.element(0)->param8.set(3, 2, false);
    setType(VoiceParameterModel::VoiceType_Drum);
    EXPECT_EQ(common(22), 5);
    EXPECT_EQ(element(0, 2), 3);
}

// The common rows a drum voice lacks and that keep the normal rows' minimum (Legato Slope, LFO
// Delay Time, LFO Fade In Time) settle on that minimum: a value written back stays, where a
// clamp to the maximum alone turned 0 into 1 and 1 into 0 on every write of the voice.
TEST_F(VoiceTypeSwitchTest, AnEmptyDrumRowSettlesOnItsMinimum) {
    setType(VoiceParameterModel::VoiceType_Drum);
    for (unsigned int row : {34u, 62u, 63u}) {
        for (unsigned char start : {0, 1, 7}) {
            SCOPED_TRACE(testing::Message() << "row " << row << " from " << int(start));
            voice.common.param8.set(start, row, false);
            const unsigned char settled = common(row);
            EXPECT_EQ(settled, 1);
            voice.common.param8.set(settled, row, false);
            EXPECT_EQ(common(row), settled);
        }
    }
}

TEST_F(VoiceTypeSwitchTest, ParametersADrumVoiceLacksAreNotForwarded) {
    cma_test::RecordingUpdater<unsigned char> updater;
    auto& block = voice.element(1)->param8;
    block.subscribe(&updater, false, ModelPartIndex_All);
    setType(VoiceParameterModel::VoiceType_Drum);
    block.set(4, 2, false); // "Element Group Number": empty for a drum key
    EXPECT_TRUE(updater.values.empty());
    setType(VoiceParameterModel::VoiceType_Normal);
    block.set(5, 2, false);
    ASSERT_EQ(updater.values.size(), 1u);
    EXPECT_EQ(updater.values[0], (std::pair<unsigned int, unsigned char>{2, 5}));
    block.unsubscribe(&updater, false);
}

} // namespace
