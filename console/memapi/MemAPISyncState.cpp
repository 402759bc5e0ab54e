#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>

namespace {

using namespace EditorValues;

// The deferred request, run on the Qt thread with the argument kept for it.
void openSyncDialog_bridge(QObject* object) {
    auto* qtSide = qobject_cast<J5VQObject*>(object);
    if (qtSide && qtSide->deviceMemApi())
        qtSide->deviceMemApi()->MAPI_openSyncDialog(
            qtSide->deviceMemApi()->pendingSyncDialogArgument(), false, false);
}

} // namespace

bool J5VIMemAPI_vst_rack_qx::MAPI_trySetSyncReadyFlag() {
    ApiLocker lock(*this);
    if (!m_syncReady)
        return false;
    m_syncReady = false;
    if (m_qself)
        m_qself->setResetSyncReadyAtBulkEnd(false);
    return true;
}

void J5VIMemAPI_vst_rack_qx::MAPI_resetSyncReadyFlag() {
    {
        ApiLocker lock(*this);
        m_syncReady = true;
    }
    if (m_syncDialogPending) {
        m_syncDialogPending = false;
        MAPI_openSyncDialog(m_pendingDialogArgument, false, false);
    }
    if (m_qself)
        m_qself->setResetSyncReadyAtBulkEnd(false);
}

void J5VIMemAPI_vst_rack_qx::MAPI_resetSyncReadyFlagByBulkEnd() {
    if (m_qself)
        m_qself->setResetSyncReadyAtBulkEnd(true);
}

bool J5VIMemAPI_vst_rack_qx::isSyncReady() const {
    ApiLocker lock(*this);
    return m_syncReady;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_openSyncDialog(bool automatic, bool, bool ignorePrevent) {
    if (!ignorePrevent && m_preventOpenSyncDialog)
        return S_FALSE;
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        m_pendingDialogArgument = automatic;
        if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
            QCoreApplication::postEvent(
                dispatcher, new TMarshallEvent_vst_rack_qx(m_qself, &openSyncDialog_bridge));
        return S_OK;
    }
    {
        ApiLocker lock(*this);
        // The request waits for the token and runs when it is given back.
        if (!m_syncReady) {
            m_pendingDialogArgument = automatic;
            m_syncDialogPending = true;
            return S_OK;
        }
    }
    if (!MAPI_prefs())
        return E_FAIL;
    // The synchronisation dialog and the automatic synchronisation join with the
    // synchronisation add-on.
    return E_NOTIMPL;
}

void J5VIMemAPI_vst_rack_qx::MAPI_preventOpenSyncDialog(bool prevent) {
    m_preventOpenSyncDialog = prevent;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_changeOffline() {
    if (onlineState() == kOnlineInStep) {
        MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
        if (m_qself) {
            emit m_qself->selfCompare(false);
            emit m_qself->selfAudition(false);
        }
    }
    return S_OK;
}

void J5VIMemAPI_vst_rack_qx::MAPI_stopRecieveNoteOn(bool stop) {
    if (!m_stopReceiveNoteOn && stop && m_qself)
        emit m_qself->noteAllOff();
    m_stopReceiveNoteOn = stop;
}

void J5VIMemAPI_vst_rack_qx::MAPI_emitWaitBulk(bool on) const {
    if (m_qself)
        emit m_qself->waitBulk(on);
}

// Note callbacks are installed with the recall and note services; none is installed yet, so a
// note reaches no callback (the Qt side still emits its note signals).
void J5VIMemAPI_vst_rack_qx::receiveNoteOn(int, int, int) {}

void J5VIMemAPI_vst_rack_qx::receiveNoteOff(int, int, int) {}
