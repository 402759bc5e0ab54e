#pragma once

#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/components/BusyFlag.h"
#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/components/IMPInitialise_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class IMemAPI;
class IPrefsQuery;
class QRecursiveMutex;
class QRect;
class QUuid;

// The root component of the editor host, one per editor: it loads the add-ons of the
// installation, has the memory API made, hands it and the client services to every add-on,
// builds the add-ons' menus, creates editor windows by class id for the user-interface server
// and tears everything down in a fixed order at its last release. It aggregates the host's
// inner components, which answer through it.
class CompIMPInitialise_vst_rack_qx
    : public HostComponent<CompIMPInitialise_vst_rack_qx, IMPInitialise_vst_rack_qx> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::IMPInitialise;
    // The class id, reported by the persist stream.
    static const Y_GUID guid;

    // The aggregated components, in the order a query asks them.
    enum AggregateSlot { Services, EventFilter, PersistStream, NotificationSink, PageList };

    CompIMPInitialise_vst_rack_qx(IUnknown* outer, const Y_GUID& factoryId,
                                  bool registerWithFactory);

    // A host that drives the editor host as a component: keeps counted references to the
    // host and its output, makes the memory API and the port objects when missing, and advises
    // the host's connection point of the notification sink. E_INVALIDARG, with nothing done,
    // without a host or a flags pointer; only the flag 0x40 is kept in *result.
    HRESULT MPConnect(IUnknown* host, IMPAsyncOutput* asyncOutput, _MPINITIALISE_MODE mode,
                      unsigned flags, unsigned long* result) override;
    // Unadvises the host, gives back its references and the port objects.
    HRESULT MPDisconnect() override;
    // A new memory API from the factory; S_OK when one exists already, E_UNEXPECTED without
    // the factory.
    virtual HRESULT createMemAPI();
    // Makes the memory API's port objects once, fills the preferences from the settings and
    // hands the add-ons the memory API.
    virtual HRESULT VST_MPConnect();
    // The port object of that index, or null.
    class TInputOutput* inputOutput(int index);
    void forceUpdatePortInformationForAll();

    HRESULT Init_CompIMPInitialise();
    void Destroy_CompIMPInitialise();
    // The editor ends: its nested loops end as their Cancel would and open nothing more, before
    // its last reference goes (a host's release). Qt thread; nothing elsewhere.
    void endNestedLoops();
    // The first aggregated component that answers iid (S_OK), else the last answer.
    HRESULT AggrQueryInterface(CFUUIDBytes iid, void** out);
    static HRESULT NonDelegatingQueryInterface(ComponentCore* core, CFUUIDBytes iid, void** out);

    // Hands the memory API and ui to every add-on once (only when a memory API exists).
    void initializeAddOnModules(CUserInterfaceServer_vst_rack_qx* ui);
    // Builds the add-ons' menu items and the default menus, then tells the add-ons (event 0).
    void createUIElements(CUserInterfaceServer_vst_rack_qx* ui);
    void doNotifyAboutUIEvent(unsigned event);
    // Opens the editor of the add-on with that class id (every add-on's default editors for a
    // null one) through the server.
    void createEditorByCLSID(unsigned modifierFlags, bool show, const QUuid& clsid, int subId,
                             QWidget** out, CUserInterfaceServer_vst_rack_qx* ui, const QRect* rect,
                             bool deferShow);
    // The top widget of all editor windows, made on first use (Qt thread).
    QWidget* mainWidget(QWidget* parent);
    const TAddOnList* modules() const { return addOns; }
    void setDocumentDirty(bool dirty);
    bool documentDirty() const;
    int getInstanceCount() const;
    // Deletes the component on the Qt thread, or on any thread of a host without one.
    void deleteSelf();

    IMemAPI* memapi() const { return memApi; }
    IPrefsQuery* preferences() const { return prefs; }
    // The host object connected with MPConnect, or null.
    IUnknown* connectedClient() const { return connectedHost; }
    CUserInterfaceServer_vst_rack_qx* userInterfaceServer() const { return uiServer; }
    // The component that answers in a slot; null while none is made.
    ComponentCore* aggregated(AggregateSlot slot) const { return aggregates[slot]; }
    // Installs the inner component of a slot (owned, released at destruction).
    void setAggregated(AggregateSlot slot, ComponentCore* component);

    BusyFlag busy;
    bool firstOpen = false;
    int pageWidth = -1;
    int pageHeight = -1;

protected:
    ~CompIMPInitialise_vst_rack_qx() override;
    void destroy() override { Destroy_CompIMPInitialise(); }

private:
    // Whether Qt objects may be made and deleted here: on the Qt thread, or on any thread
    // when the host has no Qt application.
    static bool onWidgetThread();
    // Posts a teardown step to the Qt thread with a wrapper of this component.
    void postToQtThread(void (*function)(QObject*));
    void menuBarLook();
    void releasePortObjects();
    // One port object per proxy the memory API needs, associated with it and the event filter.
    void makePortObjects();
    // The preferences from the user's settings, over their defaults.
    void loadPreferencesFromSettings();
    void clearDocumentDirty();

    QRecursiveMutex* mutex = nullptr;
    IUnknown* memApiFactory = nullptr;
    IMemAPI* memApi = nullptr;
    std::array<ComponentCore*, 5> aggregates{};
    std::vector<class TInputOutput*> ports;
    IUnknown* connectedHost = nullptr;
    IMPAsyncOutput* asyncOutput = nullptr;
    unsigned adviseCookie = 0;
    TAddOnList* addOns = nullptr;
    IPrefsQuery* prefs = nullptr;
    QPointer<CUserInterfaceServer_vst_rack_qx> uiServer;
    QPointer<QWidget> theMainWidget;
    bool destroyed = false;
    // The rest of the teardown waits for the editor's nested loops to return.
    bool releaseWaits = false;

    friend void doReleaseSelf_bridge(QObject*);
};

// The rest of the teardown on the Qt thread, for a component held by an ObjectWrapper.
void doReleaseSelf_bridge(QObject* wrapper);
// Ends the framework once no event loop runs or after a few turns of the loop.
void doTerminateFramework(QObject* wrapper, int count);
