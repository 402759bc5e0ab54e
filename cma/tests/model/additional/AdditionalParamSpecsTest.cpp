/*
 * Checks the specification tables behind the parameter blocks: their ranges, value counts, initial
 * values and value names. The first test reads every 8-bit table and the 16-bit tempo table
 * directly, without a model. The other two go through the fixture's model, where set clamps into
 * the range a table gives, and where names and values are looked up in both directions.
 */
#include "cma/tests/support/AdditionalModelFixture.h"

#include "cma/model/additional/AdditionalParamSpecs.h"

#include <gtest/gtest.h>

#include <string>

using namespace CMA_vst_rack_qx;
using cma_test::AdditionalModelTest;

namespace {

TEST(AdditionalParamSpecsTest, RowsKeepTheirRangesAndValueCounts) {
    for (unsigned int id = 0; id < ADD::Param8SpecSum; ++id) {
        auto& spec = ADD::param8SpecInterface(static_cast<ADD::Param8SpecId>(id));
        // An empty table would let the loop below pass without checking anything.
        ASSERT_GT(spec.parameterSum(), 0u) << id;
        for (unsigned int i = 0; i < spec.parameterSum(); ++i) {
            const std::string where = std::to_string(id) + "/" + spec.parameterName(i, 255);
            // Both ends of a range count as values, so a switch from 0 to 1 has a sum of 2.
            EXPECT_EQ(spec.sum(i), spec.maximum(i) - spec.minimum(i) + 1u) << where;
            EXPECT_LE(spec.minimum(i), spec.initial(i)) << where;
            EXPECT_LE(spec.initial(i), spec.maximum(i)) << where;
            if (!spec.isNeedConvertName(i))
                continue;
            // Every value of a named parameter has a name, except value 3 of "Clavier Type" and
            // of a monitor's "Type".
            const bool gap = (id == ADD::Spec_System && i == ADD::System_ClavierType) ||
                             (id == ADD::Spec_ZlmMonitor && i == ADD::Monitor_Type);
            // Counted in an unsigned int because an unsigned char could never exceed a maximum of
            // 255, and the loop would not end.
            for (unsigned int v = spec.minimum(i); v <= spec.maximum(i); ++v) {
                // The first character is zero for an empty text, so this is true only if the value
                // has a name.
                const bool named = spec.nameFromValue(i, 255, 0, static_cast<unsigned char>(v))[0];
                EXPECT_EQ(named, !(gap && v == 3)) << where << " value " << v;
            }
        }
    }
    // The one row whose count is not maximum - minimum + 1.
    auto& tempo = ADD::tempoParam16SpecInterface();
    EXPECT_EQ(tempo.parameterSum(), 1u);
    // From 50 to 3000 there are 3000 - 50 + 1 = 2951 values, so this range cannot be derived from
    // the count.
    EXPECT_EQ(tempo.sum(0), 2949u);
    EXPECT_EQ(tempo.minimum(0), 50);
    EXPECT_EQ(tempo.maximum(0), 3000);
    EXPECT_EQ(tempo.center(0), 50);
    EXPECT_EQ(tempo.initial(0), 50);
}

TEST_F(AdditionalModelTest, ValuesAreClampedIntoTheirRanges) {
    struct Case {
        ModelParams<unsigned char>* block;
        unsigned int index;
        unsigned char set, stored;
    };
    // Most cases lie just outside the range. The meter adjustment is the one clamped upwards, from
    // 0 to 1; its initial value is 10, so the 1 shows that the set was stored and not refused.
    const Case cases[] = {
        {&model.utility.param8, ADD::Utility_QuickSetup, 3, 2},
        {&model.demo.param8, 0, 17, 16},
        {&model.voice.param8, ADD::Voice_CurrentSelectKey, 100, 72},
        {&model.dialogResult.param8, ADD::DialogResult_Progress, 101, 100},
        {&model.zlm.monitor(0)->param8, ADD::Monitor_OutMeterAdjustment, 0, 1},
        {&model.favorite.param8, ADD::Favorite_FavoriteFlag, 4, 3},
    };
    for (const Case& c : cases) {
        c.block->set(c.set, c.index, false);
        EXPECT_EQ(value(*c.block, c.index), c.stored) << int(c.set) << " at " << c.index;
    }
    model.tempo.param16.set(20, 0, false);
    EXPECT_EQ(value(model.tempo.param16, 0), 50);
    model.tempo.param16.set(4000, 0, false);
    EXPECT_EQ(value(model.tempo.param16, 0), 3000);
    // A value inside the range passes unchanged.
    model.tempo.param16.set(1200, 0, false);
    EXPECT_EQ(value(model.tempo.param16, 0), 1200);
}

TEST_F(AdditionalModelTest, ValueNamesAreLookedUpByValue) {
    // Wraps the result in a string so that the expectations compare text.
    auto name = [](ModelParams<unsigned char>& block, unsigned int index, unsigned char v) {
        return std::string(block.getSpec()->nameFromValue(index, 255, 0, v));
    };
    auto& monitor = model.zlm.monitor(1)->param8;
    EXPECT_EQ(name(model.system.param8, ADD::System_ClavierType, 0), "KORAL QX6");
    EXPECT_EQ(name(model.system.param8, ADD::System_ClavierType, 2), "KORAL QX8");
    EXPECT_EQ(name(monitor, ADD::Monitor_Type, 2), "LED Wah");
    // Values with no text: the lookup finds none.
    EXPECT_EQ(name(model.system.param8, ADD::System_ClavierType, 3), "");
    EXPECT_EQ(name(monitor, ADD::Monitor_Type, 3), "");
    EXPECT_EQ(name(monitor, ADD::Monitor_Effect, 1), "master");
    // Here the name runs one ahead of the stored value, as with the demo's 16 and "017" and the
    // quick setup's 2 and "3" below.
    EXPECT_EQ(name(monitor, ADD::Monitor_Part, 15), "part16");
    // The effect switches are stored inverted: 1 is off and 0 is on, unlike the audition switch,
    // where 1 is on.
    EXPECT_EQ(name(model.efSwitch.param8, ADD::EfBypass_Reverb, 1), "off");
    EXPECT_EQ(name(model.efSwitch.param8, ADD::EfBypass_Reverb, 0), "on");
    EXPECT_EQ(name(model.audition.param8, 0, 1), "on");
    EXPECT_EQ(name(model.demo.param8, 0, 16), "017");
    EXPECT_EQ(name(model.utility.param8, ADD::Utility_QuickSetup, 2), "3");
    EXPECT_EQ(name(model.voice.param8, ADD::Voice_CurrentSelectKey, 72), "C 6");
    EXPECT_EQ(name(model.favorite.param8, ADD::Favorite_FavoriteFlag, 1),
              "Both Category On (true)");
    // The edit state has no value names, so the first test skips it in its name check.
    EXPECT_FALSE(
        model.voice.part(0)->param8.getSpec()->isNeedConvertName(ADD::VoicePart_ModeEditCompare));

    // A name entered for a value is found the same way.
    unsigned char v = 0;
    // The reverse lookup writes through the pointer. The variable starts at 0, another model's
    // value, so the 1 must come from the lookup.
    EXPECT_TRUE(model.system.param8.getSpec()->valueFromName(ADD::System_ClavierType, 255, 0,
                                                             "KORAL QX7", &v));
    EXPECT_EQ(v, 1);
}

} // namespace
