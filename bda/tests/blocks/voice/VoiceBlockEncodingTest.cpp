// The voice blocks one at a time: the encodings' examples, the rules a block is free of while it
// arrives, and the blocks it refuses.
#include "bda/table/BulkTable.h"
#include "bda/tests/support/BulkDumpFixture.h"

#include "cma/model/TemporaryCoreModel.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::Bytes;
using CMA_vst_rack_qx::VoiceParameterModel;

class VoiceBlockEncodingTest : public bda_test::BulkDumpTest {
protected:
    // A run for the normal voice being edited is open: blocks go to its model's part 0.
    void SetUp() override {
        enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
        ASSERT_EQ(receive(bda_test::bulkDump(0, 0x0E, 0x0F, 0x00, {})), BulkMsgType_BulkDump);
        ASSERT_NE(bda->getCurrentTemporaryModel(), nullptr);
    }
    VoiceParameterModel& runVoice() {
        return *tools().getTemporaryVoiceModel(bda->getCurrentTemporaryModel(), 0);
    }
    BulkBlock& block(BulkTable::Holder holder, std::uint8_t high, std::uint8_t mid) {
        BulkBlock* found =
            bda->getBulkTable()->getBulkBlockFromHolder(holder, Address(high, mid, 0));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    BDAErr put(BulkBlock& b, const Bytes& data) {
        return b.setBulkDumpMessage(data.data(), static_cast<std::uint32_t>(data.size()));
    }
    Bytes take(BulkBlock& b) {
        BulkDumpMessages messages;
        EXPECT_EQ(b.getBulkDumpMessage(messages), BDAErrChecker::SUCCESS);
        return bda_test::dataOf(messages.front());
    }
    unsigned char element8(unsigned int index) {
        return cma_test::valueOf(runVoice().element(0)->param8, index);
    }
};

TEST_F(VoiceBlockEncodingTest, PairsAndBitsCarryTheirValuesBothWays) {
    BulkBlock& filter = block(BulkTable::Holder_NormalVoice, 0x42, 0x00);
    Bytes data = take(filter);
    data[1] = 0x01; // "Filter Cutoff Frequency" as an 8-bit pair
    data[2] = 0x5A;
    ASSERT_EQ(put(filter, data), BDAErrChecker::SUCCESS);
    EXPECT_EQ(element8(84), 0xDA);
    EXPECT_EQ(take(filter), data);

    BulkBlock& oscillator = block(BulkTable::Holder_NormalVoice, 0x41, 0x00);
    data = take(oscillator);
    data[3] = 0x10; // "Wave Number" as a 14-bit pair
    data[4] = 0x00;
    data[26] = 0x25; // controller sets 1, 3 and 6 on
    ASSERT_EQ(put(oscillator, data), BDAErrChecker::SUCCESS);
    EXPECT_EQ(cma_test::valueOf(runVoice().element(0)->param16, 0), 2048);
    const unsigned char sets[] = {1, 0, 1, 0, 0, 1};
    for (unsigned int n = 0; n < 6; ++n) {
        EXPECT_EQ(element8(22 + n), sets[n]) << n;
    }
    Bytes back = take(oscillator);
    EXPECT_EQ(back[26], 0x25);
    runVoice().element(0)->param16.set(16383, 0, true);
    back = take(oscillator);
    EXPECT_EQ(Bytes(back.begin() + 3, back.begin() + 5), (Bytes{0x7F, 0x7F}));
}

TEST_F(VoiceBlockEncodingTest, AnElementsBreakPointsArriveInAnyOrder) {
    BulkBlock& oscillator = block(BulkTable::Holder_NormalVoice, 0x41, 0x00);
    Bytes data = take(oscillator);
    const Bytes descending = {100, 80, 60, 40};
    std::copy(descending.begin(), descending.end(), data.begin() + 51);
    ASSERT_EQ(put(oscillator, data), BDAErrChecker::SUCCESS);
    for (unsigned int n = 0; n < 4; ++n) {
        EXPECT_EQ(element8(50 + n), descending[n]) << n;
    }
    // The rule is back once the block is in.
    EXPECT_TRUE(runVoice().element(0)->param8.isCorrectType());
}

TEST_F(VoiceBlockEncodingTest, ABlockOfTheWrongLengthOrKindIsRefused) {
    BulkBlock& arpeggio = block(BulkTable::Holder_NormalVoice, 0x40, 0x30);
    EXPECT_EQ(put(arpeggio, Bytes(78, 0)), BDAErrChecker::ERROR_ALL);
    BulkBlock& drumCommon = block(BulkTable::Holder_DrumVoice, 0x46, 0x00);
    EXPECT_EQ(put(drumCommon, Bytes(82, 0)), BDAErrChecker::ERROR_MSG_SIZE);
    EXPECT_EQ(put(drumCommon, Bytes(74, 0)), BDAErrChecker::SUCCESS);

    // An insertion block must say which insertion it is.
    BulkBlock& insertion = block(BulkTable::Holder_NormalVoice, 0x40, 0x03);
    BulkExecuter& executer = *insertion.getExecuter();
    executer.set(insertion, BulkBlockType_NormalVoiceRev, 0);
    Bytes effect(35, 0);
    EXPECT_EQ(executer.setBulkDumpMessage(effect.data(), 35), BDAErrChecker::ERROR_ALL);

    // A common block of another type carries the part both voice types share, no tail.
    BulkBlock& common = block(BulkTable::Holder_NormalVoice, 0x40, 0x00);
    BulkExecuter& commonExecuter = *common.getExecuter();
    commonExecuter.set(common, BulkBlockType_MultiCommon, 0);
    Bytes data(82, 0);
    ASSERT_EQ(commonExecuter.execBulkBlock(data.data(), 82, BulkDumpType_Dump),
              BDAErrChecker::SUCCESS);
    EXPECT_EQ(data[59], 1);
    EXPECT_EQ(Bytes(data.begin() + 65, data.end()), Bytes(17, 0));
}

TEST_F(VoiceBlockEncodingTest, ANameOfEightBitCharactersStillMakesOneFramedMessage) {
    char name[21] = "Caf\xE9 \xFF";
    runVoice().common.name.setToServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                       runVoice().common.name.getRoot(), true);
    BulkDumpMessages messages;
    ASSERT_EQ(block(BulkTable::Holder_NormalVoice, 0x40, 0x00).getBulkDumpMessage(messages),
              BDAErrChecker::SUCCESS);
    const Bytes& message = messages.front();
    krqx::test::recordForDecoder(message);
    for (std::size_t i = 1; i + 1 < message.size(); ++i) {
        EXPECT_LT(message[i], 0x80) << i;
    }
    EXPECT_EQ(Bytes(message.begin() + 10, message.begin() + 16),
              (Bytes{'C', 'a', 'f', 0x69, ' ', 0x7F}));
}

TEST_F(VoiceBlockEncodingTest, TheServerModelTakesAPartsVoiceButTheFirstPartsEq) {
    BulkBlock& common = block(BulkTable::Holder_NormalVoice, 0x40, 0x00);
    Bytes data = take(common);
    const char name[] = "Part Five";
    std::fill(data.begin(), data.begin() + 20, 0);
    std::copy(name, name + sizeof name - 1, data.begin());
    data[31] = 20; // "Pan"
    data[47] = 70; // "EQ Low Gain" of the part EQ
    data[78] = 1;  // "Insertion Connect Type"
    common.getExecuter()->setServerModel(true);
    common.getExecuter()->setVoicePartNum(5);
    ASSERT_EQ(put(common, data), BDAErrChecker::SUCCESS);
    EXPECT_EQ(CMA_vst_rack_qx::nameOf(voice(5).common.name), "Part Five");
    EXPECT_EQ(cma_test::valueOf(voice(5).common.param8, 5), 20);
    EXPECT_EQ(cma_test::valueOf(voice(5).insertion.param8, 0), 1);
    EXPECT_EQ(cma_test::valueOf(multi().part(0)->eq.param8, 1), 70);
    EXPECT_NE(cma_test::valueOf(multi().part(5)->eq.param8, 1), 70);
    EXPECT_NE(CMA_vst_rack_qx::nameOf(voice(0).common.name), "Part Five");
}

} // namespace
