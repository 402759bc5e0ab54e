/*
 * Checks how a voice's tree is laid out and how its leaves treat incoming values. The first tests
 * cover the order of the children, access to elements by index and the size of each block. The
 * others tell two ways of writing apart: a set goes through the parameter's range, while
 * deserialize stores a raw image. Two switches act on that raw path: with updates off a value is
 * dropped, and with reflection on it is passed to subscribers without being stored, except in the
 * audition.
 */
#include "cma/tests/support/ParamBlockFixture.h"
#include "cma/tests/support/VoiceModelFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

using cma_test::childNames;

using VoiceTreeTest = cma_test::VoiceModelTest;

TEST_F(VoiceTreeTest, NodesAndLeavesAreInTheirOrder) {
    // Comparing whole vectors pins down both the order and the complete set, so adding, removing
    // or moving a child fails here.
    EXPECT_EQ(childNames(voice),
              (std::vector<std::string>{"common", "insertion", "elements", "audition"}));
    EXPECT_EQ(childNames(voice.common), (std::vector<std::string>{"name", "type", "param8"}));
    EXPECT_EQ(childNames(voice.insertion),
              (std::vector<std::string>{"param8", "param16", "blocks"}));
    EXPECT_EQ(voice.insertion.blocks.getCount(), 2u);
    EXPECT_EQ(voice.insertion.blocks[1].getId(), 1u);
    EXPECT_EQ(childNames(voice.audition), (std::vector<std::string>{"param8", "param16"}));
    EXPECT_EQ(childNames(*voice.element(72)), (std::vector<std::string>{"param8", "param16"}));
    EXPECT_EQ(voice.getPartIndex(), 3u);
    EXPECT_EQ(voice.getInsBlockSum(), 2u);
    EXPECT_EQ(voice.getElementSum(), 73u);
}

TEST_F(VoiceTreeTest, ElementsAreUnnamedAndAddressedByIndex) {
    ASSERT_EQ(voice.elements.getCount(), 73u);
    // These are the first element, the last one a normal voice uses and the last one there is.
    for (unsigned int n : {0u, 7u, 72u}) {
        EXPECT_EQ(voice.element(n)->getId(), n);
        EXPECT_STREQ(voice.element(n)->getName(), "");
        EXPECT_EQ(voice.elements.getChildPart(n), voice.element(n));
    }
    // One past the last index gives null, so a caller with an unchecked index has to test the
    // result.
    EXPECT_EQ(voice.element(73), nullptr);
    // One spec pair serves every element.
    EXPECT_EQ(voice.element(0)->param8.getSpec(), voice.element(72)->param8.getSpec());
    EXPECT_EQ(voice.element(0)->param16.getSpec(), voice.element(72)->param16.getSpec());
}

TEST_F(VoiceTreeTest, BlocksHaveTheirParameterCounts) {
    // Each case refers to a block in the fixture's voice instead of copying it, and the shared
    // base type lets 8-bit and 16-bit blocks stand in one table.
    struct Case {
        ModelPart& block;
        unsigned int elements;
        const char* first;
    };
    const Case cases[] = {
        {voice.common.param8, 93, "Voice Category 1(Main)"},
        {voice.insertion.param8, 1, "Insertion Connect Type"},
        {voice.insertion.param16, 37, "MSB"},
        {voice.insertion.blocks[0].getParam16(), 21, "MSB"},
        {voice.element(5)->param8, 136, "Element Switch"},
        {voice.element(5)->param16, 1, "Wave Number"},
        {voice.audition.param8, 2, "Note Shift"},
        {voice.audition.param16, 1, "Audition Phrase Number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(c.block.getElementSum(), c.elements);
        std::vector<std::string> names;
        c.block.getElementNames(names);
        // This has to be an ASSERT: with an empty list, going on to read names[0] would be out of
        // bounds.
        ASSERT_EQ(names.size(), c.elements);
        EXPECT_EQ(names[0], c.first);
    }
    EXPECT_EQ(voice.common.name.getMemorySize(ModelPartIndex_All), 21u);
}

TEST_F(VoiceTreeTest, TypeLeafKeepsTwoValues) {
    // An ordinary write is held to the two known types, so 5 becomes 1, which is drum.
    setType(5);
    unsigned char type = 0;
    voice.common.type.get(type, false);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(voice.currentVoiceType(), VoiceParameterModel::VoiceType_Drum);
    setType(0);
    EXPECT_EQ(voice.currentVoiceType(), VoiceParameterModel::VoiceType_Normal);
    // A raw image is stored as it comes; a type beyond drum reads as normal.
    const unsigned char raw = 5;
    voice.common.type.deserialize(&raw, ModelPartIndex_All, &voice, true);
    voice.common.type.get(type, false);
    // Because the raw path keeps any byte, code that reads the type must cope with values above 1.
    EXPECT_EQ(type, 5);
    EXPECT_EQ(voice.currentVoiceType(), VoiceParameterModel::VoiceType_Normal);
    // The spec follows the same reading of the type: row 22 starts at 8, as in a normal voice, and
    // not at a drum voice's 73.
    EXPECT_EQ(voice.common.param8.getSpec()->initial(22), 8);
}

TEST_F(VoiceTreeTest, UpdateSwitchStopsIncomingValuesEverywhere) {
    // All the values sent below differ from the 0 or empty text of a new voice, so one that got
    // through would be seen.
    voice.enableUpdate(false);
    const unsigned char high = 100;
    voice.common.param8.deserialize(&high, 23, &voice, true);
    voice.element(40)->param8.deserialize(&high, 33, &voice, true);
    const unsigned short phrase = 99;
    voice.audition.param16.deserialize(&phrase, 0, &voice, true);
    const unsigned short type = 1;
    voice.insertion.param16.deserialize(&type, 2, &voice, true);
    voice.insertion.blocks[1].getParam16().deserialize(&type, 2, &voice, true);
    // The buffer has the full 21 bytes of the name leaf, and those after the text are zero.
    char name[21] = "Incoming";
    voice.common.name.deserialize(name, 0, &voice, true);
    EXPECT_EQ(common(23), 0);
    EXPECT_EQ(element(40, 33), 0);
    EXPECT_EQ(get(voice.audition.param16, 0), 0);
    EXPECT_EQ(get(voice.insertion.param16, 2), 0);
    EXPECT_EQ(get(voice.insertion.blocks[1].getParam16(), 2), 0);
    EXPECT_STREQ(static_cast<const char*>(voice.common.name.getMemory(0)), "");

    voice.enableUpdate(true);
    // The same value that was dropped before now arrives, which shows that the switch alone held
    // it back.
    voice.common.param8.deserialize(&high, 23, &voice, true);
    EXPECT_EQ(common(23), 100);
}

TEST_F(VoiceTreeTest, ReflectSwitchLeavesTheAuditionAlone) {
    // One recorder listens to both blocks and does not note which one an update came from, so its
    // count is checked before the audition is touched.
    cma_test::RecordingUpdater<unsigned char> first;
    voice.element(2)->param8.subscribe(&first, false, ModelPartIndex_All);
    voice.audition.param8.subscribe(&first, false, ModelPartIndex_All);
    voice.enableReflect(true);
    const unsigned char value = 90;
    voice.element(2)->param8.deserialize(&value, 33, &voice, true);
    // The element still reads 0 although the subscriber was told of 90 for row 33: the value was
    // passed on but not stored.
    EXPECT_EQ(element(2, 33), 0);
    ASSERT_EQ(first.values.size(), 1u);
    EXPECT_EQ(first.values[0], (std::pair<unsigned int, unsigned char>{33, 90}));

    voice.audition.param8.deserialize(&value, 1, &voice, true);
    // The audition does not take part in reflection, so here the value is stored as usual.
    EXPECT_EQ(get(voice.audition.param8, 1), 90);
    EXPECT_TRUE(voice.common.name.isReflectEnabled());
    EXPECT_TRUE(voice.insertion.param16.isReflectEnabled());
    EXPECT_TRUE(voice.insertion.blocks[0].getParam16().isReflectEnabled());
    EXPECT_FALSE(voice.audition.param16.isReflectEnabled());
    // The recorder ends with this test and the voice does not, so both subscriptions have to be
    // removed first.
    voice.element(2)->param8.unsubscribe(&first, false);
    voice.audition.param8.unsubscribe(&first, false);
}

} // namespace
