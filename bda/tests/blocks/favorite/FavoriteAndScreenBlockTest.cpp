// The favourite blocks between bulk dumps and the content service's favourite flags, and the
// screen capture, which is answered with the display's size and never received.
#include "bda/tests/support/BulkDumpFixture.h"

#include "cma/model/additional/AdditionalParamSpecs.h"

namespace {

using namespace BDA_vst_rack_qx;
using namespace CMA_vst_rack_qx::BDA_vst_rack_qx;
using bda_test::Bytes;
using ContSrv_vst_rack_qx::ContType_Voice;

class FavoriteAndScreenBlockTest : public bda_test::BulkDumpTest {
protected:
    // A voice number packs bank MSB, bank LSB and program, one byte for each: 0x3F0805 is bank
    // 3F/08, program 5.
    unsigned int favoriteOf(unsigned int voice) {
        ContSrv_vst_rack_qx::_ContentInfo info;
        work().getContentInformation(ContType_Voice, voice, info);
        return info.favoriteFlag;
    }
    unsigned char favoriteNode(unsigned int index) {
        return cma_test::valueOf(additional().favorite.param8, index);
    }
};

TEST_F(FavoriteAndScreenBlockTest, AReceivedFavouriteBlockSetsTheFlagsOfItsBanksVoices) {
    for (unsigned int v = 0; v < 3; ++v) {
        addContent(ContType_Voice, 0x3F2800 + v, "Drum");
    }
    // One byte per voice, at the index of its program number. Voice 1 keeps 0 between two set
    // flags, so a shifted or blanket write would show.
    Bytes flags(32, 0);
    flags[0] = 1;
    flags[2] = 1;
    // Drops what was posted so far, so that the check below sees the messages of this block alone.
    posted.take();
    ASSERT_EQ(receive(bda_test::bulkDump(0, 0x71, 0x28, 0x00, flags)), BulkMsgType_BulkDump);
    EXPECT_EQ(favoriteOf(0x3F2800), 1u);
    EXPECT_EQ(favoriteOf(0x3F2801), 0u);
    EXPECT_EQ(favoriteOf(0x3F2802), 1u);
    // One block is a whole reception.
    EXPECT_EQ(posted.take(),
              (std::vector<unsigned short>{MessageId_ReceiveStart, MessageId_ReceiveEnd}));

    // The bank's length and no other: the GM drum bank has one voice.
    EXPECT_EQ(receiveBlock(blockAt(0x71, 0x21, 0x00), Bytes(1, 0)),
              BDAErrChecker::SUCCESS_RECEIVED_1BLOCK_BULK);
    EXPECT_EQ(receiveBlock(blockAt(0x71, 0x21, 0x00), Bytes(2, 0)), BDAErrChecker::ERROR_MSG_SIZE);
    // These 64 zeros would clear the flag of the first voice if they were applied; the next line
    // shows that a refused block changes nothing.
    EXPECT_EQ(receiveBlock(blockAt(0x71, 0x28, 0x00), Bytes(64, 0)), BDAErrChecker::ERROR_MSG_SIZE);
    EXPECT_EQ(favoriteOf(0x3F2800), 1u);
}

TEST_F(FavoriteAndScreenBlockTest, ARequestedFavouriteBlockCarriesTheFlagsAndRefreshesTheEntry) {
    // Mid byte 0x0A names the first user bank, 3F/08.
    addContent(ContType_Voice, 0x3F0805, "Lead");
    ASSERT_EQ(work().setContentFavoriteFlag(ContType_Voice, 0x3F0805, 1u, true),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    // A value that differs from the expected 0x7F, so the check below passes only if the request
    // rewrote the entry.
    additional().favorite.param8.set(9, CMA_vst_rack_qx::ADD::Favorite_BankSelectMsb, false);
    setSystem(DeviceNumberIndex, 2);
    ASSERT_EQ(receive(bda_test::bulkRequest(2, 0x71, 0x0A, 0x00)), BulkMsgType_BulkRequest);
    const std::vector<Bytes> sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    Bytes flags(128, 0);
    // Program 5 of the bank, from 0x3F0805.
    flags[5] = 1;
    EXPECT_EQ(sent[0], bda_test::bulkDump(2, 0x71, 0x0A, 0x00, flags));
    // 128 flags and 12 bytes around them: ten before the data and two after.
    EXPECT_EQ(sent[0].size(), 140u);
    // The refreshed entry describes voice 7F/00, program 0, not a voice of the requested bank
    // 3F/08, and its flag agrees with the content service.
    EXPECT_EQ(favoriteNode(CMA_vst_rack_qx::ADD::Favorite_BankSelectMsb), 0x7F);
    EXPECT_EQ(favoriteNode(CMA_vst_rack_qx::ADD::Favorite_BankSelectLsb), 0);
    EXPECT_EQ(favoriteNode(CMA_vst_rack_qx::ADD::Favorite_ProgramNumber), 0);
    EXPECT_EQ(favoriteNode(CMA_vst_rack_qx::ADD::Favorite_FavoriteFlag), favoriteOf(0x7F0000));
}

TEST_F(FavoriteAndScreenBlockTest, TheScreenCaptureIsTheDisplaysSizeAndIsNeverReceived) {
    ASSERT_EQ(receive(bda_test::bulkRequest(0, 0x51, 0x00, 0x00)), BulkMsgType_BulkRequest);
    EXPECT_EQ(sentMessages(),
              (std::vector<Bytes>{{0xF0, 0x43, 0x00, 0x7F, 0x03, 0x00, 0x07, 0x51, 0x00, 0x00, 0x00,
                                   0x00, 0x01, 0x20, 0x00, 0x40, 0x00, 0x47, 0xF7}}));
    posted.take();
    // Seven bytes is the data length of the answer above, so the refusal is not about size. The
    // message still counts as a bulk dump, and the error shows in what is posted.
    EXPECT_EQ(receive(bda_test::bulkDump(0, 0x51, 0x00, 0x00, Bytes(7, 0))), BulkMsgType_BulkDump);
    EXPECT_EQ(posted.take().back(), MessageId_BulkError);
    // Another length gives ERROR_ALL too, where a favourite block would report ERROR_MSG_SIZE.
    EXPECT_EQ(receiveBlock(blockAt(0x51, 0x00, 0x00), Bytes(10240, 0)), BDAErrChecker::ERROR_ALL);

    setSystem(DeviceNumberIndex, 17);
    Bytes message;
    EXPECT_EQ(dumpBlock(blockAt(0x51, 0x00, 0x00), message), BDAErrChecker::ERROR_ALL);
    // Building stops at the third byte, where the device number belongs, and the two bytes already
    // written stay. A caller must go by the result, not by whether the message is empty.
    EXPECT_EQ(message, (Bytes{0xF0, 0x43}));
}

} // namespace
