/*
 * Answers the add-ons' questions to the host and owns what the window server needs for its whole
 * life. Most answers come from a walk through the host's module list, where the first match wins,
 * or from the maps that record the open editor windows. Without a host, or without its module
 * list, those walks fail instead of answering. Saving, loading and reopening are passed on to the
 * layout methods, and the close of the parent window is left to the event loop.
 */
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "memapi/IMemAPI.h"
#include "utilities/ThreadFunctions.h"

#include <QApplication>
#include <QBuffer>

CUserInterfaceServer::CUserInterfaceServer(CompIMPInitialise_vst_rack_qx* host) : host(host) {
    // The editor's nested loops are those of its windows, of the widget that holds them while no
    // view is open, of this server and of its document.
    modal.setEditorObjects([this] {
        std::vector<const QObject*> objects{this};
        if (mainWidgetPtr)
            objects.insert(objects.end(), {mainWidgetPtr.data(), mainWidgetPtr->window()});
        if (stepParentWidget)
            objects.push_back(stepParentWidget);
        if (IMemAPI* api = memapi(); api && api->MAPI_qself())
            objects.push_back(api->MAPI_qself());
        return objects;
    });
}

CUserInterfaceServer::~CUserInterfaceServer() {
    // Deletes the closed windows at once, while the host and its lock can still be reached; a
    // deletion left to the event loop would come after this server's end.
    UI_deferredDelete(Deletion::Now);
    UI_assignContext(nullptr, nullptr);
    delete uiStateBuffer;
    delete stepParentWidget;
}

IMemAPI* CUserInterfaceServer::memapi() const {
    return host ? host->memapi() : nullptr;
}

IPrefsQuery* CUserInterfaceServer::prefs() const {
    return host ? host->preferences() : nullptr;
}

// Without a memory API this does nothing. Each call with true takes a level that a call with false
// must give back.
void CUserInterfaceServer::lock(bool take) const {
    if (IMemAPI* api = memapi())
        api->MAPI_lock(take);
}

// Sub-id 2 gives "2;{...}", with the GUID in braces as QUuid prints it. The sub-id comes first, so
// keys sort by its text and not by add-on.
QString CUserInterfaceServer::makeUniqueEdKey(const QUuid& guid, int subId) {
    return QStringLiteral("%1;%2").arg(subId).arg(guid.toString());
}

QWidget* CUserInterfaceServer::stepParent(bool create) const {
    // Widgets may be created on the GUI thread only; from elsewhere the caller gets the existing
    // widget or null.
    if (NS_Utilities_vst_rack_qx::mainThreadRunning() && create && !stepParentWidget)
        stepParentWidget = new QWidget;
    return stepParentWidget;
}

HRESULT CUserInterfaceServer::CS_mainWidget(QWidget** widget) {
    if (!widget)
        return E_FAIL;
    *widget = mainWidgetPtr;
    return S_OK;
}

HRESULT CUserInterfaceServer::CS_modulePath(IUnknown* addOn, QString& path) {
    if (!addOn || !host || !host->modules())
        return E_FAIL;
    for (const TAddOnDescriptor* descriptor : *host->modules())
        if (static_cast<IUnknown*>(descriptor->plugIn) == addOn) {
            path = descriptor->folder.path();
            return S_OK;
        }
    return E_FAIL;
}

HRESULT CUserInterfaceServer::CS_iUnk(const QUuid& addOn, IUnknown** out) {
    if (!out || !host || !host->modules())
        return E_FAIL;
    for (const TAddOnDescriptor* descriptor : *host->modules())
        if (descriptor->addOnGuid == addOn) {
            *out = descriptor->plugIn;
            // A descriptor whose add-on object is null ends the search with a failure, though its
            // GUID matched.
            return descriptor->plugIn ? S_OK : E_FAIL;
        }
    return E_FAIL;
}

HRESULT CUserInterfaceServer::CS_isEditorOpened(const QUuid& addOn, int subId, QWidget** widget) {
    if (!widget)
        return E_FAIL;
    *widget = nullptr;
    if (subId < 1)
        return E_FAIL;
    *widget = qobject_cast<QWidget*>(editorsByKey.value(makeUniqueEdKey(addOn, subId)));
    return S_OK;
}

HRESULT CUserInterfaceServer::CS_activeWindow(QWidget** out) {
    // The callers (the "Close" action, the layer menu) need the window to work on: the
    // editor window that has the keyboard focus.
    if (!out)
        return E_FAIL;
    *out = focusedEditorWindow();
    return *out ? S_OK : E_FAIL;
}

QWidget* CUserInterfaceServer::focusedEditorWindow() const {
    QWidget* focus = QApplication::focusWidget();
    // The focus usually sits on a control deep inside the editor, so the walk climbs to the first
    // ancestor recorded as an editor window. It finds none when the focus lies outside them.
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (subIdByWindow.contains(w))
            return w;
    return nullptr;
}

HRESULT CUserInterfaceServer::CS_updatePortInformation() {
    if (!host)
        return E_FAIL;
    host->forceUpdatePortInformationForAll();
    return S_OK;
}

HRESULT CUserInterfaceServer::CS_closeParent() {
    if (!mainWidgetPtr)
        return E_FAIL;
    // From the event loop: the caller is a control of the editor, which the close may end.
    QMetaObject::invokeMethod(mainWidgetPtr->window(), &QWidget::close, Qt::QueuedConnection);
    return S_OK;
}

HRESULT CUserInterfaceServer::CS_saveViaStream(QDataStream& stream) {
    return UI_saveLoadUIstate(false, stream);
}

HRESULT CUserInterfaceServer::CS_loadViaStream(QDataStream& stream) {
    return UI_saveLoadUIstate(true, stream);
}

CompIMPInitialise_vst_rack_qx* CUserInterfaceServer::CS_compInitialize() {
    return host;
}

void* CUserInterfaceServer::CS_queryInterface(const QUuid& iid) {
    if (!host || !host->modules())
        return nullptr;
    // The order of the modules decides when several add-ons know the interface.
    for (const TAddOnDescriptor* descriptor : *host->modules())
        if (void* answer = descriptor->plugIn->GP_queryInterface(iid))
            return answer;
    return nullptr;
}

HRESULT CUserInterfaceServer::CS_reopenDefaultEditors(bool fromBuffer) {
    if (fromBuffer)
        UI_loadUIState();
    else
        UI_triggerSavedUILoading(true);
    // Reports success whether or not a window was reopened.
    return S_OK;
}
