// Bulk transfers of a whole voice between the editor's model and the simulated instrument over
// the real transport, paced by the instrument's acknowledges and watched by the bulk timer.
#include "console/assistant/CJ5VBulkAssistant.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/tests/support/InstrumentImage.h"
#include "console/tests/support/QuietWire.h"
#include "console/tests/support/WireFixture.h"
#include "testsupport/ThreadWait.h"

#include <QSignalSpy>

using namespace console_test;

namespace {

constexpr std::uint32_t kEditVoiceHeader = 0x0E0F00;
// The bulk timer reports a silence of 10 s (the quiet wire fires it at once where a test waits
// for it); its watchdog thread looks once per period, so the report comes 10 to 20 s after the
// last step.
constexpr int kBulkTimeOutDeadlineMs = 30000;
constexpr std::uint32_t kStoreToFlash = 0x110000;

// A run of bulk dumps: the header, the voice's blocks, the footer.
bool isBulkDump(const Bytes& m) {
    return m.size() >= 12 && m[1] == 0x43 && (m[2] & 0xF0) == 0x00;
}
std::uint32_t addressOf(const Bytes& m) {
    return SimulatedInstrument::key(m[7], m[8], m[9]);
}

class BulkTransmissionTest : public WireFixture {
protected:
    BulkTransmissionTest() {
        // The current voice's edit buffer is the instrument's in voice mode.
        assistant().changeMode(Mode::Voice);
        goOnline();
    }

    // The voice as the editor sends it: every bulk dump of one complete send, in order, up to
    // the store to flash.
    std::vector<Bytes> sendVoice() {
        instrument.forget();
        QSignalSpy ends(&qself(), &J5VQObject::bulkEnd);
        EXPECT_TRUE(api->MAPI_trySetSyncReadyFlag());
        EXPECT_EQ(api->MAPI_prepareBulk(Bulk::CurrentVoice), S_OK);
        EXPECT_EQ(api->MAPI_sendNextBulk(), S_OK);
        EXPECT_TRUE(runEventsUntil([&] { return ends.count() == 1; },
                                   static_cast<int>(krqx::test::ThreadWaitLimit.count())));
        EXPECT_TRUE(ends.count() == 1 && ends.at(0).at(0).toBool());
        api->MAPI_resetSyncReadyFlag();
        std::vector<Bytes> run;
        for (const Bytes& m : instrument.messages())
            if (isBulkDump(m) && addressOf(m) != kStoreToFlash)
                run.push_back(m);
        return run;
    }

    // Asks the instrument for the voice; waits until done() holds (the bulk watchdog fired
    // once the wire is quiet) and the transfer's end has been reported, then until everything
    // received is processed.
    template <typename Done> void requestVoice(Done done) {
        // Reports of the transfer before are delivered first.
        runEventsUntil([] { return false; }, 200);
        QSignalSpy ends(&qself(), &J5VQObject::bulkEnd);
        ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
        ASSERT_EQ(api->MAPI_prepareBulk(Bulk::CurrentVoice), S_OK);
        ASSERT_EQ(api->MAPI_requestNextBulk(), S_OK);
        ASSERT_TRUE(wire.runUntil(done, kBulkTimeOutDeadlineMs));
        // The end is posted from the receive thread after the footer was counted: left in the
        // queue, it would be taken for the end of the next transfer.
        ASSERT_TRUE(runEventsUntil([&] { return ends.count() == 1; }, kBulkTimeOutDeadlineMs));
        api->MAPI_allReceivedBulkProcess();
        api->MAPI_resetSyncReadyFlag();
    }

    QuietWire wire{*api, instrument, {channelPair.get(), editorPair.get()}, *editorPair};

    // A copy of the run with one byte of the voice's name changed (checksum kept right).
    static std::vector<Bytes> renamed(std::vector<Bytes> run) {
        Bytes& common = run.at(1);
        common.at(10) = 'Z';
        unsigned char sum = 0;
        for (std::size_t i = 5; i + 2 < common.size(); ++i)
            sum = static_cast<unsigned char>(sum + common[i]);
        common[common.size() - 2] = static_cast<unsigned char>((0 - sum) & 0x7F);
        return run;
    }
};

} // namespace

TEST_F(BulkTransmissionTest, AVoiceGoesOutBlockByBlockAndEndsWithAStoreToFlash) {
    const std::vector<Bytes> run = sendVoice();
    // Header, 24 blocks, footer, each acknowledged; then the store.
    ASSERT_EQ(run.size(), 26u);
    EXPECT_EQ(addressOf(run.front()), kEditVoiceHeader);
    EXPECT_EQ(addressOf(run.back()), 0x0F0F00u);
    EXPECT_EQ(addressOf(instrument.messages().back()), kStoreToFlash);
    // The instrument holds what the editor has.
    const auto stored = instrument.storedBlocks();
    for (const Bytes& block : run)
        EXPECT_EQ(stored.at(addressOf(block)), Bytes(block.begin() + 10, block.end() - 2));
    EXPECT_EQ(assistant().getBulkPercent(), 100);
    EXPECT_TRUE(api->isSyncReady());
}

TEST_F(BulkTransmissionTest, AVoiceRequestedFromTheInstrumentBecomesTheEditorsVoice) {
    const std::vector<Bytes> original = sendVoice();
    const std::vector<Bytes> changed = renamed(original);
    ASSERT_NE(changed, original);
    instrument.setRun(kEditVoiceHeader, changed);
    QSignalSpy errors(&qself(), &J5VQObject::bulkError);
    // The footer stores the voice: the transfer ends when it was counted.
    requestVoice([&] { return api->midiReceiver()->receivedReplyNum() >= 1; });
    EXPECT_EQ(errors.count(), 0);
    // The editor took the instrument's voice: its name comes back as the instrument sent it,
    // and once sent again both sides hold the same image.
    const std::vector<Bytes> now = sendVoice();
    ASSERT_EQ(now.size(), changed.size());
    EXPECT_EQ(now[1], changed[1]);
    const auto stored = instrument.storedBlocks();
    for (const Bytes& block : now)
        EXPECT_EQ(stored.at(addressOf(block)), Bytes(block.begin() + 10, block.end() - 2));
}

TEST_F(BulkTransmissionTest, ARunCutBeforeItsFooterEndsIncompleteAndChangesNothing) {
    const std::vector<Bytes> original = sendVoice();
    std::vector<Bytes> cut = renamed(original);
    cut.pop_back();
    instrument.setRun(kEditVoiceHeader, cut);
    QSignalSpy errors(&qself(), &J5VQObject::bulkError);
    requestVoice([&] { return errors.count() > 0; });
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).value<Bulk::Error>(), Bulk::SyncError);
    // The voice was asked for once more before the incomplete run became the error, each time
    // found cut at the reply to the question after the request, not by the watchdog.
    EXPECT_EQ(wire.firedCount(), 0);
    EXPECT_EQ(InstrumentImage::requestsFor(instrument.messages(), kEditVoiceHeader), 2);
    EXPECT_EQ(sendVoice(), original);
}

TEST_F(BulkTransmissionTest, ADroppedAcknowledgeTimesOutAndTheInstrumentStillStores) {
    instrument.dropAcknowledges = true;
    QSignalSpy errors(&qself(), &J5VQObject::bulkError);
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    ASSERT_EQ(api->MAPI_prepareBulk(Bulk::CurrentVoice), S_OK);
    ASSERT_EQ(api->MAPI_sendNextBulk(), S_OK);
    ASSERT_TRUE(runEventsUntil([&] { return errors.count() == 1; }, kBulkTimeOutDeadlineMs));
    EXPECT_EQ(errors.at(0).at(0).value<Bulk::Error>(), Bulk::TimeOut);
    // The abort told the instrument to store what it got; the list is gone.
    ASSERT_TRUE(instrument.waitForMessages(27));
    EXPECT_EQ(addressOf(instrument.messages().back()), kStoreToFlash);
    EXPECT_EQ(api->midiReceiver()->expectedReplyNum(), -1);
    EXPECT_EQ(api->MAPI_sendNextBulk(), S_FALSE);
    api->MAPI_resetSyncReadyFlag();
}

TEST_F(BulkTransmissionTest, TheBulkDumpLivesWithTheDeviceAssistant) {
    CJ5VBulkAssistant* bulk = assistant().bulkAssistant();
    ASSERT_NE(bulk, nullptr);
    EXPECT_TRUE(bulk->isReceiving());
    // An abort before any step sends nothing: the last step was no send.
    EXPECT_EQ(api->MAPI_abortBulk(), S_OK);
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
}
