#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/SyncWindowWait.h"
#include "genericeditor/IClientServices.h"
#include "genericeditor/IPrefsQuery.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

using namespace EditorValues;

constexpr int kUserBankVoiceWaitMs = 5000;

} // namespace

void J5VIMemAPI_vst_rack_qx::MAPI_doModeChange(Mode::Mode mode) {
    if (MAPI_getIndParam(kEditorState, kMode, 0, false, nullptr) == mode)
        return;
    MAPI_setIndParam(kEditorState, kMode, 0, mode, ~0u, IMemAPI::kPostNotify);
    changeMode(mode);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_VSTNoScreenSync() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
            QCoreApplication::postEvent(
                dispatcher, new TMarshallEvent_vst_rack_qx(m_qself, &MAPI_VSTNoScreenSync_bridge));
        return S_OK;
    }
    if (!MAPI_isAudioPortConnection())
        return S_OK;
    IPrefsQuery* prefs = MAPI_prefs();
    if (!prefs)
        return E_FAIL;
    if (prefs->getProperty(kPrefSyncWhenConnected).toInt() == 0)
        return S_OK;
    if (m_autoSyncManager) {
        m_autoSyncManager->takePreferences(*prefs);
        // What the editor holds nothing of is not sent unasked: the question waits for the
        // editor's window, where the synchronisation dialog asks it.
        if (groupsToConfirm(*m_autoSyncManager).any()) {
            if (!m_syncWindowWait && m_qself)
                m_syncWindowWait =
                    new SyncWindowWait([this] { return mainWindowShown(); },
                                       [this] { MAPI_openSyncDialog(true, true, true); }, m_qself);
            if (m_syncWindowWait)
                m_syncWindowWait->wait();
            return S_OK;
        }
        m_autoSyncManager->start();
        if (m_qself)
            emit m_qself->translucentScreenSync();
    }
    return S_OK;
}

bool J5VIMemAPI_vst_rack_qx::mainWindowShown() {
    IClientServices* services = MAPI_cs();
    QWidget* main = nullptr;
    return services && services->CS_mainWidget(&main) >= 0 && main && main->isVisible();
}

void J5VIMemAPI_vst_rack_qx::MAPI_VSTNoScreenSync_bridge(QObject* object) {
    auto* qtSide = qobject_cast<ModelServiceQObject_vst_rack_qx*>(object);
    auto* api = qtSide ? dynamic_cast<J5VIMemAPI_vst_rack_qx*>(qtSide->memApi()) : nullptr;
    if (api)
        api->MAPI_VSTNoScreenSync();
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_loadUserBankData(VoiceBank::Bank bank, unsigned int,
                                                      const void* data, unsigned int length,
                                                      bool wait) {
    unsigned int msb = 0;
    unsigned int lsb = 0;
    if (MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb) != S_OK)
        return E_FAIL;
    const int part = MAPI_getIndParam(kEditorState, kSelectPart, 0, false, nullptr);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !assistant->writeUserBankDataToVce(data, length))
        return E_FAIL;
    const bool validPart = part >= 0 && part < UpdatePathState::kPartCount;
    if (validPart) {
        QMutexLocker lock(&m_update.voiceChangeMutex);
        m_update.voiceChangePending[part] = true;
    }
    if (!assistant->reflectVoiceFile(part)) {
        // No voice change follows a job that failed: nothing is left pending or waited for.
        if (validPart)
            voiceChangeArrived(part);
        return E_FAIL;
    }
    // The update path clears the mark and wakes us when the part's voice has changed; a wait
    // that runs out is no failure.
    if (wait && validPart)
        waitVoiceChange(part, kUserBankVoiceWaitMs);
    return S_OK;
}
