/*
 * Checks the arpeggio model: its tree of nodes, the values it starts with, how writes are clamped,
 * and how updates are sent or blocked. The tests run on a model supplied by the fixture and write
 * to its parameter blocks with the value first, then the index, then the force flag. They read the
 * results back through the fixture's helpers or through updaters subscribed to a block. A freshly
 * constructed model holds zeros, so a test that relies on initial values has to call initialize
 * before it writes or compares.
 */
#include "cma/tests/support/ArpeggioModelFixture.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;
using cma_test::ArpeggioModelTest;
using cma_test::RecordingUpdater;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using Names = std::vector<std::string>;

namespace {

using cma_test::childNames;
using cma_test::elementNames;

TEST_F(ArpeggioModelTest, TreeHasItsChildrenInOrder) {
    EXPECT_EQ(childNames(model), (Names{"common", "parts", "commonFlag", "partsFlag", "editFlag"}));
    EXPECT_EQ(childNames(model.common()), (Names{"param8", "param16"}));
    EXPECT_EQ(childNames(model.commonFlag()), (Names{"param8"}));

    // Positions 1 and 3 are those of "parts" and "partsFlag" in the child list asserted above, so
    // reordering the tree breaks these lookups too.
    ModelPart* parts = model.getChildPart(1);
    ModelPart* partsFlag = model.getChildPart(3);
    std::vector<unsigned int> ids;
    parts->getChildIds(ids);
    // Has to stop the test on failure, because the loop below indexes ids by part number.
    ASSERT_EQ(ids.size(), 16u);
    for (unsigned int p = 0; p < Model::PartSum; ++p) {
        EXPECT_EQ(ids[p], p);
        EXPECT_EQ(parts->getChildPart(p), model.part(p));
        EXPECT_EQ(partsFlag->getChildPart(p), model.partFlag(p));
        EXPECT_EQ(model.part(p)->getId(), p);
    }
    // 16 is the first index past the last part; the lookup answers null instead of falling back to
    // a valid part.
    EXPECT_EQ(model.part(16), nullptr);
    EXPECT_EQ(model.partFlag(16), nullptr);
    // The part node lists its 16-bit block first, unlike the common node.
    EXPECT_EQ(childNames(*model.part(0)), (Names{"param16", "param8"}));
    EXPECT_EQ(childNames(*model.partFlag(15)), (Names{"param8"}));

    struct Block {
        ModelPart* part;
        unsigned int elements;
        const char* first;
        const char* last;
    };
    // Size, first name and last name together pin both ends of each block, so a row added, removed
    // or moved at an end shows up without listing all the names.
    const Block blocks[] = {
        {&model.common().param8, 7, "Switch", "Select"},
        {&model.common().param16, 1, "Tempo", "Tempo"},
        {&model.part(3)->param8, 36, "Switch", "Gate Time Rate Offset ARP5"},
        {&model.part(3)->param16, 5, "Assign Type SF1", "Assign Type SF5"},
        {&model.commonFlag().param8, 2, "Reflect", "Counter"},
        {&model.partFlag(3)->param8, 2, "Next", "Hold Off Mode"},
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.first);
        EXPECT_EQ(b.part->getElementSum(), b.elements);
        const Names names = elementNames(*b.part);
        // Stops here on a wrong size, since front() and back() are undefined on an empty vector.
        ASSERT_EQ(names.size(), b.elements);
        EXPECT_EQ(names.front(), b.first);
        EXPECT_EQ(names.back(), b.last);
    }
}

// Before initialize the values are plain zeros, even where zero lies outside the row: the tempo
// reads 0 here although a written tempo is never stored below 5.
TEST_F(ArpeggioModelTest, ConstructionLeavesValuesUnsetUntilInitialized) {
    EXPECT_EQ(read(model.common().param16, 0), 0);
    EXPECT_EQ(part8(0, 2), 0);
    // Starts from 9 so that the 0 expected below must have been written by get.
    unsigned char edit = 9;
    model.editFlag().get(edit, false);
    EXPECT_EQ(edit, 0);

    // The three arguments are, in order, drum values for part 10, forced sending, and resetting
    // the flags. The third has to be true here because the table below also expects initialized
    // flag values, such as 1 at index 1 of part flag 15.
    model.initialize(false, false, true);
    struct Case {
        ModelParams<unsigned char>* block;
        unsigned int index;
        unsigned char value;
    };
    const Case cases8[] = {
        {&model.common().param8, 2, 128},    {&model.common().param8, 6, 0},
        {&model.part(0)->param8, 2, 16},     {&model.part(15)->param8, 4, 1},
        {&model.part(7)->param8, 5, 3},      {&model.part(7)->param8, 7, 127},
        {&model.part(7)->param8, 8, 1},      {&model.part(7)->param8, 13, 3},
        {&model.part(7)->param8, 18, 64},    {&model.part(7)->param8, 20, 64},
        {&model.part(7)->param8, 25, 64},    {&model.part(7)->param8, 35, 128},
        {&model.partFlag(15)->param8, 1, 1}, {&model.commonFlag().param8, 1, 0},
    };
    for (const Case& c : cases8) {
        // The message names the element and the id of the node that owns the block, since the
        // index alone does not tell the blocks apart.
        EXPECT_EQ(read(*c.block, c.index), c.value)
            << elementNames(*c.block)[c.index] << " of " << c.block->getParentNode()->getId();
    }
    EXPECT_EQ(read(model.common().param16, 0), 90);
}

TEST_F(ArpeggioModelTest, Part10TakesTheDrumAssignTypesOnlyWhenAsked) {
    const unsigned short normal[] = {615, 0, 0, 0, 0};
    const unsigned short drum[] = {3822, 3823, 3824, 3825, 3826};
    // The order matters: the first pass gives part index 9 the drum values, so the second pass
    // also proves that they are replaced by the normal ones and not just left out.
    for (bool drumPart10 : {true, false}) {
        SCOPED_TRACE(drumPart10);
        model.initialize(drumPart10, false, false);
        // The condition groups as (drumPart10 && p == 9), so a part other than index 9 is held to
        // the normal values in both passes.
        for (unsigned int p = 0; p < Model::PartSum; ++p)
            for (unsigned int i = 0; i < 5; ++i)
                EXPECT_EQ(part16(p, i), drumPart10 && p == 9 ? drum[i] : normal[i])
                    << "part " << p << " type " << i;
    }

    // The drum values follow the voice type passed in, not the part number: part index 4 takes
    // them as well. It also leaves values that the next call must visibly replace.
    model.part(4)->initialize(Model::VoiceType_Drum, false);
    EXPECT_EQ(part16(4, 0), 3822);
    model.part(4)->initialize(2, false); // an unknown voice type gets the normal values
    for (unsigned int i = 0; i < 5; ++i)
        EXPECT_EQ(part16(4, i), normal[i]);
}

TEST_F(ArpeggioModelTest, InitializeResetsTheFlagsOnlyWhenAskedAndForcesWhenAsked) {
    model.initialize(false, false, true);
    ModelParams<unsigned char>& flags = model.commonFlag().param8;
    // These values differ from the initial ones (Reflect 0, part flag values 0 and 1), so a kept
    // flag can be told from a reset one.
    flags.set(1, Model::CommonFlag_Reflect, false);
    model.partFlag(3)->param8.set(1, 0, false);
    model.partFlag(3)->param8.set(2, 1, false);
    // Raises the counter the way normal use does, through a part's switch, so that initialize has
    // both a switch and a count to clear.
    setSwitch(0, 1);
    ASSERT_EQ(counter(), 1);

    RecordingUpdater<unsigned char> flagUpdates, commonUpdates;
    // Subscribed after the set-up writes, so the recordings hold just what the initialize calls
    // below send.
    flags.subscribe(&flagUpdates, false, ModelPartIndex_All);
    model.common().param8.subscribe(&commonUpdates, false, ModelPartIndex_All);

    model.initialize(false, true, false);
    EXPECT_EQ(read(flags, Model::CommonFlag_Reflect), 1);
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(part8(0, Model::PartParam_Switch), 0);
    EXPECT_EQ(read(model.partFlag(3)->param8, 0), 1);
    EXPECT_EQ(read(model.partFlag(3)->param8, 1), 2);
    // Forced: every common value goes out again although none changed.
    EXPECT_EQ(commonUpdates.values.size(), 7u);
    // Only "Counter" was reset, and it went out once; the parts' switches did not count again.
    EXPECT_EQ(flagUpdates.values, (std::vector<std::pair<unsigned int, unsigned char>>{{1, 0}}));

    // Emptied so that the second call is judged on its own updates.
    flagUpdates.values.clear();
    commonUpdates.values.clear();
    model.initialize(false, false, true);
    EXPECT_EQ(read(flags, Model::CommonFlag_Reflect), 0);
    EXPECT_EQ(read(model.partFlag(3)->param8, 0), 0);
    EXPECT_EQ(read(model.partFlag(3)->param8, 1), 1);
    EXPECT_TRUE(commonUpdates.values.empty()); // not forced: nothing changed, nothing sent
    // Each pair is index, then value. Counter was already 0 from the first call, so with no
    // forcing just Reflect, going from 1 to 0, is sent.
    EXPECT_EQ(flagUpdates.values, (std::vector<std::pair<unsigned int, unsigned char>>{{0, 0}}));

    // The updaters are locals and the model belongs to the fixture, which outlives them, so they
    // must be detached before the test body ends.
    flags.unsubscribe(&flagUpdates, false);
    model.common().param8.unsubscribe(&commonUpdates, false);
}

TEST_F(ArpeggioModelTest, NodeInitializationsSetTheirOwnBlocks) {
    // 200 and 3 are valid but differ from the initial 90 and 0, so the checks below pass only if
    // the node's own initialize wrote both blocks.
    model.common().param16.set(200, 0, false);
    model.common().param8.set(3, 6, false);
    model.common().initialize(false);
    EXPECT_EQ(read(model.common().param16, 0), 90);
    EXPECT_EQ(read(model.common().param8, 6), 0);

    model.commonFlag().param8.set(1, 0, false);
    model.commonFlag().initialize(false);
    EXPECT_EQ(read(model.commonFlag().param8, 0), 0);

    // The model as a whole was never initialized here, so index 1 still holds the constructed 0
    // and the step to 1 can be seen; part 3 keeps that 0.
    model.partFlag(2)->initialize(false);
    EXPECT_EQ(read(model.partFlag(2)->param8, 1), 1);
    EXPECT_EQ(read(model.partFlag(3)->param8, 1), 0); // another part is left alone
}

TEST_F(ArpeggioModelTest, ValuesAreClampedIntoTheirRows) {
    struct Case {
        const char* what;
        ModelParams<unsigned char>* block;
        unsigned int index;
        unsigned char written;
        unsigned char stored;
    };
    // Each written value lies outside its row and comes back as the nearest bound: 70 becomes 67,
    // and 3 becomes 8. The upper bound of "Counter" is 4, the number of parts that may be switched
    // on together.
    const Case cases[] = {
        {"Quantize Value", &model.part(2)->param8, 13, 0, 1},
        {"Octave Range", &model.part(2)->param8, 18, 70, 67},
        {"Velocity Limit Low", &model.part(2)->param8, 8, 0, 1},
        {"Swing", &model.part(2)->param8, 17, 250, 248},
        {"Select", &model.common().param8, 6, 9, 4},
        {"Swing Offset", &model.common().param8, 5, 3, 8},
        {"Counter", &model.commonFlag().param8, 1, 9, 4},
        {"Hold Off Mode", &model.partFlag(0)->param8, 1, 3, 2},
    };
    for (const Case& c : cases) {
        c.block->set(c.written, c.index, false);
        EXPECT_EQ(read(*c.block, c.index), c.stored) << c.what;
    }

    ModelParams<unsigned short>& tempo = model.common().param16;
    // 4 and 301 are one step outside the range of 5 to 300, which pins both bounds exactly.
    tempo.set(4, 0, false);
    EXPECT_EQ(read(tempo, 0), 5);
    tempo.set(301, 0, false);
    EXPECT_EQ(read(tempo, 0), 300);
    // A part's assign types are ranged by the normal rows, even where a drum value would fit.
    model.part(9)->param16.set(7000, 2, false);
    EXPECT_EQ(part16(9, 2), 6633);
}

TEST_F(ArpeggioModelTest, EditFlagHoldsZeroOrOne) {
    Model::EditFlag& edit = model.editFlag();
    unsigned char value = 0;
    // A value other than 0 is stored as 1; inc at 1 and dec then show that the flag stops at its
    // upper end and does not wrap.
    edit.set(7, false);
    edit.get(value, false);
    EXPECT_EQ(value, 1);
    edit.inc(false);
    edit.get(value, false);
    EXPECT_EQ(value, 1);
    edit.dec(false);
    edit.get(value, false);
    EXPECT_EQ(value, 0);
}

TEST_F(ArpeggioModelTest, UpdateSwitchCoversEveryParameterBlockButNotTheEditFlag) {
    // The checks below prove a dropped write only if the old value differs from the written one.
    // Initialize ensures that: index 1 holds 0 in the common flags and 1 in the part flags, the
    // tempo is 90 and the first assign type is 615.
    model.initialize(false, false, true);
    // Gathers 2 + 2 * 16 = 34 byte blocks and 1 + 16 = 17 word blocks. A block added to the model
    // has to be added here as well to be covered.
    std::vector<ModelParams<unsigned char>*> blocks8 = {&model.common().param8,
                                                        &model.commonFlag().param8};
    std::vector<ModelParams<unsigned short>*> blocks16 = {&model.common().param16};
    for (unsigned int p = 0; p < Model::PartSum; ++p) {
        blocks8.push_back(&model.part(p)->param8);
        blocks8.push_back(&model.partFlag(p)->param8);
        blocks16.push_back(&model.part(p)->param16);
    }

    model.enableUpdate(false);
    for (auto* block : blocks8) {
        EXPECT_FALSE(block->isUpdateEnabled());
        block->set(2, 1, false);
        EXPECT_NE(read(*block, 1), 2) << "block of node " << block->getParentNode()->getId();
    }
    for (auto* block : blocks16) {
        EXPECT_FALSE(block->isUpdateEnabled());
        block->set(100, 0, false);
        EXPECT_NE(read(*block, 0), 100);
    }
    // Written while updates are still off: the edit flag is not governed by the model's update
    // switch and takes the value.
    model.editFlag().set(1, false);
    unsigned char edit = 0;
    model.editFlag().get(edit, false);
    EXPECT_EQ(edit, 1);

    model.enableUpdate(true);
    for (auto* block : blocks8)
        EXPECT_TRUE(block->isUpdateEnabled());
    for (auto* block : blocks16)
        EXPECT_TRUE(block->isUpdateEnabled());
    // A write that was dropped above is now stored, so it was the switch that held it back and not
    // the value's range.
    model.part(5)->param16.set(100, 0, false);
    EXPECT_EQ(part16(5, 0), 100);
}

} // namespace
