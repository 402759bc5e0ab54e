#include "cma/tests/support/VoiceUpdaterFixture.h"

#include <gmock/gmock.h>

#include <cstring>

namespace cma_test {
namespace {

using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr unsigned int kVolume = 23;
constexpr unsigned int kPan = 5;
constexpr unsigned int kNoteShift = 6;
constexpr unsigned int kMonoPoly = 25;
constexpr unsigned int kPortamentoSwitch = 31;
constexpr unsigned int kKnob1 = 17;

using VoiceCommonTransmissionTest = VoiceUpdaterTest;

// Volume of part 3's voice (part number 2) by state and voice type: the address follows the
// type, the multi state puts the part-set control first, the demo state and a device number set
// to off send nothing. The tone-generator command addresses the part in every sending state.
TEST_F(VoiceCommonTransmissionTest, VolumeGoesToTheTypesAddressAndThePart) {
    struct Case {
        unsigned int state;
        unsigned char type;
        unsigned char device;
        std::vector<std::vector<unsigned char>> messages;
        bool tg;
    };
    const Case cases[] = {
        {StateTyp_GeneralVoice, 0, 16, {parameterChange({0x40, 0x00, 0x40, 0x64})}, true},
        {StateTyp_GeneralMulti,
         0,
         0,
         {partSetControl(2), parameterChange({0x40, 0x00, 0x40, 0x64})},
         true},
        {StateTyp_GeneralVoice, 1, 16, {parameterChange({0x46, 0x00, 0x40, 0x64})}, true},
        {StateTyp_GeneralDemo, 0, 16, {}, true},
        {StateTyp_GeneralVoice, 0, 17, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " type " << int(c.type)
                                        << " device " << int(c.device));
        setType(2, c.type);
        assistant.setState(c.state);
        assistant.setDeviceNumber(c.device);
        setCommon(2, kVolume, 100);
        EXPECT_EQ(bridge.messages(), c.messages);
        ASSERT_EQ(bridge.tg.size(), 1u);
        EXPECT_EQ(bridge.tg[0].command, 0xF0000702u);
        EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::VC_VOLUME, 100));
        bridge.clear();
    }
}

// A normal-only parameter of a drum voice: no parameter change, the tone-generator command still.
TEST_F(VoiceCommonTransmissionTest, DrumVoiceSendsNoNormalOnlyParameter) {
    setType(0, 1);
    updater.commonConverter().update(&voiceCommon(0), 1, kPortamentoSwitch);
    EXPECT_THAT(bridge.sent, IsEmpty());
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::VC_PORTAMENTO_SWITCH, 1));
}

TEST_F(VoiceCommonTransmissionTest, MonoPolyModeIsInvertedForTheToneGenerator) {
    for (unsigned char mode : {0, 1}) {
        setCommon(4, kMonoPoly, mode);
        ASSERT_EQ(bridge.tg.size(), 1u);
        EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::VC_MONO_POLY_MODE, mode == 0 ? 1 : 0));
        EXPECT_EQ(bridge.messages(), std::vector<std::vector<unsigned char>>{
                                         parameterChange({0x40, 0x00, 0x42, mode})});
        bridge.clear();
    }
}

// Part offsets reach the multi part's first updater under origin GroupId_Derived in the voice state
// (the model's multi value untouched), a drum voice's note shift as 64; in the multi state only the
// voice's own message goes out.
TEST_F(VoiceCommonTransmissionTest, PartOffsetsGoToTheMultiPartInVoiceState) {
    const unsigned char storedPan = valueOf(multiPart(0), 12);
    setCommon(0, kPan, 40);
    EXPECT_THAT(multiRecorder.calls,
                ElementsAre(ChangeOriginRecorder::Call{12, 40, GroupId_Derived}));
    EXPECT_EQ(bridge.messages(),
              std::vector<std::vector<unsigned char>>{parameterChange({0x40, 0x00, 0x1F, 40})});
    EXPECT_THAT(bridge.tg, IsEmpty());
    EXPECT_EQ(valueOf(multiPart(0), 12), storedPan);
    EXPECT_EQ(assistant.groups().current(), GroupId_UserEdit);

    multiRecorder.calls.clear();
    bridge.clear();
    setType(1, 1);
    updater.commonConverter().update(&voiceCommon(1), 70, kNoteShift);
    EXPECT_THAT(multiRecorder.calls,
                ElementsAre(ChangeOriginRecorder::Call{17, 64, GroupId_Derived}));
    EXPECT_THAT(bridge.sent, IsEmpty());

    multiRecorder.calls.clear();
    assistant.setState(StateTyp_GeneralMulti);
    setCommon(0, kPan, 41);
    EXPECT_THAT(multiRecorder.calls, IsEmpty());
    EXPECT_EQ(bridge.messages(), (std::vector<std::vector<unsigned char>>{
                                     partSetControl(0), parameterChange({0x40, 0x00, 0x1F, 41})}));
}

// The multi part correction calls the common converter under origin GroupId_Derived: only the
// tone-generator command, no parameter change, no edit flag. An answer to a request (origin
// GroupId_RequestAnswer) is the reverse.
TEST_F(VoiceCommonTransmissionTest, ChangeOriginDecidesTheSteps) {
    assistant.groups().setup(GroupId_Derived);
    updater.commonConverter().update(&voiceCommon(5), 90, 35);
    assistant.groups().returns();
    EXPECT_THAT(bridge.sent, IsEmpty());
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000705u);
    EXPECT_EQ(editFlag(5), EditFlag_Off);

    bridge.clear();
    assistant.groups().setup(GroupId_RequestAnswer);
    updater.commonConverter().update(&voiceCommon(5), 90, 35);
    assistant.groups().returns();
    EXPECT_EQ(bridge.messages(),
              std::vector<std::vector<unsigned char>>{parameterChange({0x40, 0x00, 0x4C, 90})});
    EXPECT_THAT(bridge.tg, IsEmpty());
    EXPECT_EQ(editFlag(5), EditFlag_Off);

    setCommon(5, 35, 91);
    EXPECT_EQ(editFlag(5), EditFlag_On);
    EXPECT_EQ(editFlag(4), EditFlag_Off);
}

TEST_F(VoiceCommonTransmissionTest, AssignableKnobActsAsItsControllerOnlyInVoiceState) {
    auto& system = models->system()->system().param8;
    auto& common = updater.commonConverter();
    system.set(16, 35, true);
    EXPECT_EQ(common.updateToAssignableKnobValue(&voiceCommon(3), 90, 35), 16);
    system.set(0, 35, true);
    EXPECT_EQ(common.updateToAssignableKnobValue(&voiceCommon(3), 90, 35), 0);
    system.set(16, 35, true);
    assistant.actions().on(ActionStatus_Execut_AsgnValFromCC);
    EXPECT_EQ(common.updateToAssignableKnobValue(&voiceCommon(3), 90, 35), 0);
    assistant.actions().off(ActionStatus_Execut_AsgnValFromCC);
    assistant.setState(StateTyp_GeneralMulti);
    EXPECT_EQ(common.updateToAssignableKnobValue(&voiceCommon(3), 90, 35), 0);

    assistant.setState(StateTyp_GeneralVoice);
    setCommon(3, kKnob1, 90);
    EXPECT_EQ(bridge.messages(),
              std::vector<std::vector<unsigned char>>{parameterChange({0x40, 0x00, 0x39, 90})});

    // Assigned to control change 7, the knob plays the voice's volume.
    constexpr unsigned int kVoiceVolume = 23;
    system.set(7, 35, true);
    setCommon(3, kKnob1, 47);
    EXPECT_EQ(valueOf(voiceCommon(3), kVoiceVolume), 47);
}

// Renaming: twenty characters per name, the text then zeros, each introduced in the multi state.
TEST_F(VoiceCommonTransmissionTest, NameIsSentAsTwentyCharacters) {
    setName(0, "Abc");
    auto messages = bridge.messages();
    ASSERT_EQ(messages.size(), 20u);
    for (unsigned char c = 0; c < 20; ++c) {
        const unsigned char expected = c < 3 ? static_cast<unsigned char>("Abc"[c]) : 0;
        EXPECT_EQ(messages[c], parameterChange({0x40, 0x00, c, expected}));
    }
    EXPECT_EQ(editFlag(0), EditFlag_On);

    bridge.clear();
    assistant.setState(StateTyp_GeneralMulti);
    setType(9, 1);
    setName(9, "Kit");
    messages = bridge.messages();
    ASSERT_EQ(messages.size(), 40u);
    EXPECT_EQ(messages[0], partSetControl(9));
    EXPECT_EQ(messages[1], parameterChange({0x46, 0x00, 0x00, 'K'}));
    EXPECT_EQ(messages[39], parameterChange({0x46, 0x00, 0x13, 0}));
}

// A type change selects the drum or normal bank for the part on the tone generator and sends no
// parameter change, whatever the change origin.
TEST_F(VoiceCommonTransmissionTest, TypeChangeTriggersTheBank) {
    assistant.groups().setup(GroupId_Derived);
    voice(4).common.type.set(1, false);
    assistant.groups().returns();
    EXPECT_THAT(bridge.sent, IsEmpty());
    ASSERT_EQ(bridge.tg.size(), 3u);
    for (const auto& command : bridge.tg) {
        EXPECT_EQ(command.command, 0xF0000204u);
    }
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::MP_BANK_SELECT_MSB, 0x3F));
    EXPECT_EQ(bridge.tg[1].data, tgEntry(TG::MP_BANK_SELECT_LSB, 0x7F));
    EXPECT_EQ(bridge.tg[2].data, tgEntry(TG::MP_PROGRAM_NUMBER, 4));

    bridge.clear();
    voice(4).common.type.set(0, false);
    ASSERT_EQ(bridge.tg.size(), 3u);
    EXPECT_EQ(bridge.tg[1].data, tgEntry(TG::MP_BANK_SELECT_LSB, 0x00));
}

// The audition blocks travel as parameter changes only, and are also held back while a waveform
// bulk is collected, which the common block ignores.
TEST_F(VoiceCommonTransmissionTest, AuditionIsSentWithoutToneGenerator) {
    assistant.setState(StateTyp_GeneralMulti);
    voice(7).audition.param8.set(70, 0, true);
    voice(7).audition.param16.set(260, 0, true);
    EXPECT_EQ(bridge.messages(),
              (std::vector<std::vector<unsigned char>>{
                  partSetControl(7), parameterChange({0x40, 0x07, 0x02, 70}), partSetControl(7),
                  parameterChange({0x40, 0x07, 0x00, 0x02, 0x04})}));
    EXPECT_THAT(bridge.tg, IsEmpty());
    EXPECT_EQ(editFlag(7), EditFlag_On);

    bridge.clear();
    assistant.actions().on(ActionStatus_Execut_SendTgiBulkWave);
    voice(7).audition.param8.set(71, 0, true);
    EXPECT_THAT(bridge.sent, IsEmpty());
    setCommon(7, kVolume, 99);
    EXPECT_EQ(bridge.messages().size(), 2u);
    assistant.actions().off(ActionStatus_Execut_SendTgiBulkWave);
}

// While a tone-generator bulk is collected: no parameter change, no edit flag, the entries land
// in the voice buffer (the part offsets still go to the multi part).
TEST_F(VoiceCommonTransmissionTest, BulkCollectsEntriesOnly) {
    assistant.getSendMessageTools()->startAsSendTgBulk();
    setCommon(6, kVolume, 90);
    setCommon(6, kMonoPoly, 0);
    setCommon(6, 0, 3); // no code
    setCommon(6, kPan, 30);
    EXPECT_THAT(bridge.sent, IsEmpty());
    EXPECT_THAT(bridge.tg, IsEmpty());
    EXPECT_EQ(editFlag(6), EditFlag_Off);
    ASSERT_EQ(voiceTg().entryCount(), 2u);
    const unsigned char* entries = voiceTg().entries();
    EXPECT_EQ(std::vector<unsigned char>(entries, entries + 8), tgEntry(TG::VC_VOLUME, 90));
    EXPECT_EQ(std::vector<unsigned char>(entries + 8, entries + 16),
              tgEntry(TG::VC_MONO_POLY_MODE, 1));
    EXPECT_THAT(multiRecorder.calls,
                ElementsAre(ChangeOriginRecorder::Call{12, 30, GroupId_Derived}));
    assistant.getSendMessageTools()->finishAsSendTgBulk();
}

} // namespace
} // namespace cma_test
