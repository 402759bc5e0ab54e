// Batches of user-bank voices sent to the simulated instrument while the caller waits: the
// caller's window keeps painting, the batch holds the sync-ready token and a failed batch takes
// the editor offline.
#include "console/midi/CSynchronousBulkSender.h"
#include "console/tests/support/WireFixture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <thread>

using namespace console_test;

namespace {

constexpr std::uint32_t kStoreToFlash = 0x110000;

// A window that repaints itself every few milliseconds and counts what it painted.
class PaintCounter : public QWidget {
public:
    PaintCounter() {
        resize(40, 40);
        show();
        connect(&tick, &QTimer::timeout, this, [this] { update(); });
        tick.start(5);
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }

private:
    QTimer tick;
};

class SynchronousBulkSenderTest : public WireFixture {
protected:
    SynchronousBulkSenderTest() { goOnline(); }
    CSynchronousBulkSender& sender() { return *api->synchronousBulkSender(); }

    // The addresses of the bulk dumps the instrument got, in the order they first came.
    std::vector<std::uint32_t> dumpAddresses() {
        std::vector<std::uint32_t> out;
        for (const Bytes& m : instrument.messages()) {
            if (m.size() < 12 || m[1] != 0x43 || (m[2] & 0xF0) != 0x00)
                continue;
            const std::uint32_t address = SimulatedInstrument::key(m[7], m[8], m[9]);
            if (std::find(out.begin(), out.end(), address) == out.end())
                out.push_back(address);
        }
        return out;
    }
    bool tokenFree() {
        if (!api->MAPI_trySetSyncReadyFlag())
            return false;
        api->MAPI_resetSyncReadyFlag();
        return true;
    }
};

} // namespace

TEST_F(SynchronousBulkSenderTest, QueuedSlotsGoOutInOneTransferWhileTheWindowKeepsPainting) {
    // A slow instrument: every acknowledge takes a while, so the caller waits visibly long.
    instrument.answerDelayMs = 50;
    sender().prepare(VoiceBank::kUS1, 5);
    sender().prepare(VoiceBank::kUS1, 7);
    PaintCounter window;
    runEventsUntil([&] { return window.paints > 0; });
    const int paintsBefore = window.paints;

    EXPECT_TRUE(sender().bulkStart());

    EXPECT_GT(window.paints, paintsBefore + 2);
    EXPECT_EQ(dumpAddresses(), (std::vector<std::uint32_t>{0x0C0A05, 0x0C0A07, kStoreToFlash}));
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_TRUE(sender().isQueueEmpty());
    EXPECT_FALSE(sender().isBatchRunning());
    EXPECT_TRUE(tokenFree());
}

TEST_F(SynchronousBulkSenderTest, ACallerOffTheQtThreadBlocksUntilTheBatchEnds) {
    sender().prepare(VoiceBank::kUD, 2);
    std::atomic<bool> ended{false};
    std::atomic<bool> returned{false};
    std::thread caller([&] {
        ended = sender().bulkStart();
        returned = true;
    });
    // The end of the transfer is reported through the Qt thread's events, which run until the
    // caller is back.
    const bool back = runEventsUntil([&] { return returned.load(); }, 30000);
    EXPECT_TRUE(back) << "batch running " << sender().isBatchRunning() << ", online state "
                      << editorValue(kEditorState, kOnline) << ", dumps sent "
                      << dumpAddresses().size();
    if (!back)
        runEventsUntil([&] { return returned.load(); }, CSynchronousBulkSender::kWaitLimitMs);
    caller.join();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(sender().isBatchRunning());
    EXPECT_TRUE(tokenFree());
    EXPECT_EQ(dumpAddresses(), (std::vector<std::uint32_t>{0x0C2802, kStoreToFlash}));
}

TEST_F(SynchronousBulkSenderTest, NothingToSendWakesTheCallerAtOnce) {
    // An empty queue while online, asked for again and again: a request that comes while the
    // thread of the previous one is still on its way out is served too.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(sender().bulkStart()) << "request " << i;
    std::thread caller([&] {
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(sender().bulkStart()) << "request " << i << " off the Qt thread";
    });
    caller.join();
    // Only banks the instrument takes as a slot are sent: a preset bank's slot is not.
    sender().prepare(VoiceBank::kPR1, 3);
    EXPECT_TRUE(sender().bulkStart());
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_TRUE(tokenFree());
}

TEST_F(SynchronousBulkSenderTest, OfflineTheQueueIsDroppedAndNothingIsSent) {
    sender().prepare(VoiceBank::kUS2, 1);
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    EXPECT_FALSE(sender().bulkStart());
    EXPECT_TRUE(sender().isQueueEmpty());
    EXPECT_FALSE(instrument.waitForMessages(1, std::chrono::milliseconds(300)));
    EXPECT_TRUE(tokenFree());
}

TEST_F(SynchronousBulkSenderTest, PrepareOnTheQtThreadWaitsForTheTokenWithEventsRunning) {
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    // The holder gives the token back through the Qt thread's events, which a blocked thread
    // would never run.
    QTimer::singleShot(300, &qself(), [&] { api->MAPI_resetSyncReadyFlag(); });
    sender().prepare(VoiceBank::kUS3, 9);
    EXPECT_FALSE(sender().isQueueEmpty());
    EXPECT_TRUE(tokenFree());
}

TEST_F(SynchronousBulkSenderTest, AClaimOnTheQtThreadGivesUpAtItsLimitAndLeavesTheEditorUsable) {
    // Someone else holds the token and never gives it back.
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    QSignalSpy announced(&qself(), &J5VQObject::waitBulk);
    int limitMs = 0;
    bool limitRunning = false;
    // Run from inside the claim's wait: the limit is reached at once, as the timer's end.
    QTimer::singleShot(0, &qself(), [&] {
        auto* limit =
            sender().findChild<QTimer*>(QLatin1String(CSynchronousBulkSender::kClaimLimitName));
        if (!limit) {
            // A claim with no limit would wait for good: the holder gives the token back.
            api->MAPI_resetSyncReadyFlag();
            return;
        }
        limitMs = limit->interval();
        limitRunning = limit->isActive() && limit->isSingleShot();
        limit->stop();
        QMetaObject::invokeMethod(limit, "timeout", Qt::DirectConnection);
    });
    sender().prepare(VoiceBank::kUS1, 5);
    EXPECT_EQ(limitMs, CSynchronousBulkSender::kWaitLimitMs) << "no limit on the claim's wait";
    EXPECT_TRUE(limitRunning);
    // Given up: nothing queued or announced, the holder's token left alone.
    EXPECT_TRUE(sender().isQueueEmpty());
    EXPECT_EQ(announced.count(), 0);
    EXPECT_FALSE(api->MAPI_trySetSyncReadyFlag());
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);

    // The editor works on: once the token is back, a slot stored goes out as one batch.
    api->MAPI_resetSyncReadyFlag();
    sender().prepare(VoiceBank::kUS1, 7);
    EXPECT_TRUE(sender().bulkStart());
    EXPECT_EQ(dumpAddresses(), (std::vector<std::uint32_t>{0x0C0A07, kStoreToFlash}));
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_TRUE(tokenFree());
}

TEST_F(SynchronousBulkSenderTest, TheEndOfSomeoneElsesTransferLeavesStateAndTokenAlone) {
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    qself().emitBulkEnd(false);
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_FALSE(api->MAPI_trySetSyncReadyFlag());
    api->MAPI_resetSyncReadyFlag();
}

TEST_F(SynchronousBulkSenderTest, AFailedBatchTakesTheEditorOfflineAndFreesTheToken) {
    instrument.dropAcknowledges = true;
    sender().prepare(VoiceBank::kUS1, 0);
    PaintCounter window;
    // The bulk timer reports the silence 10 to 20 s after the last step; the wait ends then.
    EXPECT_TRUE(sender().bulkStart());
    EXPECT_GT(window.paints, 1);
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineNone);
    EXPECT_TRUE(tokenFree());
    // The instrument was still told to store what it got.
    EXPECT_EQ(dumpAddresses().back(), kStoreToFlash);
}
