/*
 * Writes edit-compare and store-compare flags into the model and checks two effects: the compare
 * message sent to the instrument, and which models still accept incoming values. Entering a
 * comparison switches updates off for some blocks, leaving it switches them on again, and the
 * assistant's state decides how far this reaches for a voice. A message is sent when a flag
 * changes, not when it is written again, so the order of the edits matters in each test.
 */
#include "cma/model/additional/EditFlag.h"
#include "cma/tests/support/AdditionalUpdaterFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Which models take incoming values, read from one block of each.
struct Updates {
    bool multiCommon;
    bool multiPart3Voice;
    bool arpeggio;
    bool voice3;
    bool voice9;
    // Compares all five flags at once, so a single EXPECT_EQ also catches a model that was
    // switched by mistake.
    bool operator==(const Updates&) const = default;
};
// Google Test finds this by name and uses it to print a failed comparison as named flags instead
// of raw bytes.
void PrintTo(const Updates& u, std::ostream* os) {
    *os << "multi " << u.multiCommon << ", part 3 voice " << u.multiPart3Voice << ", arpeggio "
        << u.arpeggio << ", voice 3 " << u.voice3 << ", voice 9 " << u.voice9;
}
constexpr Updates AllOn{true, true, true, true, true};

class CompareMode : public AdditionalUpdaterTest {
protected:
    // Reads the blocks anew on each call, so it shows the state at that moment and has to be
    // called again after every edit.
    Updates updates() {
        return {multi().common.param8.isUpdateEnabled(), multi().part(3)->voice.isUpdateEnabled(),
                models->arpeggio()->common().param8.isUpdateEnabled(),
                voice(3).common.param8.isUpdateEnabled(),
                voice(9).element(0)->param8.isUpdateEnabled()};
    }
    static Bytes compareMode(unsigned char on) { return parameterChange({0x0A, 0x00, 0x02, on}); }
};

TEST_F(CompareMode, AVoiceEntersAndLeavesCompareOnlyBetweenEditedAndComparing) {
    struct Case {
        unsigned int state;
        Updates comparing;
    };
    // Voice 3, which is being compared, is always off and voice 9 always on. The voice state also
    // shuts out the multi and the arpeggio, the multi and demo states shut out only the part's
    // voice inside the multi, and the main state leaves all others on.
    const Case cases[] = {
        {StateTyp_GeneralVoice, {false, false, false, false, true}},
        {StateTyp_GeneralMulti, {true, false, true, false, true}},
        {StateTyp_GeneralDemo, {true, false, true, false, true}},
        {StateTyp_GeneralMain, {true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        assistant.setState(c.state);
        // Comes after the change of state, so anything recorded until then does not count towards
        // this row.
        clearRecords();
        // Going from unedited to edited is no comparison: no message, and every model keeps its
        // updates.
        edit(voicePart(3), ADD::VoicePart_ModeEditCompare, EditFlag_On);
        EXPECT_THAT(bridge.messages(), IsEmpty());
        EXPECT_EQ(updates(), AllOn);

        edit(voicePart(3), ADD::VoicePart_ModeEditCompare, EditFlag_Compare);
        EXPECT_THAT(bridge.messages(), ElementsAre(compareMode(1)));
        EXPECT_EQ(updates(), c.comparing);

        edit(voicePart(3), ADD::VoicePart_ModeEditCompare, EditFlag_Compare);
        EXPECT_EQ(bridge.messages().size(), 1u) << "comparing again changes nothing";

        edit(voicePart(3), ADD::VoicePart_ModeEditCompare, EditFlag_On);
        EXPECT_THAT(bridge.messages(), ElementsAre(compareMode(1), compareMode(0)));
        EXPECT_EQ(updates(), AllOn);

        // Ends each round unedited, so the next state starts from the same flag; leaving the
        // edited state sends nothing either.
        edit(voicePart(3), ADD::VoicePart_ModeEditCompare, EditFlag_Off);
        EXPECT_EQ(bridge.messages().size(), 2u);
    }
}

TEST_F(CompareMode, EachVoicePartKeepsItsOwnLastState) {
    edit(voicePart(3), ADD::VoicePart_ModeEditCompare, EditFlag_On);
    edit(voicePart(9), ADD::VoicePart_ModeEditCompare, EditFlag_On);
    edit(voicePart(3), ADD::VoicePart_ModeEditCompare, EditFlag_Compare);
    edit(voicePart(9), ADD::VoicePart_ModeEditCompare, EditFlag_Compare);
    // With one last state shared by all parts, the second comparison would look like a repeat and
    // be dropped.
    EXPECT_THAT(bridge.messages(), ElementsAre(compareMode(1), compareMode(1)));
    EXPECT_FALSE(updates().voice9);

    // A write from the instrument is seen all the same.
    editFrom(GroupId_FromInstrument, voicePart(9), ADD::VoicePart_ModeEditCompare, EditFlag_On);
    EXPECT_EQ(bridge.messages().size(), 3u);
    // Ending the comparison of part 9 must not end the one of part 3, which is still running.
    EXPECT_TRUE(updates().voice9);
    EXPECT_FALSE(updates().voice3);
}

TEST_F(CompareMode, TheMultiComparesInEveryStateButTellsTheInstrumentOnlyInMultiAndDemo) {
    struct Case {
        unsigned int state;
        bool told;
    };
    const Case cases[] = {{StateTyp_GeneralVoice, false},
                          {StateTyp_GeneralMulti, true},
                          {StateTyp_GeneralDemo, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        assistant.setState(c.state);
        // Puts the multi into the edited state first; the records are cleared afterwards, so only
        // the two steps below are counted.
        edit(multiBlock(), ADD::Multi_ModeEditCompare, EditFlag_On);
        clearRecords();

        edit(multiBlock(), ADD::Multi_ModeEditCompare, EditFlag_Compare);
        // Unlike a voice, the multi shuts out all five models in every state, voice 9 included.
        EXPECT_EQ(updates(), (Updates{false, false, false, false, false}));
        edit(multiBlock(), ADD::Multi_ModeEditCompare, EditFlag_On);
        EXPECT_EQ(updates(), AllOn);

        if (c.told) {
            EXPECT_THAT(bridge.messages(), ElementsAre(compareMode(1), compareMode(0)));
        } else {
            EXPECT_THAT(bridge.messages(), IsEmpty());
        }
    }
}

TEST_F(CompareMode, StoreCompareFlagsAreSentOnChangeOnly) {
    edit(voicePart(3), ADD::VoicePart_StoreCompareFlag, 1);
    edit(voicePart(3), ADD::VoicePart_StoreCompareFlag, 1);
    edit(voicePart(4), ADD::VoicePart_StoreCompareFlag, 1);
    edit(multiBlock(), ADD::Multi_StoreCompareFlag, 1);
    edit(multiBlock(), ADD::Multi_StoreCompareFlag, 1);
    edit(voicePart(3), ADD::VoicePart_StoreCompareFlag, 0);
    edit(multiBlock(), ADD::Multi_StoreCompareFlag, 0);
    // Seven edits give five messages. The second write of 1 to part 3 and to the multi is dropped,
    // while part 4 and the multi each report their own first change.
    EXPECT_THAT(bridge.messages(), ElementsAre(compareMode(1), compareMode(1), compareMode(1),
                                               compareMode(0), compareMode(0)));
    EXPECT_EQ(updates(), AllOn) << "the flag alone starts no comparison";
}

} // namespace
} // namespace cma_test
