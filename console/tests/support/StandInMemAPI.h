#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"

#include <atomic>
#include <mutex>
#include <tuple>
#include <vector>

namespace console_test {

// The automatic synchronisation as the receiver sees it: the test sets its state; what it was
// told is recorded.
class RecordingAutoSyncManager : public CAutoSyncManager {
public:
    using CAutoSyncManager::CAutoSyncManager;
    SyncState state() const override { return current; }
    void syncErrorForcibly() override { ++forcedErrors; }
    bool start() override {
        ++starts;
        return true;
    }
    void endSyncAbort(bool) override { ++ends; }

    std::atomic<SyncState> current{SyncState_Idle};
    std::atomic<int> forcedErrors{0};
    std::atomic<int> starts{0};
    std::atomic<int> ends{0};
};

// A device memory API whose automatic synchronisation, compare and dialog (operations of later
// stages) are recording stand-ins; everything else is the real object.
class StandInMemAPI : public J5VIMemAPI_vst_rack_qx {
public:
    CAutoSyncManager* MAPI_getAutoSyncManager() override { return &autoSync; }
    HRESULT MAPI_cancelCompare() override {
        ++cancelCompares;
        return S_OK;
    }
    HRESULT MAPI_openSyncDialog(bool automatic, bool evenIfNotEdited, bool ignorePrevent) override {
        std::lock_guard lock(mutex);
        dialogs.emplace_back(automatic, evenIfNotEdited, ignorePrevent);
        return S_OK;
    }
    std::vector<std::tuple<bool, bool, bool>> dialogRequests() {
        std::lock_guard lock(mutex);
        return dialogs;
    }

    RecordingAutoSyncManager autoSync{*this};
    std::atomic<int> cancelCompares{0};

protected:
    ~StandInMemAPI() override = default;

private:
    std::mutex mutex;
    std::vector<std::tuple<bool, bool, bool>> dialogs;
};

} // namespace console_test
