#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/params/RecevedMultiPartVoice.h"
#include "cma/tests/support/ReceivedParamFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;

class ReceivedPartVoice : public ReceivedParamTest {
protected:
    ReceivedPartVoice() {
        for (std::uint8_t low = 1; low <= 3; ++low)
            place<SysExHigh>(0x37, {0x00, 0x01, 0x02, 0x03}, low,
                             new RecevedMultiPartVoice(low - 1u, 1));
    }
    std::vector<unsigned int> voiceOf(unsigned int part) {
        auto& block = multi().part(part)->voice;
        return {valueOf(block, 0), valueOf(block, 1), valueOf(block, 2)};
    }
    BankSelectManagementTool& tool(unsigned char part) {
        return *assistant.getSysExBankSelectTools(part);
    }
};

TEST_F(ReceivedPartVoice, HeldBankSelectIsWrittenBeforeTheProgramWhichIsKeptInTheBank) {
    EXPECT_EQ(change({0x37, 0x02, 0x01}, {0x3F}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x37, 0x02, 0x02}, {0x20}), ReceiveResult_Handled);
    EXPECT_THAT(voiceOf(2), ElementsAre(63, 0, 0)); // held, not written
    EXPECT_TRUE(tool(2).isEffective());

    EXPECT_EQ(change({0x37, 0x02, 0x03}, {0x7F}), ReceiveResult_Handled);
    EXPECT_THAT(voiceOf(2), ElementsAre(63, 32, 63)); // 64 programs in that bank
    EXPECT_FALSE(tool(2).isMsbEffective());
    EXPECT_FALSE(tool(2).isLsbEffective());
    EXPECT_THAT(voiceOf(1), ElementsAre(63, 0, 0));
}

TEST_F(ReceivedPartVoice, UnknownPairIsDroppedAndAProgramAloneKeepsTheBank) {
    EXPECT_EQ(change({0x37, 0x00, 0x01}, {0x3F}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x37, 0x00, 0x02}, {0x63}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x37, 0x00, 0x03}, {0x64}), ReceiveResult_Handled);
    EXPECT_THAT(voiceOf(0), ElementsAre(63, 0, 100));
    EXPECT_FALSE(tool(0).isEffective());

    EXPECT_EQ(change({0x37, 0x00, 0x01}, {0x00}), ReceiveResult_Handled); // MSB only
    EXPECT_EQ(change({0x37, 0x00, 0x03}, {0x05}), ReceiveResult_Handled);
    EXPECT_THAT(voiceOf(0), ElementsAre(63, 0, 5));
    EXPECT_FALSE(tool(0).isMsbEffective()); // consumed by the program all the same
}

TEST_F(ReceivedPartVoice, ProgramForAPartOutsideTheVoiceBanksWritesNothing) {
    auto& block = multi().part(3)->voice;
    block.set(5, 0, true);
    block.set(5, 1, true);
    EXPECT_EQ(change({0x37, 0x03, 0x03}, {0x10}), ReceiveResult_Handled);
    EXPECT_THAT(voiceOf(3), ElementsAre(5, 5, 0));
}

TEST_F(ReceivedPartVoice, ChangeDisturbIgnoresEverythingInTheMultiStateOnly) {
    EXPECT_EQ(change({0x37, 0x01, 0x01}, {0x3F}), ReceiveResult_Handled);
    additional().multi.param8.set(1, ADD::Multi_ChangeDisturb, true);
    EXPECT_EQ(change({0x37, 0x01, 0x02}, {0x20}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x37, 0x01, 0x03}, {0x01}), ReceiveResult_Handled);
    EXPECT_THAT(voiceOf(1), ElementsAre(63, 0, 0));
    EXPECT_EQ(tool(1).getMsb(), 0x3F); // what was held stays
    EXPECT_FALSE(tool(1).isLsbEffective());

    assistant.setState(StateTyp_GeneralVoice);
    EXPECT_EQ(change({0x37, 0x01, 0x02}, {0x20}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x37, 0x01, 0x03}, {0x01}), ReceiveResult_Handled);
    EXPECT_THAT(voiceOf(1), ElementsAre(63, 32, 1));
}

} // namespace
} // namespace cma_test
