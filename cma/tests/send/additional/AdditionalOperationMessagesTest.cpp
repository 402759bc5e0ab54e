/*
 * Checks the messages that the other operation switches produce and the conditions that hold them
 * back. Assignable switches, audition, tempo source, quick setup and the favourite flag are
 * compared with parameter changes on the bridge, the internal tempo and the input mutes with tone
 * generator entries. A shared table of sample changes is then run during a bulk, during a reflect
 * and with the device number off. The last test checks the subscriptions behind this, which the
 * updater must hold once per handled leaf and give up on unsubscribe.
 */
#include "cma/assistant/ActionStatus.h"
#include "cma/tests/support/AdditionalUpdaterFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace cma_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using OperationMessages = AdditionalUpdaterTest;

TEST_F(OperationMessages, AssignableSwitchesSendBothSwitchesAndThePart) {
    ModelParams<unsigned char>& part5 = additional().asgnSw.parts[5].param8;
    edit(part5, ADD::AsgnSw_Switch1, 1);
    edit(part5, ADD::AsgnSw_Switch2, 1);
    edit(part5, ADD::AsgnSw_Switch1, 0);
    edit(additional().asgnSw.parts[15].param8, ADD::AsgnSw_Switch2, 0);
    // Each message carries both switches, whichever was written: switch 1 counts 0x01 and switch 2
    // 0x02, so part 5 goes through 1, 3 and 2. The last byte is the part, 0x0F for part 15.
    EXPECT_THAT(bridge.messages(), ElementsAre(parameterChange({0x70, 0x05, 0x00, 0x01, 0x05}),
                                               parameterChange({0x70, 0x05, 0x00, 0x03, 0x05}),
                                               parameterChange({0x70, 0x05, 0x00, 0x02, 0x05}),
                                               parameterChange({0x70, 0x05, 0x00, 0x00, 0x0F})));
}

TEST_F(OperationMessages, SwitchesAndNumbersGoOutAsTheirOperationMessages) {
    edit(additional().audition.param8, 0, 1);
    edit(additional().tempo.param8, 0, 1);
    editFrom(7, additional().utility.param8, ADD::Utility_QuickSetup, 2);
    editFrom(GroupId_RequestAnswer, additional().utility.param8, ADD::Utility_QuickSetup, 2);
    edit(additional().utility.param8, ADD::Utility_UsbConnectionFlag, 0);
    // Five edits give four messages: quick setup 2 goes out again when it is written a second
    // time, and Utility_UsbConnectionFlag sends nothing.
    EXPECT_THAT(bridge.messages(), ElementsAre(parameterChange({0x70, 0x04, 0x00, 0x01}),
                                               parameterChange({0x70, 0x07, 0x00, 0x01}),
                                               parameterChange({0x70, 0x02, 0x00, 0x02}),
                                               parameterChange({0x70, 0x02, 0x00, 0x02})));
    EXPECT_THAT(bridge.tg, IsEmpty());
}

TEST_F(OperationMessages, TheInternalTempoGoesToTheToneGeneratorOnly) {
    additional().tempo.param16.set(1200, 0, true);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF4200001u);
    // 1200 is 0x04B0 and goes high byte first: 0x04 stands for 1024 and 0xB0 for 176.
    EXPECT_EQ(bridge.tg[0].data, (Bytes{0x04, 0xB0, 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(bridge.messages(), IsEmpty());
}

TEST_F(OperationMessages, InputMutesGoToTheToneGeneratorInverted) {
    struct Case {
        unsigned int index;
        unsigned char value;
        std::uint32_t command;
        Bytes entry;
    };
    // The last byte is the mute inverted: mute 1 gives 0 and mute 0 gives 1. The two monitor mutes
    // share one command, so the third byte tells them apart, 0 for
    // System_MuteHBusInputMainOutMonitor and 1 for System_MuteHBusInputAsgnOutMonitor.
    const Case cases[] = {
        {ADD::System_MuteAdInputPart, 1, 0xF0000300u, {0, 0, 0, 0, 0, 0, 0, 0}},
        {ADD::System_MuteAdInputPart, 0, 0xF0000300u, {0, 0, 0, 0, 0, 0, 0, 1}},
        {ADD::System_MuteHBusInput, 0, 0xF0000301u, {0, 0, 0, 0, 0, 0, 0, 1}},
        {ADD::System_MuteHBusInputMainOutMonitor, 0, 0xF0000100u, {0, 0, 0, 0, 0, 0, 0, 1}},
        {ADD::System_MuteHBusInputAsgnOutMonitor, 1, 0xF0000100u, {0, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " = " << int(c.value));
        clearRecords();
        editFrom(GroupId_Derived, additional().system.param8, c.index, c.value);
        ASSERT_EQ(bridge.tg.size(), 1u);
        EXPECT_EQ(bridge.tg[0].command, c.command);
        EXPECT_EQ(bridge.tg[0].data, c.entry);
        EXPECT_THAT(bridge.messages(), IsEmpty());
    }
    clearRecords();
    for (unsigned int index : {ADD::System_ClavierType, ADD::System_MuteDac, ADD::System_MuteAnalog,
                               ADD::System_ActiveFlag}) {
        edit(additional().system.param8, index, 1);
    }
    EXPECT_THAT(bridge.tg, IsEmpty());
}

TEST_F(OperationMessages, TheFavoriteFlagMarksTheVoiceTheBlockNames) {
    ModelParams<unsigned char>& favorite = additional().favorite.param8;
    edit(favorite, ADD::Favorite_BankSelectMsb, 63);
    edit(favorite, ADD::Favorite_BankSelectLsb, 2);
    edit(favorite, ADD::Favorite_ProgramNumber, 5);
    // Bank and program merely name the voice. Nothing leaves until the flag is written, and
    // program 5 and flag 3 are then the last two bytes.
    EXPECT_THAT(bridge.messages(), IsEmpty());
    edit(favorite, ADD::Favorite_FavoriteFlag, 3);
    EXPECT_THAT(bridge.messages(), ElementsAre(parameterChange({0x71, 0x02, 0x05, 0x03})));

    clearRecords();
    edit(favorite, ADD::Favorite_BankSelectMsb, 1); // no such bank
    // LSB 2 and program 5 still stand from above, so the changed MSB alone keeps this flag from
    // being sent.
    edit(favorite, ADD::Favorite_FavoriteFlag, 1);
    EXPECT_THAT(bridge.messages(), IsEmpty());
}

// One change of each transmitted leaf, and whether it leaves as a parameter change.
struct Change {
    // The bulk test picks the entries to be held back by this text, so renaming one changes what
    // is expected of it.
    const char* what;
    // The table sits at namespace scope, outside the fixture, so an entry holds a function that
    // picks its block from the model of the running test.
    std::function<ModelParams<unsigned char>&(AdditionalParameterModel&)> block;
    unsigned int index;
    unsigned char value;
};
const Change kChanges[] = {
    {"mute", [](AdditionalParameterModel& m) -> auto& {return m.multi.parts[2].param8;
} // namespace
, 0, 1
} // namespace cma_test
, {"solo", [](AdditionalParameterModel& m) -> auto& {return m.multi.param8;
}
, ADD::Multi_SoloSwitch, 1
}
, {"select part", [](AdditionalParameterModel& m) -> auto& {return m.multi.param8;
}
, ADD::Multi_CurrentSelectPart, 4
}
, {"bypass", [](AdditionalParameterModel& m) -> auto& {return m.efSwitch.param8;
}
, ADD::EfBypass_Reverb, 0
}
, {"audition", [](AdditionalParameterModel& m) -> auto& {return m.audition.param8;
}
, 0, 1
}
, {"tempo source", [](AdditionalParameterModel& m) -> auto& {return m.tempo.param8;
}
, 0, 1
}
, {"assignable", [](AdditionalParameterModel& m) -> auto& {return m.asgnSw.parts[1].param8;
}
, ADD::AsgnSw_Switch1, 1
}
,
}
;

TEST_F(OperationMessages, ABulkHoldsBackAuditionTempoSourceAndAssignableSwitchesOnly) {
    for (unsigned int bulk :
         {ActionStatus_Execut_SendTgiBulk, ActionStatus_Execut_SendTgiBulkWave}) {
        assistant.actions().on(bulk);
        for (const Change& c : kChanges) {
            SCOPED_TRACE(testing::Message() << c.what << " during bulk " << bulk);
            clearRecords();
            edit(c.block(additional()), c.index, c.value);
            const bool heldBack = std::string(c.what) == "audition" ||
                                  std::string(c.what) == "tempo source" ||
                                  std::string(c.what) == "assignable";
            // Only emptiness is compared, since the count differs between entries: solo comes
            // before the part selection in the table, and with solo on a selection sends a second
            // message.
            EXPECT_EQ(bridge.messages().empty(), heldBack);
        }
        // Passing the whole status clears every action still set, so the next bulk is tested
        // alone.
        assistant.actions().off(assistant.actions().status());
    }
}

TEST_F(OperationMessages, NothingLeavesDuringAReflectOrWithTheDeviceNumberOff) {
    // The order matters: the reflect is switched off at the end of its round, whereas the device
    // number stays at 17. It therefore comes last, and the checks after the loop rely on it.
    const std::function<void()> conditions[] = {
        [&] { assistant.actions().on(ActionStatus_Execut_ReflectMulti); },
        [&] { assistant.setDeviceNumber(17); },
    };
    for (const auto& condition : conditions) {
        condition();
        for (const Change& c : kChanges) {
            SCOPED_TRACE(c.what);
            clearRecords();
            edit(c.block(additional()), c.index, c.value);
            EXPECT_THAT(bridge.messages(), IsEmpty());
        }
        assistant.actions().off(assistant.actions().status());
    }
    // The device number off silences the send tools too.
    clearRecords();
    edit(additional().utility.param8, ADD::Utility_QuickSetup, 1);
    edit(voicePart(0), ADD::VoicePart_StoreCompareFlag, 1);
    EXPECT_THAT(bridge.messages(), IsEmpty());
}

TEST_F(OperationMessages, EveryHandledLeafHasTheUpdaterFirstAndUnsubscribingLeavesNone) {
    AdditionalParameterModel& m = additional();
    std::vector<ModelSrv_vst_rack_qx::ModelPart*> leaves = {
        &m.voice.param8,  &m.multi.param8,   &m.audition.param8,
        &m.system.param8, &m.utility.param8, &m.efSwitch.param8,
        &m.tempo.param8,  &m.tempo.param16,  &m.favorite.param8};
    for (unsigned int p = 0; p < 16; ++p) {
        leaves.push_back(&m.voice.parts[p].param8);
        leaves.push_back(&m.multi.parts[p].param8);
        leaves.push_back(&m.asgnSw.parts[p].param8);
    }
    const std::vector<ModelSrv_vst_rack_qx::ModelPart*> unhandled = {
        &m.demo.param8, &m.zlm.param8, &m.dialogResult.param8,
        &m.voice.parts[0].elements[0].param8};
    for (auto* leaf : leaves) {
        // A count of exactly 1 fails both for a leaf that was left out and for one subscribed
        // twice.
        EXPECT_EQ(leaf->getUpdaterSum(), 1u) << leaf->getName();
    }
    for (auto* leaf : unhandled) {
        EXPECT_EQ(leaf->getUpdaterSum(), 0u) << leaf->getName();
    }

    updater->unsubscribe();
    for (auto* leaf : leaves) {
        EXPECT_EQ(leaf->getUpdaterSum(), 0u) << leaf->getName();
    }
    edit(mutePart(3), 0, 1);
    EXPECT_THAT(bridge.messages(), IsEmpty());
}

} // namespace
} // namespace cma_test
