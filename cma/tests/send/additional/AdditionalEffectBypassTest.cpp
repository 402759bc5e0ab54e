/*
 * Checks what leaves when one of the four effect bypass switches is written: which effect blocks
 * are handed over again, in what order, and which bypass message follows. The first fixture
 * watches the reverb, chorus and master effect blocks; an edit then fills the record of handed
 * elements and the bridge's messages, which the helpers read. The second builds on it, gives
 * insertion units to two parts and watches the insertion blocks of all sixteen voices. Records
 * pile up, so they have to be cleared between edits that are checked separately.
 */
#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/tests/support/AdditionalUpdaterFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace cma_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint32_t SetBoxControlCommand = 0xF4000101u;

// The effect blocks a bypass switch re-sends are watched where their transmitters would sit.
class EffectBypass : public AdditionalUpdaterTest {
protected:
    EffectBypass() {
        watch(multi().reverb.getParam16(), "reverb");
        watch(multi().chorus.getParam16(), "chorus");
        watch(multi().masterEffect.getParam8(), "multi master");
        watch(models->system()->master().effect.getParam8(), "system master");
    }
    // The blocks handed over, each once, in order of first appearance.
    std::vector<std::string> resentBlocks() {
        // Only neighbouring entries are compared, so a block that came back after another would be
        // listed twice. Handing over A, B, A gives three names, and the exact list comparison in
        // the tests then fails.
        std::vector<std::string> names;
        for (const Handed& h : handed) {
            if (names.empty() || names.back() != h.block) {
                names.push_back(h.block);
            }
        }
        return names;
    }
    // Every element handed over was a derived change made before any parameter change left.
    void expectAllDerivedAndFirst() {
        // An empty record passes this loop, so callers check the list of blocks as well.
        for (const Handed& h : handed) {
            EXPECT_EQ(h.origin, GroupId_Derived) << h.block << " " << h.index;
            EXPECT_EQ(h.messagesBefore, 0u) << h.block << " " << h.index;
        }
    }
    // A whole effect block went over: ascending elements with the type among them, then the
    // initialise notification.
    void expectWholeBlock(const std::string& name) {
        std::vector<unsigned int> indices;
        for (const Handed& h : handed) {
            if (h.block == name) {
                indices.push_back(h.index);
            }
        }
        // One element and the notification are the least a whole block can give. The assertion
        // also keeps back() and pop_back() off an empty list; on failure it leaves this helper,
        // not the calling test.
        ASSERT_GE(indices.size(), 2u) << name;
        EXPECT_EQ(indices.back(), Handed::Initialized) << name;
        indices.pop_back();
        EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end())) << name;
        EXPECT_TRUE(std::set<unsigned int>(indices.begin(), indices.end()).count(1)) << name;
        // is_sorted accepts equal neighbours, so the size of the set is compared to rule out an
        // element sent twice.
        EXPECT_EQ(std::set<unsigned int>(indices.begin(), indices.end()).size(), indices.size());
    }
    static Bytes bypass(unsigned char data) { return parameterChange({0x70, 0x03, 0x00, data}); }
};

TEST_F(EffectBypass, EverySwitchSendsTheBypassByteOfAllButTheMasterSwitch) {
    // All four start bypassed (1).
    edit(efSwitch(), ADD::EfBypass_Chorus, 0);
    edit(efSwitch(), ADD::EfBypass_Master, 1);
    edit(efSwitch(), ADD::EfBypass_Reverb, 0);
    edit(efSwitch(), ADD::EfBypass_Insertion, 0);
    edit(efSwitch(), ADD::EfBypass_Chorus, 1);
    // Chorus counts 0x08, reverb 0x04 and insertion 0x01, so the start is 0x0D. Clearing chorus
    // leaves 0x05, the master edit sends 0x05 again, clearing reverb gives 0x01, clearing
    // insertion 0x00, and setting chorus 0x08.
    EXPECT_THAT(bridge.messages(),
                ElementsAre(bypass(0x05), bypass(0x05), bypass(0x01), bypass(0x00), bypass(0x08)));
}

TEST_F(EffectBypass, EachSwitchReSendsTheBlocksWhoseTypeDependsOnIt) {
    struct Case {
        unsigned int index;
        unsigned int state;
        std::vector<std::string> blocks;
    };
    const Case cases[] = {
        {ADD::EfBypass_Reverb, StateTyp_GeneralMulti, {"reverb"}},
        {ADD::EfBypass_Reverb, StateTyp_GeneralVoice, {"reverb"}},
        {ADD::EfBypass_Chorus, StateTyp_GeneralDemo, {"chorus"}},
        {ADD::EfBypass_Master, StateTyp_GeneralVoice, {"system master"}},
        {ADD::EfBypass_Master, StateTyp_GeneralMulti, {"multi master"}},
        {ADD::EfBypass_Master, StateTyp_GeneralDemo, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " in state " << c.state);
        // The loop does not set the switches back: the second reverb case writes 0 over the 0 of
        // the first and still has to re-send the block. Clearing after the state change keeps
        // anything that change causes out of the counts.
        assistant.setState(c.state);
        clearRecords();
        edit(efSwitch(), c.index, 0);
        EXPECT_EQ(resentBlocks(), c.blocks);
        expectAllDerivedAndFirst();
        if (c.index != ADD::EfBypass_Master) {
            expectWholeBlock(c.blocks.front());
        } else if (!c.blocks.empty()) {
            ASSERT_EQ(handed.size(), 1u);
            EXPECT_EQ(handed[0].index, 0u) << "the master effect switch alone";
        }
        EXPECT_EQ(bridge.messages().size(), 1u);
        EXPECT_EQ(assistant.groups().current(), GroupId_UserEdit);
    }
}

TEST_F(EffectBypass, ARequestReSendsTheBlocksBeforeTheAnswer) {
    editFrom(GroupId_RequestAnswer, efSwitch(), ADD::EfBypass_Reverb, 1);
    EXPECT_EQ(resentBlocks(), std::vector<std::string>{"reverb"});
    expectAllDerivedAndFirst();
    EXPECT_THAT(bridge.messages(), ElementsAre(bypass(0x0D)));

    clearRecords();
    editFrom(7, efSwitch(), ADD::EfBypass_Chorus, 0);
    EXPECT_EQ(resentBlocks(), std::vector<std::string>{"chorus"});
    EXPECT_THAT(bridge.messages(), IsEmpty()) << "a value from the instrument is not echoed";
}

// Units go to parts 7 and 2 only; part 7's insertion B is "Thru".
class InsertionBypass : public EffectBypass {
protected:
    InsertionBypass() {
        InsertionUnitManagementTool& units = *models->insUnitTool();
        // Unit 0 goes to part 7 and unit 3 to part 2, against the order of the parts, so the test
        // can tell a walk by part from a walk by unit.
        for (unsigned char u = 0; u < units.sum(); ++u) {
            units.use(u, units.freeMarker());
        }
        units.use(0, 7);
        units.use(3, 2);
        voice(2).insertion.blocks[0].getParam16().set(5, 2, false);
        voice(2).insertion.blocks[1].getParam16().set(12, 2, false);
        voice(7).insertion.blocks[0].getParam16().set(5, 2, false);
        // All 32 blocks are watched, so a re-send for a voice without a unit would show up in the
        // list.
        for (unsigned int p = 0; p < 16; ++p) {
            for (unsigned int b = 0; b < 2; ++b) {
                watch(voice(p).insertion.blocks[b].getParam16(),
                      "voice " + std::to_string(p) + (b == 0 ? " A" : " B"));
            }
        }
        clearRecords();
    }
    std::vector<unsigned short> selection(unsigned int part, unsigned int block) {
        std::vector<unsigned short> out;
        for (unsigned int i = 0; i < 5; ++i) {
            out.push_back(storedOf(voice(part).insertion.blocks[block].getParam16(), i));
        }
        return out;
    }
};

TEST_F(InsertionBypass, OnlyTheVoicesHoldingAUnitAreReSentEachFollowedByItsBoxControl) {
    const auto before2A = selection(2, 0);
    const auto before2B = selection(2, 1);

    edit(efSwitch(), ADD::EfBypass_Insertion, 0);

    EXPECT_EQ(resentBlocks(), (std::vector<std::string>{"voice 2 A", "voice 2 B", "voice 7 A"}));
    expectAllDerivedAndFirst();
    expectWholeBlock("voice 2 A");
    expectWholeBlock("voice 2 B");
    expectWholeBlock("voice 7 A");
    ASSERT_EQ(bridge.tg.size(), 2u);
    for (unsigned int i = 0; i < 2; ++i) {
        const unsigned char part = i == 0 ? 2 : 7;
        EXPECT_EQ(bridge.tg[i].command, SetBoxControlCommand);
        EXPECT_EQ(bridge.tg[i].data, (Bytes{part, 0, 0, 0, 0, 0, 0, 0}));
    }
    // Part 2's box control must come after both of its blocks and before part 7's block: elements
    // of voice 2 see no tone generator entry yet, those of voice 7 see one.
    for (const Handed& h : handed) {
        const std::size_t boxControlsBefore = h.block.rfind("voice 2", 0) == 0 ? 0 : 1;
        EXPECT_EQ(h.tgBefore, boxControlsBefore) << h.block;
    }
    EXPECT_THAT(bridge.messages(), ElementsAre(bypass(0x0C)));

    EXPECT_EQ(selection(2, 0), before2A) << "the preset is kept";
    EXPECT_EQ(selection(2, 1), before2B);
    for (unsigned int b = 0; b < 2; ++b) {
        EXPECT_TRUE(voice(2).insertion.blocks[b].getSpec().isInitAtChangeType());
        EXPECT_TRUE(voice(7).insertion.blocks[b].getSpec().isInitAtChangeType());
    }
}

} // namespace
} // namespace cma_test
