#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/widgets/WidgetFunctions.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool isEditorWindow(QObject* object) {
    return object->isWidgetType() && dynamic_cast<IEditorExtensions_vst_rack_qx*>(object);
}

void deferredDelete_bridge(QObject* server) {
    if (auto* ui = qobject_cast<CUserInterfaceServer*>(server))
        ui->UI_deferredDelete(CUserInterfaceServer::Deletion::FromEventLoop);
}

} // namespace

void CUserInterfaceServer::doCloseWindow(QWidget* window) {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    lock(true);
    if (window && NS_Utilities_vst_rack_qx::cancelPopupWidgets()) {
        CAppServervst_rack_qx::PrepareForBusyAction();
        window->close();
    }
    lock(false);
}

void CUserInterfaceServer::doCloseAllWindows() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    lock(true);
    if (mainWidgetPtr && NS_Utilities_vst_rack_qx::cancelPopupWidgets()) {
        const QObjectList children = mainWidgetPtr->children();
        for (QObject* child : children)
            if (isEditorWindow(child))
                static_cast<QWidget*>(child)->close();
    }
    lock(false);
}

void CUserInterfaceServer::window_closeAll(int) {
    doCloseAllWindows();
}

void CUserInterfaceServer::doCloseWindow() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    QWidget* window = nullptr;
    if (CS_activeWindow(&window) == S_OK)
        doCloseWindow(window);
}

void CUserInterfaceServer::window_close(int) {
    doCloseWindow();
}

HRESULT CUserInterfaceServer::CS_closeEditor(QWidget* window) {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return E_FAIL;
    if (window) {
        doCloseWindow(window);
        return S_OK;
    }
    doCloseAllWindows();
    // The caller may be a control of one of them: the hidden windows go from the event loop.
    for (QObject* window : std::as_const(editorsByKey))
        if (auto* widget = qobject_cast<QWidget*>(window); widget && widget->isHidden())
            widget->deleteLater();
    return S_OK;
}

bool CUserInterfaceServer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        const QString key = editorsByKey.key(watched);
        if (!key.isEmpty()) {
            auto* window = static_cast<QWidget*>(watched);
            const QWidget* parent = window->parentWidget();
            closedGeometryByKey.insert(
                key, QRect(parent ? parent->pos() : QPoint(0, 0), window->size()));
            windowsToDelete.append(watched);
            if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
                QCoreApplication::postEvent(
                    dispatcher, new TMarshallEvent_vst_rack_qx(this, &deferredDelete_bridge));
        }
    } else if (event->type() == QEvent::DeferredDelete) {
        if (memapi() && subIdByWindow.value(watched, -1) >= 0 &&
            !windowsHoldingLock.contains(watched)) {
            lock(true);
            windowsHoldingLock.append(watched);
        }
    }
    return QObject::eventFilter(watched, event);
}

void CUserInterfaceServer::UI_deferredDelete(Deletion when) {
    // The close may have come from a control of the window, whose signal still runs under a
    // nested loop of the editor's (a question it asked, a dialog, a menu, a wait for the
    // instrument) that delivers this: a deferred delete posted now would be carried out by that
    // loop itself. The windows go once the editor's loops have returned.
    if (when == Deletion::FromEventLoop && modal.moreProcessingNeeded()) {
        if (!deletionWaits) {
            deletionWaits = true;
            modal.whenUnwound([this] {
                deletionWaits = false;
                UI_deferredDelete(Deletion::FromEventLoop);
            });
        }
        return;
    }
    const QList<QPointer<QObject>> windows = windowsToDelete;
    windowsToDelete.clear();
    for (const QPointer<QObject>& window : windows) {
        // A window that refused its close (it ignored the event) is still shown: it stays.
        if (auto* widget = qobject_cast<QWidget*>(window.data()); widget && !widget->isHidden())
            continue;
        // No loop of the editor's runs: the control that closed the window has returned to the
        // event loop that runs this call, or returns to it once this event is delivered.
        if (when == Deletion::FromEventLoop && window)
            window->deleteLater();
        else
            delete window.data();
    }
}

void CUserInterfaceServer::createdEditorsDestroyedHandler(QObject* object) {
    IMemAPI* api = memapi();
    if (api)
        api->MAPI_suspendNotifications(true);
    for (auto it = editorsByKey.begin(); it != editorsByKey.end(); ++it)
        if (it.value() == object) {
            editorsByKey.erase(it);
            break;
        }
    const int subId = subIdByWindow.take(object);
    // The window's own children go while it is still an editor window for them.
    const QObjectList children = object->children();
    for (QObject* child : children)
        delete child;
    if (api && subId >= 0 && windowsHoldingLock.removeOne(object))
        lock(false);
    if (api)
        api->MAPI_suspendNotifications(false);
}

void CUserInterfaceServer::destroyHiddenWindows() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning() || !memapi())
        return;
    lock(true);
    bool deleted = true;
    while (deleted) {
        deleted = false;
        for (auto it = editorsByKey.cbegin(); it != editorsByKey.cend(); ++it) {
            auto* window = qobject_cast<QWidget*>(it.value());
            if (!window || !window->isHidden())
                continue;
            if (!windowsHoldingLock.contains(window)) {
                lock(true);
                windowsHoldingLock.append(window);
            }
            // The destroyed handler changes the map: walk it again from the start.
            delete window;
            deleted = true;
            break;
        }
    }
    lock(false);
}

void CUserInterfaceServer::removePrecachedWindows() {
    destroyHiddenWindows();
}
