#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/memapi/PreferenceIds.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CTotalRecall.h"
#include "genericeditor/IClientServices.h"
#include "genericeditor/IPrefsQuery.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoop.h"

#include <QCoreApplication>
#include <QUuid>
#include <QWidget>

#include <algorithm>

namespace {

using namespace EditorValues;

// The synchronisation dialog: editor 7 of the synchronisation add-on.
const QUuid kSyncAddOn{QStringLiteral("{E3D8C25A-D22E-4F31-BC92-EB36645B1D80}")};
constexpr int kSyncDialogEditor = 7;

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

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_openSyncDialog(bool automatic, bool evenIfNotEdited,
                                                    bool ignorePrevent) {
    if (!ignorePrevent && m_preventOpenSyncDialog)
        return S_FALSE;
    // An editor that is ending, or whose view goes, offers no synchronisation and sends nothing.
    if (MAPI_closingDown(false) == S_OK || NS_Utilities_vst_rack_qx::editorWindowsGoing(m_qself))
        return S_FALSE;
    // The editors and their windows belong to the Qt thread: a request from another thread (the
    // receive thread's, when the instrument answers) asks after them only once it runs there.
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        m_pendingDialogArgument = automatic;
        if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
            QCoreApplication::postEvent(
                dispatcher, new TMarshallEvent_vst_rack_qx(m_qself, &openSyncDialog_bridge));
        return S_OK;
    }
    IClientServices* services = MAPI_cs();
    QWidget* widget = nullptr;
    const bool open = services &&
                      services->CS_isEditorOpened(kSyncAddOn, kSyncDialogEditor, &widget) >= 0 &&
                      widget;
    if (open && !isSyncReady())
        return S_FALSE;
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
    const bool masterOn = preference(kPrefMasterOn, 1) != 0;
    const bool currentOn = preference(kPrefCurrentOn, 1) != 0;
    const bool voiceOn = preference(kPrefVoiceOn, 0) != 0;
    // The dialog's widget when it opened; a failed opening only skips the repaint.
    const auto openDialog = [&]() -> QWidget* {
        QWidget* shown = nullptr;
        if (!services ||
            services->CS_openEditor(kSyncAddOn, kSyncDialogEditor, &shown, nullptr, true) < 0)
            return nullptr;
        return shown;
    };
    const bool unedited = m_qself && m_qself->isNewDocument() &&
                          MAPI_getIndParam(kEditFlag, kEditFlagAll, 0, false, nullptr) == 0;
    if (!automatic || (!evenIfNotEdited && (onlineState() == kOnlineNone || unedited))) {
        if (QWidget* shown = openDialog())
            shown->repaint();
        return S_OK;
    }
    if (!masterOn && !currentOn && !voiceOn) {
        if (open) {
            if (m_qself)
                emit m_qself->syncDialogRestart();
            return S_OK;
        }
        // Only the basic data are synchronised, without a dialog.
        if (CAutoSyncManager* sync = m_autoSyncManager) {
            const auto direction = [&](int id, int fallback) {
                return preference(id, fallback) != 0
                           ? J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice
                           : J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice;
            };
            sync->syncSwitch(CSyncManager::kSwitchGlobal) = {direction(kPrefMasterDirection, 0),
                                                             false};
            sync->syncSwitch(CSyncManager::kSwitchCurrent) = {direction(kPrefCurrentDirection, 0),
                                                              false};
            sync->syncSwitch(CSyncManager::kSwitchAllUserVoices) = {
                direction(kPrefVoiceDirection, 1), false};
            sync->setDeviceNumber(preference(kPrefDeviceNumberId, 0));
            sync->start();
        }
        return S_OK;
    }
    if (open) {
        if (m_qself)
            emit m_qself->syncDialogRestart();
        return S_OK;
    }
    QWidget* shown = openDialog();
    // The dialog starts the synchronisation itself.
    if (m_qself)
        emit m_qself->syncDialogStart();
    if (shown)
        shown->repaint();
    return S_OK;
}

SyncConsent::Report J5VIMemAPI_vst_rack_qx::consentReport(const CSyncManager& manager) const {
    SyncConsent::Parts held;
    for (int part = 0; part < SyncConsent::kMixingVoices; ++part)
        held.set(static_cast<std::size_t>(part), holdsBankVoice(VoiceBank::kMV, part));
    SyncConsent::Report report = m_consent.report(manager, m_voiceMode, held);
    auto* self = const_cast<J5VIMemAPI_vst_rack_qx*>(this);
    for (std::size_t piece = 0; piece < report.edits.size(); ++piece) {
        const SyncConsent::Edits& edits = report.edits[piece];
        for (int i = 0; i < std::min(edits.count, SyncConsent::kEditsKept); ++i) {
            const SyncConsent::Edited& at = edits.addresses[static_cast<std::size_t>(i)];
            QString name;
            if (at.element >= 0 &&
                self->MAPI_getParamName(at.element, at.param, at.channel, name, nullptr) == S_OK &&
                !name.isEmpty())
                report.editNames[piece].push_back(name.toStdString());
        }
    }
    return report;
}

SyncConsent::Images J5VIMemAPI_vst_rack_qx::consentImages(bool voiceMode, bool withSlots) {
    SyncConsent::Images images;
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !assistant->consentImages(images, voiceMode, withSlots))
        return {};
    // The favourite marks are one piece, as the favourites file holds them.
    std::vector<char> favourites;
    if (!getFavoriteData(favourites))
        favourites.clear();
    images.slotImages[SyncConsent::PresetFavorites][0] = SyncConsent::fingerprint(
        reinterpret_cast<const unsigned char*>(favourites.data()), favourites.size());
    return images;
}

bool J5VIMemAPI_vst_rack_qx::isSyncWaitingForWindow() const {
    return m_syncWindowWait && m_syncWindowWait->isWaiting();
}

void J5VIMemAPI_vst_rack_qx::MAPI_preventOpenSyncDialog(bool prevent) {
    m_preventOpenSyncDialog = prevent;
}

bool J5VIMemAPI_vst_rack_qx::MAPI_syncForcedEnd() const {
    ApiLocker lock(*this);
    if (m_syncReady || !m_autoSyncManager)
        return false;
    m_autoSyncManager->endSyncAbort(false);
    m_autoSyncManager->abort();
    // The instrument keeps what it received.
    J5VAssistant_vst_rack_qx* assistant =
        const_cast<J5VIMemAPI_vst_rack_qx*>(this)->MAPI_getJ5VAssistant();
    if (assistant && !assistant->isBulkReceive())
        assistant->sendStoreToFlash();
    return true;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_changeOffline() {
    if (onlineState() == kOnlineInStep) {
        MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
        emitSelfCompare(false);
        emitSelfAudition(false);
    }
    return S_OK;
}

void J5VIMemAPI_vst_rack_qx::emitSelfCompare(bool on) {
    setBusyFlag(4, on);
    if (m_qself)
        emit m_qself->selfCompare(on);
}

void J5VIMemAPI_vst_rack_qx::emitSelfAudition(bool on) {
    setBusyFlag(8, on);
    if (m_qself)
        emit m_qself->selfAudition(on);
}

void J5VIMemAPI_vst_rack_qx::emitSelfJob(bool on) {
    setBusyFlag(16, on);
    if (m_qself)
        emit m_qself->selfJob(on);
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
