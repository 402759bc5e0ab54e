/*
 * Pins down the rules of four small tools that remember something between calls: a stack of change
 * origins, a set of action bits, a part set control with a limit and a bulk target, and the
 * current registered and non-registered parameter numbers. The tools share no state, and each test
 * starts from a newly built one.
 */
#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/assistant/RecevedMidiCtrlManagementTool.h"
#include "cma/assistant/RegisterdParameterManagementTool.h"

#include <gtest/gtest.h>

using namespace CMA_vst_rack_qx;

namespace {

TEST(GroupIdManagementToolTest, NestedOriginsComeBackInOrderAndNeverBelowTheDefault) {
    GroupIdManagementTool tool;
    EXPECT_EQ(tool.current(), GroupId_UserEdit);
    tool.setup(GroupId_Derived);
    tool.setup(GroupId_RequestAnswer);
    EXPECT_EQ(tool.current(), GroupId_RequestAnswer);
    EXPECT_TRUE(tool.check(40));
    tool.returns();
    EXPECT_EQ(tool.current(), GroupId_Derived);
    tool.returns();
    EXPECT_EQ(tool.current(), GroupId_UserEdit);
    tool.returns(); // unbalanced pop keeps the id in force
    EXPECT_EQ(tool.current(), GroupId_UserEdit);
    // The surplus return above must leave no debt behind: a new setup still nests by one level,
    // and two returns end at the default again.
    tool.setup(GroupId_FromInstrument);
    tool.returns();
    tool.returns();
    EXPECT_TRUE(tool.check(37));
}

TEST(ActionStateManagementToolTest, OffTogglesRatherThanClears) {
    ActionStateManagementTool tool(0);
    tool.on(ActionStatus_Execut_ReflectMulti);
    // A check for Reflect succeeds after ReflectMulti was switched on, so check looks at bits and
    // does not compare whole values.
    EXPECT_TRUE(tool.check(ActionStatus_Execut_Reflect));
    EXPECT_FALSE(tool.check(ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave));
    tool.off(ActionStatus_Execut_ReflectMulti);
    EXPECT_EQ(tool.status(), 0u);
    // On an empty status off(8) sets the bit, giving 8. Callers must therefore switch off only
    // what is on.
    tool.off(8);
    EXPECT_EQ(tool.status(), 8u);
    EXPECT_FALSE(tool.check(ActionStatus_Void));
}

TEST(RecevedMidiCtrlManagementToolTest, PartSetControlChangesWhileTheCurrentPartIsBelowTheLimit) {
    RecevedMidiCtrlManagementTool tool(16, 0);
    // The setter answers the value held before the call, so the first one returns the initial 0.
    EXPECT_EQ(tool.setPartSetCtrl(3), 0u);
    EXPECT_EQ(tool.getPartSetCtrl(), 3u);
    EXPECT_EQ(tool.setPartSetCtrl(3), 3u);
    EXPECT_EQ(tool.getPartSetCtrl(), 3u);
    EXPECT_EQ(tool.setPartSetCtrl(15), 3u);
    EXPECT_EQ(tool.getPartSetCtrl(), 15u);
    // The new value is not tested: 16 is stored, and from then on nothing changes it.
    EXPECT_EQ(tool.setPartSetCtrl(16), 15u);
    EXPECT_EQ(tool.getPartSetCtrl(), 16u);
    EXPECT_EQ(tool.setPartSetCtrl(0), 16u);
    EXPECT_EQ(tool.getPartSetCtrl(), 16u);

    // The limit is applied to the value already held. Starting at 200 with a limit of 16 blocks
    // the setter from the outset, even for 1.
    RecevedMidiCtrlManagementTool startedHigh(16, 200);
    EXPECT_EQ(startedHigh.setPartSetCtrl(1), 200u);
    EXPECT_EQ(startedHigh.getPartSetCtrl(), 200u);
}

TEST(RecevedMidiCtrlManagementToolTest, BulkTargetIsRecordedAndCleared) {
    RecevedMidiCtrlManagementTool tool(16, 0);
    // 0xFF means that there is no target, both before the first set and after a clear.
    EXPECT_EQ(tool.getBulkCtrlTarget(), 0xFF);
    tool.setBulkCtrlTarget(2, 9);
    EXPECT_EQ(tool.getBulkCtrlTarget(), 2);
    EXPECT_EQ(tool.getBulkCtrlNumber(), 9);
    tool.clearBulkCtrlTarget();
    EXPECT_EQ(tool.getBulkCtrlTarget(), 0xFF);
    EXPECT_EQ(tool.getBulkCtrlNumber(), 0xFF);
}

TEST(RegisterdParameterManagementToolTest, NumbersBecomeActiveWithBothBytes) {
    RegisterdParameterManagementTool tool;
    unsigned short number = 0;
    tool.receivedRPNMsb(0);
    // An MSB alone is not yet a number; the LSB has to arrive as well.
    EXPECT_FALSE(tool.isRPN(number));
    tool.receivedRPNLsb(2);
    EXPECT_TRUE(tool.isRPN(number));
    EXPECT_EQ(number, 2);
    // A non-registered number takes over but the registered bytes stay.
    tool.receivedNRPNMsb(1);
    EXPECT_FALSE(tool.isRPN(number));
    EXPECT_EQ(number, 2);
    EXPECT_FALSE(tool.isNRPN(number));
    // The top bit is dropped, so 0x85 becomes 5. The MSB then goes into the high byte with a shift
    // of 8, not 7: 1 and 5 give 0x0105.
    tool.receivedNRPNLsb(0x85);
    EXPECT_TRUE(tool.isNRPN(number));
    EXPECT_EQ(number, 0x0105); // 7-bit bytes only
    tool.resetNRPN();
    EXPECT_FALSE(tool.isNRPN(number));
    tool.receivedNRPNLsb(3); // the MSB survived the reset
    EXPECT_TRUE(tool.isNRPN(number));
    EXPECT_EQ(number, 0x0103);
    tool.resetRPN();
    // In contrast to the NRPN case above, a new LSB alone is not enough after this reset.
    tool.receivedRPNLsb(1);
    EXPECT_FALSE(tool.isRPN(number));
}

} // namespace
