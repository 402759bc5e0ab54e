// The system settings' blocks and the editor's name blocks: the byte examples, every block's
// wrong-length message, every system block dumped by its rows and received back over other values.
#include "bda/blocks/editor/BulkExecuterEditor.h"
#include "bda/blocks/multi/MultiBlockRows.h"
#include "bda/blocks/system/SystemBlockRows.h"
#include "bda/tests/support/BulkDumpFixture.h"
#include "bda/tests/support/LayoutValues.h"

#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/tests/support/JobFixture.h"

#include <algorithm>
#include <string>

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::Bytes;

class SystemBlockTest : public bda_test::BulkDumpTest {
protected:
    auto& system8() { return system().system().param8; }
    unsigned short masterTune() { return cma_test::valueOf(system().system().param16, 0); }
    // Every system block, in the order of the table.
    std::vector<BulkBlock*> systemBlocks() {
        std::vector<BulkBlock*> blocks;
        for (const BulkBlock& block : bda->getBulkTable()->holder(BulkTable::Holder_System)) {
            blocks.push_back(
                &blockAt(block.getHiAddress(), block.getMidAddress(), block.getLoAddress()));
        }
        return blocks;
    }
    void fillSystem(unsigned int seed) {
        for (BulkBlock* block : systemBlocks()) {
            bda_test::fillCarried(layoutOf(*block), liveScope(*block), seed++);
        }
    }
};

TEST_F(SystemBlockTest, EveryMultiAndSystemRowNamesTheParameterAtItsIndex) {
    BlockScope scope = liveScope(blockAt(0x00, 0x00, 0x00));
    scope.index = 1;
    using Rows = std::span<const LayoutRow>;
    const Rows tables[] = {
        multiCommonRows,  multiCommonArpRows, multiCommonMefRows, multiPartRows,  multiPartArpRows,
        systemCommonRows, systemMefRows,      microTuningRows,    quickSetupRows, sequencerRows};
    for (const Rows rows : tables) {
        bda_test::expectRowsNameTheirParameters(rows, scope);
    }
}

TEST_F(SystemBlockTest, TheSystemCommonBlockIsFiftyTwoBytesInASixtyFourByteMessage) {
    setSystem(DeviceNumberIndex, 5);
    Bytes message;
    EXPECT_EQ(dumpBlock(blockAt(0x00, 0x00, 0x00), message),
              BDAErrChecker::SUCCESS_RECEIVED_SYSTEM_BULK);
    ASSERT_EQ(message.size(), 64u);
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 10),
              (Bytes{0xF0, 0x43, 0x05, 0x7F, 0x03, 0x00, 0x34, 0x00, 0x00, 0x00}));
    EXPECT_EQ(message[62], bda_test::checksumOf(message));
    EXPECT_EQ(message[63], 0xF7);
}

TEST_F(SystemBlockTest, TheCommonBlocksNibblesBitsAndConstants) {
    BulkBlock& common = blockAt(0x00, 0x00, 0x00);
    Bytes data = dataOfBlock(common);
    ASSERT_EQ(data.size(), 52u);
    for (unsigned int offset : {7u, 8u, 18u}) {
        EXPECT_EQ(data[offset], 0x40) << offset;
    }
    EXPECT_EQ(data[25], 3);
    EXPECT_EQ(data[35], 1);
    EXPECT_EQ(data[36], 1);
    EXPECT_EQ(data[17], 0);
    EXPECT_EQ(data[51], 0);

    data[2] = 0x00;
    data[3] = 0x04;
    data[4] = 0x00;
    data[5] = 0x00;
    data[15] = 0x41;
    // Received constants are ignored.
    data[7] = data[8] = data[18] = data[25] = 0x22;
    const cma_test::Image before = cma_test::imageOf(system());
    EXPECT_EQ(receiveBlock(common, data), BDAErrChecker::SUCCESS_RECEIVED_SYSTEM_BULK);
    EXPECT_EQ(masterTune(), 1024);
    for (unsigned int gain = 9; gain <= 15; ++gain) {
        EXPECT_EQ(cma_test::valueOf(system8(), gain), gain == 9 || gain == 15 ? 1 : 0) << gain;
    }
    system().system().param16.set(2047, 0, true);
    const Bytes dumped = dataOfBlock(common);
    EXPECT_EQ(Bytes(dumped.begin() + 2, dumped.begin() + 6), (Bytes{0x00, 0x07, 0x0F, 0x0F}));
    EXPECT_EQ(dumped[15], 0x41);
    EXPECT_EQ(dumped[7], 0x40);
    EXPECT_NE(cma_test::imageOf(system()), before);
}

TEST_F(SystemBlockTest, AMicroTuningBlockWritesTheTuningOfItsIndex) {
    Bytes data(24, 0);
    data[0] = 0x01;
    data[1] = 0x40;
    EXPECT_EQ(receiveBlock(blockAt(0x00, 0x33, 0x00), data),
              BDAErrChecker::SUCCESS_RECEIVED_SYSTEM_BULK);
    EXPECT_EQ(cma_test::valueOf(system().microTuning(3)->param8, 0), 192);
    EXPECT_NE(cma_test::valueOf(system().microTuning(2)->param8, 0), 192);
}

// The block at the address refuses a block one byte short with its own message and result.
struct WrongLength {
    std::uint8_t high, mid, low;
    std::uint32_t length;
    const char* message;
    BDAErr result;
};
const WrongLength wrongLengths[] = {
    {0x36, 0x00, 0x00, 81, "(Multi Common): Correct = [51], Data = [50]",
     BDAErrChecker::ERROR_MSG_SIZE},
    {0x36, 0x30, 0x00, 13, "(Multi Common Arp): Correct = [0d], Data = [0c]",
     BDAErrChecker::ERROR_MSG_SIZE},
    {0x36, 0x10, 0x00, 20, "(Multi Common MEQ)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x36, 0x11, 0x00, 36, "(Multi Common MEF)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x37, 0x05, 0x00, 61, "(Multi Part)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x38, 0x05, 0x00, 66, "(Multi Part Arp)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x39, 0x41, 0x00, 8, "(Multi Part AD)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x00, 0x00, 0x00, 52, "(System Common): Correct = [34], Data = [33]",
     BDAErrChecker::ERROR_MSG_SIZE},
    {0x00, 0x41, 0x00, 8, "(System Part AD)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x00, 0x20, 0x00, 20, "(System Common MEQ)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x00, 0x21, 0x00, 36, "(System Common MEF)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x00, 0x30, 0x00, 24, "(Micro Tuning)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x00, 0x50, 0x00, 20, "(Micro Tuning Name)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x00, 0x60, 0x00, 12, "(User Quick Setup)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x00, 0x05, 0x00, 22, "(Seq)", BDAErrChecker::ERROR_MSG_SIZE},
    {0x70, 0x20, 0x00, 448, "(Editor Wave Name): Correct = [1c0], Data = [1bf]",
     BDAErrChecker::ERROR_MSG_SIZE},
    {0x70, 0x10, 0x00, 448, "(Editor Arp Name)", BDAErrChecker::ERROR_MSG_SIZE},
};

TEST_F(SystemBlockTest, EveryBlockRefusesAWrongLengthWithItsMessageAndChangesNothing) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    onLiveModels();
    for (const WrongLength& c : wrongLengths) {
        SCOPED_TRACE(c.message);
        const cma_test::Image system0 = cma_test::imageOf(system());
        const cma_test::Image multi0 = cma_test::imageOf(multi());
        cma_test::CollectedDiagnostics diagnostics;
        const Bytes data(c.length - 1, 0x01);
        EXPECT_EQ(receiveBlock(blockAt(c.high, c.mid, c.low), data), c.result);
        bool reported = false;
        for (const std::string& line : diagnostics.lines()) {
            reported = reported || line.find(std::string("Wrong data length. ") + c.message) !=
                                       std::string::npos;
        }
        EXPECT_TRUE(reported);
        EXPECT_EQ(cma_test::imageOf(system()), system0);
        EXPECT_EQ(cma_test::imageOf(multi()), multi0);
    }
}

TEST_F(SystemBlockTest, EverySystemBlockIsItsRowsAndComesBackOverOtherValues) {
    fillSystem(3);
    const cma_test::Image before = cma_test::imageOf(system());
    std::vector<Bytes> sent;
    for (BulkBlock* block : systemBlocks()) {
        bdaBridge.sent.clear();
        ASSERT_EQ(receive(bda_test::bulkRequest(0, block->getHiAddress(), block->getMidAddress(),
                                                block->getLoAddress())),
                  BulkMsgType_BulkRequest);
        ASSERT_EQ(bdaBridge.sent.size(), 1u);
        sent.push_back(bdaBridge.sent.front().message);
        EXPECT_EQ(bda_test::dataOf(sent.back()),
                  bda_test::expectedData(layoutOf(*block), liveScope(*block)))
            << int(block->getMidAddress());
    }
    EXPECT_EQ(sent.size(), 24u);
    fillSystem(40);
    ASSERT_NE(cma_test::imageOf(system()), before);
    for (const Bytes& message : sent) {
        EXPECT_EQ(receive(message), BulkMsgType_BulkDump);
    }
    EXPECT_EQ(cma_test::imageOf(system()), before);
}

TEST_F(SystemBlockTest, TheEditorNameBlocksAreOnlySentAndAskForTheirGroupsNames) {
    BulkBlock& waves = blockAt(0x70, 0x20, 0x02);
    BulkBlock& arpeggios = blockAt(0x70, 0x10, 0x02);
    cma_test::CollectedDiagnostics diagnostics;
    EXPECT_EQ(receiveBlock(waves, Bytes(448, 0x41)), BDAErrChecker::ERROR_ALL);
    EXPECT_EQ(receiveBlock(arpeggios, Bytes(448, 0x41)), BDAErrChecker::ERROR_ALL);
    EXPECT_EQ(diagnostics.lines().back(), "Editor arp bulk is request only !!!\n");

    // This store has three user waveforms and two user arpeggios: group 2 names none of them,
    // and a block whose names cannot all be had is not sent.
    for (BulkBlock* block : {&waves, &arpeggios}) {
        Bytes message;
        EXPECT_EQ(dumpBlock(*block, message), BDAErrChecker::ERROR_ALL);
        EXPECT_TRUE(message.empty());
    }
    const std::vector<std::string>& lines = diagnostics.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Wave Name getting error !!!\n"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Arp Name getting error !!!\n"), lines.end());
}

} // namespace
