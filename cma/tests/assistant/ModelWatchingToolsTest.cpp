/*
 * Checks two tools that stay in step with model blocks by subscribing to them. The device tool
 * reads its number once when it is built and follows the model only after watchBegins. The bank
 * select tool is subscribed by the test and drops its pending bytes when the model's program
 * number changes. Updates arrive within the call to set, so the tests read the tool straight after
 * a write.
 */
#include "cma/assistant/BankSelectManagementTool.h"
#include "cma/assistant/DeviceIdManagementTool.h"
#include "cma/tests/support/SystemBlockFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <optional>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

class ModelWatchingToolsTest : public ::testing::Test {
protected:
    // The root takes a pointer to this manager, so the manager must be declared first and
    // destroyed last.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    cma_test::SystemRoot root{&manager};
};

TEST_F(ModelWatchingToolsTest, DeviceNumberDecidesWhetherAndWithWhichNibbleToSend) {
    struct Case {
        unsigned char setting;
        bool sends;
        std::optional<unsigned char> nibble;
    };
    // Settings 0 to 15 are the nibble itself, 16 sends with nibble 0, and 17 forbids sending.
    const Case cases[] = {
        {16, true, 0}, {5, true, 5}, {0, true, 0}, {15, true, 15}, {17, false, std::nullopt}};
    DeviceIdManagementTool tool(&root.system);
    tool.watchBegins();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.setting));
        root.system.set(c.setting, DeviceIdManagementTool::DeviceNumberIndex, false);
        EXPECT_EQ(tool.check(), c.sends);
        // No case expects 0xAA as a nibble, so finding it afterwards proves that a refused
        // checkAndGet leaves the output alone.
        unsigned char out = 0xAA;
        EXPECT_EQ(tool.checkAndGet(out), c.sends);
        EXPECT_EQ(out, c.nibble.value_or(0xAA));
        if (c.nibble)
            EXPECT_EQ(tool.get(), *c.nibble);
    }
}

TEST_F(ModelWatchingToolsTest, DeviceNumberIsReadOnceThenFollowedOnlyWhileWatching) {
    root.system.set(7, DeviceIdManagementTool::DeviceNumberIndex, false);
    {
        DeviceIdManagementTool tool(&root.system);
        EXPECT_EQ(tool.deviceNumber(), 7);
        root.system.set(9, DeviceIdManagementTool::DeviceNumberIndex, false);
        EXPECT_EQ(tool.deviceNumber(), 7);
        tool.watchBegins();
        EXPECT_EQ(tool.deviceNumber(), 9); // the first update comes at once
        // A repeated call must not subscribe again, or each change would be delivered twice; the
        // count of updaters stays at 1.
        tool.watchBegins();
        EXPECT_EQ(root.system.getUpdaterSum(), 1u);
        root.system.set(3, 42, false); // another parameter of the block
        EXPECT_EQ(tool.deviceNumber(), 9);
    }
    EXPECT_EQ(root.system.getUpdaterSum(), 0u); // gone with the tool

    // With no model to ask, the tool allows sending and uses nibble 0.
    DeviceIdManagementTool withoutModel(nullptr);
    withoutModel.watchBegins();
    EXPECT_TRUE(withoutModel.check());
    EXPECT_EQ(withoutModel.get(), 0);
}

TEST_F(ModelWatchingToolsTest, BankSelectIsDiscardedByAProgramChangeOnly) {
    BankSelectManagementTool tool;
    // The subscription covers all indices, so the tool itself has to tell the program number at
    // index 2 from the bank bytes at 0 and 1.
    root.voice.subscribe(&tool, false, ModelPartIndex_All);
    EXPECT_FALSE(tool.isEffective());
    EXPECT_TRUE(tool.setMsb(63));
    EXPECT_TRUE(tool.isMsbEffective());
    EXPECT_FALSE(tool.isEffective());
    // Only now are both bytes there; the MSB alone did not make the select effective.
    tool.setLsb(8);
    EXPECT_TRUE(tool.isEffective());

    root.voice.set(1, 0, false); // bank select bytes of the model: the pending select stays
    root.voice.set(2, 1, false);
    EXPECT_TRUE(tool.isEffective());
    EXPECT_EQ(tool.getMsb(), 63);
    EXPECT_EQ(tool.getLsb(), 8);

    root.voice.set(5, 2, false);
    EXPECT_FALSE(tool.isMsbEffective());
    EXPECT_FALSE(tool.isLsbEffective());
    EXPECT_EQ(tool.getMsb(), BankSelectManagementTool::NotReceived);
    // The tool is destroyed before the fixture's model, so it has to leave the model's list first.
    root.voice.unsubscribe(&tool, false);
}

} // namespace
