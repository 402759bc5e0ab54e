#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"

#include "console/memapi/J5VFactory.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/UserPreferences.h"
#include "genericeditor/addons/AddOnLoader.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/ConnectionHelpers.h"
#include "genericeditor/components/HostFramework.h"
#include "genericeditor/events/CompIMPEventFilter.h"
#include "genericeditor/events/CompIMPNotificationSink.h"
#include "genericeditor/events/CompIMPServices.h"
#include "genericeditor/page/CompISpecifyPropertyPages.h"
#include "genericeditor/persist/CompIPersistStream_vst_rack_qx.h"
#include "genericeditor/ports/TInputOutput.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/documents/TDocuSaveLoad.h"
#include "utilities/menus/CMenuStyle.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include <algorithm>
#include <type_traits>

namespace {

// The only flag of the host's that the connection keeps.
constexpr unsigned long kConnectFlagsKept = 0x40;

// Takes a reference on the wanted object before giving back the one held, so that handing
// over the object already held keeps it alive.
template <class Interface>
void exchangeReference(Interface*& held, std::type_identity_t<Interface>* wanted) {
    if (held == wanted)
        return;
    if (wanted)
        wanted->AddRef();
    if (held)
        held->Release();
    held = wanted;
}

} // namespace

const Y_GUID CompIMPInitialise_vst_rack_qx::guid(0x857EF15C, 0xC34A, 0xE84D, 0x98, 0x3B, 0x8A, 0x9A,
                                                 0x88, 0x60, 0x7F, 0xAC);

CompIMPInitialise_vst_rack_qx::CompIMPInitialise_vst_rack_qx(IUnknown* outer,
                                                             const Y_GUID& factoryId,
                                                             bool registerWithFactory)
    : HostComponent(outer, factoryId, registerWithFactory,
                    &CompIMPInitialise_vst_rack_qx::NonDelegatingQueryInterface) {
    Init_CompIMPInitialise();
}

HRESULT CompIMPInitialise_vst_rack_qx::Init_CompIMPInitialise() {
    InitializeFramework(this);
    mutex = new QRecursiveMutex;
    busy = false;
    firstOpen = true;
    destroyed = false;
    memApi = nullptr;
    pageWidth = 996;
    pageHeight = 716;
    prefs = new EditorIPrefsQuery(this);
    addOns = new TAddOnList;
    addOns->menuStyle = new CMenuStyle;
    uiServer = new CUserInterfaceServer_vst_rack_qx(this);
    AddOnLoader::loadAddOns(*addOns);
    memApiFactory = MemAPI_Factory();
    adviseCookie = 0;
    IUnknown* outer = static_cast<IMPInitialise_vst_rack_qx*>(this);
    setAggregated(NotificationSink, new CompIMPNotificationSink(outer, guid, false));
    setAggregated(PageList, new CompISpecifyPropertyPages(outer, guid, false));
    setAggregated(EventFilter, new CompIMPEventFilter(outer, guid, false));
    setAggregated(PersistStream, new CompIPersistStream_vst_rack_qx(outer, guid, false));
    setAggregated(Services, new CompIMPServices(outer, guid, false));
    increaseComponentUsage();
    return S_OK;
}

HRESULT CompIMPInitialise_vst_rack_qx::NonDelegatingQueryInterface(ComponentCore* core,
                                                                   CFUUIDBytes iid, void** out) {
    if (!out)
        return E_POINTER;
    auto* root = static_cast<CompIMPInitialise_vst_rack_qx*>(core);
    if (iid == kIUnknownInterfaceID || iid == kInterfaceId) {
        root->AddRef();
        *out = static_cast<IMPInitialise_vst_rack_qx*>(root);
        return S_OK;
    }
    if (root->AggrQueryInterface(iid, out) == S_OK)
        return S_OK;
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT CompIMPInitialise_vst_rack_qx::AggrQueryInterface(CFUUIDBytes iid, void** out) {
    HRESULT answer = E_NOINTERFACE;
    for (ComponentCore* component : aggregates) {
        if (!component)
            continue;
        answer = component->nonDelegatingQueryInterface(iid, out);
        if (answer == S_OK)
            return S_OK;
    }
    return answer;
}

void CompIMPInitialise_vst_rack_qx::setAggregated(AggregateSlot slot, ComponentCore* component) {
    if (ComponentCore* previous = aggregates[slot])
        previous->releaseInner();
    aggregates[slot] = component;
}

HRESULT CompIMPInitialise_vst_rack_qx::MPConnect(IUnknown* host, IMPAsyncOutput* output,
                                                 _MPINITIALISE_MODE, unsigned,
                                                 unsigned long* connectFlags) {
    QMutexLocker lock(mutex);
    if (!host || !connectFlags)
        return E_INVALIDARG;
    *connectFlags &= kConnectFlagsKept;
    if (connectedHost)
        MPDisconnect();
    exchangeReference(connectedHost, host);
    exchangeReference(asyncOutput, output);
    HRESULT result = S_OK;
    bool initialiseAddOns = false;
    if (!memApi) {
        result = createMemAPI();
        if (memApi) {
            makePortObjects();
            if (memApi->MAPI_ioProxy(0)) {
                loadPreferencesFromSettings();
                if (auto* device = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi))
                    device->MAPI_setModeFromPreferences();
            }
            clearDocumentDirty();
            initialiseAddOns = true;
        }
    } else if (ports.empty()) {
        // A host that connects again after MPDisconnect finds the memory API made; without
        // new port objects the memory API would stay without MIDI.
        makePortObjects();
    }
    if (memApi)
        result = S_OK;
    lock.unlock();
    if (initialiseAddOns)
        initializeAddOnModules(uiServer);
    ConnectionAdvise(host, HostIds::IMPNotificationSink,
                     static_cast<IMPInitialise_vst_rack_qx*>(this), true, &adviseCookie);
    if (result != S_OK) {
        QMutexLocker again(mutex);
        releasePortObjects();
    }
    return result;
}

HRESULT CompIMPInitialise_vst_rack_qx::MPDisconnect() {
    QMutexLocker lock(mutex);
    if (connectedHost && adviseCookie) {
        ConnectionUnadvise(connectedHost, HostIds::IMPNotificationSink,
                           static_cast<IMPInitialise_vst_rack_qx*>(this), true, adviseCookie);
        adviseCookie = 0;
    }
    exchangeReference(asyncOutput, nullptr);
    exchangeReference(connectedHost, nullptr);
    if (memApi)
        for (int i = 0; i < memApi->MAPI_proxiesNeeded(); ++i)
            memApi->MAPI_associate(nullptr, nullptr, i, nullptr);
    releasePortObjects();
    ports.clear();
    return S_OK;
}

void CompIMPInitialise_vst_rack_qx::releasePortObjects() {
    auto* filter = dynamic_cast<CompIMPEventFilter*>(aggregates[EventFilter]);
    for (TInputOutput*& port : ports) {
        if (port)
            port->Release();
        port = nullptr;
    }
    if (filter)
        std::fill(filter->ports.begin(), filter->ports.end(), nullptr);
}

void CompIMPInitialise_vst_rack_qx::makePortObjects() {
    const int needed = memApi->MAPI_proxiesNeeded();
    auto* filter = dynamic_cast<CompIMPEventFilter*>(aggregates[EventFilter]);
    ports.assign(static_cast<std::size_t>(std::max(needed, 0)), nullptr);
    if (filter)
        filter->ports.assign(ports.size(), nullptr);
    for (int i = 0; i < needed; ++i) {
        auto* port = new TInputOutput(this, nullptr, i);
        ports[static_cast<std::size_t>(i)] = port;
        memApi->MAPI_associate(port, prefs, i, uiServer ? uiServer.data() : nullptr);
        port->connect(*memApi);
        if (filter)
            filter->ports[static_cast<std::size_t>(i)] = port;
    }
}

void CompIMPInitialise_vst_rack_qx::loadPreferencesFromSettings() {
    // What the settings do not hold is read from the store as it stands: without the defaults
    // in place a first start would store 0 for every preference.
    static_cast<EditorIPrefsQuery*>(prefs)->setDefaults();
    UserPreferences::read(prefs);
}

void CompIMPInitialise_vst_rack_qx::clearDocumentDirty() {
    if (auto* document =
            qobject_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(memApi->MAPI_qself()))
        document->DSL_setDocumentDirty(false);
}

HRESULT CompIMPInitialise_vst_rack_qx::VST_MPConnect() {
    QMutexLocker lock(mutex);
    exchangeReference(connectedHost, nullptr);
    exchangeReference(asyncOutput, nullptr);
    static_cast<EditorIPrefsQuery*>(prefs)->setDefaults();
    if (!memApi) {
        releasePortObjects();
        return E_FAIL;
    }
    if (!ports.empty())
        return S_OK;
    makePortObjects();
    loadPreferencesFromSettings();
    clearDocumentDirty();
    lock.unlock();
    initializeAddOnModules(uiServer);
    return S_OK;
}

TInputOutput* CompIMPInitialise_vst_rack_qx::inputOutput(int index) {
    QMutexLocker lock(mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= ports.size())
        return nullptr;
    return ports[static_cast<std::size_t>(index)];
}

void CompIMPInitialise_vst_rack_qx::forceUpdatePortInformationForAll() {
    QMutexLocker lock(mutex);
    for (auto it = ports.rbegin(); it != ports.rend(); ++it)
        if (*it)
            (*it)->updatePortInformation();
}

HRESULT CompIMPInitialise_vst_rack_qx::createMemAPI() {
    if (memApi)
        return S_OK;
    if (!memApiFactory)
        return E_UNEXPECTED;
    void* object = nullptr;
    const HRESULT result = memApiFactory->QueryInterface(HostIds::MemAPICreation, &object);
    memApi = static_cast<IMemAPI*>(object);
    return result;
}

void CompIMPInitialise_vst_rack_qx::initializeAddOnModules(CUserInterfaceServer_vst_rack_qx* ui) {
    QMutexLocker lock(mutex);
    if (!addOns || addOns->initialised)
        return;
    addOns->initialised = true;
    for (TAddOnDescriptor* descriptor : std::as_const(*addOns))
        if (memApi)
            descriptor->plugIn->GP_initialize(memApi,
                                              ui ? static_cast<IClientServices*>(ui) : nullptr);
}

void CompIMPInitialise_vst_rack_qx::doNotifyAboutUIEvent(unsigned event) {
    QMutexLocker lock(mutex);
    if (!addOns)
        return;
    for (TAddOnDescriptor* descriptor : std::as_const(*addOns))
        descriptor->plugIn->GP_uiEvent(event);
}

void CompIMPInitialise_vst_rack_qx::createEditorByCLSID(unsigned modifierFlags, bool show,
                                                        const QUuid& clsid, int subId,
                                                        QWidget** out,
                                                        CUserInterfaceServer_vst_rack_qx* ui,
                                                        const QRect* rect, bool deferShow) {
    QPointer<CUserInterfaceServer_vst_rack_qx> server(ui);
    if (!server || !addOns)
        return;
    // A copy: an editor may make the add-on list change while it opens.
    const QList<TAddOnDescriptor*> descriptors = *addOns;
    for (TAddOnDescriptor* descriptor : descriptors) {
        if (!clsid.isNull() && descriptor->addOnGuid != clsid)
            continue;
        // Each add-on answers into its own slot: one without a window must not take away the
        // window an earlier one delivered.
        QWidget* window = nullptr;
        server->editor_helper(show, clsid.isNull() ? 0u : static_cast<unsigned>(subId), descriptor,
                              out ? &window : nullptr, rect, modifierFlags, deferShow);
        if (out && window)
            *out = window;
        if (!server)
            return;
    }
}

QWidget* CompIMPInitialise_vst_rack_qx::mainWidget(QWidget* parent) {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return theMainWidget;
    if (theMainWidget) {
        if (!parent && (!memApi || memApi->MAPI_closingDown(false) == E_FAIL) && uiServer)
            parent = uiServer->stepParent(true);
        const Qt::WindowFlags flags = theMainWidget->windowFlags() & ~Qt::WindowType_Mask;
        const QSize size = theMainWidget->size();
        theMainWidget->setParent(parent, flags);
        theMainWidget->setGeometry(QRect(QPoint(0, 0), size));
        return theMainWidget;
    }
    auto* widget = new QWidget(parent);
    widget->setWindowTitle(QStringLiteral("KORAL-RACK QX"));
    widget->setFocusPolicy(Qt::ClickFocus);
    theMainWidget = widget;
    return widget;
}

void CompIMPInitialise_vst_rack_qx::setDocumentDirty(bool dirty) {
    QMutexLocker lock(mutex);
    if (!memApi)
        return;
    if (auto* document =
            qobject_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(memApi->MAPI_qself()))
        document->DSL_setDocumentDirty(dirty);
}

bool CompIMPInitialise_vst_rack_qx::documentDirty() const {
    QMutexLocker lock(mutex);
    if (!memApi)
        return false;
    const auto* document =
        qobject_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(memApi->MAPI_qself());
    return document && document->DSL_documentDirty();
}

int CompIMPInitialise_vst_rack_qx::getInstanceCount() const {
    return InstanceCount();
}
