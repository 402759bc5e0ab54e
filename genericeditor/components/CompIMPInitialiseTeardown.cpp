#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/components/HostFramework.h"
#include "genericeditor/components/ObjectWrapper_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/HeldUserInput.h"
#include "utilities/menus/CMenuStyle.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QThread>

namespace {

// The turns of the event loop a standalone host gets to finish its own teardown before the
// framework ends.
constexpr int kTerminateTurns = 2;

void post(QObject* object, void (*function)(QObject*)) {
    if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
        QCoreApplication::postEvent(dispatcher, new TMarshallEvent_vst_rack_qx(object, function));
}

void postCount(QObject* object, int count) {
    if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
        QCoreApplication::postEvent(
            dispatcher, new TMarshallEvent_vst_rack_qx(object, &doTerminateFramework, count));
}

// A wrapper that lives on the Qt thread, whichever thread posts it.
ObjectWrapper* newWrapper(CompIMPInitialise_vst_rack_qx* component) {
    auto* wrapper = new ObjectWrapper(component);
    if (const QCoreApplication* application = QCoreApplication::instance())
        wrapper->moveToThread(application->thread());
    return wrapper;
}

int eventLoopLevel() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application ? application->thread()->loopLevel() : 0;
}

} // namespace

bool CompIMPInitialise_vst_rack_qx::onWidgetThread() {
    return !QCoreApplication::instance() || NS_Utilities_vst_rack_qx::mainThreadRunning();
}

void CompIMPInitialise_vst_rack_qx::postToQtThread(void (*function)(QObject*)) {
    post(newWrapper(this), function);
}

void doReleaseSelf_bridge(QObject* object) {
    auto* wrapper = qobject_cast<ObjectWrapper*>(object);
    if (!wrapper)
        return;
    if (CompIMPInitialise_vst_rack_qx* component = wrapper->component) {
        wrapper->component = nullptr;
        {
            const NS_Utilities_vst_rack_qx::HeldUserInput held(QEventLoop::ExcludeUserInputEvents);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        component->Destroy_CompIMPInitialise();
    }
    wrapper->deleteLater();
}

void doTerminateFramework(QObject* object, int count) {
    if (eventLoopLevel() < 1 || count > kTerminateTurns) {
        QCoreApplication::sendPostedEvents();
        TerminateFramework();
    } else {
        // Counted up, so that a running loop ends the framework after a few turns.
        postCount(newWrapper(nullptr), count + 1);
    }
    if (object)
        object->deleteLater();
}

void CompIMPInitialise_vst_rack_qx::Destroy_CompIMPInitialise() {
    {
        QMutexLocker lock(mutex);
        if (connectedHost)
            MPDisconnect();
        if (memApi)
            memApi->MAPI_closingDown(true);
    }
    // Widgets and the add-ons' windows may only go on the Qt thread: the rest follows there,
    // so that the add-ons and the memory API do not stay alive for good.
    if (!onWidgetThread()) {
        if (!destroyed)
            postToQtThread(&doReleaseSelf_bridge);
        return;
    }
    // The editor's code may still run a nested loop (a dialog, a question, a menu, a wait for
    // the instrument) that the host's release came in: that loop ends as its Cancel would, and
    // the rest follows once the editor's code has returned from it.
    if (!destroyed && uiServer) {
        endNestedLoops();
        if (uiServer->modalObserver().moreProcessingNeeded()) {
            if (!releaseWaits) {
                releaseWaits = true;
                uiServer->modalObserver().whenUnwound([this] {
                    releaseWaits = false;
                    postToQtThread(&doReleaseSelf_bridge);
                });
            }
            return;
        }
    }
    const auto* device = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi);
    const bool standalone =
        device && device->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone;
    if (destroyed)
        return;
    destroyed = true;
    {
        QMutexLocker lock(mutex);
        delete uiServer.data();
        delete addOns->menuStyle;
        addOns->menuStyle = nullptr;
        addOns->clearAll();
        delete addOns;
        addOns = nullptr;
        // The port objects are made by VST_MPConnect without a connected host, so they are
        // not released by MPDisconnect above: the memory API lets go of them, then they go.
        if (memApi)
            for (int i = 0; i < memApi->MAPI_proxiesNeeded(); ++i)
                memApi->MAPI_associate(nullptr, nullptr, i, nullptr);
        releasePortObjects();
        ports.clear();
        delete prefs;
        prefs = nullptr;
        if (memApi)
            memApi->Release();
        memApi = nullptr;
        if (memApiFactory)
            memApiFactory->Release();
        memApiFactory = nullptr;
    }
    deleteSelf();
    if (!standalone || eventLoopLevel() < 1)
        TerminateFramework();
    else
        postCount(newWrapper(nullptr), 1);
}

void CompIMPInitialise_vst_rack_qx::endNestedLoops() {
    if (uiServer && NS_Utilities_vst_rack_qx::mainThreadRunning())
        uiServer->modalObserver().beginEnding(TModalDialogObserver::Ending::Editor);
}

void CompIMPInitialise_vst_rack_qx::deleteSelf() {
    if (!onWidgetThread())
        return;
    if (mutex->tryLock())
        mutex->unlock();
    delete mutex;
    mutex = nullptr;
    delete this;
    if (QCoreApplication::instance())
        qAddPostRoutine(release_component_usage_handler);
    else
        release_component_usage_handler();
}

CompIMPInitialise_vst_rack_qx::~CompIMPInitialise_vst_rack_qx() {
    theMainWidget.clear();
    uiServer.clear();
    if (asyncOutput)
        asyncOutput->Release();
    if (connectedHost)
        connectedHost->Release();
    releasePortObjects();
    ports.clear();
    for (AggregateSlot slot : {Services, PersistStream, EventFilter, PageList, NotificationSink})
        if (ComponentCore* component = aggregates[slot])
            dynamic_cast<IUnknown*>(component)->Release();
}
