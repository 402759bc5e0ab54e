/*
 * Edits model parameters and checks what reaches the recording bridge: a MIDI parameter change, a
 * tone-generator command, both or neither. An edit travels from the model block to the subscribed
 * converter, whose output depends on the assistant's state, origin, running action and device
 * number. The MIDI message, the tone-generator command and the edit flag follow separate rules, so
 * the tests assert each on its own. The bridge and the converter's counter keep their contents
 * between edits and have to be cleared where a test counts afresh.
 */
#include "cma/send/PartParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/tests/support/TransmissionFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;

using TestPartSpec = PartParamsSysExSpecIFaceTableForMultiMode<unsigned char, 4, sysExTestPartTable,
                                                               sysExSpecTestPartTable>;

// A block converter as the block updaters write them: the part number goes into the
// tone-generator command, and the edit flag is counted.
class TestPartConverter : public UpdaterToSendMeassage<unsigned char, 4> {
public:
    using UpdaterToSendMeassage::UpdaterToSendMeassage;
    // Not touched by bridge.clear(), so it adds up over a test unless it is set back by hand.
    int editFlags = 0;

protected:
    // The id ends up in the low byte of the command: an edit of part 2 is expected as 0xF0000202.
    std::uint32_t tgCommandOption(ModelPart* part) override {
        return part->getParentNode()->getId();
    }
    void execEditFlag(ModelPart*, unsigned int) override { ++editFlags; }
};

// A single converter listens to all 16 parts, so the part in the output has to come from the edit
// and not from the converter.
class ParameterChangeTransmission : public TransmissionTest {
protected:
    void SetUp() override {
        for (unsigned int p = 0; p < 16; ++p) {
            root.parts[p].param8.subscribe(&converter, false, ModelPartIndex_All);
        }
    }
    // The blocks belong to the base fixture and outlive the converter, so they must let go of it
    // before it is destroyed.
    void TearDown() override {
        for (unsigned int p = 0; p < 16; ++p) {
            root.parts[p].param8.unsubscribe(&converter, false);
        }
    }

    TestPartSpec spec;
    TestPartConverter converter{&assistant,       &bridge,   &spec,
                                tgiTestPartTable, &tgBuffer, &sysExBuffer};
};

TEST_F(ParameterChangeTransmission, UserEditInMultiStateSendsTheParameterChange) {
    // Part 2 becomes byte 02, parameter 1 becomes address byte 0E and 100 becomes 0x64. The tone
    // generator gets the same value in the last of its eight data bytes.
    edit(2, 1, 100);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x02, 0x0E, 0x64, 0xF7));
    EXPECT_EQ(bridge.sent[0].kind, kMidiCommonMessage);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000202u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, 100));
    EXPECT_EQ(tgBuffer.entryCount(), 0u);
    EXPECT_EQ(converter.editFlags, 1);

    bridge.clear();
    edit(15, 3, 0x7F); // two data bytes, last part
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x0F, 0x11, 0x00, 0x7F, 0xF7));
    EXPECT_TRUE(bridge.tg.empty()); // no tone-generator code

    bridge.clear();
    edit(0, 0, 5); // a parameter without address still counts as an edit
    EXPECT_TRUE(bridge.sent.empty());
    // One count for each of the three edits in this test, whether or not a message went out.
    EXPECT_EQ(converter.editFlags, 3);
}

TEST_F(ParameterChangeTransmission, OriginStateAndActionDecideWhatGoesOut) {
    struct Case {
        const char* name;
        unsigned int state;
        unsigned int origin;
        unsigned int action;
        unsigned char device;
        bool midi, tg, editFlag;
    };
    // MIDI needs the multi state, a usable device number, no reflect action, and an origin that is
    // neither incoming nor derived. The tone generator gets the value in every row except the
    // answer to a request. The edit flag stays off for derived changes, request answers and both
    // reflect actions.
    const Case cases[] = {
        {"user edit", StateTyp_GeneralMulti, GroupId_UserEdit, 0, 16, true, true, true},
        {"value from the instrument", StateTyp_GeneralMulti, GroupId_FromInstrument, 0, 16, false,
         true, true},
        {"received from the console", StateTyp_GeneralMulti, 7, 0, 16, false, true, true},
        {"derived change", StateTyp_GeneralMulti, GroupId_Derived, 0, 16, false, true, false},
        {"answer to a request", StateTyp_GeneralMulti, GroupId_RequestAnswer, 0, 16, true, false,
         false},
        {"store of a mix's voices", StateTyp_GeneralMulti, GroupId_StoreMixVoice, 0, 16, true, true,
         true},
        {"multi reflect", StateTyp_GeneralMulti, GroupId_UserEdit, 8, 16, false, true, false},
        {"voice reflect", StateTyp_GeneralMulti, GroupId_UserEdit, 16, 16, false, true, false},
        {"value from a program change", StateTyp_GeneralMulti, GroupId_UserEdit, 64, 16, true, true,
         true},
        {"voice state", StateTyp_GeneralVoice, GroupId_UserEdit, 0, 16, false, true, true},
        {"demo state", StateTyp_GeneralDemo, GroupId_UserEdit, 0, 16, false, true, true},
        {"device number off", StateTyp_GeneralMulti, GroupId_UserEdit, 0, 17, false, true, true},
    };
    for (const Case& c : cases) {
        bridge.clear();
        converter.editFlags = 0;
        assistant.setState(c.state);
        assistant.setDeviceNumber(c.device);
        assistant.actions().on(c.action);
        // Origin and action are set only around the edit and taken back after it, so that no row
        // inherits them from the one before.
        assistant.groups().setup(c.origin);
        edit(4, 2, 33);
        assistant.groups().returns();
        assistant.actions().off(c.action);

        EXPECT_EQ(bridge.sent.size(), c.midi ? 1u : 0u) << c.name;
        EXPECT_EQ(bridge.tg.size(), c.tg ? 1u : 0u) << c.name;
        EXPECT_EQ(converter.editFlags, c.editFlag ? 1 : 0) << c.name;
        // EXPECT_EQ does not stop the test, so the emptiness check keeps a failed row from reading
        // a message that is not there.
        if (c.midi && !bridge.sent.empty()) {
            EXPECT_THAT(bridge.sent[0].message,
                        ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x04, 0x0F, 33, 0xF7))
                << c.name;
        }
    }
}

TEST_F(ParameterChangeTransmission, DeviceNibbleAndSwitches) {
    // Device number 5 goes into the low half of the third byte: 0x10 with 5 gives 0x15.
    assistant.setDeviceNumber(5);
    edit(1, 1, 1);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].message[2], 0x15);

    bridge.clear();
    // The two switches act independently: turning one output off must leave the other running.
    converter.sendMidi = false;
    edit(1, 1, 2);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_EQ(bridge.tg.size(), 1u);

    bridge.clear();
    converter.sendMidi = true;
    converter.sendTgCommands = false;
    edit(1, 1, 3);
    EXPECT_EQ(bridge.sent.size(), 1u);
    EXPECT_TRUE(bridge.tg.empty());

    bridge.clear();
    // Disabling the converter overrides both switches; sendMidi is still true here, yet nothing
    // goes out.
    converter.enable(false);
    edit(1, 1, 4);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(bridge.tg.empty());
}

} // namespace
} // namespace cma_test
