#include "vst/vstserver/CVSTEditorConnect.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/PreferenceIds.h"
#include "console/midi/CMidiReceive.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "utilities/documents/TDocuSaveLoad.h"
#include "utilities/widgets/WidgetFunctions.h"
#include "vst/vstserver/BridgeAddresses.h"
#include "vst/vstserver/CUserVoiceSendBulk.h"
#include "vst/vstserver/CVSTObserverManager.h"
#include "vst/vstserver/HostLoopEvents.h"

#include <QApplication>
#include <QMutexLocker>
#include <QWidget>

#include <dlfcn.h>

#include <cstdint>

using namespace EditorValues;

const QUuid CVSTEditorConnect::kMainEditorId{"{95304B36-33F5-4803-B8D7-8DFFC9E2C22B}"};

namespace {

// Qt keeps what the editor gave it for the life of the process: the application's arguments
// (this library's statics), the editor's types and resources, its code. So once the editor has
// run on Qt, this library stays loaded whoever closes it, and the libraries it loaded with it.
void keepLoaded() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&keepLoaded), &info) && info.dli_fname)
        ::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// The editor's Qt application inside a plug-in host: made on the host's user-interface thread
// when the first editor window opens, driven by the host's event loop (nothing calls exec), and
// kept for the life of the process.
void ensureApplication() {
    static bool kept = false;
    if (!kept) {
        kept = true;
        keepLoaded();
    }
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "KORAL-RACK QX";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void closeActivePopup() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

CVSTEditorConnect::CVSTEditorConnect() {
    host = new CompIMPInitialise_vst_rack_qx(nullptr, kIUnknownGuid, false);
    automation = std::make_unique<HostAutomationQueue>(
        [this](unsigned id, int value) { applyHostValue(id, value); });
    if (host->createMemAPI() != S_OK)
        return;
    memApi = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(host->memapi());
    observers = new CVSTObserverManager(memApi);
    if (memApi) {
        memApi->MAPI_setVSTConnectInterface(static_cast<VstIVstConnect*>(this));
        userVoiceSender = new CUserVoiceSendBulk(memApi);
    }
}

CVSTEditorConnect::~CVSTEditorConnect() = default;

void CVSTEditorConnect::release() {
    // The automation thread goes first: it writes to the memory API that ends below.
    automation.reset();
    {
        QMutexLocker lock(&mutex);
        // A nested loop of the editor's that the host's release came in ends as its Cancel would,
        // and nothing more opens, even while a window of the view still holds the editor host.
        if (host)
            host->endNestedLoops();
        if (memApi) {
            memApi->MAPI_closingDown(true);
            memApi->MAPI_syncForcedEnd();
            memApi->MAPI_setVSTConnectInterface(nullptr);
        }
        delete userVoiceSender;
        userVoiceSender = nullptr;
        delete observers;
        observers = nullptr;
        if (host) {
            host->MPDisconnect();
            host->Release();
            host = nullptr;
        }
        memApi = nullptr;
    }
    // The mutex is given back before the object (and the mutex with it) is destroyed.
    delete this;
}

int CVSTEditorConnect::initialize() {
    return host ? host->VST_MPConnect() : E_FAIL;
}

int CVSTEditorConnect::connectEditor() {
    if (!connected) {
        connected = true;
        autoSync = true;
        if (memApi)
            memApi->MAPI_setStopSendMidi(false);
    }
    return S_OK;
}

int CVSTEditorConnect::disconnectEditor() {
    connected = false;
    autoSync = true;
    if (!memApi)
        return S_OK;
    memApi->MAPI_syncForcedEnd();
    resetEditorData();
    memApi->MAPI_setStopSendMidi(true);
    if (!host)
        return S_OK;
    const HRESULT result = host->MPDisconnect();
    releaseMidiPort();
    memApi->MAPI_releaseAsync();
    return result;
}

void CVSTEditorConnect::writeEditorValue(short element, short param, int value) {
    memApi->MAPI_setIndParam(element, param, 0, value, memApi->MAPI_dirtyAllFlags(nullptr),
                             IMemAPI::kPostNotify);
}

void CVSTEditorConnect::resetEditorData() {
    QMutexLocker lock(&mutex);
    if (!memApi || memApi->MAPI_closingDown(false) == S_OK)
        return;
    if (observers)
        observers->clearObserverData();
    if (memApi->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr) == kOnlineInStep)
        writeEditorValue(kEditorState, kOnline, kOnlineAnswers);
    writeEditorValue(BridgeAddresses::kPartSoloParam8, BridgeAddresses::kCurrentSelectPart, 0);
    writeEditorValue(kEditorState, kSelectPart, 0);
    memApi->MAPI_editorDataInit();
    if (host && host->userInterfaceServer())
        host->userInterfaceServer()->clearGUIStatus();
    if (auto* document =
            qobject_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(memApi->MAPI_qself()))
        document->DSL_clearDocuSaveLoadState();
    if (CMidiReceive* receiver = memApi->midiReceiver()) {
        receiver->clearModeChageCount();
        receiver->clearModeChangeInit();
    }
}

void CVSTEditorConnect::releaseMidiPort() {
    QMutexLocker lock(&mutex);
    if (memApi && host && memApi->MAPI_closingDown(false) != S_OK)
        memApi->MAPI_releaseMidiPort();
}

int CVSTEditorConnect::readyCreateEditorWindow() {
    if (!page)
        page = new CompIPropertyPage_vst_rack_qx(nullptr, kIUnknownGuid, false);
    return S_OK;
}

int CVSTEditorConnect::getEditorWindowRect(tagRECT* rect) {
    if (!rect)
        return E_FAIL;
    *rect = {0, 0, kWindowWidth, kWindowHeight};
    return S_OK;
}

int CVSTEditorConnect::createEditorWindow(void* parent, const tagRECT& rect) {
    ensureApplication();
    HostLoopEvents::instance().windowMade();
    readyCreateEditorWindow();
    if (page) {
        page->VST_SetObjects(host);
        page->Activate(reinterpret_cast<void**>(parent), &rect, false);
    }
    return S_OK;
}

bool CVSTEditorConnect::runEditorEvents() {
    return HostLoopEvents::instance().tick();
}

int CVSTEditorConnect::showEditorWindow() {
    const int shown = page ? page->Show(5) : E_FAIL;
    if (shown == S_OK)
        refusedState.shown(mainWindow(), messageTitle());
    return shown;
}

int CVSTEditorConnect::closeEditorWindow() {
    if (getVSTHostType() == VSTHostType::kHostTypeStandalone) {
        // An editor without a memory API has nothing running that a close could cut short.
        if (memApi && (!memApi->isSyncReady() || NS_Utilities_vst_rack_qx::isActiveModalWidget()))
            return E_FAIL;
        closeActivePopup();
        if (memApi)
            if (auto* qself = qobject_cast<J5VQObject_vst_rack_qx*>(memApi->MAPI_qself()))
                if (const HRESULT answer = qself->closeConfirm(); answer != S_OK)
                    return answer;
    }
    if (page) {
        page->Deactivate();
        page->Release();
        page = nullptr;
    }
    return S_OK;
}

void CVSTEditorConnect::setEditorPosition(int x, int y) {
    if (page)
        page->VST_SetEditorPosition(x, y);
}

void CVSTEditorConnect::setActiveEditor(bool active) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (active) {
        QWidget* main = nullptr;
        if (page && page->ui() && page->ui()->CS_mainWidget(&main) == S_OK && main) {
            QApplication::setActiveWindow(main);
            main->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    closeActivePopup();
    QApplication::setActiveWindow(nullptr);
}

void CVSTEditorConnect::setStartMode(bool) {
    // The stored preference is read as the console reads it: 0 voice mode, anything else multi
    // mode (a stored value is never taken as a mode of its own).
    if (memApi && memApi->MAPI_prefs()) {
        const bool multi = memApi->MAPI_prefs()->getProperty(kPrefMultiMode).toInt() != 0;
        memApi->MAPI_doModeChange(multi ? Mode::Multi : Mode::Voice);
    }
}

int CVSTEditorConnect::getConnectType() {
    if (!memApi || !memApi->MAPI_prefs())
        return 0;
    const bool standalone = getVSTHostType() == VSTHostType::kHostTypeStandalone;
    const int id = PortPreferenceIds::forHost(standalone).portType;
    return memApi->MAPI_prefs()->getProperty(id).toInt();
}

int CVSTEditorConnect::getInstanceCount() {
    return host ? host->getInstanceCount() : 0;
}

QWidget* CVSTEditorConnect::mainWindow() const {
    QWidget* main = nullptr;
    if (!page || !page->ui() || page->ui()->CS_mainWidget(&main) != S_OK)
        return nullptr;
    return main;
}

QString CVSTEditorConnect::messageTitle() const {
    const auto* qself =
        memApi ? qobject_cast<J5VQObject_vst_rack_qx*>(memApi->MAPI_qself()) : nullptr;
    return qself ? qself->DSL_moduleName() : QString();
}

bool CVSTEditorConnect::mainEditorShown() const {
    IClientServices* services = memApi ? memApi->MAPI_cs() : nullptr;
    QWidget* widget = nullptr;
    return services &&
           services->CS_isEditorOpened(kMainEditorId, kMainEditorSubId, &widget) == S_OK && widget;
}
