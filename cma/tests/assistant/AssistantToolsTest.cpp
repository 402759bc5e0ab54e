/*
 * Checks the assistant's small tools against a real system model: SysEx sending, the start state,
 * the part set control, tone generator routing, bank select per channel and the published port.
 * Tests that need an assistant build it on the fixture's model, whose device number decides
 * whether a message may leave. The assistant follows that number in the model, so the tests change
 * it both before and after construction.
 */
#include "cma/assistant/Assistant.h"
#include "cma/tests/support/EventPortEnvironment.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"
#include "cma/tests/support/SystemBlockFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gtest/gtest.h>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

class AssistantToolsTest : public ::testing::Test {
protected:
    cma_test::InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    cma_test::SystemRoot root{&manager};
};

TEST_F(AssistantToolsTest, SendToolsReachTheBridgeUnderTheDeviceNumber) {
    krqx::test::RecordingSendMessageBridge bridge;
    root.system.set(5, DeviceIdManagementTool::DeviceNumberIndex, false);
    Assistant assistant(&manager, &root.system, 16, nullptr, &bridge);
    EXPECT_EQ(assistant.getSendMessageBridge(), &bridge);
    ASSERT_NE(assistant.getSysExMessageBuffer(), nullptr);

    assistant.getSendMessageTools()->sendSysExPartSetControl(3);
    ASSERT_EQ(bridge.sent.size(), 1u);
    // Device number 5 shows in the third byte, 0x10 + 5 = 0x15, and part 3 stands just before the
    // closing 0xF7.
    EXPECT_EQ(bridge.sent[0].message, (std::vector<unsigned char>{0xF0, 0x43, 0x15, 0x7F, 0x03,
                                                                  0x0D, 0x00, 0x00, 3, 0xF7}));
    // 17 is no usable device number, so the second request is dropped and the count stays at 1.
    root.system.set(17, DeviceIdManagementTool::DeviceNumberIndex, false);
    assistant.getSendMessageTools()->sendSysExPartSetControl(4);
    EXPECT_EQ(bridge.sent.size(), 1u);

    // Without a bridge nothing leaves and nothing breaks.
    root.system.set(0, DeviceIdManagementTool::DeviceNumberIndex, false);
    Assistant silent(&manager, &root.system, 16);
    silent.getSendMessageTools()->sendSysExPartSetControl(3);
    EXPECT_EQ(silent.getSendMessageBridge(), nullptr);
}

TEST_F(AssistantToolsTest, FreshAssistantStartsInMainWithPartZeroAndTheModelsDeviceNumber) {
    root.system.set(4, DeviceIdManagementTool::DeviceNumberIndex, false);
    Assistant assistant(&manager, &root.system, 16);
    EXPECT_EQ(assistant.currentState(), StmcSrv_vst_rack_qx::StateTyp_GeneralMain);
    EXPECT_FALSE(assistant.isStateVoice() || assistant.isStateMulti() || assistant.isStateDemo());
    EXPECT_EQ(assistant.getPartSetControl(), 0);
    EXPECT_TRUE(assistant.checkDeviceId());
    EXPECT_EQ(assistant.getDeviceId(), 4);
    EXPECT_EQ(assistant.getGroupIdTool()->current(), GroupId_UserEdit);
    EXPECT_FALSE(assistant.getActionStateTool()->check(0xFFFFFFFF));

    // The device number is watched from construction on.
    root.system.set(17, DeviceIdManagementTool::DeviceNumberIndex, false);
    EXPECT_FALSE(assistant.checkDeviceId());
    // 16 passes the check and reads back as id 0, while 4 above reads back as 4 and 17 is refused.
    root.system.set(16, DeviceIdManagementTool::DeviceNumberIndex, false);
    EXPECT_TRUE(assistant.checkDeviceId());
    EXPECT_EQ(assistant.getDeviceId(), 0);

    assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    EXPECT_TRUE(assistant.isStateMulti());
    EXPECT_EQ(assistant.currentState(), StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
}

TEST_F(AssistantToolsTest, PartSetControlChangesOnlyFromAPartOfTheModel) {
    Assistant assistant(&manager, &root.system, 16);
    struct Case {
        unsigned char part;
        unsigned char previous;
        unsigned char after;
    };
    // The limit is the voice part count; the current part is tested against it, not the new one.
    const Case cases[] = {{3, 0, 3},       {3, 3, 3},       {15, 3, 15},    {0, 15, 0},
                          {0xFF, 0, 0xFF}, {5, 0xFF, 0xFF}, {0, 0xFF, 0xFF}};
    // One assistant serves all rows, so their order matters: each row's previous is the after of
    // the row before. From 0 the value 0xFF is taken, but once 0xFF is current it fails the limit,
    // and neither 5 nor 0 can replace it.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        EXPECT_EQ(assistant.setPartSetControl(c.part), c.previous);
        EXPECT_EQ(assistant.getPartSetControl(), c.after);
    }
}

TEST_F(AssistantToolsTest, ToneGeneratorRoutesFollowTheChangeOrigin) {
    struct Case {
        unsigned int groupId;
        unsigned int owner;
    };
    // Several group ids share an owner, and the last four rows fall to 8. The command carries the
    // owner in its low bits: 11 gives 0x01000003, 37 gives 0x01000008.
    const Case cases[] = {{25, 0}, {26, 0}, {28, 0}, {4, 1}, {1, 2},  {2, 2},  {11, 3},
                          {12, 3}, {17, 3}, {18, 3}, {0, 8}, {19, 8}, {29, 8}, {37, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupId);
        EXPECT_EQ(Assistant::ownerIdFromGroupId(c.groupId), c.owner);
        EXPECT_EQ(Assistant::getTgiMidiCommand(c.groupId), 0x01000000u | c.owner);
        EXPECT_EQ(Assistant::tgiMidiCommand(c.groupId), 0x01000000u | c.owner);
    }
    EXPECT_EQ(Assistant::tgiMidiCommandOfPhyController(), 0x01000007u);
}

TEST_F(AssistantToolsTest, PerChannelToolsAreSeparateAndChannelsAreMasked) {
    Assistant assistant(&manager, &root.system, 16);
    // The low four bits pick the channel: 0x13 and 3 both give channel 3, and 0xF1 further down
    // gives 1.
    EXPECT_EQ(assistant.getSysExBankSelectTools(0x13), assistant.getSysExBankSelectTools(3));
    EXPECT_NE(assistant.getSysExBankSelectTools(3), assistant.getSysExBankSelectTools(4));
    EXPECT_NE(assistant.getSysExBankSelectTools(3), assistant.getPartBankSelectTools(3));
    EXPECT_EQ(assistant.getRegisterdParameterTool(0xF1), assistant.getRegisterdParameterTool(1));

    // An MSB alone does not make the bank select effective; it takes the LSB too, and channel 3
    // stays untouched.
    assistant.setPartBankSelectMsb(2, 63);
    EXPECT_FALSE(assistant.isEffectivePartBankSelect(2));
    assistant.setPartBankSelectLsb(2, 32);
    EXPECT_TRUE(assistant.isEffectivePartBankSelect(2));
    EXPECT_FALSE(assistant.isEffectivePartBankSelect(3));
    EXPECT_EQ(assistant.getPartBankSelectMsb(2), 63);
    EXPECT_EQ(assistant.getPartBankSelectLsb(2), 32);
    EXPECT_FALSE(assistant.getSysExBankSelectTools(2)->isEffective());
    assistant.resetPartBankSelect(2);
    EXPECT_FALSE(assistant.isEffectivePartBankSelect(2));
}

TEST_F(AssistantToolsTest, PortIsPublishedUnderItsName) {
    // Held by pointer so that the assistant can be destroyed in mid-test while the model and the
    // manager live on.
    auto assistant = std::make_unique<Assistant>(&manager, &root.system, 16);
    EvtSrv_vst_rack_qx::EventPort client(&manager);
    EXPECT_EQ(client.connect(CmaEventPortName, "Port_Test"), 1u);
    client.disconnect(nullptr);
    assistant.reset();
    // The destructor has to take back its subscriptions to the system model, which would otherwise
    // keep a pointer to a destroyed updater.
    EXPECT_EQ(root.system.getUpdaterSum(), 0u);
    EXPECT_NE(client.connect(CmaEventPortName, "Port_Test"), 1u);
}

} // namespace
