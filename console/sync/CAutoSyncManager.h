#pragma once

#include "console/sync/CSyncManager.h"

#include <atomic>

// The synchronisation that the synchronisation dialog and the total recall start: it first
// checks the instrument's identity (the right model, machine version 0), then always refreshes
// the mode, the system setup and the quick setups from the instrument before the groups the
// user chose (switches 0 to 2). A complete run puts the editor online.
class CAutoSyncManager : public CSyncManager {
    Q_OBJECT

public:
    enum SyncState {
        SyncState_Identify = 0,
        SyncState_Running = 1,
        SyncState_Terminated = 2,
        SyncState_Idle = 4,
    };

    explicit CAutoSyncManager(J5VIMemAPI_vst_rack_qx& api);

    // True when the identity check went out. False when the token is held (nothing else
    // happens), or, reported as the run's error, without an editor port (Bulk::NoEditorPort)
    // or without an identity check (Bulk::SyncError).
    bool start() override;
    void communicateTerminate(int percent) override;
    // Read by the MIDI receive thread.
    virtual SyncState state() const { return syncState; }

public slots:
    void recieveMachineVer(int version);
    void receiveIncorrectHardware();

private:
    void syncStart();
    // The identity check's outcome reaches the slots above (and its time-out the error).
    void connectIdentity();
    // Starts the identity check; false when the memory API has none.
    bool requestIdentity();

    std::atomic<SyncState> syncState{SyncState_Idle};
};
