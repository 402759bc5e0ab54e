/*
 * Delivers changes of model leaves and inside values to the observers of their addresses. A change
 * either goes straight to update or waits in queuedUpdates until updateCommit empties the queue;
 * mustQueue decides which. From update it reaches the task object at once, or later through a
 * posted event and triggerMemAPITask_bridge. The queue and the flags updatesEnabled and
 * commitPending are changed here under ApiLocker, which nested calls take again on the same
 * thread, so the lock has to allow that.
 */
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include "memapi/MemAPITask.h"
#include "modelservice/ModelServiceQObject_vst_rack_qx.h"
#include "modelservice/ResultCode.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

using ModelServiceResults::answer;

namespace {

// A waiting inside value is queued without a part, its address packed into the index: element
// in bits 31 to 20, param (low 12 bits) in 19 to 8, channel (low 8 bits) in 7 to 0.
TMemLeaf packInside(short element, short param, short channel) {
    // Element 40, param 3, channel 5 pack to 40 * 1048576 + 3 * 256 + 5 = 41943813. A param above
    // 4095 or a channel above 255 loses its upper bits, so only addresses within these ranges come
    // back unchanged from unpackInside.
    const auto packed = (static_cast<std::uint32_t>(element) << 20) |
                        ((static_cast<std::uint32_t>(param) & 0xFFFu) << 8) |
                        (static_cast<std::uint32_t>(channel) & 0xFFu);
    return TMemLeaf{nullptr, static_cast<int>(packed)};
}

IMemAPI::TSingleBaseAddress unpackInside(const TMemLeaf& leaf) {
    const auto packed = static_cast<std::uint32_t>(leaf.index);
    // The address lists its fields as element, channel, param, so the low byte is read before the
    // middle bits.
    return {static_cast<short>(packed >> 20), static_cast<short>(packed & 0xFFu),
            static_cast<short>((packed >> 8) & 0xFFFu)};
}

bool onQtThread() {
    return NS_Utilities_vst_rack_qx::mainThreadRunning();
}

} // namespace

// A queue that isn't empty makes later changes wait too, even on the Qt thread with updates on;
// otherwise a new change could overtake older ones. The thread counts only when there is a Qt
// object, since without one no commit could be requested.
bool ModelServiceIMemAPI_vst_rack_qx::mustQueue() const {
    return !updatesEnabled || !queuedUpdates.isEmpty() || (modelServiceQObject() && !onQtThread());
}

void ModelServiceIMemAPI_vst_rack_qx::updateLeaf(void* part, int index) {
    ApiLocker lock(*this);
    if (!mustQueue()) {
        // A leaf that was never registered has no address to alert and is dropped.
        if (const IMemAPI::TSingleBaseAddress* registered = registeredAddress({part, index})) {
            const IMemAPI::TSingleBaseAddress address = *registered;
            update(address.element, address.param, address.channel);
        }
        return;
    }
    // A leaf waits once, at the position of its latest change.
    queueUpdate(TMemLeaf{part, index});
}

void ModelServiceIMemAPI_vst_rack_qx::updateInside(short element, short param, short channel) {
    ApiLocker lock(*this);
    if (mustQueue())
        queueUpdate(packInside(element, param, channel));
    else
        update(element, param, channel);
}

// The callers here hold the ApiLocker, which covers both the push and the test of commitPending
// behind it. With updates off the leaf simply waits, because updateRequest returns at once.
void ModelServiceIMemAPI_vst_rack_qx::queueUpdate(const TMemLeaf& leaf) {
    queuedUpdates.push(leaf);
    updateRequest();
}

void ModelServiceIMemAPI_vst_rack_qx::updateRequest() {
    // Asked once per queued leaf: the cheap flags first, the Qt object's cast only when a
    // request may go out.
    if (!updatesEnabled || commitPending)
        return;
    ModelServiceQObject* object = modelServiceQObject();
    if (!object)
        return;
    // Set before the signal goes out and cleared when updateCommit starts, so ten leaves queued in
    // between cause one request.
    commitPending = true;
    emit object->updateRequest();
}

void ModelServiceIMemAPI_vst_rack_qx::update(short element, short param, short channel) {
    // Only E_FAIL from MAPI_suspended together with the Qt thread takes the direct path; any other
    // combination goes through the posted event below.
    if (MAPI_suspended() == E_FAIL && onQtThread()) {
        if (MAPI_closingDown(false) == S_OK)
            return;
        if (MemAPITask* alerter = MAPI_memApiTaskObject(nullptr))
            alerter->alertProxy(element, param, channel);
        return;
    }
    ApiLocker lock(*this);
    QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher;
    if (!dispatcher)
        return; // nothing would run the call
    // The event queue takes ownership of the event, which therefore has to come from new. Posting
    // is allowed from any thread.
    QCoreApplication::postEvent(
        dispatcher, new TMarshallEvent_vst_rack_qx(modelServiceQObject(), &triggerMemAPITask_bridge,
                                                   element, param, channel));
}

void ModelServiceIMemAPI_vst_rack_qx::triggerMemAPITask(short element, short param, short channel) {
    // Asked again here because closing down may have begun while the event was waiting.
    if (MAPI_closingDown(false) == S_OK)
        return;
    if (MemAPITask* alerter = MAPI_memApiTaskObject(nullptr))
        alerter->alertProxy(element, param, channel);
}

void ModelServiceIMemAPI_vst_rack_qx::triggerMemAPITask_bridge(QObject* object, int element,
                                                               int param, int channel) {
    auto* own = qobject_cast<ModelServiceQObject*>(object);
    if (own && own->memApi())
        own->memApi()->triggerMemAPITask(static_cast<short>(element), static_cast<short>(param),
                                         static_cast<short>(channel));
}

void ModelServiceIMemAPI_vst_rack_qx::updateCommit() {
    ApiLocker lock(*this);
    // Cleared even when updates are off: left set, it would make updateRequest hold back every
    // later request.
    commitPending = false;
    if (!updatesEnabled)
        return;
    // The batch leaves the queue before it is delivered: an observer that changes a parameter
    // while it is told of another starts a new update instead of joining a batch that is
    // already being emptied.
    LeafUpdateQueue::Batch batch = queuedUpdates.take();
    for (const LeafUpdateQueue::Entry& entry : batch) {
        if (!entry.waiting)
            continue;
        const TMemLeaf& leaf = entry.leaf;
        if (!leaf.part) {
            const IMemAPI::TSingleBaseAddress address = unpackInside(leaf);
            update(address.element, address.param, address.channel);
            continue;
        }
        // A copy: an observer may register addresses while it is told.
        const IMemAPI::TSingleBaseAddress* registered = registeredAddress(leaf);
        if (!registered)
            continue;
        const IMemAPI::TSingleBaseAddress address = *registered;
        update(address.element, address.param, address.channel);
    }
    queuedUpdates.giveBack(std::move(batch));
}

// Setting the state it already has answers E_FAIL and does nothing. Switching on with leaves
// waiting delivers them before returning on the Qt thread, and through a request elsewhere.
// Switching off keeps them queued, since both calls below then return early.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_setUpdatesEnabled(bool enable) {
    ApiLocker lock(*this);
    if (enable == updatesEnabled)
        return E_FAIL;
    updatesEnabled = enable;
    if (queuedUpdates.isEmpty())
        return S_OK;
    if (onQtThread())
        updateCommit();
    else
        updateRequest();
    return S_OK;
}

bool ModelServiceIMemAPI_vst_rack_qx::MAPI_isUpdatesEnabled() const {
    return updatesEnabled;
}

MemAPITask* ModelServiceIMemAPI_vst_rack_qx::MAPI_memApiTaskObject(int* code) const {
    ApiLocker lock(*this);
    // Made and started on first use, under the lock, so that two threads asking together can't
    // each make one.
    if (!task) {
        task = new MemAPITask(const_cast<ModelServiceIMemAPI_vst_rack_qx*>(this));
        task->start(QThread::InheritPriority);
    }
    return answer(code, task ? S_OK : E_FAIL, task);
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_showInformation(TMemProxy_vst_rack_qx* proxy) {
    ModelServiceQObject* object = modelServiceQObject();
    if (!object || MAPI_ignoreIntermediateChanges() == S_OK)
        return E_FAIL;
    // S_OK tells the caller that the signal was emitted, not that anything is connected to it.
    emit object->showInformation(proxy);
    return S_OK;
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_hideInformation(TMemProxy_vst_rack_qx* proxy) {
    ModelServiceQObject* object = modelServiceQObject();
    if (!object || MAPI_ignoreIntermediateChanges() == S_OK)
        return E_FAIL;
    emit object->hideInformation(proxy);
    return S_OK;
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_hideInformation() {
    ModelServiceQObject* object = modelServiceQObject();
    if (!object || MAPI_ignoreIntermediateChanges() == S_OK)
        return E_FAIL;
    emit object->hideInformation();
    return S_OK;
}
