/*
 * Runs slow file jobs one after another on a single background thread and reports their progress
 * to clients. Request handlers queue an item under queueLock, and the thread takes it from the
 * front, runs it and deletes it. queueRequest enters the request id in runningSet; a cancel only
 * adds the id to cancelSet, and the final progress event takes it out of both. Lookups of client
 * indices and progress events share the event-port manager's mutex, so functions that may be
 * called with it already held have a lock argument.
 */
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/files/File.h"
#include "contsrv/files/Utility.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerLoadProjectParameter.h"
#include "contsrv/server/ServerParameter.h"
#include "contsrv/server/ServerSaveProjectParameter.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <sys/stat.h>
#include <unistd.h>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::EvtPortIndex_Max;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// Holds the event-port manager's mutex for a scope when asked to.
class ManagerLock {
public:
    // With take false the stored pointer is null and both ends do nothing, which suits callers
    // that already hold the mutex.
    ManagerLock(EvtSrv_vst_rack_qx::EventPortManager* manager, bool take)
        : manager(take ? manager : nullptr) {
        // The member has to be tested here, not the parameter of the same name: the parameter is
        // still set when take is false.
        if (this->manager != nullptr) {
            this->manager->lock();
        }
    }
    ~ManagerLock() {
        if (manager != nullptr) {
            manager->unlock();
        }
    }
    // A copy would unlock the same mutex a second time.
    ManagerLock(const ManagerLock&) = delete;
    ManagerLock& operator=(const ManagerLock&) = delete;

private:
    EvtSrv_vst_rack_qx::EventPortManager* manager;
};

} // namespace

// Thread body: waits for items and runs them in the order they were queued, until runItem reports
// the stop item.
void* Server::saveLoadThread(void* server) {
    auto* self = static_cast<Server*>(server);
    for (;;) {
        pthread_mutex_lock(&self->queueLock.mutex);
        // The loop tests the queue again after each wake-up, because pthread_cond_wait may return
        // without a signal.
        while (self->queue.empty()) {
            pthread_cond_wait(&self->queueLock.condition, &self->queueLock.mutex);
        }
        Parameter* item = self->queue.front();
        self->queue.pop_front();
        // The mutex is released before the job runs, so handlers can go on queueing while a long
        // save or load is at work.
        pthread_mutex_unlock(&self->queueLock.mutex);
        if (item != nullptr && self->runItem(item)) {
            break;
        }
    }
    UtilSrv_vst_rack_qx::Thread::exit(nullptr);
    return nullptr;
}

// Runs one item according to its kind and deletes it. The return value is true only for an item of
// none of the known kinds, which is how stopSaveLoadThread ends the thread.
bool Server::runItem(Parameter* item) {
    bool stop = false;
    if (item->isSaveProjectParameter()) {
        // Deleting the item below writes the container, which reports to this client.
        static_cast<SaveProjectParameter*>(item)->getFile()->setClientPortIndex(
            currentClientIndex(*item));
    } else if (item->isLoadProjectParameter()) {
        load(*static_cast<LoadProjectParameter*>(item));
    } else if (item->isSaveWaveParameter()) {
        runSaveWave(static_cast<SaveWaveParameter*>(item));
        // runSaveWave has already deleted the item, so this path must not reach the delete below.
        return false;
    } else if (item->isLoadWaveParameter()) {
        runLoadWave(static_cast<LoadWaveParameter*>(item));
    } else if (item->isHostListParameter()) {
        getHostList(*static_cast<HostListParameter*>(item));
    } else if (item->isSharedDirectoryListParameter()) {
        getSharedDirectoryList(*static_cast<SharedDirectoryListParameter*>(item));
    } else if (item->isFormatParameter()) {
        executeStorageDeviceFormat(*static_cast<FormatParameter*>(item));
    } else {
        stop = true;
    }
    delete item;
    return stop;
}

// Looks the client up at the moment of use, under the manager's mutex, since a named client may
// have another index now than when the job was queued.
unsigned int Server::currentClientIndex(Parameter const& item) {
    ManagerLock hold(getEventPortManager(), true);
    return clientIndexOf(item);
}

// Runs a wave export, deletes the item, cleans up after a failure and sends the final report if
// none was sent yet. The state of the target is recorded before the export, because afterwards an
// older file could not be told from a partial new one. The report comes last, so a client that
// hears of a failure no longer finds the partial file.
void Server::runSaveWave(SaveWaveParameter* item) {
    GenericWaveFile* file = item->getFile();
    const std::string name = file != nullptr ? file->getName() : std::string();
    // A disk file that is there before the hook runs is not this save's to remove, and the
    // store entry is its own only when opening for writing made or emptied it.
    struct stat info {};
    const bool onDiskBefore =
        !name.empty() && Utility_vst_rack_qx::lstat(name.c_str(), &info) == ContSrvResult_Success;
    const bool entryIsOurs = file != nullptr && file->isEmptied();
    // Starts as an error, so a hook that returns without setting the progress counts as not
    // finished.
    unsigned int progress = ProgressValue_ErrorEnd;
    const unsigned int result = saveWaveImage(currentClientIndex(*item), file, item->waveformNumber,
                                              item->keybankNumber, progress);
    const bool saved = result == ContSrvResult_Success && progress == ProgressValue_End;
    // Who the job reports to, kept past the item: deleting the item closes the file.
    Parameter job(item->getClientPortIndex(), item->getClientName().c_str());
    if (item->getRequestId()) {
        job.setRequestId(*item->getRequestId());
    }
    // The file has to be closed before it can be removed below. From here on only the copied name
    // and job may be used, as item and file are gone.
    delete item;
    if (!saved) {
        // A failed or cancelled save leaves no partial file behind.
        ::sync();
        if (entryIsOurs) {
            File::remove(name.c_str());
        }
        // The disk file is looked up again because the hook may not have made one. Both conditions
        // are needed: a file that was there before stays, even though this save failed.
        if (!onDiskBefore && !name.empty() &&
            Utility_vst_rack_qx::lstat(name.c_str(), &info) == ContSrvResult_Success) {
            Utility_vst_rack_qx::remove(name.c_str());
        }
    }
    if (saved) {
        endUnreportedJob(job, true, ProgressValue_End, ContSrvResult_Success);
    } else if (progress == ProgressValue_CancelEnd) {
        endUnreportedJob(job, true, ProgressValue_CancelEnd, static_cast<_ContSrvResult>(result));
    } else {
        // A hook that claims success without finishing did not write the file.
        endUnreportedJob(job, true, ProgressValue_ErrorEnd,
                         result != ContSrvResult_Success ? static_cast<_ContSrvResult>(result)
                                                         : ContSrvResult_WriteError);
    }
}

// Runs a wave import and sends its final report if the hook has not done so. The item is only read
// here; runItem deletes it afterwards.
void Server::runLoadWave(LoadWaveParameter* item) {
    const unsigned int result =
        loadWaveImage(currentClientIndex(*item), item->getFile(), item->firstWaveId,
                      item->secondWaveId, item->values[0], item->values[1], item->values[2]);
    // The cancel mark must be read before the report, because a final report removes it from
    // cancelSet.
    if (item->getRequestId() && getCancelFlag(*item->getRequestId())) {
        endUnreportedJob(*item, false, ProgressValue_CancelEnd,
                         static_cast<_ContSrvResult>(result));
    } else {
        endUnreportedJob(*item, false,
                         result == ContSrvResult_Success ? ProgressValue_End
                                                         : ProgressValue_ErrorEnd,
                         static_cast<_ContSrvResult>(result));
    }
    // The table is written and the event sent after a failed or cancelled load as well.
    overwriteConfiguration(ContType_Waveform, true);
    sendPostLoadWaveformEvent();
}

// Sends the closing report for a job unless it already had one. A final report takes the id out of
// runningSet, so an id missing there means the client has been told. Items without a request id
// are not reported.
void Server::endUnreportedJob(Parameter const& item, bool save, unsigned int progress,
                              _ContSrvResult result) {
    if (!item.getRequestId()) {
        return;
    }
    const unsigned int requestId = *item.getRequestId();
    // The look-up and the report under one hold: the job ends with exactly one final report.
    ManagerLock hold(getEventPortManager(), true);
    if (!runningSet.contains(requestId)) {
        return;
    }
    if (save) {
        // The mutex is already held by this function, so the send is told not to take it again.
        sendSaveProgress(clientIndexOf(item), requestId, progress, result, false);
    } else {
        sendLoadProgress(clientIndexOf(item), requestId, progress, result, ContentNumber_Void,
                         false);
    }
}

void Server::wakeupSaveLoadThread(Parameter* item) {
    pthread_mutex_lock(&queueLock.mutex);
    queue.push_back(item);
    pthread_cond_signal(&queueLock.condition);
    pthread_mutex_unlock(&queueLock.mutex);
}

void Server::stopSaveLoadThread() {
    if (!saveLoadThreadObject || !saveLoadThreadObject->isAttached()) {
        return;
    }
    // A plain Parameter is the stop item. It goes to the end of the queue, so jobs queued earlier
    // still run, and the join waits for them.
    wakeupSaveLoadThread(new Parameter(EvtPortIndex_Max));
    saveLoadThreadObject->join(nullptr);
    // Items queued behind the stop item are never run.
    pthread_mutex_lock(&queueLock.mutex);
    for (Parameter* item : queue) {
        delete item;
    }
    queue.clear();
    pthread_mutex_unlock(&queueLock.mutex);
}

unsigned int Server::takeRequestId() {
    return ++requestIdCounter;
}

void Server::queueRequest(Parameter* item, unsigned int requestId) {
    // The id must be set and registered before the item is handed over. The thread could otherwise
    // finish the job first, and its final report would come before the insert, leaving the id in
    // runningSet for good.
    item->setRequestId(requestId);
    runningSet.insert(requestId);
    wakeupSaveLoadThread(item);
}

bool Server::getCancelFlag(unsigned int requestId) {
    ManagerLock hold(getEventPortManager(), true);
    return cancelSet.contains(requestId);
}

// A client name takes precedence over the stored index, which is used only for items without a
// name. Callers in this file hold the manager's mutex around it.
unsigned int Server::clientIndexOf(Parameter const& item) const {
    if (item.getClientName().empty()) {
        return item.getClientPortIndex();
    }
    return getClientPortIndex(item.getClientName().c_str());
}

// Progress values on the way leave both sets alone; only a final one ends the request. After that
// a cancel for this id is refused.
void Server::finishRequest(unsigned int requestId, unsigned int progress) {
    if (isFinalProgress(progress)) {
        runningSet.erase(requestId);
        cancelSet.erase(requestId);
    }
}

void Server::sendLoadProgress(unsigned int clientIndex, unsigned int requestId,
                              unsigned int progress, _ContSrvResult result, unsigned int value,
                              bool lock) {
    // The payload is four 32-bit words in the order id, progress, value, result. The save event
    // below has three, without the value.
    MemoryHolder payload(16);
    payload.writeU32(requestId);
    payload.writeU32(progress);
    payload.writeU32(value);
    payload.writeU32(result);
    ManagerLock hold(getEventPortManager(), lock);
    sendClientPort(clientIndex, EvtTyp_ProgressLoad, &payload, nullptr, EvtBehave_Void);
    // Sending and clearing happen under one hold of the mutex, so endUnreportedJob cannot slip in
    // between and report the end a second time.
    finishRequest(requestId, progress);
}

void Server::sendSaveProgress(unsigned int clientIndex, unsigned int requestId,
                              unsigned int progress, _ContSrvResult result, bool lock) {
    MemoryHolder payload(12);
    payload.writeU32(requestId);
    payload.writeU32(progress);
    payload.writeU32(result);
    // Data is flushed before the final report goes out, and before this function takes the mutex
    // itself.
    if (isFinalProgress(progress)) {
        ::sync();
    }
    ManagerLock hold(getEventPortManager(), lock);
    sendClientPort(clientIndex, EvtTyp_ProgressSave, &payload, nullptr, EvtBehave_Void);
    finishRequest(requestId, progress);
}

void Server::sendLoadProgress(Parameter const& item, unsigned int requestId, unsigned int progress,
                              _ContSrvResult result, unsigned int value, bool lock) {
    // One hold covers both the lookup of the client and the send, so the index cannot go stale in
    // between. The inner call gets false because the mutex is already held.
    ManagerLock hold(getEventPortManager(), lock);
    sendLoadProgress(clientIndexOf(item), requestId, progress, result, value, false);
}

void Server::sendSaveProgress(Parameter const& item, unsigned int requestId, unsigned int progress,
                              _ContSrvResult result, bool lock) {
    ManagerLock hold(getEventPortManager(), lock);
    sendSaveProgress(clientIndexOf(item), requestId, progress, result, false);
}

void Server::sendPostLoadWaveformEvent() {
    ManagerLock hold(getEventPortManager(), true);
    sendToNamedClient(cmsName, cmsClientIndex != EvtPortIndex_Max, EvtTyp_PostLoadWaveform,
                      nullptr);
}

// Only marks a running request; the job stops when it next looks at the mark. An id that is not
// running gives 15 and adds nothing to cancelSet, where no final report would ever clear it.
unsigned int Server::cancelRequest(MemoryHolder& request) {
    std::uint32_t requestId = 0;
    request.readU32(requestId);
    if (!runningSet.contains(requestId)) {
        return 15;
    }
    cancelSet.insert(requestId);
    return 1;
}

void Server::cancelLoad(MemoryHolder& request, MemoryHolder* reply) {
    const unsigned int result = cancelRequest(request);
    if (reply != nullptr) {
        reply->clear();
        reply->writeU32(result);
    }
}

void Server::cancelSave(MemoryHolder& request, MemoryHolder* reply) {
    // Loads and saves share one id counter and the same two sets, so a cancel needs no distinction
    // between them.
    cancelLoad(request, reply);
}

void Server::closeProject(MemoryHolder& request, MemoryHolder* reply) {
    std::uint32_t projectId = 0;
    request.readU32(projectId);
    unsigned int result = 15;
    // A project whose id is still running stays open and the reply is 38. Otherwise the reply is 1
    // if it was open and 15 if the id is unknown.
    if (runningSet.contains(projectId)) {
        result = 38;
    } else if (openProjects.erase(projectId) != 0) {
        result = 1;
    }
    if (reply != nullptr) {
        reply->clear();
        reply->writeU32(result);
    }
}

void Server::addOpenProject(unsigned int projectId, OpenProject project) {
    // A project already stored under this id is replaced.
    openProjects.insert_or_assign(projectId, std::move(project));
}

} // namespace ContSrv_vst_rack_qx
