#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/ModulePath.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/midi/CSynchronousBulkSender.h"
#include "console/ports/CAsyncManager.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CDataSyncManager.h"
#include "console/sync/CIdentityRequest.h"
#include "console/sync/CTotalRecall.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/InterfaceLanguage.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// Numbers are never reused; instances are made one after the other by the editor host.
int instanceNo = 0;

constexpr int kPartCount = 16;

// Posts a call to the Qt thread; nothing runs it while there is no application server.
void postToQtThread(QObject* target, void (*function)(QObject*)) {
    if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
        QCoreApplication::postEvent(dispatcher, new TMarshallEvent_vst_rack_qx(target, function));
}

// The Qt side's own initialisation, posted to the Qt thread.
void initialize_bridge(QObject* object) {
    if (auto* qtSide = qobject_cast<J5VQObject*>(object))
        qtSide->initialize();
}

} // namespace

int J5VIMemAPI_vst_rack_qx::lastInstanceNumber() {
    return instanceNo;
}

QString J5VIMemAPI_vst_rack_qx::presetFolder() const {
    return m_basePath + QLatin1String(J5VMemAPIConstants::kPresetPath);
}

QString J5VIMemAPI_vst_rack_qx::userTemplateFolder() const {
    return m_basePath + QLatin1String(J5VMemAPIConstants::kUserTemplatePath);
}

HRESULT J5VIMemAPI_vst_rack_qx::initialize() {
    ++instanceNo;
    m_basePath = QLatin1String(kBasePathPrefix) + QString::number(instanceNo);
    registerEmbeddedContents(true);
    registerEmbeddedContents(false);
    m_portNameManager = new CMidiPortNameManager(this);
    m_asyncManager = new CAsyncManager(this);
    const HRESULT result = ModelServiceIMemAPI_vst_rack_qx::initialize();
    makeDeviceAssistant();
    resetState();
    makeQtSide();
    MAPI_initialMultiParam();
    for (int part = 0; part < kPartCount; ++part)
        MAPI_initialVoiceParam(part);
    makeReception();
    m_busyEffectBypass = true;
    MAPI_initializeEffectBypass();
    m_busyEffectBypass = false;
    // The start-up's own writes leave a new, unedited document.
    if (m_qself)
        m_qself->clearAllEditFlags();
    // What the editor holds now is its initial data: its fingerprints tell a document's pieces
    // that are the same.
    m_consent.forget(consentImages());
    // Voice mode starts from the same settings and the first preset voice, which part 1 of the
    // initial multi plays: its initial data are known from here on, whatever path brings a
    // document of voice mode in (one restored with its own voice never passes the mode's own
    // initialisation).
    if (playsVoiceModesStartVoice(0))
        m_consent.initialDataOf(consentImages(true, false));
    return result;
}

void J5VIMemAPI_vst_rack_qx::makeDeviceAssistant() {
    auto* assistant = new J5VAssistant_vst_rack_qx(this, presetFolder().toLocal8Bit().constData(),
                                                   userTemplateFolder().toLocal8Bit().constData());
    setAssistant(assistant);
    assistant->initialize();
}

void J5VIMemAPI_vst_rack_qx::resetState() {
    m_voiceMode = false;
    m_documentUpdateHandling = true;
    m_vstConnect = nullptr;
    m_busyEffectBypass = false;
    m_syncReady = true;
    midiProxy = nullptr;
    m_identityRequest = nullptr;
    m_totalRecall = nullptr;
    m_dataSyncManager = nullptr;
    m_autoSyncManager = nullptr;
    clearSavedEditFlags();
}

void J5VIMemAPI_vst_rack_qx::makeQtSide() {
    m_qself = new J5VQObject(this);
    qtObject = m_qself;
    // Translation, timers and notifiers need the application's thread.
    if (NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        installTranslator();
        m_qself->initialize();
        return;
    }
    postToQtThread(m_qself, &installTranslator_bridge);
    postToQtThread(m_qself, &initialize_bridge);
}

void J5VIMemAPI_vst_rack_qx::makeReception() {
    m_midiReceive = new CMidiReceive(this, m_qself);
    m_receiveThread = new CMidiReceiveThread(m_midiReceive);
    m_preReceiveThread = new CPreMidiReceiveThread(m_midiReceive);
    m_bulkSender = new CSynchronousBulkSender(*this);
    m_stopSendMidi = false;
    m_preventOpenSyncDialog = true;
    m_syncDialogPending = false;
    m_menuBarLockCount = 0;
    m_stopReceiveNoteOn = false;
    MAPI_clearNoteOnCallback();
    MAPI_clearNoteOffCallback();
}

void J5VIMemAPI_vst_rack_qx::installTranslator() {
    // The language and region of the default locale, as in "vst_rack_qx_ja_JP.qm".
    const QString file = GetModulePath() + QStringLiteral("/vst_rack_qx_") + QLocale().name() +
                         QStringLiteral(".qm");
    m_translator = new QTranslator;
    if (m_translator->load(file)) {
        NS_Utilities_vst_rack_qx::setIsLanguageJp(true);
        QCoreApplication::installTranslator(m_translator);
    } else {
        delete m_translator;
        m_translator = nullptr;
    }
    // Made here so that they live on the Qt thread.
    m_identityRequest = new CIdentityRequest(this);
    m_autoSyncManager = new CAutoSyncManager(*this);
    m_dataSyncManager = new CDataSyncManager(*this);
    m_totalRecall = new CTotalRecall(*this, *m_autoSyncManager);
}

void J5VIMemAPI_vst_rack_qx::installTranslator_bridge(QObject* object) {
    auto* qtSide = qobject_cast<ModelServiceQObject_vst_rack_qx*>(object);
    auto* api = qtSide ? dynamic_cast<J5VIMemAPI_vst_rack_qx*>(qtSide->memApi()) : nullptr;
    if (api)
        api->installTranslator();
}

bool J5VIMemAPI_vst_rack_qx::initUserDataDir() {
    J5VAssistant_vst_rack_qx::removeContents(
        (userTemplateFolder() + QStringLiteral("/*")).toLocal8Bit());
    registerEmbeddedContents(false);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return false;
    assistant->reloadConfiguration();
    return true;
}
