#include "console/qt/J5VQObject_vst_rack_qx.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/CSynchronousBulkSender.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>

namespace {

constexpr int kBulkComplete = 100;

void postToQtThread(QObject* target, void (*function)(QObject*, int), int value) {
    if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
        QCoreApplication::postEvent(dispatcher,
                                    new TMarshallEvent_vst_rack_qx(target, function, value));
}

bool onQtThread() {
    return NS_Utilities_vst_rack_qx::mainThreadRunning();
}

} // namespace

// Bulk events are dropped while the memory API closes down; without one they go on.
#define KRQX_UNLESS_CLOSING_DOWN                                                                   \
    if (api && api->MAPI_closingDown(false) == S_OK)                                               \
        return;

void J5VQObject::emitBulkTypeChange(Bulk::BulkType type) {
    KRQX_UNLESS_CLOSING_DOWN
    if (onQtThread())
        emit bulkTypeChange(type);
    else
        postToQtThread(this, &emitBulkTypeChange_bridge, type);
}

void J5VQObject::emitBulkProgress(int percent) {
    KRQX_UNLESS_CLOSING_DOWN
    if (percent == lastBulkPercent)
        return;
    lastBulkPercent = percent;
    emit bulkProgress(percent);
    if (percent >= kBulkComplete)
        emitBulkEnd(true);
}

void J5VQObject::emitBulkEnd(bool complete) {
    KRQX_UNLESS_CLOSING_DOWN
    if (api && api->synchronousBulkSender())
        api->synchronousBulkSender()->bulkEnded(complete);
    if (!onQtThread()) {
        // An error posted before this end reports the end itself (as incomplete) when it is
        // replayed; posting the end too would report the transfer's end twice.
        if (pendingError.load() == Bulk::NoError)
            postToQtThread(this, &emitBulkEnd_bridge, complete ? 1 : 0);
        return;
    }
    // An error met during the transfer is reported in place of its end.
    if (const auto error = static_cast<Bulk::Error>(pendingError.load()); error != Bulk::NoError)
        emitBulkError(error);
    else
        emit bulkEnd(complete);
    if (resetSyncReadyAtBulkEnd) {
        resetSyncReadyAtBulkEnd = false;
        if (api)
            api->MAPI_resetSyncReadyFlag();
    }
}

void J5VQObject::emitBulkError(Bulk::Error error) {
    KRQX_UNLESS_CLOSING_DOWN
    if (!onQtThread()) {
        pendingError = error;
        postToQtThread(this, &emitBulkError_bridge, error);
        return;
    }
    pendingError = Bulk::NoError;
    if (api)
        api->MAPI_abortBulk();
    emit bulkError(error);
    emitBulkEnd(false);
}

void J5VQObject::bulkTimeOut() {
    KRQX_UNLESS_CLOSING_DOWN
    if (!api)
        return;
    // A request out with the instrument is asked for once more before the time-out is an
    // error. The receiver is looked for under the memory API's lock, which its end takes too.
    api->MAPI_lock(true);
    CMidiReceive* receiver = api->midiReceiver();
    const Bulk::Error error = receiver ? receiver->bulkRequestTimedOut() : Bulk::NoError;
    api->MAPI_lock(false);
    if (error != Bulk::NoError)
        emitBulkError(error);
}

#undef KRQX_UNLESS_CLOSING_DOWN

void J5VQObject::emitNoteOn(int ch, int key, int velocity) {
    if (api)
        api->receiveNoteOn(ch, key, velocity);
    emit noteOn(ch, key, velocity);
}

void J5VQObject::emitNoteOff(int ch, int key, int velocity) {
    if (api)
        api->receiveNoteOff(ch, key, velocity);
    emit noteOff(ch, key, velocity);
}

void J5VQObject::emitBulkTypeChange_bridge(QObject* object, int type) {
    if (auto* own = qobject_cast<J5VQObject*>(object))
        own->emitBulkTypeChange(static_cast<Bulk::BulkType>(type));
}

void J5VQObject::emitBulkEnd_bridge(QObject* object, int complete) {
    if (auto* own = qobject_cast<J5VQObject*>(object))
        own->emitBulkEnd(complete != 0);
}

void J5VQObject::emitBulkError_bridge(QObject* object, int error) {
    auto* own = qobject_cast<J5VQObject*>(object);
    // An error already reported on the Qt thread (by an end that came first) is not repeated.
    if (own && own->pendingError.load() != Bulk::NoError)
        own->emitBulkError(static_cast<Bulk::Error>(error));
}
