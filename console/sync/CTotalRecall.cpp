/*
 * Runs one total recall from start to end and turns the synchronisation manager's signals into
 * progress texts and a result for the caller's handler. start takes the memory API's lock, loads
 * the preferences into the manager, starts it and then waits until done is set; setNext and
 * setProgress feed the handler meanwhile. The ways out (errorOccured, endSync, cancel) meet in
 * totalRecallEnd, which sets done, wakes start and drops the handler. recallLock guards this
 * shared state, and lockHolder lets slots that run inside start on its own thread pass without
 * locking again.
 */
#include "console/sync/CTotalRecall.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "genericeditor/IPrefsQuery.h"
#include "memapi/IMPClientProgressHandler.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoop.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

using namespace J5VEditorMidi_vst_rack_qx;

const QString kErrorMsg = QStringLiteral("Sync Error");
const QString kFirmUpMsg = QStringLiteral("Firmware Version Error");
const QString kIncorrectMsg = QStringLiteral("Incorrect Hardware");
const QString kFailStart = QStringLiteral("Failed in the start");
const QString kAlreadySync = QStringLiteral("Sync Error - Busy");
const QString kConfirmInEditor = QStringLiteral("Nothing sent - start Auto Sync in the editor");
const QString kSyncMsg = QStringLiteral("Synchronizing");
const QString kCancelMsg = QStringLiteral("Canceled");
const QString kCompleteMsg = QStringLiteral("Complete");
// The group texts carry their own spaces because setProgress appends the label straight to
// kSyncMsg, giving "Synchronizing Current Voice : " and then the direction.
const QString CURRENT_SYSTEM = QStringLiteral(" Global : ");
const QString CURRENT_VOICE = QStringLiteral(" Current Voice : ");
const QString CURRENT_MIX = QStringLiteral(" Current Mix : ");
const QString VOICE = QStringLiteral(" Voice : ");
const QString kFromInstrument = QStringLiteral("KORAL-RACK QX > PC");
const QString kToInstrument = QStringLiteral("PC > KORAL-RACK QX");

constexpr int kRange = 100;
// The pause between two tries for the memory API's lock; a tenth of it, 50 ms, is the step at
// which waitForEnd polls on the Qt thread.
constexpr int kWaitStepMs = 500;
constexpr unsigned long kPreviousAbortWaitMs = 10000;
constexpr unsigned long kAbortThreadWaitMs = 20000;

QString errorText(Bulk::Error error) {
    switch (error) {
    case Bulk::TimeOut:
    case Bulk::MalformedDump:
    case Bulk::SyncError:
    case Bulk::NoEditorPort:
        return kErrorMsg;
    case Bulk::FirmwareVersion:
        return kFirmUpMsg;
    case Bulk::IncorrectHardware:
        return kIncorrectMsg;
    case Bulk::Busy:
        return kAlreadySync;
    case Bulk::NoError:
        break;
    }
    return {};
}

bool onQtThread() {
    return NS_Utilities_vst_rack_qx::mainThreadRunning();
}

} // namespace

// ---- The abort thread.

CCallAbortThread::~CCallAbortThread() {
    // QThread::wait returns at once when the thread was never started or has finished, so a recall
    // that had no run to end costs nothing here.
    wait(kAbortThreadWaitMs);
}

void CCallAbortThread::run() {
    manager.endSyncAbort(completed);
    manager.abort();
}

// ---- The recall.

// The recall lock, unless the thread inside start already holds it.
class RecallGuard {
public:
    // The holder can be compared before the lock is taken: only a thread itself stores its own id
    // there, so another thread's change never makes the two equal. recallLock is not recursive,
    // and locking it again on the holding thread would hang.
    RecallGuard(QMutex& lock, const std::atomic<Qt::HANDLE>& holder)
        : lock(holder.load() == QThread::currentThreadId() ? nullptr : &lock) {
        if (this->lock)
            this->lock->lock();
    }
    ~RecallGuard() {
        if (lock)
            lock->unlock();
    }
    // A copy would unlock the same mutex a second time.
    RecallGuard(const RecallGuard&) = delete;
    RecallGuard& operator=(const RecallGuard&) = delete;

private:
    QMutex* lock;
};

CTotalRecall::CTotalRecall(J5VIMemAPI_vst_rack_qx& api, CAutoSyncManager& manager)
    : memApi(api), autoSync(manager), abortThread(manager) {}

// abortThread is the last member declared and so the first destroyed: its wait comes while the
// other members still exist.
CTotalRecall::~CTotalRecall() = default;

bool CTotalRecall::isDone() {
    RecallGuard guard(recallLock, lockHolder);
    return done;
}

// Pauses before each try, the first included, so a recall begins 500 ms after the call at the
// earliest. On true the caller owns the memory API's lock and must give it back with
// MAPI_lock(false); on false it holds nothing.
bool CTotalRecall::waitForMemApi() {
    for (;;) {
        if (isDone())
            return false;
        // The Qt thread pauses in an event loop, so that a cancel can be delivered to it between
        // two tries; another thread just sleeps.
        if (onQtThread()) {
            QEventLoop pause;
            QTimer::singleShot(kWaitStepMs, &pause, &QEventLoop::quit);
            // An editor that ends meanwhile starts no recall.
            if (!NS_Utilities_vst_rack_qx::execLoop(pause, memApi.MAPI_qself()))
                return false;
        } else {
            QThread::msleep(kWaitStepMs);
        }
        if (memApi.MAPI_tryLock() == S_OK)
            return true;
    }
}

// Dereferences the preferences, so start tests them for null first, and calls this while it holds
// the memory API's lock.
void CTotalRecall::readPreferences() {
    autoSync.takePreferences(*memApi.MAPI_prefs());
}

// The connections are not unique ones: each switching on needs its switching off, or the next
// recall would hear every error twice.
void CTotalRecall::connectError(bool on) {
    if (on)
        connect(&autoSync, &CSyncManager::syncError, this, &CTotalRecall::errorOccured);
    else
        disconnect(&autoSync, &CSyncManager::syncError, this, &CTotalRecall::errorOccured);
}

// Kept apart from connectError because a busy manager is running someone else's synchronisation,
// whose progress and end must not pass for this recall's.
void CTotalRecall::connectRun(bool on) {
    if (!on) {
        disconnect(&autoSync, &CSyncManager::syncNext, this, &CTotalRecall::setNext);
        disconnect(&autoSync, &CSyncManager::syncProgress, this, &CTotalRecall::setProgress);
        disconnect(&autoSync, &CSyncManager::syncAbort, this, &CTotalRecall::endSync);
        return;
    }
    connect(&autoSync, &CSyncManager::syncNext, this, &CTotalRecall::setNext);
    connect(&autoSync, &CSyncManager::syncProgress, this, &CTotalRecall::setProgress);
    connect(&autoSync, &CSyncManager::syncAbort, this, &CTotalRecall::endSync);
}

void CTotalRecall::start(IMPClientProgressHandler* progressHandler) {
    {
        // The starting text is what a cancel reports if nothing else sets one. With lastPosition
        // at 0, a first progress of 0 counts as a repeat and is not reported.
        QMutexLocker lock(&recallLock);
        handler = progressHandler;
        done = false;
        finalMessage = kCancelMsg;
        lastPosition = 0;
        started = false;
    }
    if (!waitForMemApi())
        return;
    recallLock.lock();
    lockHolder = QThread::currentThreadId();
    const auto leave = [&] {
        lockHolder = nullptr;
        recallLock.unlock();
    };
    // A cancel may have come between the last isDone in waitForMemApi and this lock; its outcome
    // is already reported, so only the locks are given back.
    if (done) {
        memApi.MAPI_lock(false);
        leave();
        return;
    }
    label.clear();
    if (!memApi.MAPI_prefs()) {
        memApi.MAPI_lock(false);
        // Without preferences there is nothing to recall with: the caller hears of it.
        finalMessage = kFailStart;
        cancel();
        leave();
        return;
    }
    // The preferences go into the manager first, since the question of what needs confirming is
    // put about the manager as they set it.
    readPreferences();
    if (memApi.groupsToConfirm(autoSync).any()) {
        memApi.MAPI_lock(false);
        // What the editor holds nothing of never goes to the instrument unasked, and a recall
        // has no window to ask in: the musician starts that synchronisation in the editor.
        finalMessage = kConfirmInEditor;
        cancel();
        leave();
        return;
    }
    connectError(true);
    const bool busy = !memApi.isSyncReady();
    if (busy) {
        finalMessage = kFailStart;
    } else {
        // Connected first: a run that ends before start returns is still heard.
        connectRun(true);
        started = autoSync.start();
        if (!started) {
            connectRun(false);
            finalMessage = kFailStart;
        }
    }
    // Released before the wait, which lasts as long as the whole run.
    memApi.MAPI_lock(false);
    if (busy) {
        // Posted rather than called, so that the error arrives as an event. It replaces kFailStart
        // with the busy text; a cancel that comes before it still reports kFailStart.
        if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
            QCoreApplication::postEvent(
                dispatcher, new TMarshallEvent_vst_rack_qx(this, &errorOccured_bridge, Bulk::Busy));
    }
    waitForEnd();
    connectError(false);
    if (started)
        connectRun(false);
    leave();
}

void CTotalRecall::waitForEnd() {
    // Cleared before the lock is let go: slots delivered on this thread during the wait must lock
    // like those of other threads.
    lockHolder = nullptr;
    if (!onQtThread()) {
        // Tested before the first wait too, as the run may have ended while start still held the
        // lock. The wait releases recallLock and has it again on return.
        while (!done)
            ended.wait(&recallLock);
        lockHolder = QThread::currentThreadId();
        return;
    }
    // The recall's signals run on this thread: they are delivered while it waits.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (isDone())
            loop.quit();
    });
    recallLock.unlock();
    if (!isDone()) {
        check.start(kWaitStepMs / 10);
        // The editor's host waits for this loop before it ends the editor; the host's release
        // ends the synchronisation itself (its forced end), which ends the loop here.
        const NS_Utilities_vst_rack_qx::NestedLoop running(
            memApi.MAPI_qself(), NS_Utilities_vst_rack_qx::NestedLoop::Kind::Wait);
        loop.exec();
    }
    recallLock.lock();
    lockHolder = QThread::currentThreadId();
}

// The cast gives null for a null object or one of another class, and the event is then dropped.
void CTotalRecall::errorOccured_bridge(QObject* object, int error) {
    if (auto* recall = qobject_cast<CTotalRecall*>(object))
        recall->errorOccured(static_cast<Bulk::Error>(error));
}

// Sets the label that later progress texts carry. A feature without a group clears it, leaving the
// plain kSyncMsg; any direction other than from the device reads as going to the instrument.
void CTotalRecall::setNext(CSyncManager::SyncFeature feature, SyncDirection direction) {
    const bool voiceMode = memApi.MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kMode,
                                                   0, false, nullptr) == 0;
    QString group;
    switch (feature) {
    case CSyncManager::SyncFeature_GlobalBulk:
    case CSyncManager::SyncFeature_GlobalParam:
        group = CURRENT_SYSTEM;
        break;
    case CSyncManager::SyncFeature_CurrentBulk:
    case CSyncManager::SyncFeature_CurrentSelect:
        group = voiceMode ? CURRENT_VOICE : CURRENT_MIX;
        break;
    case CSyncManager::SyncFeature_AllUserVoices:
        group = VOICE;
        break;
    default:
        break;
    }
    RecallGuard guard(recallLock, lockHolder);
    if (group.isEmpty())
        label.clear();
    else
        label = group + (direction == SyncDirection_FromDevice ? kFromInstrument : kToInstrument);
}

// Reports a position only when it changes, and leaves 100 to endSync, which sends the complete
// text: 40, 40, 100 gives a single report at 40.
void CTotalRecall::setProgress(int percent) {
    QString text;
    int position = 0;
    {
        RecallGuard guard(recallLock, lockHolder);
        if (!handler)
            return;
        position = std::min(percent, kRange);
        if (position == lastPosition)
            return;
        lastPosition = position;
        if (position > kRange - 1)
            return;
        text = kSyncMsg + label;
    }
    setProgressMessage(text, position);
}

// The first end wins: once done is set, later errors are ignored. The result has to be reported
// before totalRecallEnd, which clears the handler.
void CTotalRecall::errorOccured(Bulk::Error error) {
    {
        RecallGuard guard(recallLock, lockHolder);
        if (done)
            return;
        finalMessage = errorText(error);
    }
    setProgressMessage(finalMessage, 0);
    reportResult();
    totalRecallEnd(false);
}

// 99 or less ends as a cancel, 100 as complete. A complete recall sends its text and no result
// code.
void CTotalRecall::endSync(int percent) {
    bool reporting = false;
    {
        RecallGuard guard(recallLock, lockHolder);
        if (done)
            return;
        reporting = handler != nullptr;
    }
    if (percent <= kRange - 1) {
        // A run that ended short without an error or a cancel of the recall (aborted from
        // elsewhere): the caller hears of it as a cancel.
        cancel();
        return;
    }
    if (reporting) {
        {
            RecallGuard guard(recallLock, lockHolder);
            finalMessage = kCompleteMsg;
            lastPosition = percent;
        }
        setProgressMessage(kCompleteMsg, percent);
    }
    // Done before totalRecallEnd sets done, so the online state is set by the time start returns.
    memApi.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                            EditorValues::kOnlineInStep, 0, IMemAPI::kPostNotify);
    memApi.MAPI_sendCompareAuditionRequest();
    totalRecallEnd(true);
}

// Repeats the last position with the final text: a cancel after progress 40 shows "Canceled" at
// 40.
void CTotalRecall::cancel() {
    QString text;
    int position = 0;
    {
        RecallGuard guard(recallLock, lockHolder);
        if (done)
            return;
        text = finalMessage;
        position = lastPosition;
    }
    setProgressMessage(text, position);
    reportResult();
    totalRecallEnd(false);
}

void CTotalRecall::reportResult() {
    IMPClientProgressHandler* target = nullptr;
    {
        RecallGuard guard(recallLock, lockHolder);
        target = handler;
    }
    if (target)
        target->reportResult(0, kFailed);
}

void CTotalRecall::totalRecallEnd(bool completed) {
    bool endRun = false;
    {
        RecallGuard guard(recallLock, lockHolder);
        done = true;
        ended.wakeAll();
        handler = nullptr;
        // Only a run this recall started is ended; a synchronisation that made the manager busy
        // goes on.
        endRun = started && autoSync.isRunning();
    }
    if (!endRun)
        return;
    // The flag is set before the thread starts, for run to read. QThread::start does nothing on a
    // thread that still runs, so an earlier run is waited for first.
    abortThread.setCompleted(completed);
    if (abortThread.wait(kPreviousAbortWaitMs))
        abortThread.start(QThread::InheritPriority);
}

// The handler is fetched under the lock but called outside it, so a handler that calls cancel from
// its report does not meet a lock held here.
void CTotalRecall::setProgressMessage(const QString& text, int position) {
    IMPClientProgressHandler* target = nullptr;
    {
        RecallGuard guard(recallLock, lockHolder);
        target = handler;
    }
    if (!target)
        return;
    // The text goes out as UTF-16 units with a closing 0, so "Complete" makes nine; the array
    // lives only until this method returns.
    std::vector<std::uint16_t> units(text.utf16(), text.utf16() + text.size());
    units.push_back(0);
    target->reportProgress(0, position, kRange, units.data());
}
