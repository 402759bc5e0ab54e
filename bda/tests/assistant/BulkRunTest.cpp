// Runs of bulk dumps through the assistant: what it posts while they go, and what a run that is
// refused leaves behind.
#include "bda/tests/support/BulkDumpFixture.h"

#include "cma/model/TemporaryCoreModel.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstring>
#include <pthread.h>

namespace {

using namespace BDA_vst_rack_qx;
using namespace CMA_vst_rack_qx::BDA_vst_rack_qx;
using bda_test::Bytes;
using Ids = std::vector<unsigned short>;

constexpr std::uint8_t HeaderHigh = 0x0E;
constexpr std::uint8_t FooterHigh = 0x0F;
// An effect parameter of the reverb ("param16" index) whose range, for the reverb's type, starts
// above 0, and the index of the first effect parameter.
constexpr unsigned int ReverbParameter = 9;
constexpr unsigned int FirstEffectParameter = 5;

class BulkRunTest : public bda_test::BulkDumpTest {
protected:
    void SetUp() override { enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice); }

    // The run of the voice being edited, as the bulk dump sends it.
    std::vector<Bytes> editedVoice() {
        bdaBridge.sent.clear();
        EXPECT_EQ(receive(bda_test::bulkRequest(0, HeaderHigh, 0x0F, 0x00)),
                  BulkMsgType_BulkRequest);
        std::vector<Bytes> run = sentMessages();
        bdaBridge.sent.clear();
        posted.take();
        return run;
    }
    // The run readdressed: its header to (mid, low), its footer to (footerMid, footerLow).
    static std::vector<Bytes> readdressed(std::vector<Bytes> run, std::uint8_t mid,
                                          std::uint8_t low, std::uint8_t footerMid,
                                          std::uint8_t footerLow) {
        run.front() = bda_test::bulkDump(0, HeaderHigh, mid, low, {});
        run.back() = bda_test::bulkDump(0, FooterHigh, footerMid, footerLow, {});
        return run;
    }
    void receiveAll(const std::vector<Bytes>& run, DevicePortNum port = DevicePort_Console) {
        for (const Bytes& message : run) {
            EXPECT_EQ(receive(message, port), BulkMsgType_BulkDump);
        }
    }
    // The live voice, multi and arpeggio as they stand.
    std::vector<Bytes> liveModels() {
        return {cma_test::imageOf(voice(0)), cma_test::imageOf(multi()),
                cma_test::imageOf(arpeggio())};
    }
    // The edited voice's name changed in its common block, so that a run carries news.
    static void rename(std::vector<Bytes>& run, const char* name) {
        Bytes data = bda_test::dataOf(run[1]);
        std::fill(data.begin(), data.begin() + 20, 0);
        std::copy(name, name + std::strlen(name), data.begin());
        run[1] = bda_test::bulkDump(0, 0x40, 0x00, 0x00, data);
    }
    // The reverb block of a run with one effect parameter sent as 0 (its 14-bit pair).
    static void zeroReverbParameter(std::vector<Bytes>& run) {
        for (Bytes& message : run) {
            if (message[7] == 0x40 && message[8] == 0x01 && message[9] == 0x00) {
                Bytes data = bda_test::dataOf(message);
                const unsigned int offset = 3 + 2 * (ReverbParameter - FirstEffectParameter);
                data.at(offset) = data.at(offset + 1) = 0;
                message = bda_test::bulkDump(0, 0x40, 0x01, 0x00, data);
            }
        }
    }
    unsigned short liveReverbParameter() {
        unsigned short value = 0;
        multi().reverb.getParam16().get(value, ReverbParameter, false);
        return value;
    }
};

TEST_F(BulkRunTest, AStoringFooterShowsItsOwnIndicatorAndGivesTheThreadItsSchedulingBack) {
    std::vector<Bytes> run = readdressed(editedVoice(), 0x0A, 0x05, 0x0A, 0x05);
    int policy = 0;
    sched_param before{};
    pthread_getschedparam(pthread_self(), &policy, &before);
    receiveAll(std::vector<Bytes>(run.begin(), run.end() - 1));
    posted.take();
    receiveAll({run.back()});
    EXPECT_EQ(posted.take(),
              (Ids{MessageId_ReceiveEnd, MessageId_StoreReceiveStart, MessageId_StoreReceiveEnd}));
    int policyAfter = 0;
    sched_param after{};
    pthread_getschedparam(pthread_self(), &policyAfter, &after);
    EXPECT_EQ(policyAfter, policy);
    EXPECT_EQ(after.sched_priority, before.sched_priority);
    EXPECT_FALSE(stored(ContSrv_vst_rack_qx::ContType_Voice, 0x3F0805).empty());
}

TEST_F(BulkRunTest, TheEditedVoicesRunReachesTheLiveModelsOnlyAtItsFooter) {
    std::vector<Bytes> run = editedVoice();
    rename(run, "Reflected");
    // A reverb value below what the reverb's type allows: the block's write corrects it.
    const unsigned short minimum = multi().reverb.getSpec().minimum(ReverbParameter);
    ASSERT_GT(minimum, 0);
    ASSERT_NE(liveReverbParameter(), minimum);
    zeroReverbParameter(run);
    const std::vector<Bytes> liveBefore = liveModels();
    receiveAll(std::vector<Bytes>(run.begin(), run.end() - 1));
    // Until the footer neither the run's values nor their corrections reach the live models.
    EXPECT_EQ(liveModels(), liveBefore);
    posted.take();
    receiveAll({run.back()});
    EXPECT_EQ(posted.take(),
              (Ids{MessageId_ReceiveEnd, MessageId_ReceiveStart, MessageId_ReceiveEnd}));
    EXPECT_EQ(CMA_vst_rack_qx::nameOf(voice(0).common.name), "Reflected");
    EXPECT_EQ(liveReverbParameter(), minimum);
    EXPECT_EQ(bda->getCurrentTemporaryModel(), nullptr);
}

TEST_F(BulkRunTest, ARunRefusedAtItsFooterLeavesTheModelsAndTheStoreAsTheyWere) {
    // A voice already stored at user bank 1, number 5.
    std::vector<Bytes> first = readdressed(editedVoice(), 0x0A, 0x05, 0x0A, 0x05);
    receiveAll(first);
    const Bytes storedBefore = stored(ContSrv_vst_rack_qx::ContType_Voice, 0x3F0805);
    ASSERT_FALSE(storedBefore.empty());
    const std::vector<Bytes> liveBefore = liveModels();

    std::vector<Bytes> run = editedVoice();
    rename(run, "Never Stored");
    struct Refusal {
        const char* what;
        std::vector<Bytes> run;
        Ids atFooter;
    };
    std::vector<Bytes> brokenBlock = readdressed(run, 0x0A, 0x05, 0x0A, 0x05);
    brokenBlock[5] = bda_test::bulkDump(0, 0x40, 0x04, 0x00, Bytes(34, 0));
    // A flaky cable: one block lost, or another block's copy in its place.
    std::vector<Bytes> lostBlock = readdressed(run, 0x0A, 0x05, 0x0A, 0x05);
    lostBlock.erase(lostBlock.begin() + 7);
    std::vector<Bytes> lostEditBlock = run;
    lostEditBlock.erase(lostEditBlock.end() - 2);
    std::vector<Bytes> twiceABlock = readdressed(run, 0x0A, 0x05, 0x0A, 0x05);
    twiceABlock[3] = twiceABlock[2];
    const Refusal refusals[] = {
        {"a footer for another voice",
         readdressed(run, 0x0A, 0x05, 0x0A, 0x06),
         {MessageId_ReceiveEnd, MessageId_BulkError}},
        {"a block refused on the way",
         brokenBlock,
         {MessageId_StoreReceiveStart, MessageId_StoreReceiveEnd}},
        {"the edited voice's footer with another number",
         readdressed(run, 0x0F, 0x00, 0x0F, 0x01),
         {MessageId_ReceiveEnd, MessageId_BulkError}},
        {"a block lost on the way",
         lostBlock,
         {MessageId_ReceiveEnd, MessageId_StoreReceiveStart, MessageId_StoreReceiveEnd,
          MessageId_BulkError}},
        {"a block lost on the way to the voice being edited",
         lostEditBlock,
         {MessageId_ReceiveEnd, MessageId_ReceiveStart, MessageId_ReceiveEnd, MessageId_BulkError}},
        {"a block twice and another lost",
         twiceABlock,
         {MessageId_ReceiveEnd, MessageId_StoreReceiveStart, MessageId_StoreReceiveEnd,
          MessageId_BulkError}},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        receiveAll(std::vector<Bytes>(refusal.run.begin(), refusal.run.end() - 1));
        posted.take();
        receiveAll({refusal.run.back()});
        EXPECT_EQ(posted.take(), refusal.atFooter);
        EXPECT_EQ(bda->getCurrentTemporaryModel(), nullptr);
        EXPECT_EQ(stored(ContSrv_vst_rack_qx::ContType_Voice, 0x3F0805), storedBefore);
        EXPECT_TRUE(stored(ContSrv_vst_rack_qx::ContType_Voice, 0x3F0806).empty());
        EXPECT_EQ(liveModels(), liveBefore);
    }

    // The voice being edited is not reflected once the mode has changed under its run.
    const std::vector<Bytes> edit = run;
    receiveAll(std::vector<Bytes>(edit.begin(), edit.end() - 1));
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    const std::vector<Bytes> liveInMulti = liveModels();
    posted.take();
    receiveAll({edit.back()});
    EXPECT_EQ(posted.take(), (Ids{MessageId_ReceiveEnd, MessageId_WrongModeOrVoiceType}));
    EXPECT_EQ(liveModels(), liveInMulti);
    EXPECT_NE(CMA_vst_rack_qx::nameOf(voice(0).common.name), "Never Stored");
}

TEST_F(BulkRunTest, ABlockWithoutARunIsRefusedAndAFooterWithoutAHeaderIsAnError) {
    posted.take();
    const Bytes common = bda_test::bulkDump(0, 0x40, 0x00, 0x00, Bytes(82, 0));
    EXPECT_EQ(receive(common), BulkMsgType_BulkDump);
    // The block is judged acceptable for the voice being edited but belongs to no open run.
    EXPECT_EQ(posted.take(), (Ids{MessageId_ReceiveStart, MessageId_ReceiveEnd}));
    EXPECT_EQ(receive(bda_test::bulkDump(0, FooterHigh, 0x0A, 0x05, {})), BulkMsgType_BulkDump);
    EXPECT_EQ(posted.take(), (Ids{MessageId_BulkError}));
}

} // namespace
