#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/DeviceIdManagementTool.h"
#include "cma/assistant/RecevedMidiCtrlManagementTool.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/send/SendMessageTools.h"
#include "cma/send/addresses/FavoriteTargetTable.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include <gtest/gtest.h>

namespace CMA_vst_rack_qx {
namespace {

// The favourite flag looks its banks up in the multi model: every searched bank has a target and
// takes programs up to its own count.
TEST(MultiFavoriteBanks, EveryVoiceBankTakesItsPrograms) {
    krqx::test::RecordingSendMessageBridge bridge;
    ActionStateManagementTool action{0};
    RecevedMidiCtrlManagementTool midiCtrl{16, 0};
    DeviceIdManagementTool deviceId{nullptr};
    SendMessageTools tools{&bridge, &action, &midiCtrl, &deviceId};
    deviceId.update(nullptr, 16, 43);

    for (unsigned int bank = 0; bank < MultiParameterModel::voiceBankSelSum; ++bank) {
        SCOPED_TRACE(bank);
        const unsigned char msb = MultiParameterModel::voiceBankSelTable[bank][0];
        const unsigned char lsb = MultiParameterModel::voiceBankSelTable[bank][1];
        const unsigned char programs = MultiParameterModel::voiceProgramNumberSum[bank];
        bridge.clear();
        tools.sendSysExFavoriteOperateFavoriteFlag(msb, lsb, programs - 1, 1);
        tools.sendSysExFavoriteOperateFavoriteFlag(msb, lsb, programs, 1);
        if (bank == MultiParameterModel::voiceBankSelSum - 1) {
            // The last bank is found only on request, which the favourite flag does not make.
            EXPECT_TRUE(bridge.sent.empty());
            continue;
        }
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_EQ(bridge.sent[0].message[6], kFavoriteTargetTable[bank]);
        EXPECT_EQ(bridge.sent[0].message[7], programs - 1);
    }
}

} // namespace
} // namespace CMA_vst_rack_qx
