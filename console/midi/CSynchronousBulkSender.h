#pragma once

#include "console/types/VoiceBank.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class J5VIMemAPI_vst_rack_qx;

// Sends voices written into user-bank slots to the instrument as one batch of bulk dumps while
// the caller waits. prepare queues a slot, bulkStart sends the queue on this object's thread and
// returns when the transfer has ended or kWaitLimitMs have passed, and bulkEnded (called by the
// memory API's Qt side whenever a bulk transfer ends, from any thread) closes a batch this
// sender started and wakes the caller. A failed batch takes the editor offline. A caller on the
// Qt thread waits in a local event loop, so windows keep painting meanwhile; other callers block.
//
// The batch holds the memory API's sync-ready token from the start of the transfer to its end,
// so it never overlaps a synchronisation or another bulk transfer. Its Qt class name is
// "CSynchronousBulkSender".
class CSynchronousBulkSender : public QThread {
    Q_OBJECT

public:
    // One queued slot: a bank the bulk assistant knows and the program number within it.
    struct CBulkData {
        VoiceBank::Bank bank;
        int number;
    };
    static constexpr int kWaitLimitMs = 120000;
    // How often a claim of the sync-ready token is tried again.
    static constexpr int kClaimRetryMs = 200;
    // The object name of the single-shot timer, a child of this sender, that ends a claim's wait
    // on the Qt thread after kWaitLimitMs; it exists while that wait runs.
    static constexpr const char* kClaimLimitName = "syncReadyClaimLimit";

    explicit CSynchronousBulkSender(J5VIMemAPI_vst_rack_qx& api);
    // Waits for the thread when it still runs; a thread still waiting for the sync-ready token
    // gives up.
    ~CSynchronousBulkSender() override;
    CSynchronousBulkSender(const CSynchronousBulkSender&) = delete;
    CSynchronousBulkSender& operator=(const CSynchronousBulkSender&) = delete;

    // Queues one slot. Waits until no synchronisation or transfer holds the sync-ready token
    // (on the Qt thread at most kWaitLimitMs, after which it queues nothing), announces the
    // coming transfer (waitBulk(true)) and gives the token back.
    void prepare(VoiceBank::Bank bank, int number);
    // Sends the queued slots and waits for the end of the transfer, at most kWaitLimitMs: true
    // when the batch ended (how it went shows in the online state), false when the wait ran out
    // or, offline, the queue was dropped and nothing sent. The caller is woken at once when there
    // is nothing to send.
    bool bulkStart();
    bool isQueueEmpty();
    // Whether a batch of this sender is being transferred.
    bool isBatchRunning();

public slots:
    // The running bulk transfer ended (result true when it succeeded); nothing when this sender
    // did not start it.
    void bulkEnded(bool result);

signals:
    // The batch this sender started has ended (or sent nothing); wakes a waiting caller.
    void batchFinished();

protected:
    void run() override;
    // The batch itself, on this object's thread.
    void sendBulk();

private:
    // Takes the sync-ready token, trying again every kClaimRetryMs: in a local event loop on the
    // Qt thread (a synchronisation that holds the token needs it to finish), at most
    // kWaitLimitMs there, asleep elsewhere. False when the sender is being destroyed, the editor
    // ends or the Qt thread's wait runs out.
    bool claimSyncReady();
    // Ends a batch that sent nothing: the queue goes, the announcement is withdrawn, the token is
    // given back and the caller woken.
    void finishWithoutTransfer();
    // Asks the thread for a batch, starting it unless it is still working; under the mutex.
    void requestBatch();
    void wakeCaller();
    bool isOnline() const;

    QWaitCondition finished;
    J5VIMemAPI_vst_rack_qx& memApi;
    QMutex mutex;
    bool running = false;
    QList<CBulkData> queue;
    // Set when the caller is to return; read by the waiter under the mutex, so a wake-up that
    // comes before the wait begins is not lost.
    bool woken = false;
    // A bulkStart asked for a batch the thread has not begun yet.
    bool batchRequested = false;
    // The thread is running and will still look at batchRequested before it ends.
    bool threadWorking = false;
    std::atomic<bool> stopping{false};
};
