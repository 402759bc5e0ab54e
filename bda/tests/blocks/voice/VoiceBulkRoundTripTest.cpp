// Whole voices through the bulk dump: dumped from the voice being edited block by block as the
// layouts give them, received into a run's fresh model and stored, then sent again from the
// store; and the encodings' examples one block at a time.
#include "bda/executers/LayoutBulkExecuter.h"
#include "bda/table/BulkTable.h"
#include "bda/tests/support/BulkDumpFixture.h"
#include "bda/tests/support/LayoutValues.h"

#include "cma/jobs/JobResult.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace {

using namespace BDA_vst_rack_qx;
using namespace CMA_vst_rack_qx::BDA_vst_rack_qx;
using bda_test::Bytes;
using CMA_vst_rack_qx::VoiceParameterModel;

constexpr std::uint8_t HeaderHigh = 0x0E;
constexpr std::uint8_t FooterHigh = 0x0F;

class VoiceBulkRoundTripTest : public bda_test::BulkDumpTest {
protected:
    BulkTable& table() { return *bda->getBulkTable(); }

    // The blocks of a run, header and footer included.
    BulkBlockHolder run(std::uint8_t mid, std::uint8_t low) {
        BulkBlockHolder blocks;
        EXPECT_EQ(table().getBulkBlockHolderForBulkReq(Address(HeaderHigh, mid, low), blocks), 0);
        return blocks;
    }

    // The voice being edited starts as a run's header starts its model (reflected from one),
    // so that what no block carries is alike on both sides; then every carried parameter gets a
    // value of its own.
    void editVoice(bool drum) {
        CMA_vst_rack_qx::TemporaryCoreModel* start = tools().createTemporaryModel();
        tools().initTemporaryVoiceModel(start, 0, !drum);
        tools().initTemporaryMultiModel(start);
        tools().initTemporaryArpeggioModel(start, true, 0, !drum);
        ASSERT_EQ(tools().reflectVoiceFromTemporaryModel(start, 0),
                  CMA_vst_rack_qx::JOB::Result_Done);
        tools().destroyTemporaryModel(start);
        const BulkBlockHolder blocks = run(drum ? 0x2F : 0x0F, 0);
        for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
            bda_test::fillCarried(layoutOf(*blocks[i]), liveScope(*blocks[i]),
                                  static_cast<unsigned int>(i));
        }
    }

    // The messages that answer a request for the run at (mid, low).
    std::vector<Bytes> request(std::uint8_t mid, std::uint8_t low) {
        bdaBridge.sent.clear();
        EXPECT_EQ(receive(bda_test::bulkRequest(0, HeaderHigh, mid, low)), BulkMsgType_BulkRequest);
        return sentMessages();
    }

    // Every message of a dumped run against the layouts and the live models.
    void expectLayouts(const std::vector<Bytes>& sent, std::uint8_t mid) {
        const BulkBlockHolder blocks = run(mid, 0);
        ASSERT_EQ(sent.size(), blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const BulkBlock& block = *blocks[i];
            SCOPED_TRACE(i);
            const bool control =
                block.getHiAddress() == HeaderHigh || block.getHiAddress() == FooterHigh;
            const Bytes data =
                control ? Bytes{} : bda_test::expectedData(layoutOf(block), liveScope(block));
            EXPECT_EQ(sent[i], bda_test::bulkDump(0, block.getHiAddress(), block.getMidAddress(),
                                                  block.getLoAddress(), data));
        }
    }

    // Receives a dumped run for another target: its header and footer say (mid, low).
    void receiveAs(std::vector<Bytes> sent, std::uint8_t mid, std::uint8_t low) {
        for (Bytes* control : {&sent.front(), &sent.back()}) {
            *control = bda_test::bulkDump(0, (*control)[7], mid, low, {});
        }
        for (const Bytes& message : sent) {
            ASSERT_EQ(receive(message), BulkMsgType_BulkDump);
        }
    }

    // The voice content data of the live voice of part 0.
    Bytes liveImage() {
        ContSrv_vst_rack_qx::Data data;
        tools().writeVoiceContent(models(), &data, 0, {});
        return Bytes(data.getPayload(), data.getPayload() + data.getPayloadLength());
    }

    // Every data block of two runs alike (header and footer aside).
    static void expectSameBlocks(const std::vector<Bytes>& a, const std::vector<Bytes>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 1; i + 1 < a.size(); ++i) {
            EXPECT_EQ(a[i], b[i]) << i;
        }
    }
};

TEST_F(VoiceBulkRoundTripTest, ANormalVoiceIsDumpedByTheLayoutsReceivedStoredAndSentAgain) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    editVoice(false);
    const std::vector<Bytes> sent = request(0x0F, 0);
    ASSERT_EQ(sent.size(), 26u);
    expectLayouts(sent, 0x0F);
    // The common block: nothing where nothing is carried, 1 in the three constant bytes.
    const Bytes common = bda_test::dataOf(sent[1]);
    EXPECT_EQ(Bytes(common.begin() + 20, common.begin() + 24), Bytes(4, 0));
    EXPECT_EQ(Bytes(common.begin() + 59, common.begin() + 62), Bytes(3, 1));
    EXPECT_EQ(Bytes(common.begin() + 79, common.end()), Bytes(3, 0));

    posted.take();
    receiveAs(sent, 0x0A, 0x05);
    std::vector<unsigned short> ids = {MessageId_ReceiveStart};
    for (int block = 0; block < 24; ++block) {
        ids.insert(ids.end(), {MessageId_ReceiveEnd, MessageId_ReceiveStart});
    }
    ids.insert(ids.end(),
               {MessageId_ReceiveEnd, MessageId_StoreReceiveStart, MessageId_StoreReceiveEnd});
    EXPECT_EQ(posted.take(), ids);
    EXPECT_EQ(bda->getCurrentTemporaryModel(), nullptr);
    EXPECT_EQ(stored(ContSrv_vst_rack_qx::ContType_Voice, 0x3F0805), liveImage());
    EXPECT_EQ(nameOf(ContSrv_vst_rack_qx::ContType_Voice, 0x3F0805).find("Bulk 1") !=
                  std::string::npos,
              true);

    expectSameBlocks(request(0x0A, 0x05), sent);
}

TEST_F(VoiceBulkRoundTripTest, ADrumVoiceTravelsWithItsSeventyThreeKeys) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    editVoice(true);
    const std::vector<Bytes> sent = request(0x2F, 0);
    ASSERT_EQ(sent.size(), 83u);
    expectLayouts(sent, 0x2F);
    receiveAs(sent, 0x28, 0x03);
    // A drum voice's common block has parameters no drum voice uses, whose initial value lies
    // below their range: the run's model stores it as it is, the live model keeps its range. Read
    // back from the store, where the range applies, the voice is the one edited.
    CMA_vst_rack_qx::TemporaryCoreModel* back = tools().createTemporaryModel();
    EXPECT_EQ(tools().loadVoiceFromTemporaryModel(back, 0x3F2803),
              CMA_vst_rack_qx::JOB::Result_Done);
    EXPECT_EQ(cma_test::imageOf(*tools().getTemporaryVoiceModel(back, 0)),
              cma_test::imageOf(voice(0)));
    tools().destroyTemporaryModel(back);
    expectSameBlocks(request(0x28, 0x03), sent);
}

} // namespace
