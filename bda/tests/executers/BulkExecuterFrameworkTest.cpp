// The executers' common ground: the message around a block's data, the checksum, the control
// executers that open and close a run, and the shared runs.
#include "bda/executers/BulkExecuter.h"
#include "bda/executers/BulkExecuterCreator.h"
#include "bda/executers/CheckSumCalculator.h"
#include "bda/table/BulkTable.h"
#include "bda/tests/support/BulkDumpFixture.h"

#include "cma/model/TemporaryCoreModel.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::Bytes;

// These helpers take single blocks from the table and call them directly, so a test sees each
// block's own result code instead of the message type that receive() reports for a whole message.
class BulkExecuterFrameworkTest : public bda_test::BulkDumpTest {
protected:
    BulkBlock& block(BulkTable::Holder holder, std::uint8_t high, std::uint8_t mid,
                     std::uint8_t low) {
        BulkBlock* found =
            bda->getBulkTable()->getBulkBlockFromHolder(holder, Address(high, mid, low));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The one message a block builds, or nothing on a failure.
    BDAErr dump(BulkBlock& b, Bytes& message) {
        BulkDumpMessages messages;
        const BDAErr result = b.getBulkDumpMessage(messages);
        // One message is expected even when the result is an error: with the device number at 17,
        // the message that was begun stays in the list with its first two bytes.
        EXPECT_EQ(messages.size(), 1u);
        message = messages.empty() ? Bytes{} : messages.front();
        return result;
    }
    // The creator's executers share this one temporary model pointer with the assistant.
    CMA_vst_rack_qx::TemporaryCoreModel* current() { return bda->getCurrentTemporaryModel(); }
};

TEST_F(BulkExecuterFrameworkTest, TheChecksumMakesTheSummedBytesZero) {
    const Bytes header = {0xF0, 0x43, 0x00, 0x7F, 0x03, 0x00, 0x00, 0x0E, 0x5F, 0x00, 0x00, 0xF7};
    // The sum starts at the byte count, index 5, and ends before the checksum: 0x0E + 0x5F = 0x6D,
    // and 0x80 - 0x6D = 0x13.
    EXPECT_EQ(CheckSumCalculator::getBulkSumValue(header.data()), 0x13);

    Bytes dump = bda_test::bulkDump(0, 0x40, 0x07, 0x00, {0x02, 0x7F, 0x40, 0x40});
    EXPECT_TRUE(CheckSumCalculator::isCorrectCheckSum(dump.data(), dump.size()));
    unsigned int sum = 0;
    // Starts after the five leading bytes and stops before 0xF7, so the checksum itself is
    // included. Count, address and data add up to 332 here, the checksum is 0x34, or 52, and 384
    // is three times 128.
    for (std::size_t i = 5; i + 1 < dump.size(); ++i) {
        sum += dump[i];
    }
    EXPECT_EQ(sum & 0x7F, 0u);
    // Count + 11 bytes is judged by its last byte; count + 10 bytes has no checksum byte.
    Bytes noEnd(dump.begin(), dump.end() - 1);
    EXPECT_TRUE(CheckSumCalculator::isCorrectCheckSum(noEnd.data(), noEnd.size()));
    // Flipping the lowest bit moves the sum by one, which is enough to leave its low seven bits
    // nonzero.
    noEnd.back() ^= 1;
    EXPECT_FALSE(CheckSumCalculator::isCorrectCheckSum(noEnd.data(), noEnd.size()));
    Bytes noChecksum(dump.begin(), dump.end() - 2);
    EXPECT_FALSE(CheckSumCalculator::isCorrectCheckSum(noChecksum.data(), noChecksum.size()));
}

TEST_F(BulkExecuterFrameworkTest, ABlocksMessageCarriesTheDeviceNumberAndNothingWhileItIsOff) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    ASSERT_NE(bda->getBulkTable()->getBulkBlockForBulkDump(Address(0x0E, 0x0F, 0x00)), nullptr);
    BulkBlock& header = block(BulkTable::Holder_Header, 0x0E, 0x0F, 0x00);
    BulkBlock& audition = block(BulkTable::Holder_NormalVoice, 0x40, 0x07, 0x00);
    BulkBlock& footer = block(BulkTable::Holder_Footer, 0x0F, 0x0F, 0x00);

    // The number appears unchanged as the third byte of each message below. It lies before the
    // summed bytes, so it has no effect on the checksum.
    setSystem(DeviceNumberIndex, 5);
    Bytes message;
    ASSERT_EQ(dump(header, message), BDAErrChecker::SUCCESS);
    EXPECT_EQ(message, (Bytes{0xF0, 0x43, 0x05, 0x7F, 0x03, 0x00, 0x00, 0x0E, 0x0F, 0x00,
                              bda_test::checksumOf(message), 0xF7}));
    ASSERT_EQ(dump(audition, message), BDAErrChecker::SUCCESS);
    // Ten bytes up to the address, four of data, the checksum and 0xF7 make 16. The size is
    // asserted first because bytes 14 and 15 are read by index.
    ASSERT_EQ(message.size(), 16u);
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 10),
              (Bytes{0xF0, 0x43, 0x05, 0x7F, 0x03, 0x00, 0x04, 0x40, 0x07, 0x00}));
    EXPECT_EQ(message[14], bda_test::checksumOf(message));
    EXPECT_EQ(message[15], 0xF7);
    // A footer reports its own success code, so a caller that compares with SUCCESS alone would
    // take the end of a run for a failure.
    ASSERT_EQ(dump(footer, message), BDAErrChecker::SUCCESS_RECEIVED_FOOTER);
    EXPECT_EQ(message, (Bytes{0xF0, 0x43, 0x05, 0x7F, 0x03, 0x00, 0x00, 0x0F, 0x0F, 0x00,
                              bda_test::checksumOf(message), 0xF7}));
    krqx::test::recordForDecoder(message);

    setSystem(DeviceNumberIndex, 17);
    EXPECT_EQ(dump(audition, message), BDAErrChecker::ERROR_ALL);
    // The two bytes written before the device number is needed are all that remains of the
    // message.
    EXPECT_EQ(message, (Bytes{0xF0, 0x43}));
    EXPECT_TRUE(BDAErrChecker::isError(dump(header, message)));
    // Result codes combine as bits: the footer's mark is kept beside the error, so comparing with
    // ERROR_ALL alone would miss this failure.
    EXPECT_EQ(dump(footer, message),
              BDAErrChecker::ERROR_ALL | BDAErrChecker::SUCCESS_RECEIVED_FOOTER);
}

TEST_F(BulkExecuterFrameworkTest, AHeaderOpensARunOnANewModelAndTheFooterIsNeverDumped) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    // Part 2 is made a drum voice before the header arrives, because the new model is expected to
    // take over the type of the live part.
    voice(2).initialize(CMA_vst_rack_qx::VoiceParameterModel::VoiceType_Drum, false);
    BulkBlock& partHeader = block(BulkTable::Holder_Header, 0x0E, 0x30, 0x02);
    // A header carries no data, so null with length 0 is valid input here. Mid 0x30 with low 0x02
    // selects part 2.
    ASSERT_EQ(partHeader.setBulkDumpMessage(nullptr, 0), BDAErrChecker::SUCCESS);
    CMA_vst_rack_qx::TemporaryCoreModel* first = current();
    ASSERT_NE(first, nullptr);
    // Held by reference, so the checks after each later header see the settings as that header
    // left them.
    const BulkExecuterSettings& shared = bda->getExecuterCreator()->settings();
    EXPECT_EQ(shared.voicePartNum, 2);
    EXPECT_FALSE(shared.serverModel);
    EXPECT_EQ(tools().getTemporaryVoiceModel(first, 2)->currentVoiceType(),
              CMA_vst_rack_qx::VoiceParameterModel::VoiceType_Drum);

    // Dumping the multi being edited reads the live models; a stored voice is loaded.
    Bytes message;
    ASSERT_EQ(dump(block(BulkTable::Holder_Header, 0x0E, 0x5F, 0x00), message),
              BDAErrChecker::SUCCESS);
    EXPECT_TRUE(shared.serverModel);
    // The part number goes back from 2 to 0, so nothing of the previous header's choice is left
    // for the next run.
    EXPECT_EQ(shared.voicePartNum, 0);
    EXPECT_NE(current(), nullptr);
    // The address names a stored voice, content 0x3F0805 in the numbering of
    // WholeInstrumentBulkTest, so the blocks after it must read the temporary model and not the
    // live one.
    ASSERT_EQ(dump(block(BulkTable::Holder_Header, 0x0E, 0x0A, 0x05), message),
              BDAErrChecker::SUCCESS);
    EXPECT_FALSE(shared.serverModel);

    BulkBlock& footer = block(BulkTable::Holder_Footer, 0x0F, 0x0A, 0x05);
    BulkExecuter& control = *footer.getExecuter();
    // The executer is called directly because dumping the footer block itself succeeds, as the
    // device number test shows. It has to be told its block and type before it can run.
    control.set(footer, footer.getBulkBlockType(), 0);
    EXPECT_EQ(control.execBulkBlock(nullptr, 0, BulkDumpType_Dump), BDAErrChecker::ERROR_ALL);
}

TEST_F(BulkExecuterFrameworkTest, ABlockOfTheWrongLengthChangesNothing) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    BulkBlock& audition = block(BulkTable::Holder_NormalVoice, 0x40, 0x07, 0x00);
    // The header creates the temporary model that the audition block writes to. Without it the
    // block would fail for lack of a model, whatever the length.
    ASSERT_EQ(block(BulkTable::Holder_Header, 0x0E, 0x0F, 0x00).setBulkDumpMessage(nullptr, 0),
              BDAErrChecker::SUCCESS);
    // This reference points into the temporary model, so it must not be used after bda->init()
    // further down.
    auto& note = tools().getTemporaryVoiceModel(current(), 0)->audition.param8;
    const unsigned char before = cma_test::valueOf(note, 0);
    // Five bytes where the audition block takes four. Their values differ from one another at the
    // start, so a partial write could show in the first parameter.
    const Bytes data = {0x00, 0x02, 0x50, 0x50, 0x50};
    // The audition block answers a wrong length as any failure; the element blocks by its size.
    EXPECT_EQ(audition.setBulkDumpMessage(data.data(), data.size()), BDAErrChecker::ERROR_ALL);
    EXPECT_EQ(cma_test::valueOf(note, 0), before);
    Bytes element(96, 0x01);
    EXPECT_EQ(block(BulkTable::Holder_NormalVoice, 0x41, 0x00, 0x00)
                  .setBulkDumpMessage(element.data(), element.size()),
              BDAErrChecker::ERROR_MSG_SIZE);
    // A block with no executer and a block without a model fail the same way.
    BulkBlock orphan(Address(0x00, 0x00, 0x00), nullptr, BulkBlockType_SystemCommon, 0);
    EXPECT_EQ(orphan.setBulkDumpMessage(data.data(), 4), BDAErrChecker::ERROR_ALL);
    bda->init();
    EXPECT_EQ(audition.setBulkDumpMessage(data.data(), 4), BDAErrChecker::ERROR_ALL);
    DummyBulkBlock dummy;
    // The list starts with two entries to show that the dummy empties it and does not merely add
    // nothing.
    BulkDumpMessages messages(2);
    EXPECT_EQ(dummy.getBulkDumpMessage(messages), BDAErrChecker::SUCCESS_DO_NOTHING);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BulkExecuterFrameworkTest, TheSharedRunsLeaveTheirReservedBytesOut) {
    // The shared runs work on the parameters and buffer passed in, so the audition executer serves
    // here for audio input and master EQ data alike.
    BulkExecuter& any = *bda->getExecuterCreator()->executer(ExecuterSlot_NormalVoiceAudition);
    auto& audioInput = multi().audioInputPart(0)->param8;
    Bytes adPart = {2, 90, 70, 10, 20, 0x55, 100, 3};
    ASSERT_EQ(any.execBulkBlockPartAd(&audioInput, adPart.data(), BulkDumpType_Receive),
              BDAErrChecker::SUCCESS);
    // Up to the reserved byte 5, byte and parameter index agree. After it they differ by one: byte
    // 6, holding 100, lands in parameter 5.
    EXPECT_EQ(cma_test::valueOf(audioInput, 4), 20);
    EXPECT_EQ(cma_test::valueOf(audioInput, 5), 100);
    // Filled with 0x7F, a value that differs from the 0x55 received at byte 5, so a dump that
    // wrote the reserved byte would be noticed.
    Bytes back(8, 0x7F);
    any.execBulkBlockPartAd(&audioInput, back.data(), BulkDumpType_Dump);
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 5), Bytes(adPart.begin(), adPart.begin() + 5));
    EXPECT_EQ(back[5], 0x7F) << "the reserved byte is left as it is";
    EXPECT_EQ(back[7], cma_test::valueOf(audioInput, 6));

    auto& eq = multi().masterEq.getParam8();
    Bytes meq(20, 0);
    any.execBulkBlockCommonMeq(&eq, meq.data(), BulkDumpType_Dump);
    EXPECT_EQ(meq[7], 0);
    EXPECT_EQ(meq[11], 0);
    EXPECT_EQ(meq[15], 0);
    // The distance between byte and index grows along the run: byte 8 holds index 8, byte 12 index
    // 11 and byte 19 index 17. The three reserved bytes leave 17 of the 20, the number of rows in
    // meqRunRows.
    EXPECT_EQ(meq[8], cma_test::valueOf(eq, 8));
    EXPECT_EQ(meq[12], cma_test::valueOf(eq, 11));
    EXPECT_EQ(meq[19], cma_test::valueOf(eq, 17));
    EXPECT_EQ(any.execBulkBlockFx(nullptr, meq.data(), BulkDumpType_Dump),
              BDAErrChecker::ERROR_ALL);
}

} // namespace
