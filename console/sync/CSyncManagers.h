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

    // Starts a run with the settings below; 0 when none started (the runs come with the
    // synchronisation managers: until then none starts).
    virtual int start() { return 0; }
    // Ends a running synchronisation; with onlyWhenComplete nothing happens before the end.
    virtual void endSyncAbort(bool) {}
    // Drops what is still to be synchronised and ends the run.
    virtual void abort() {}

    // What a run covers besides the basic data, and in which direction (the groups' direction
    // values are the managers' own).
    bool masterDirection = false;
    bool masterOn = false;
    bool currentDirection = false;
    bool currentOn = false;
    bool voiceDirection = false;
    bool voiceOn = false;
    int deviceNumber = 0;

protected:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx& memApi;
};

// Synchronises automatically when the instrument is found. The run itself comes with the
// synchronisation managers; until then it never starts, so it is always idle.
class CAutoSyncManager : public CSyncManager {
public:
    using CSyncManager::CSyncManager;

    // Where a run stands.
    enum State {
        WaitingForVersion = 0,
        Synchronising = 1,
        Idle = 2,
    };
    virtual State state() const { return Idle; }
    // Ends a running synchronisation with an error.
    virtual void syncErrorForcibly() {}
};

// Synchronises the data groups the user chose.
class CDataSyncManager : public CSyncManager {
public:
    using CSyncManager::CSyncManager;
};

class IMPClientProgressHandler;

// A total recall of the instrument's state through the automatic synchronisation.
class CTotalRecall {
public:
    CTotalRecall(J5VIMemAPI_vst_rack_qx& api, CAutoSyncManager& sync)
        : memApi(api), autoSync(sync) {}
    virtual ~CTotalRecall() = default;
    CTotalRecall(const CTotalRecall&) = delete;
    CTotalRecall& operator=(const CTotalRecall&) = delete;

    // Runs one recall, reporting to progress; off the Qt thread it returns when the recall has
    // ended. The run comes with the synchronisation managers: until then nothing is reported.
    virtual void start(IMPClientProgressHandler*) {}
    // Ends a running recall.
    virtual void cancel() {}

private:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx& memApi;
    [[maybe_unused]] CAutoSyncManager& autoSync;
};
