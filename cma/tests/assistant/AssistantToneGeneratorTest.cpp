/*
 * Checks the bulk message that stores a part's voice in the tone generator. The call sends and
 * answers true while the bulk bit of the action state is set, and otherwise answers false.
 */
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/JobFixture.h"

#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;

constexpr std::uint32_t kVoiceStore = 0x01000000;
constexpr unsigned char kNormalRow = 31;
constexpr unsigned char kDrumRow = 47;

class AssistantToneGeneratorTest : public AssistantJobsTest {
protected:
    AssistantToneGeneratorTest() : AssistantJobsTest({}) {}
};

TEST_F(AssistantToneGeneratorTest, AVoiceStoreTakesTheRowOfThePartsVoiceType) {
    assistant->getCoreModel()->voice(3)->common.type.set(VoiceParameterModel::VoiceType_Drum,
                                                         false);
    // Drops whatever the type change sent, so that bridge.tg holds stores alone.
    bridge.clear();
    EXPECT_FALSE(assistant->storeTgBulkVoice(3));
    EXPECT_TRUE(bridge.tg.empty());

    assistant->startAsSendTgBulk();
    EXPECT_TRUE(assistant->storeTgBulkVoice(3));
    EXPECT_TRUE(assistant->storeTgBulkVoice(2));
    ASSERT_EQ(bridge.tg.size(), 2u);
    EXPECT_EQ(bridge.tg[0].command, kVoiceStore);
    // The bytes are row, part and 0: the drum part 3 gives {47, 3, 0}, the untouched part 2 gives
    // {31, 2, 0}.
    EXPECT_EQ(bridge.tg[0].data, (krqx::test::Bytes{kDrumRow, 3, 0}));
    EXPECT_EQ(bridge.tg[1].data, (krqx::test::Bytes{kNormalRow, 2, 0}));

    // Finishing toggles the bulk bit: without a start it turns the bulk on.
    assistant->finishAsSendTgBulk();
    EXPECT_FALSE(assistant->storeTgBulkVoice(2));
    // The bit went on at the start and off at the first finish, so this second finish sets it
    // again.
    assistant->finishAsSendTgBulk();
    EXPECT_TRUE(assistant->getActionStateTool()->check(ActionStatus_Execut_SendTgiBulk));
}

} // namespace
} // namespace cma_test
