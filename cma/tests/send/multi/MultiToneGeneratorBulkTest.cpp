/*
 * Makes three kinds of multi edit while a tone-generator bulk status is on and checks that no
 * message reaches the instrument and the multi edit flag stays 0. The rows run one after another
 * on the same fixture, each holding its status on just around its edit. A final edit with no
 * status on shows that the silence came from the bulk.
 */
#include "cma/tests/support/MultiUpdaterFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using CMA_vst_rack_qx::ActionStatus_Execut_SendTgiBulk;
using CMA_vst_rack_qx::ActionStatus_Execut_SendTgiBulkWave;

using MultiToneGeneratorBulk = MultiUpdaterTest;

TEST_F(MultiToneGeneratorBulk, VoiceSelectionNameAndInsertionMaskWaitForTheBulk) {
    struct Case {
        const char* what;
        unsigned int bulkBits;
        std::function<void()> edit;
        std::size_t commands; // tone-generator commands that still go
    };
    char name[21] = "Bulk";
    const Case cases[] = {
        {"part voice", ActionStatus_Execut_SendTgiBulk,
         [&] { multi().part(1)->voice.set(5, 2, false); }, 0},
        {"name during a waveform bulk", ActionStatus_Execut_SendTgiBulkWave,
         [&] {
             multi().common.name.setToServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                             multi().common.name.getRoot(), true);
         },
         0},
        // The unit is still taken and the tone generator told; the mask waits.
        {"insertion switch", ActionStatus_Execut_SendTgiBulk, [&] { part(3).set(0, 54, false); },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag has to start at 0, or a mark left by an earlier edit would fail the check
        // below.
        additional().multi.param8.set(0, CMA_vst_rack_qx::ADD::Multi_ModeEditCompare, false);
        bridge.clear();
        assistant.getActionStateTool()->on(c.bulkBits);
        c.edit();
        assistant.getActionStateTool()->off(c.bulkBits);
        EXPECT_TRUE(bridge.sent.empty());
        EXPECT_EQ(bridge.tg.size(), c.commands);
        EXPECT_EQ(multiEditFlag(), 0);
    }
    EXPECT_EQ(units().seekPart(3), CMA_vst_rack_qx::InsertionUnitFree);

    // Outside a bulk the same kinds of change go out.
    bridge.clear();
    // A value other than the 5 of the first row, so this is a real change.
    multi().part(1)->voice.set(6, 2, false);
    EXPECT_EQ(bridge.sent.size(), 1u);
}

} // namespace
} // namespace cma_test
