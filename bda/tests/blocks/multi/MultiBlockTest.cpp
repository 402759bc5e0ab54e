// The multi blocks: the byte examples of the layouts that are not plain rows (the packed insertion
// switches, the part's voice selection, nibbles, bit bytes), the system bytes that go out with a
// multi but never come in, and a whole multi dumped as a run, received back over other values and
// found as it was.
#include "bda/tests/support/BulkDumpFixture.h"
#include "bda/tests/support/LayoutValues.h"

#include "cma/jobs/JobResult.h"
#include "cma/model/TemporaryCoreModel.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::Bytes;

constexpr unsigned int InsertionSwitch = 54;
constexpr unsigned int Detune = 13;
constexpr unsigned int Parts = 16;

class MultiBlockTest : public bda_test::BulkDumpTest {
protected:
    MultiBlockTest() {
        enter(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
        onLiveModels();
    }
    auto& part8(unsigned int p) { return multi().part(p)->param8; }
    void setPart(unsigned int p, unsigned int index, unsigned char value) {
        part8(p).set(value, index, true);
    }
    unsigned char partValue(unsigned int p, unsigned int index) {
        return cma_test::valueOf(part8(p), index);
    }
    std::vector<unsigned int> partsWithInsertion() {
        std::vector<unsigned int> on;
        for (unsigned int p = 0; p < Parts; ++p) {
            if (partValue(p, InsertionSwitch) == 1) {
                on.push_back(p);
            }
        }
        return on;
    }

    // The multi being edited starts as a run's header starts its model (reflected from one), so
    // that what no block carries is alike on both sides.
    void startAsARun() {
        CMA_vst_rack_qx::TemporaryCoreModel* start = tools().createTemporaryModel();
        tools().initTemporaryMultiModel(start);
        tools().initTemporaryArpeggioModel(start, false, 0, true);
        ASSERT_EQ(tools().reflectMultiFromTemporaryModel(start, Parts),
                  CMA_vst_rack_qx::JOB::Result_Done);
        tools().destroyTemporaryModel(start);
    }
    // Every parameter the multi's rows carry, the parts' insertion switches and voices, given
    // values of their own (seed varies them).
    void fillMulti(unsigned int seed) {
        BulkBlockHolder blocks;
        ASSERT_EQ(bda->getBulkTable()->getBulkBlockHolderForBulkReq({0x0E, 0x5F, 0x00}, blocks), 0);
        for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
            bda_test::fillCarried(layoutOf(*blocks[i]), liveScope(*blocks[i]),
                                  seed + static_cast<unsigned int>(i));
        }
        multi().insertionSwitchAllOff();
        for (unsigned int p = seed % 3; p < Parts; p += 3) {
            setPart(p, InsertionSwitch, 1);
        }
        for (unsigned int p = 0; p < Parts; ++p) {
            auto& voiceSelect = multi().part(p)->voice;
            voiceSelect.set(0x3F, 0, true);
            voiceSelect.set(static_cast<unsigned char>((seed + p) % 3 + 8), 1, true);
            voiceSelect.set(static_cast<unsigned char>((seed * 5 + p) % 128), 2, true);
        }
    }
};

TEST_F(MultiBlockTest, TheInsertionSwitchesArePackedSevenToAByteFromTheLastByteDown) {
    BulkBlock& common = blockAt(0x36, 0x00, 0x00);
    for (unsigned int p : {1u, 4u, 5u}) {
        setPart(p, InsertionSwitch, 1);
    }
    Bytes data(81, 0);
    data[80] = 0x05;
    data[79] = 0x40;
    data[78] = 0x02;
    EXPECT_EQ(receiveBlock(common, data), BDAErrChecker::SUCCESS);
    EXPECT_EQ(partsWithInsertion(), (std::vector<unsigned int>{0, 2, 13, 15}));
    EXPECT_EQ(multi().insertionCount(), 4);
    const Bytes dumped = dataOfBlock(common);
    ASSERT_EQ(dumped.size(), 81u);
    EXPECT_EQ(Bytes(dumped.begin() + 78, dumped.end()), (Bytes{0x02, 0x40, 0x05}));
    EXPECT_EQ(Bytes(dumped.begin() + 63, dumped.begin() + 66), Bytes(3, 1));
}

TEST_F(MultiBlockTest, SystemBytesGoOutWithEveryMultiButNeverComeIn) {
    auto& settings = system().system().param8;
    for (unsigned int i = 33; i <= 41; ++i) {
        settings.set(static_cast<unsigned char>(i + 10), i, true);
    }
    const cma_test::Image before = cma_test::imageOf(system());
    Bytes data(81, 0x11);
    EXPECT_EQ(receiveBlock(blockAt(0x36, 0x00, 0x00), data), BDAErrChecker::SUCCESS);
    EXPECT_EQ(cma_test::imageOf(system()), before);

    // Dumped from a run's model, the bytes still come from the live system settings.
    ASSERT_EQ(receiveBlock(blockAt(0x0E, 0x5F, 0x00), {}), BDAErrChecker::SUCCESS);
    ASSERT_FALSE(blockAt(0x36, 0x00, 0x00).getExecuter()->isServerModel());
    const Bytes dumped = dataOfBlock(blockAt(0x36, 0x00, 0x00));
    ASSERT_EQ(dumped.size(), 81u);
    for (unsigned int i = 33; i <= 41; ++i) {
        EXPECT_EQ(dumped[67 + i - 33], i + 10) << i;
    }
}

TEST_F(MultiBlockTest, APartTakesItsVoiceAsOneCorrectedSelectionAndItsNibblesAndBits) {
    BulkBlock& part3 = blockAt(0x37, 0x03, 0x00);
    auto& voiceSelect = multi().part(3)->voice;
    voiceSelect.set(0x3F, 0, true);
    voiceSelect.set(0x28, 1, true); // the user drum bank: 32 voices
    voiceSelect.set(5, 2, true);
    for (unsigned int i = 29; i <= 34; ++i) {
        setPart(3, i, 1);
    }
    Bytes data = dataOfBlock(part3);
    ASSERT_EQ(data.size(), 61u);
    data[1] = 0x3F;
    data[2] = 0x0B; // no voice bank
    data[3] = 100;
    data[17] = 0x0B;
    data[18] = 0x04;
    data[33] = 0x10; // bit 4 carries nothing
    EXPECT_EQ(receiveBlock(part3, data), BDAErrChecker::SUCCESS);
    EXPECT_EQ(cma_test::valueOf(voiceSelect, 0), 0x3F);
    EXPECT_EQ(cma_test::valueOf(voiceSelect, 1), 0x28);
    EXPECT_EQ(cma_test::valueOf(voiceSelect, 2), 31);
    EXPECT_EQ(partValue(3, Detune), 0xB4);
    for (unsigned int i = 29; i <= 34; ++i) {
        EXPECT_EQ(partValue(3, i), 0) << i;
    }
    const Bytes dumped = dataOfBlock(part3);
    EXPECT_EQ(Bytes(dumped.begin() + 1, dumped.begin() + 4), (Bytes{0x3F, 0x28, 31}));
    EXPECT_EQ(Bytes(dumped.begin() + 17, dumped.begin() + 19), (Bytes{0x0B, 0x04}));
    EXPECT_EQ(dumped[33], 0);
    // The other parts are untouched.
    EXPECT_NE(cma_test::valueOf(multi().part(2)->voice, 1), 0x0B);
}

TEST_F(MultiBlockTest, AWholeMultiIsDumpedAsARunAndReceivedBackOverOtherValues) {
    startAsARun();
    fillMulti(1);
    const cma_test::Image multiBefore = cma_test::imageOf(multi());
    const cma_test::Image arpeggioBefore = cma_test::imageOf(arpeggio());
    ASSERT_EQ(receive(bda_test::bulkRequest(0, 0x0E, 0x5F, 0x00)), BulkMsgType_BulkRequest);
    const std::vector<Bytes> sent = sentMessages();
    ASSERT_EQ(sent.size(), 41u);
    // The blocks without hooks are their rows, byte for byte.
    for (std::size_t i = 2; i + 1 < sent.size(); ++i) {
        BulkBlock& block = blockAt(sent[i][7], sent[i][8], sent[i][9]);
        if (block.getBulkBlockType() == BulkBlockType_MultiPart) {
            continue;
        }
        EXPECT_EQ(bda_test::dataOf(sent[i]),
                  bda_test::expectedData(layoutOf(block), liveScope(block)))
            << i;
    }

    startAsARun();
    fillMulti(7);
    ASSERT_NE(cma_test::imageOf(multi()), multiBefore);
    for (const Bytes& message : sent) {
        ASSERT_EQ(receive(message), BulkMsgType_BulkDump);
    }
    EXPECT_EQ(bda->getCurrentTemporaryModel(), nullptr);
    EXPECT_EQ(cma_test::imageOf(multi()), multiBefore);
    EXPECT_EQ(cma_test::imageOf(arpeggio()), arpeggioBefore);
}

} // namespace
