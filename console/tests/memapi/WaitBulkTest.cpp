// The wait for a transfer under way (before a host's state is restored, a document opened or made
// new): it lasts as long as the transfer moves, however long that is, and reports a transfer that
// holds the synchronisation without moving instead of going on as if it had ended. Time is a
// clock the test steps, so that minutes of a slow MIDI cable pass in a moment.
#include "console/tests/support/WireFixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

using namespace console_test;

namespace {

constexpr int kDeadlineMs = 60000;
constexpr qint64 kStall = J5VIMemAPI_vst_rack_qx::kWaitBulkStallMs;

std::atomic<qint64> fakeNow{0};

bool isAcknowledge(const Bytes& m) {
    return m.size() == 5 && m[0] == 0xF0 && m[1] == 0x43 && (m[2] & 0xF0) == 0x60 && m[3] == 0x02;
}

class WaitBulkTest : public WireFixture {
protected:
    WaitBulkTest() { fakeNow = 0; }
    ~WaitBulkTest() override {
        api->setWaitBulkClock(nullptr);
        instrument.setCable(nullptr);
    }

    // A transfer that holds the synchronisation as nothing moves: the token taken, no block out.
    void holdWithoutMoving() { ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag()); }
    // Every reading of the clock a step later; a wait the test ends itself gives the token back
    // once the clock passed ten stalls, so that a wait that never gives up ends (and fails).
    void everyReadingLater(QTimer& rescue) {
        api->setWaitBulkClock([] { return fakeNow += kStall / 3; });
        QObject::connect(&rescue, &QTimer::timeout, [this] {
            if (fakeNow.load() > 10 * kStall)
                api->MAPI_resetSyncReadyFlag();
        });
        rescue.start(50);
    }
};

// A slow instrument, paced by the wait itself: before it acknowledges a block of a new step of
// the transfer, the wait looks once (and sees the step), the clock moves on by two thirds of the
// stall limit, and the wait looks again (and sees nothing new). The whole send of the current
// multi takes many times the limit, though no step takes as long as it.
std::mutex paceMutex;
std::condition_variable paceChanged;
int clockReadings = 0;
bool pacing = false;

qint64 readPacedClock() {
    std::lock_guard lock(paceMutex);
    ++clockReadings;
    paceChanged.notify_all();
    return fakeNow.load();
}
// On the instrument's answering thread: waits for the wait's next reading of the clock (a wait
// that no longer runs lets it go after a while).
void awaitNextReading() {
    std::unique_lock lock(paceMutex);
    const int seen = clockReadings;
    paceChanged.wait_for(lock, std::chrono::seconds(20),
                         [&] { return !pacing || clockReadings > seen; });
}

TEST_F(WaitBulkTest, ItLastsWhileTheTransferMovesAndEndsWithIt) {
    api->setWaitBulkClock(&readPacedClock);
    {
        std::lock_guard lock(paceMutex);
        pacing = true;
    }
    auto lastStep = std::make_shared<std::atomic<unsigned>>(qself().transferMoves());
    J5VQObject* editor = &qself();
    instrument.setCable([lastStep, editor](const Bytes& m) {
        const unsigned moves = editor->transferMoves();
        if (isAcknowledge(m) && lastStep->exchange(moves) != moves) {
            // Two readings: the wait's next whole round, which sees the move, before the clock
            // steps (one reading may belong to a round that read the moves before they changed).
            awaitNextReading();
            awaitNextReading();
            fakeNow += kStall * 2 / 3;
            awaitNextReading();
        }
        return SimulatedInstrument::Cable::Pass;
    });
    QObject context;
    std::optional<bool> ended;
    QObject::connect(&qself(), &J5VQObject::bulkEnd, &context,
                     [&](bool complete) { ended = complete; });
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    api->MAPI_resetSyncReadyFlagByBulkEnd();
    ASSERT_EQ(api->MAPI_prepareBulk(Bulk::CurrentMulti), S_OK);
    ASSERT_EQ(api->MAPI_sendNextBulk(), S_OK);

    const HRESULT waited = api->MAPI_waitBulk();
    {
        std::lock_guard lock(paceMutex);
        pacing = false;
        paceChanged.notify_all();
    }
    EXPECT_EQ(waited, S_OK);
    EXPECT_TRUE(api->isSyncReady()) << "the wait ended while the transfer held the token";
    EXPECT_EQ(ended, std::optional<bool>(true)) << "the transfer did not end complete";
    // Acknowledges that come together under load move the clock once, so how far it went
    // varies; past one limit, a wait measured from its start would have given up.
    EXPECT_GT(fakeNow.load(), kStall) << "the transfer was too short to outlast a limit";
    ASSERT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }, kDeadlineMs));
}

TEST_F(WaitBulkTest, ATransferThatStopsMovingIsReportedAndKeepsItsToken) {
    holdWithoutMoving();
    QTimer rescue;
    everyReadingLater(rescue);
    EXPECT_EQ(api->MAPI_waitBulk(), E_FAIL);
    EXPECT_FALSE(api->isSyncReady());
    EXPECT_LE(fakeNow.load(), 2 * kStall) << "the wait went on long after the transfer stalled";
    api->MAPI_resetSyncReadyFlag();
    // Free again, the wait returns at once.
    EXPECT_EQ(api->MAPI_waitBulk(), S_OK);
}

// A host's state restored under a stalled transfer restores nothing: its preferences would set
// the ports the transfer runs on, and its document would be what the rest of it sends.
TEST_F(WaitBulkTest, AStateRestoredUnderAStalledTransferChangesNothing) {
    QBuffer state;
    state.open(QIODevice::ReadWrite);
    {
        QDataStream out(&state);
        ASSERT_EQ(api->MAPI_saveViaStream(out), S_OK);
    }
    state.seek(0);
    holdWithoutMoving();
    QTimer rescue;
    everyReadingLater(rescue);
    QObject context;
    bool restored = false;
    QObject::connect(&qself(), &J5VQObject::preferencesRestored, &context,
                     [&] { restored = true; });
    QDataStream in(&state);
    EXPECT_EQ(api->MAPI_loadViaStream(in), E_FAIL);
    EXPECT_FALSE(restored) << "the restored preferences took effect under the transfer";
    EXPECT_EQ(state.pos(), 0) << "the state was read";
    api->MAPI_resetSyncReadyFlag();
}

} // namespace
