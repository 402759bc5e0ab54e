/*
 * Checks how mute and solo act on the switches of parts and voice elements: an edit hands the
 * affected switches over again as derived changes, and whether a parameter change goes out as well
 * depends on where the edit came from. The part tests compare both the handed switches and the
 * messages; the element tests look mainly at the switches, since a voice solo sends no message.
 * Which switches are affected follows from the assistant's state, the selected part and whether
 * solo is on, and these carry over from one step of a test to the next.
 */
#include "cma/tests/support/AdditionalUpdaterFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cma_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The sixteen part switches of the multi are watched where the part transmitter would sit.
class MuteSolo : public AdditionalUpdaterTest {
protected:
    MuteSolo() {
        for (unsigned int p = 0; p < 16; ++p) {
            watch(multi().part(p)->param8, "part " + std::to_string(p));
        }
    }
    // The part switches re-sent, in order; each must be a derived change of element 0 before
    // messagesBefore parameter changes had left.
    std::vector<std::string> resentPartSwitches(std::size_t messagesBefore) {
        // Every record is checked, so this fits only when nothing but part switches was handed
        // over since the last clear. An argument of 0 means the switches lead; 1 means another
        // message has to leave first.
        for (const Handed& h : handed) {
            EXPECT_EQ(h.index, 0u) << h.block;
            EXPECT_EQ(h.origin, GroupId_Derived) << h.block;
            EXPECT_EQ(h.messagesBefore, messagesBefore) << h.block;
        }
        return handedBlocks();
    }
    static std::vector<std::string> parts(unsigned int count) {
        std::vector<std::string> names;
        for (unsigned int p = 0; p < count; ++p) {
            names.push_back("part " + std::to_string(p));
        }
        return names;
    }
};

TEST_F(MuteSolo, AMuteReSendsThePartSwitchAndIsEchoedOnlyForUserEditsAndRequests) {
    struct Case {
        unsigned int origin;
        bool sent;
    };
    const Case cases[] = {{GroupId_UserEdit, true},        {7, false},
                          {GroupId_FromInstrument, false}, {GroupId_Derived, false},
                          {GroupId_RequestAnswer, true},   {GroupId_StoreMixVoice, true}};
    // From the second case on the mute already holds 1, and writing it again still has to re-send
    // the switch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        clearRecords();
        editFrom(c.origin, mutePart(3), 0, 1);
        EXPECT_THAT(resentPartSwitches(0), ElementsAre("part 3"));
        // The check above does not stop the test, so at() is used: on an empty record it throws
        // instead of reading past the end.
        EXPECT_EQ(handed.at(0).value, storedOf(multi().part(3)->param8, 0));
        if (c.sent) {
            EXPECT_THAT(bridge.messages(),
                        ElementsAre(parameterChange({0x64, 0x00, 0x00, 0x01, 0x03})));
        } else {
            EXPECT_THAT(bridge.messages(), IsEmpty());
        }
        EXPECT_EQ(assistant.groups().current(), GroupId_UserEdit)
            << "every origin pushed is popped";
    }
    clearRecords();
    edit(mutePart(15), 0, 0);
    EXPECT_THAT(bridge.messages(), ElementsAre(parameterChange({0x64, 0x00, 0x00, 0x00, 0x0F})));
}

TEST_F(MuteSolo, SoloReSendsThePartSwitchesHeardInTheStateThenSendsSoloAndSelectedPart) {
    struct Case {
        unsigned int state;
        unsigned int resent;
    };
    // In the voice state only part 0 is re-sent although part 2 is selected, while the message
    // still names part 2 in its last byte. The main state re-sends no switch but sends the message
    // all the same.
    const Case cases[] = {{StateTyp_GeneralVoice, 1},
                          {StateTyp_GeneralMulti, 16},
                          {StateTyp_GeneralDemo, 16},
                          {StateTyp_GeneralMain, 0}};
    edit(multiBlock(), ADD::Multi_CurrentSelectPart, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        assistant.setState(c.state);
        clearRecords();
        edit(multiBlock(), ADD::Multi_SoloSwitch, 1);
        EXPECT_EQ(resentPartSwitches(0), parts(c.resent));
        EXPECT_THAT(bridge.messages(),
                    ElementsAre(parameterChange({0x64, 0x01, 0x00, 0x01, 0x02})));
        EXPECT_EQ(assistant.groups().current(), GroupId_UserEdit);
    }
    clearRecords();
    editFrom(GroupId_FromInstrument, multiBlock(), ADD::Multi_SoloSwitch, 0);
    EXPECT_EQ(handed.size(), 0u) << "the main state hears no part";
    EXPECT_THAT(bridge.messages(), IsEmpty());
}

TEST_F(MuteSolo, SelectingAPartWhileSoloIsOnMovesTheSolo) {
    edit(multiBlock(), ADD::Multi_CurrentSelectPart, 2);
    edit(multiBlock(), ADD::Multi_SoloSwitch, 1);
    clearRecords();

    edit(multiBlock(), ADD::Multi_CurrentSelectPart, 5);

    // The expected order is the selection message, the sixteen switches, then the solo message
    // with the new part. The argument 1 says that the selection message had left, and the solo
    // message had not, when the switches were handed over.
    EXPECT_EQ(resentPartSwitches(1), parts(16));
    EXPECT_THAT(bridge.messages(), ElementsAre(parameterChange({0x64, 0x03, 0x00, 0x05}),
                                               parameterChange({0x64, 0x01, 0x00, 0x01, 0x05})));

    edit(multiBlock(), ADD::Multi_SoloSwitch, 0);
    clearRecords();
    edit(multiBlock(), ADD::Multi_CurrentSelectPart, 6);
    EXPECT_THAT(handed, IsEmpty());
    EXPECT_THAT(bridge.messages(), ElementsAre(parameterChange({0x64, 0x03, 0x00, 0x06})));
}

// The eight element switches of a voice are watched where the element transmitter would sit.
class ElementSolo : public AdditionalUpdaterTest {
protected:
    void watchElements(unsigned int part) {
        for (unsigned int e = 0; e < 8; ++e) {
            watch(voice(part).element(e)->param8,
                  "voice " + std::to_string(part) + " element " + std::to_string(e));
        }
    }
    std::vector<std::string> elementsOf(unsigned int part) {
        // The names returned are those to expect, not those recorded; on the way the loop checks
        // the index and origin of everything handed over.
        for (const Handed& h : handed) {
            EXPECT_EQ(h.index, 0u) << h.block;
            EXPECT_EQ(h.origin, GroupId_Derived) << h.block;
        }
        std::vector<std::string> names;
        for (unsigned int e = 0; e < 8; ++e) {
            names.push_back("voice " + std::to_string(part) + " element " + std::to_string(e));
        }
        return names;
    }
};

TEST_F(ElementSolo, AVoiceSoloReSendsTheElementSwitchesAndSendsNoParameterChange) {
    watchElements(4);
    edit(voicePart(4), ADD::VoicePart_SoloSwitch, 1);
    EXPECT_EQ(handedBlocks(), elementsOf(4));
    clearRecords();
    edit(voicePart(4), ADD::VoicePart_SoloSwitch, 0);
    EXPECT_EQ(handedBlocks(), elementsOf(4));
    EXPECT_THAT(bridge.messages(), IsEmpty());
    EXPECT_EQ(assistant.groups().current(), GroupId_UserEdit);
}

TEST_F(ElementSolo, SelectingAnElementReSendsTheSoloOfTheSelectedPartOnly) {
    // Both voices are watched so that a re-send for the wrong part would appear in the list.
    watchElements(0);
    watchElements(4);
    auto selectElement = [&](unsigned char e) {
        // Clearing here also drops what a solo edit before the call handed over, so each check
        // sees the selection alone.
        clearRecords();
        edit(additional().voice.param8, ADD::Voice_CurrentSelectElement, e);
    };
    edit(multiBlock(), ADD::Multi_CurrentSelectPart, 4);

    selectElement(3);
    EXPECT_THAT(handed, IsEmpty()) << "the part's solo is off";

    edit(voicePart(4), ADD::VoicePart_SoloSwitch, 1);
    selectElement(2);
    EXPECT_EQ(handedBlocks(), elementsOf(4)) << "multi state: the selected part";
    assistant.setState(StateTyp_GeneralDemo);
    selectElement(1);
    EXPECT_EQ(handedBlocks(), elementsOf(4)) << "demo state: the selected part";

    assistant.setState(StateTyp_GeneralVoice);
    selectElement(0);
    EXPECT_THAT(handed, IsEmpty()) << "voice state: the first part, whose solo is off";
    edit(voicePart(0), ADD::VoicePart_SoloSwitch, 1);
    selectElement(5);
    EXPECT_EQ(handedBlocks(), elementsOf(0));

    clearRecords();
    // Part 0's solo is still on in the voice state, so an element selection would re-send its
    // switches here; selecting a key must not.
    edit(additional().voice.param8, ADD::Voice_CurrentSelectKey, 40);
    EXPECT_THAT(handed, IsEmpty());
    EXPECT_THAT(bridge.messages(), IsEmpty());
}

} // namespace
} // namespace cma_test
