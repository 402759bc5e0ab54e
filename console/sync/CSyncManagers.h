#pragma once

class J5VIMemAPI_vst_rack_qx;

// The synchronisation of editor and instrument: a run needs an instrument on an editor port, so
// with none connected no run starts.
class CSyncManager {
public:
    explicit CSyncManager(J5VIMemAPI_vst_rack_qx& api) : memApi(api) {}
    virtual ~CSyncManager() = default;
    CSyncManager(const CSyncManager&) = delete;
    CSyncManager& operator=(const CSyncManager&) = delete;

protected:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx& memApi;
};

// Synchronises automatically when the instrument is found.
class CAutoSyncManager : public CSyncManager {
public:
    using CSyncManager::CSyncManager;
};

// Synchronises the data groups the user chose.
class CDataSyncManager : public CSyncManager {
public:
    using CSyncManager::CSyncManager;
};

// A total recall of the instrument's state through the automatic synchronisation.
class CTotalRecall {
public:
    CTotalRecall(J5VIMemAPI_vst_rack_qx& api, CAutoSyncManager& sync)
        : memApi(api), autoSync(sync) {}

private:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx& memApi;
    [[maybe_unused]] CAutoSyncManager& autoSync;
};
