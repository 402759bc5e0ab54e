#pragma once

#include <QtPlugin>

// What the synchronisation dialogs and the total recall call on a synchronisation manager,
// found through the manager's meta-object cast by the interface name "ISyncManager".
class ISyncManager {
public:
    virtual ~ISyncManager() = default;
    // Starts a synchronisation with the manager's switches as set; true when it started.
    virtual bool start() = 0;
    // Drops the features still queued.
    virtual void abort() = 0;
    // Ends the running synchronisation as finished (true) or aborted (false).
    virtual void endSyncAbort(bool completed) = 0;
};

Q_DECLARE_INTERFACE(ISyncManager, "ISyncManager")
