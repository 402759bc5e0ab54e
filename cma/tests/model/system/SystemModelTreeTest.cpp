/*
 * Checks the system parameter tree as a whole: its node order and block sizes, the values it
 * starts with, how initialize restores them, and which blocks the update switches cover. Tests
 * read the model as the fixture built it, or change a few values and then call initialize or a
 * switch on the model or its master node. Force is the recurring distinction: an unforced
 * initialisation touches only what differs, a forced one writes and distributes everything. Some
 * tests build further models with other counts to reach entries that the default tree does not
 * have.
 */
#include "cma/model/system/SystemParamSpecTables.h"
#include "cma/tests/support/ParamBlockFixture.h"
#include "cma/tests/support/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;
using cma_test::storedText;
using cma_test::storedValue;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

using cma_test::childNames;

class SystemModelTreeTest : public ::testing::Test {
protected:
    // Declared before the model, which is given its address; members are destroyed in reverse
    // order, so the manager outlives the model.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    cma_test::ServedSystemModel model{&manager};
};

TEST_F(SystemModelTreeTest, NodesAndBlocksComeInTheirOrderWithTheirSizes) {
    // The vectors compare position by position, so the order of the children counts as well as
    // their names. The master effect, for example, lists param16 before param8, the reverse of the
    // system node.
    EXPECT_EQ(childNames(model),
              (std::vector<std::string>{"system", "audioInputParts", "master", "microTunings",
                                        "sequencer", "quickSetups"}));
    EXPECT_EQ(childNames(model.system()), (std::vector<std::string>{"param8", "param16"}));
    EXPECT_EQ(model.system().param8.getElementSum(), 48u);
    EXPECT_EQ(model.system().param16.getElementSum(), 1u);
    EXPECT_EQ(childNames(model.sequencer()), (std::vector<std::string>{"param8"}));
    EXPECT_EQ(childNames(model.master()), (std::vector<std::string>{"eq", "effect"}));
    EXPECT_EQ(childNames(model.master().eq), (std::vector<std::string>{"param8"}));
    EXPECT_EQ(childNames(model.master().effect), (std::vector<std::string>{"param16", "param8"}));
    EXPECT_EQ(model.master().eq.getParam8().getElementSum(), 18u);
    EXPECT_EQ(model.master().effect.getParam16().getElementSum(), 21u);
    EXPECT_EQ(model.master().effect.getParam8().getElementSum(), 1u);
    EXPECT_EQ(model.sequencer().param8.getElementSum(), 2u);

    ASSERT_EQ(model.getAudioInputPartSum(), 2u);
    ASSERT_EQ(model.getMicroTuningSum(), 8u);
    ASSERT_EQ(model.getQuickSetupSum(), 3u);
    for (unsigned int i = 0; i < 2; ++i) {
        auto* part = model.audioInputPart(i);
        // A fatal assertion, because the lines after it dereference the pointer.
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getId(), i);
        EXPECT_EQ(childNames(*part), (std::vector<std::string>{"param8"}));
        EXPECT_EQ(part->param8.getElementSum(), 7u);
    }
    for (unsigned int i = 0; i < 8; ++i) {
        auto* tuning = model.microTuning(i);
        ASSERT_NE(tuning, nullptr);
        EXPECT_EQ(tuning->getId(), i);
        EXPECT_EQ(childNames(*tuning), (std::vector<std::string>{"name", "param8"}));
        EXPECT_EQ(tuning->name.getMemorySize(ModelPartIndex_All), 21u);
        EXPECT_EQ(tuning->param8.getElementSum(), 12u);
    }
    for (unsigned int i = 0; i < 3; ++i) {
        auto* setup = model.quickSetup(i);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->getId(), i);
        EXPECT_EQ(childNames(*setup), (std::vector<std::string>{"name", "param8"}));
        EXPECT_EQ(setup->name.getMemorySize(ModelPartIndex_All), 9u);
        EXPECT_EQ(setup->param8.getElementSum(), 4u);
    }
    // The first index past the end of each list yields null, so a caller has to check the pointer
    // before using it.
    EXPECT_EQ(model.audioInputPart(2), nullptr);
    EXPECT_EQ(model.microTuning(8), nullptr);
    EXPECT_EQ(model.quickSetup(3), nullptr);
    // Every block and name starts in the normal state.
    EXPECT_TRUE(model.system().param8.isUpdateEnabled());
    EXPECT_FALSE(model.system().param8.isReflectEnabled());
    EXPECT_TRUE(model.microTuning(0)->name.isUpdateEnabled());
    EXPECT_FALSE(model.microTuning(0)->name.isReflectEnabled());
}

TEST_F(SystemModelTreeTest, CountsComeFromTheModelSpec) {
    // The second, third and fourth numbers are the counts of audio input parts, micro tunings and
    // quick setups. The values differ from the usual 2, 8 and 3, so a fixed count would be
    // noticed.
    cma_test::ServedSystemModel other{&manager, {5, 1, 2, 0}, false};
    EXPECT_EQ(other.getAudioInputPartSum(), 1u);
    EXPECT_EQ(other.audioInputParts().getCount(), 1u);
    EXPECT_EQ(other.microTunings().getCount(), 2u);
    EXPECT_EQ(other.quickSetups().getCount(), 0u);
    // With a count of zero even index 0 is out of range.
    EXPECT_EQ(other.quickSetup(0), nullptr);
}

// One expected start value with its display texts. The block is given as a function rather than a
// reference, because the model belongs to the fixture and is known only when the test runs.
struct InitialCase {
    const char* what;
    ModelSrv_vst_rack_qx::ModelParameters<unsigned char>& (*block)(SystemParameterModel&);
    unsigned int index;
    unsigned char value;
    const char* name; // null: shown as a number
};

ModelSrv_vst_rack_qx::ModelParameters<unsigned char>& systemBlock(SystemParameterModel& m) {
    return m.system().param8;
}
// Uses the second part, as tuningBlock uses the eighth tuning, so the table also shows that
// initialisation reaches entries beyond the first.
ModelSrv_vst_rack_qx::ModelParameters<unsigned char>& audioBlock(SystemParameterModel& m) {
    return m.audioInputPart(1)->param8;
}
ModelSrv_vst_rack_qx::ModelParameters<unsigned char>& tuningBlock(SystemParameterModel& m) {
    return m.microTuning(7)->param8;
}
ModelSrv_vst_rack_qx::ModelParameters<unsigned char>& sequencerBlock(SystemParameterModel& m) {
    return m.sequencer().param8;
}
ModelSrv_vst_rack_qx::ModelParameters<unsigned char>& eqBlock(SystemParameterModel& m) {
    return m.master().eq.getParam8();
}
ModelSrv_vst_rack_qx::ModelParameters<unsigned char>& effectSwitch(SystemParameterModel& m) {
    return m.master().effect.getParam8();
}

// Stored and displayed values often differ, and both are checked: channel 0 is shown as 1,
// contrast 7 as 8, device number 16 as all, and a tuning of 128 as +0.
TEST_F(SystemModelTreeTest, InitializeWritesTheInitialValues) {
    const InitialCase cases[] = {
        {"Master Volume", systemBlock, 0, 127, nullptr},
        {"Master Note Shift", systemBlock, 1, 64, "+0semi"},
        {"Basic Receive Channel", systemBlock, 4, 0, "1"},
        {"ARP Hold Control Number", systemBlock, 29, 89, nullptr},
        {"Device Number", systemBlock, 43, 16, "all"},
        {"LCD Contrast", systemBlock, 46, 7, "8"},
        {"Volume", audioBlock, 1, 100, nullptr},
        {"Pan", audioBlock, 2, 64, "C"},
        {"Dry Level", audioBlock, 5, 127, nullptr},
        {"B", tuningBlock, 11, 128, "+0"},
        {"MIDI Sync", sequencerBlock, 0, 2, "auto"},
        {"EQ Low Frequency", eqBlock, 1, 12, "80Hz"},
        {"EQ High Gain", eqBlock, 14, 64, "+0dB"},
        {"Master Effect ON/OFF", effectSwitch, 0, 0, "off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& block = c.block(model);
        unsigned char stored = 0;
        block.get(stored, c.index, false);
        EXPECT_EQ(stored, c.value);
        EXPECT_STREQ(block.getSpec()->parameterName(c.index, 255), c.what);
        // Rows without a display text are compared by stored value and parameter name alone.
        if (c.name != nullptr)
            EXPECT_STREQ(block.getSpec()->nameFromValue(c.index, 255, 0, stored), c.name);
    }
    EXPECT_EQ(storedValue(model.system().param16, 0), 1024);
    for (unsigned int i = 0; i < 8; ++i)
        EXPECT_EQ(storedText(model.microTuning(i)->name), "Init Tuning " + std::to_string(i + 1));
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_EQ(storedText(model.quickSetup(i)->name), "        ");
}

// The effect block's stored selection and effect parameters.
std::vector<unsigned short> effectImage(SystemParameterModel& m) {
    auto& block = m.master().effect.getParam16();
    std::vector<unsigned short> values;
    for (unsigned int i = 0; i < block.getElementSum(); ++i)
        values.push_back(storedValue(block, i));
    return values;
}

TEST_F(SystemModelTreeTest, MasterEffectStartsWithTheInitialTypeAndItsFirstPreset) {
    auto& effect = model.master().effect;
    auto& spec = effect.getSpec();
    using Spec = MasterEffectNode::Spec;
    const std::vector<unsigned short> initial = effectImage(model);
    EXPECT_EQ(initial[Spec::kType], 3);
    EXPECT_STREQ(spec.typeName(spec.currentType(), 255), "Multi Band Comp");
    EXPECT_EQ(initial[Spec::kCategory], 2);
    // The bank bytes are looked up from type 3 instead of being written out, so the test requires
    // them to agree with the type and not to have particular values.
    EXPECT_EQ(initial[Spec::kMsb], spec.searchBankMsb(3));
    EXPECT_EQ(initial[Spec::kLsb], spec.searchBankLsb(3));
    EXPECT_EQ(initial[Spec::kPreset], 0);
    // The selection takes up the first five entries; the remaining 16, from index 5 on, are the
    // effect parameters. Their start values depend on the stored bank and on the preset, here 0.
    for (unsigned int i = 5; i < initial.size(); ++i)
        EXPECT_EQ(initial[i], spec.initial(i, static_cast<unsigned char>(initial[Spec::kMsb]),
                                           static_cast<unsigned char>(initial[Spec::kLsb]), 0))
            << "effect parameter " << i;

    // Another type with another preset: a forced initialisation brings back the whole block.
    effect.getParam16().set(0, Spec::kType, false);
    effect.getParam16().set(1, Spec::kPreset, false);
    // Without a visible difference here, the comparison after the forced initialisation would pass
    // even if nothing had been restored.
    ASSERT_NE(effectImage(model), initial);
    model.master().initialize(true);
    EXPECT_EQ(effectImage(model), initial);

    // An unforced initialisation leaves an unchanged type alone, its preset included.
    effect.getParam16().set(1, Spec::kPreset, false);
    // Taken after the preset write, so it includes whatever that write changed in the rest of the
    // block.
    const std::vector<unsigned short> edited = effectImage(model);
    model.master().initialize(false);
    // The type still has its initial value, so the unforced call skips the selection, and preset 1
    // is not set back to 0.
    EXPECT_EQ(effectImage(model), edited);
}

TEST_F(SystemModelTreeTest, QuickSetupsStartFromTheirOwnRows) {
    // One setup more than the usual three, so that the last one has no row of its own to start
    // from.
    cma_test::ServedSystemModel four{&manager, {0, 2, 8, 4}};
    const unsigned char expected[4][4] = {
        {0, 2, 0, 0}, {1, 2, 0, 1}, {1, 0, 1, 0}, {1, 0, 1, 0} // the last: the plain rows' values
    };
    for (unsigned int q = 0; q < 4; ++q)
        for (unsigned int i = 0; i < 4; ++i)
            EXPECT_EQ(storedValue(four.quickSetup(q)->param8, i), expected[q][i])
                << "quick setup " << q << " index " << i;
}

TEST_F(SystemModelTreeTest, MicroTuningsBeyondTheInitialNamesStartUnnamed) {
    // A ninth tuning lies past the eight initial names. It gets an empty name, but its values
    // still start at 128 like those of the others.
    cma_test::ServedSystemModel nine{&manager, {0, 2, 9, 3}};
    EXPECT_EQ(storedText(nine.microTuning(7)->name), "Init Tuning 8");
    EXPECT_EQ(storedText(nine.microTuning(8)->name), "");
    EXPECT_EQ(storedValue(nine.microTuning(8)->param8, 0), 128);
}

TEST_F(SystemModelTreeTest, InitializeRestoresChangedValuesAndForwardsByForce) {
    auto& system = model.system().param8;
    cma_test::RecordingUpdater<unsigned char> seen;
    system.subscribe(&seen, false, ModelPartIndex_All);
    // The edits cover the system block, a tuning name and a quick setup, so the restore is checked
    // in several branches. Only the system block has the recorder attached.
    system.set(20, 0, false);
    system.set(5, 43, false);
    cma_test::writeText(model.microTuning(2)->name, "Mine");
    model.quickSetup(1)->param8.set(0, 3, false);
    // Drops the records of the edits above, leaving just what initialize writes.
    seen.values.clear();

    // Unforced: only the changed values are written again.
    model.initialize(false);
    // The other 46 values already equal their initial ones and must not appear. The two edited
    // ones come back in index order, 0 before 43.
    EXPECT_EQ(seen.values,
              (std::vector<std::pair<unsigned int, unsigned char>>{{0, 127}, {43, 16}}));
    EXPECT_EQ(storedText(model.microTuning(2)->name), "Init Tuning 3");
    EXPECT_EQ(storedValue(model.quickSetup(1)->param8, 3), 1);

    // Forced: every value goes to the updaters, unchanged or not, in index order.
    seen.values.clear();
    model.initialize(true);
    ASSERT_EQ(seen.values.size(), 48u);
    for (unsigned int i = 0; i < 48; ++i) {
        EXPECT_EQ(seen.values[i].first, i);
        // The expected values come from the same table the block is specified by, so a changed
        // initial value needs no edit here.
        EXPECT_EQ(seen.values[i].second, systemParam8Spec[i].initial);
    }
    // The recorder is a local, while the model is a fixture member that outlives it, so the
    // subscription has to end first.
    system.unsubscribe(&seen, false);
}

// Each block gets a value different from its initial one while updates are off, for example 1
// against a volume of 127, so any write that slipped through would show in the checks below. The
// names are not covered by the switch and must take the new text.
TEST_F(SystemModelTreeTest, EnableUpdateSwitchesEveryBlockButNoName) {
    model.enableUpdate(false);
    model.system().param8.set(1, 0, false);
    model.system().param16.set(0, 0, false);
    model.audioInputPart(0)->param8.set(1, 1, false);
    model.microTuning(0)->param8.set(30, 0, false);
    model.sequencer().param8.set(0, 0, false);
    model.quickSetup(0)->param8.set(1, 0, false);
    model.master().eq.getParam8().set(60, 0, false);
    model.master().effect.getParam8().set(1, 0, false);
    model.master().effect.getParam16().set(0, 2, false);
    cma_test::writeText(model.microTuning(0)->name, "Kept");
    cma_test::writeText(model.quickSetup(0)->name, "Setup A");

    EXPECT_EQ(storedValue(model.system().param8, 0), 127);
    EXPECT_EQ(storedValue(model.system().param16, 0), 1024);
    EXPECT_EQ(storedValue(model.audioInputPart(0)->param8, 1), 100);
    EXPECT_EQ(storedValue(model.microTuning(0)->param8, 0), 128);
    EXPECT_EQ(storedValue(model.sequencer().param8, 0), 2);
    EXPECT_EQ(storedValue(model.quickSetup(0)->param8, 0), 0);
    EXPECT_EQ(storedValue(model.master().eq.getParam8(), 0), 64);
    EXPECT_EQ(storedValue(model.master().effect.getParam8(), 0), 0);
    EXPECT_EQ(storedValue(model.master().effect.getParam16(), 2), 3);
    EXPECT_EQ(storedText(model.microTuning(0)->name), "Kept");
    EXPECT_EQ(storedText(model.quickSetup(0)->name), "Setup A");

    // Repeats a write that was ignored before, which shows that it was the switch, and not the
    // value or the index, that stopped it.
    model.enableUpdate(true);
    model.system().param8.set(1, 0, false);
    EXPECT_EQ(storedValue(model.system().param8, 0), 1);
}

// The voice mode switch covers the audio input parts and the master EQ and effect, whose writes
// are ignored while it is off. The system block and the micro tunings still accept theirs, where
// enableUpdate(false) would have stopped them too.
TEST_F(SystemModelTreeTest, VoiceModeSwitchLeavesTheGlobalBlocksAlone) {
    model.enableUpdateForVoiceMode(false);
    model.audioInputPart(1)->param8.set(1, 1, false);
    model.master().eq.getParam8().set(60, 0, false);
    model.master().effect.getParam8().set(1, 0, false);
    model.master().effect.getParam16().set(0, 2, false);
    EXPECT_EQ(storedValue(model.master().eq.getParam8(), 0), 64);
    EXPECT_EQ(storedValue(model.master().effect.getParam8(), 0), 0);
    EXPECT_EQ(storedValue(model.master().effect.getParam16(), 2), 3);
    // These two writes must succeed although the switch is still off.
    model.system().param8.set(1, 0, false);
    model.microTuning(0)->param8.set(30, 0, false);
    EXPECT_EQ(storedValue(model.audioInputPart(1)->param8, 1), 100);
    EXPECT_EQ(storedValue(model.system().param8, 0), 1);
    EXPECT_EQ(storedValue(model.microTuning(0)->param8, 0), 30);
}

} // namespace
