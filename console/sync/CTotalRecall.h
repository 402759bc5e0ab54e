#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/CSyncManager.h"
#include "console/types/Bulk.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class CAutoSyncManager;
class IMPClientProgressHandler;
class J5VIMemAPI_vst_rack_qx;

// Ends a synchronisation that is still running when a recall is cancelled, off the cancelling
// thread: the manager's end, then its abort.
class CCallAbortThread : public QThread {
    Q_OBJECT

public:
    explicit CCallAbortThread(CSyncManager& manager) : manager(manager) {}
    // Waits up to 20000 ms for a run to finish.
    ~CCallAbortThread() override;
    void setCompleted(bool on) { completed = on; }

protected:
    void run() override;

private:
    CSyncManager& manager;
    std::atomic<bool> completed{false};
};

// A total recall: an automatic synchronisation started for an outside caller, with the groups
// and directions of the preferences (560 to 565) and the device number of preference 0, whose
// progress texts and outcome go to the caller's progress handler. It ends complete ("Complete",
// the editor online), failed (the error's text and the failure result) or cancelled (the last
// text and the failure result); afterwards nothing more reaches the handler.
//
// start may be called on any thread and returns when the recall has ended; on the Qt thread it
// waits in a local event loop, so windows keep painting and the recall can be cancelled.
class CTotalRecall : public QObject {
    Q_OBJECT

public:
    // The result reported after a failure or a cancel.
    static constexpr std::uint32_t kFailed = 0x80000008u;

    CTotalRecall(J5VIMemAPI_vst_rack_qx& api, CAutoSyncManager& manager);
    ~CTotalRecall() override;

    // Runs one recall, reporting to handler (which may be null).
    void start(IMPClientProgressHandler* handler);
    // Ends a running recall as cancelled.
    void cancel();

public slots:
    void setNext(CSyncManager::SyncFeature feature,
                 J5VEditorMidi_vst_rack_qx::SyncDirection direction);
    void setProgress(int percent);
    void errorOccured(Bulk::Error error);
    void endSync(int percent);

private:
    static void errorOccured_bridge(QObject* object, int error);
    // Whether the memory API's lock was taken before the recall ended.
    bool waitForMemApi();
    void waitForEnd();
    void readPreferences();
    // The manager's error, and its progress and end while a run of this recall goes.
    void connectError(bool on);
    void connectRun(bool on);
    void totalRecallEnd(bool completed);
    void setProgressMessage(const QString& text, int position);
    void reportResult();
    bool isDone();

    J5VIMemAPI_vst_rack_qx& memApi;
    CAutoSyncManager& autoSync;
    IMPClientProgressHandler* handler = nullptr;
    int lastPosition = 0;
    bool done = true;
    QString label;
    QString finalMessage;
    QWaitCondition ended;
    QMutex recallLock;
    // The thread inside start that holds the recall lock; an end on that thread must not wait
    // for the lock.
    std::atomic<Qt::HANDLE> lockHolder{nullptr};
    bool started = false;
    CCallAbortThread abortThread;
};
