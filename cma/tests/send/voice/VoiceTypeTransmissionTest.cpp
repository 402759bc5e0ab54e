/*
 * Edits model blocks through real updaters and compares the parameter-change bytes that reach a
 * recording bridge. A test pairs an address spec, built from small tables, with an updater and
 * subscribes that updater to one or two blocks, so a set() on a block runs the whole path to the
 * bridge. The assistant's state and the voice type pick the multi (0x36), normal (0x40, 0x41) or
 * drum (0x46, 0x47) address, and the demo state has none, so nothing goes out. State and type must
 * therefore be in place before the edit that is checked.
 */
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/send/CommonParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/PartParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/StringUpdaterToSendMIDIMeassage.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/addresses/VoiceUpdaterTables.h"
#include "cma/send/multi/PartEqParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/voice/CommonNameSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/CommonParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/ElementParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "cma/tests/support/VoiceModelSetFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The first eight common parameters of a voice; only "Pan" (5) has an address.
inline constexpr const unsigned char* sysExTestNormalCommonTable[8] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, SX::NML::VC_PAN, nullptr, nullptr};
// Same indices as the normal table, so one parameter index finds its address in either table and
// only the voice type decides which is used. The tables sit at namespace scope because their
// addresses are template arguments, which need static storage.
inline constexpr const unsigned char* sysExTestDrumCommonTable[8] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, SX::DRM::VC_PAN, nullptr, nullptr};
// One entry per parameter, as the template takes the same count, 8, for all its tables. The
// element spec below uses this table too, since its block also has eight parameters.
inline constexpr unsigned char sysExSpecTestCommonTable[8] = {1, 1, 1, 1, 1, 1, 1, 1};
// The first eight element parameters; only "Pan" (6) has an address.
inline constexpr const unsigned char* sysExTestNormalElementTable[8] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, SX::NML::VE_PAN, nullptr};
// Index 6 has to be filled in both element tables, because the test edits that index once on a
// normal and once on a drum voice.
inline constexpr const unsigned char* sysExTestDrumElementTable[8] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, SX::DRM::VE_PAN, nullptr};
// A block held by the multi and by the edited voice (the fixture's part blocks stand for it).
inline constexpr const unsigned char* sysExTestMultiReverbTable[4] = {nullptr, SX::MLT::ER_RETURN,
                                                                      SX::MLT::ER_PAN, nullptr};
// Index 1 ends in low byte 0x23 and index 2 in 0x24 in the messages expected below. The three
// reverb tables also serve the part and part EQ specs, so those tests differ from the reverb test
// only in how the middle byte is chosen.
inline constexpr const unsigned char* sysExTestNormalReverbTable[4] = {nullptr, SX::NML::ER_RETURN,
                                                                       SX::NML::ER_PAN, nullptr};
inline constexpr const unsigned char* sysExTestDrumReverbTable[4] = {nullptr, SX::DRM::ER_RETURN,
                                                                     SX::DRM::ER_PAN, nullptr};
inline constexpr unsigned char sysExSpecTestReverbTable[4] = {1, 1, 1, 1};

using CommonSpec =
    CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned char, 8, sysExTestNormalCommonTable,
                                                sysExTestDrumCommonTable, sysExSpecTestCommonTable>;
using ElementSpec =
    ElementParamsSysExSpecIFaceTableForVoiceMode<unsigned char, 8, sysExTestNormalElementTable,
                                                 sysExTestDrumElementTable,
                                                 sysExSpecTestCommonTable>;
using ReverbSpec =
    CommonParamsSysExSpecIFaceTableForAllMode<unsigned char, 4, sysExTestMultiReverbTable,
                                              sysExTestNormalReverbTable, sysExTestDrumReverbTable,
                                              sysExSpecTestReverbTable>;
using PartEqSpec =
    PartEqParamsSysExSpecIFaceTableForAllMode<unsigned char, 4, sysExTestMultiReverbTable,
                                              sysExTestNormalReverbTable, sysExTestDrumReverbTable,
                                              sysExSpecTestReverbTable>;
using PartSpec =
    PartParamsSysExSpecIFaceTableForAllMode<unsigned char, 4, sysExTestMultiReverbTable,
                                            sysExTestNormalReverbTable, sysExTestDrumReverbTable,
                                            sysExSpecTestReverbTable>;
using VoiceNameSpec = CommonNameSysExSpecIFaceTableForVoiceMode<20, sysExNormalVoiceNameTable,
                                                                sysExDrumVoiceNameTable>;

// The codes are left value-initialised, because the tests here look only at bridge.sent and make
// no claim about tone-generator commands.
inline constexpr TGInterfaceTable<8> tgiNoCodes8 = {0xF0000700u, {}};
inline constexpr TGInterfaceTable<4> tgiNoCodes4 = {0xF0000500u, {}};

// Builds the whole expected message from the three address bytes and one value byte. The high byte
// lands at position 5 of the message, which is what the single-byte check on 0x40 further down
// relies on.
std::vector<unsigned char> change(unsigned char high, unsigned char mid, unsigned char low,
                                  unsigned char value) {
    return krqx::test::parameterChange(high, mid, low, {value});
}

using VoiceTypeTransmission = VoiceSetTransmissionTest;

// The voice edited is number 3, not the first, so an updater that asked the first part for its
// type would be caught. The same block and updater run through all cases; only state and type
// change between them.
TEST_F(VoiceTypeTransmission, VoiceBlockGoesToTheAddressOfTheChangedVoicesType) {
    CommonSpec spec;
    UpdaterToSendMeassage<unsigned char, 8> updater{&assistant,  &bridge,   &spec,
                                                    tgiNoCodes8, &tgBuffer, &sysExBuffer};
    auto& block = voice(3).common.param8;
    Subscription s(block, updater);

    struct Case {
        unsigned int state;
        unsigned char type;
        std::vector<unsigned char> expected; // empty: nothing goes out
    };
    // Index 5 ends in low byte 0x1F in both tables, so the rows differ in the high byte and the
    // value. Voice and multi state give the same address for a given type: type 0 goes to 0x40 and
    // type 1 to 0x46 in each.
    const Case cases[] = {
        {StateTyp_GeneralVoice, 0, change(0x40, 0x00, 0x1F, 20)},
        {StateTyp_GeneralVoice, 1, change(0x46, 0x00, 0x1F, 21)},
        {StateTyp_GeneralMulti, 0, change(0x40, 0x00, 0x1F, 22)},
        {StateTyp_GeneralMulti, 1, change(0x46, 0x00, 0x1F, 23)},
        {StateTyp_GeneralDemo, 0, {}},
    };
    // Counts up once per case, also for the silent one, so the four expected values 20 to 23
    // follow the order of the rows. A row inserted in the middle shifts the values after it.
    unsigned char value = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " type " << int(c.type));
        assistant.setState(c.state);
        setVoiceType(3, c.type); // read again for this very message
        // Cleared after the state and type are set, so that only what the edit itself sends is
        // counted.
        bridge.clear();
        block.set(value++, 5, true);
        if (c.expected.empty()) {
            EXPECT_TRUE(bridge.sent.empty());
        } else {
            ASSERT_EQ(bridge.sent.size(), 1u);
            EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(c.expected));
        }
    }
    // Another part's voice type does not decide this voice's address.
    assistant.setState(StateTyp_GeneralVoice);
    // Voice 3 becomes normal while voice 0 becomes drum. If the type were taken from voice 0, the
    // high byte would be 0x46 instead of the expected 0x40.
    setVoiceType(3, 0);
    setVoiceType(0, 1);
    bridge.clear();
    block.set(30, 5, true);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].message[5], 0x40);
}

// One updater serves two blocks of different voices, so both the element number and the voice type
// must come from the block that changed. Element 5 of normal voice 0 gives 0x41 0x05, and element
// 40 of drum voice 1 gives 0x47 0x28. Voice 0 is expected to be normal without being set.
TEST_F(VoiceTypeTransmission, ElementBlockCarriesTheElementInTheMiddleByte) {
    ElementSpec spec;
    UpdaterToSendMeassage<unsigned char, 8> updater{&assistant,  &bridge,   &spec,
                                                    tgiNoCodes8, &tgBuffer, &sysExBuffer};
    assistant.setState(StateTyp_GeneralVoice);
    auto& element5 = voice(0).element(5)->param8;
    auto& key40 = voice(1).element(40)->param8;
    Subscription s5(element5, updater);
    Subscription s40(key40, updater);

    element5.set(70, 6, true);
    setVoiceType(1, 1);
    key40.set(71, 6, true);
    ASSERT_EQ(bridge.sent.size(), 2u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(change(0x41, 0x05, 0x08, 70)));
    EXPECT_THAT(bridge.sent[1].message, ElementsAreArray(change(0x47, 40, 0x08, 71)));
}

// The block hangs on part 5, yet the middle byte stays 0x01 and the type is asked of voice 0. The
// fixture's part block stands for one that exists once in the multi, so its own part number must
// not show in the address.
TEST_F(VoiceTypeTransmission, AllModeBlockFollowsTheStateAndTheFirstPartsVoice) {
    ReverbSpec spec;
    spec.initAssistant(&assistant);
    UpdaterToSendMeassage<unsigned char, 4> updater{&assistant,  &bridge,   &spec,
                                                    tgiNoCodes4, &tgBuffer, &sysExBuffer};
    Subscription s(root.parts[5].param8, updater);

    struct Case {
        unsigned int state;
        unsigned char firstVoiceType;
        unsigned char otherVoiceType;
        std::vector<unsigned char> expected;
    };
    // In the multi state both types are drum and the address is still 0x36. The two voice rows
    // give voices 0 and 5 opposite types, so 0x40 and 0x46 can only come from voice 0.
    const Case cases[] = {
        {StateTyp_GeneralMulti, 1, 1, change(0x36, 0x01, 0x23, 40)},
        {StateTyp_GeneralVoice, 0, 1, change(0x40, 0x01, 0x23, 41)},
        {StateTyp_GeneralVoice, 1, 0, change(0x46, 0x01, 0x23, 42)},
        {StateTyp_GeneralDemo, 0, 0, {}},
    };
    unsigned char value = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        assistant.setState(c.state);
        setVoiceType(0, c.firstVoiceType);
        setVoiceType(5, c.otherVoiceType);
        bridge.clear();
        edit(5, 1, value++);
        if (c.expected.empty()) {
            EXPECT_TRUE(bridge.sent.empty());
        } else {
            ASSERT_EQ(bridge.sent.size(), 1u);
            EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(c.expected));
        }
    }

    // Without a model set there is no voice to ask in the voice state: nothing goes out there,
    // while the multi state needs none.
    assistant.setCoreModel(nullptr);
    // The model set is gone for the rest of the test, so value 50 finds no voice type and stays
    // unsent, while value 51 in the multi state goes to 0x36. That is why exactly one message is
    // expected after both edits.
    assistant.setState(StateTyp_GeneralVoice);
    bridge.clear();
    edit(5, 2, 50);
    EXPECT_TRUE(bridge.sent.empty());
    assistant.setState(StateTyp_GeneralMulti);
    edit(5, 2, 51);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(change(0x36, 0x01, 0x24, 51)));
}

// The first edit runs in the state the fixture starts with and is expected at 0x36 with part 9 in
// the middle byte. In the voice state the same block goes to 0x40 with 0x01, so the part number
// drops out.
TEST_F(VoiceTypeTransmission, PartBlockPutsThePartInTheMiddleByteOutsideTheVoiceState) {
    PartSpec spec;
    spec.initAssistant(&assistant);
    UpdaterToSendMeassage<unsigned char, 4> updater{&assistant,  &bridge,   &spec,
                                                    tgiNoCodes4, &tgBuffer, &sysExBuffer};
    Subscription s(root.parts[9].param8, updater);

    edit(9, 1, 60);
    assistant.setState(StateTyp_GeneralVoice);
    edit(9, 1, 61);
    ASSERT_EQ(bridge.sent.size(), 2u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(change(0x36, 0x09, 0x23, 60)));
    EXPECT_THAT(bridge.sent[1].message, ElementsAreArray(change(0x40, 0x01, 0x23, 61)));
}

TEST_F(VoiceTypeTransmission, PartEqBlockPutsItsPartInTheMiddleByteOutsideTheVoiceState) {
    // The EQ block lies in the part's "eq" node: the part, not that node, gives the middle byte.
    MultiParameterModel multi{&manager, MultiModelSpec{16, 2, 2}};
    // Asserted first, because the edits below need a running model.
    ASSERT_EQ(multi.startAsLocalServer("", false), 1u);
    PartEqSpec spec;
    spec.initAssistant(&assistant);
    UpdaterToSendMeassage<unsigned char, 4> updater{&assistant,  &bridge,   &spec,
                                                    tgiNoCodes4, &tgBuffer, &sysExBuffer};
    auto& block = multi.part(9)->eq.param8;
    {
        // The inner scope ends the subscription while the model still runs and the updater still
        // exists. No ASSERT may stand between the start and stop(), since a failed one returns
        // from the test and would skip the stop.
        Subscription s(block, updater);
        block.set(60, 1, true);
        assistant.setState(StateTyp_GeneralVoice);
        block.set(61, 1, true);
    }
    multi.stop();
    // Checked after the stop; the recorded messages belong to the bridge, not to the model.
    ASSERT_EQ(bridge.sent.size(), 2u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(change(0x36, 0x09, 0x23, 60)));
    EXPECT_THAT(bridge.sent[1].message, ElementsAreArray(change(0x40, 0x01, 0x23, 61)));
}

// The name is one string in the model but goes out as separate changes, one per character
// position, with the position as the low address byte.
TEST_F(VoiceTypeTransmission, VoiceNameGoesOutPerCharacterAtItsTypesAddresses) {
    VoiceNameSpec spec;
    StringUpdaterToSendMIDIMeassage updater{&assistant, &bridge, &spec, &sysExBuffer};
    auto& name = voice(2).common.name;
    Subscription s(name, updater);
    auto rename = [&](const char* text) {
        // Zero-filled and one longer than the name, so a text of 20 characters or more still ends
        // in a zero after strncpy copies 20.
        char image[21] = {};
        std::strncpy(image, text, 20);
        name.setToServer(image, ModelPartIndex_All, name.getRoot(), true);
    };

    assistant.setState(StateTyp_GeneralVoice);
    setVoiceType(2, 1);
    rename("Kit");
    // All 20 positions are sent, not just the three letters of "Kit", so the rest of the old name
    // is overwritten. Position 19 has low byte 0x13 and carries the zero padding.
    ASSERT_EQ(bridge.sent.size(), 20u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(change(0x46, 0x00, 0x00, 'K')));
    EXPECT_THAT(bridge.sent[2].message, ElementsAreArray(change(0x46, 0x00, 0x02, 't')));
    EXPECT_THAT(bridge.sent[19].message, ElementsAreArray(change(0x46, 0x00, 0x13, 0)));

    bridge.clear();
    assistant.setState(StateTyp_GeneralDemo);
    rename("Pad");
    EXPECT_TRUE(bridge.sent.empty());
}

} // namespace
} // namespace cma_test
