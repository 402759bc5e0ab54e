/*
 * Opens the editors that add-ons offer and moves their windows between parents. An opening comes
 * in through CS_openEditor, which hands it to the host, or through the slot without an out
 * parameter; editor_helper then reads the add-on's record, creates or reuses the window, registers
 * it, sizes it and shows it. A start-up picture covers the main widget until the first window
 * shows. The key map, the sub-id map and the closed geometries are shared with the server's other
 * methods, so each created window must be recorded before it is used.
 */
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "utilities/ModifierState.h"
#include "utilities/NativeViews.h"
#include "utilities/widgets/SharpGround.h"

#include <QPalette>
#include <QPixmap>

namespace {

// Limits an editor's index to its low 14 bits when it stands in for a sub-id: 0x4001 becomes 1.
constexpr int kSubIdMask = 0x3FFF;
constexpr QSize kStartupPictureSize(1014, 679);

// A record asked of an add-on, given back to the add-on that made it once read.
struct Record {
    // The command key among the modifiers asks the add-on for its raw record instead of the usual
    // one.
    Record(IGenericEditorPluginInterface* addOn, int index, unsigned modifierFlags)
        : addOn(addOn), info(modifierFlags & NS_Utilities_vst_rack_qx::kCommandKey
                                 ? addOn->GP_rawInformation(index, nullptr)
                                 : addOn->GP_inforamtion(index, nullptr)) {}
    ~Record() { release(); }
    // A copy would give the same record back twice.
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    // May be called before the end of the scope; clearing info keeps the destructor from releasing
    // again, and nothing may be read through it afterwards.
    void release() {
        if (info)
            addOn->GP_releaseInformation(info);
        info = nullptr;
    }

    IGenericEditorPluginInterface* addOn;
    TGP_Information* info;
};

// The result can be null, so callers test it before use.
IEditorExtensions_vst_rack_qx* extensionOf(IGenericEditorPluginInterface* addOn, QWidget* w) {
    return static_cast<IEditorExtensions_vst_rack_qx*>(addOn->GP_extension(w, nullptr));
}

} // namespace

void CUserInterfaceServer::showStartupPicture() {
    if (picture || !mainWidgetPtr)
        return;
    auto* widget = new QWidget(mainWidgetPtr);
    widget->setGeometry(QRect(QPoint(0, 0), kStartupPictureSize));
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window,
                     QBrush(QPixmap(QStringLiteral(":/img/common/kolq_startup.png"))));
    widget->setPalette(palette);
    NS_Utilities_vst_rack_qx::keepGroundPictureSharp(widget);
    widget->show();
    // Painted at once, because the creation of the editor that follows keeps the event loop from
    // doing it.
    widget->repaint();
    picture = widget;
    if (QWidget* parent = mainWidgetPtr->parentWidget())
        if (parent->inherits("CForeignWindowWrapper"))
            NS_Utilities_vst_rack_qx::flushScreen(static_cast<long>(parent->winId()));
}

void CUserInterfaceServer::removeStartupPicture() {
    if (!picture)
        return;
    picture->hide();
    picture->deleteLater();
    // Cleared now, not when the deletion happens, so that a new picture can be made in the
    // meantime.
    picture = nullptr;
}

void CUserInterfaceServer::editor_helper(quint32 id, TAddOnDescriptor* desc,
                                         quint32 modifierFlags) {
    editor_helper(true, id, desc, nullptr, nullptr, modifierFlags, false);
}

void CUserInterfaceServer::editor_helper(bool show, unsigned subId, TAddOnDescriptor* desc,
                                         QWidget** out, const QRect* rect, unsigned modifierFlags,
                                         bool deferShow) {
    if (out)
        *out = nullptr;
    IMemAPI* api = memapi();
    if (!desc || !api)
        return;
    int first = static_cast<int>(subId);
    int last = first;
    // Sub-id 0 walks through all the add-on's editors, from 1 to its count, and the flag test
    // below keeps the defaults.
    if (subId == 0) {
        first = 1;
        last = desc->plugIn->GP_editorCount(nullptr);
        if (last < 1)
            return;
    }
    // The previous window of a deferred opening, shown when its successor is ready. A QPointer,
    // since it may be destroyed in between.
    QPointer<QWidget> heldBack;
    for (int index = first; index <= last; ++index) {
        Record record(desc->plugIn, index, modifierFlags);
        if (!record.info)
            continue;
        // The record can name another module as the maker, and that one then creates the window,
        // extends it and selects the sub-id.
        IGenericEditorPluginInterface* maker =
            record.info->module ? record.info->module : desc->plugIn;
        const unsigned flags = record.info->flags;
        if (subId == 0 && !(flags & kGPOpenByDefault))
            continue;
        // Entries can hold null, so the map's size would not tell whether an editor is open.
        bool anyRegistered = false;
        for (QObject* window : std::as_const(editorsByKey))
            anyRegistered = anyRegistered || window;
        if (show && mainWidgetPtr && !anyRegistered)
            showStartupPicture();
        // From here each way out of this round must give the level back: no window, a command that
        // ran, or the normal path before the window is shown.
        const bool locking = !(flags & kGPNoLock);
        if (locking)
            lock(true);
        // A sub-id in the record wins over the position: index 3 with record sub-id 7 is
        // registered as 7, with 0 as 3.
        const int windowSubId = record.info->subId >= 1 ? record.info->subId : index & kSubIdMask;
        const QUuid guid = record.info->guid;
        const int selectSubId = record.info->selectSubId;
        const QString key = makeUniqueEdKey(guid, windowSubId);
        if (flags & kGPExclusive) {
            const int count = maker->GP_editorCount(nullptr);
            for (int other = 1; other <= count; ++other) {
                if (other == static_cast<int>(subId))
                    continue;
                Record sibling(maker, other, modifierFlags);
                QWidget* open = nullptr;
                if (sibling.info && CS_isEditorOpened(sibling.info->guid, other, &open) == S_OK &&
                    open)
                    CS_closeEditor(open);
            }
        }
        // What is needed later has been copied above; the add-on gets its record back before it
        // creates the window.
        record.release();
        // Looked up after the exclusive close, which may have changed the map.
        QPointer<QWidget> registered = qobject_cast<QWidget*>(editorsByKey.value(key));
        if (!(flags & (kGPCommand | kGPNoLock)))
            CAppServervst_rack_qx::PrepareForBusyAction();
        QPointer<QWidget> window;
        bool created = false;
        if ((flags & kGPReuseWindow) && registered) {
            window = registered;
        } else if (mainWidgetPtr) {
            window = maker->GP_create(windowSubId, nullptr);
            created = window;
        }
        if (created) {
            if ((flags & kGPToolWindow) && !(flags & kGPCommand))
                window->setWindowFlags(window->windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
            // A second window under a key that is taken stays unregistered, so the key keeps
            // naming the first.
            if (!registered) {
                editorsByKey.insert(key, window);
                if (flags & kGPKeepOnClose) {
                    window->setAttribute(Qt::WA_DeleteOnClose, false);
                    window->setAttribute(Qt::WA_QuitOnClose, false);
                }
            }
            // Recorded for unregistered windows too: the search for the focused editor and
            // CS_reparent rely on this map.
            subIdByWindow.insert(window, windowSubId);
            connect(window, &QObject::destroyed, this,
                    &CUserInterfaceServer::createdEditorsDestroyedHandler);
            window->installEventFilter(this);
        }
        if (!window) {
            if (locking)
                lock(false);
            continue;
        }
        IEditorExtensions_vst_rack_qx* extension = extensionOf(maker, window);
        if (extension)
            extension->EX_postInitialize(api);
        if (flags & kGPCommand) {
            // The window is handed over unexecuted only if the editor allows it and the caller
            // gave an out parameter; otherwise the command runs here, after the lock is released.
            if (!(flags & kGPCommandWindow) || !out) {
                if (locking)
                    lock(false);
                if (created) {
                    if (extension)
                        extension->EX_execute();
                    // Left to the event loop, as the command may still have events queued for its
                    // window.
                    window->deleteLater();
                }
                return;
            }
        } else {
            if (mainWidgetPtr && !window->parentWidget() &&
                window->minimumSize() == window->maximumSize())
                window->setWindowFlags(window->windowFlags() & ~Qt::WindowMaximizeButtonHint);
            if (rect) {
                QWidget* parent = window->parentWidget();
                if (!parent) {
                    window->resize(rect->size());
                } else {
                    parent->move(rect->topLeft());
                    QWidget* grand = parent->parentWidget();
                    // A parent here is a frame around the window. With a frame of 310 by 230, a
                    // window of 300 by 200 and a rectangle of 790 by 570, the frame would grow to
                    // 800 by 600; if it starts at the origin and the area around it is just that
                    // size, the window is maximised instead of resized.
                    const QSize grown = parent->size() + (rect->size() - window->size());
                    if (rect->topLeft() == QPoint(0, 0) && grand && grown == grand->size())
                        window->setWindowState(window->windowState() | Qt::WindowMaximized);
                    else
                        window->resize(rect->size());
                }
            }
        }
        if (locking)
            lock(false);
        if (out)
            *out = window;
        // A sub-id to select given by the record comes first; 0 means the editor's own index.
        maker->GP_selectSubId(window, selectSubId ? selectSubId : index & kSubIdMask);
        // Tested again because the add-on's code has run since the creation and the QPointer may
        // have been cleared.
        if (!show || !window)
            continue;
        if (mainWidgetPtr) {
            // A change of parent hides the window, so the test for a hidden window below applies
            // to it; a reused window already under the main widget stays visible and keeps its
            // size.
            window->setParent(mainWidgetPtr);
            mainWidgetPtr->activateWindow();
        }
        const QRect closed = closedGeometryByKey.value(key);
        if (window->isHidden() && !closed.isNull()) {
            window->resize(closed.size());
            if (QWidget* parent = window->parentWidget())
                parent->move(closed.topLeft());
        }
        if (!deferShow) {
            removeStartupPicture();
            window->show();
        } else {
            // With defaults 1 and 3, editor 1 waits until 3 is ready and is then shown, while 3
            // stays hidden for the caller to show.
            if (heldBack) {
                removeStartupPicture();
                heldBack->show();
            }
            heldBack = window;
        }
    }
    // Takes the picture away also when the loop ended without showing a window.
    if (!deferShow)
        removeStartupPicture();
}

HRESULT CUserInterfaceServer::CS_openEditor(const QUuid& guid, int subId, QWidget** out,
                                            const QRect* rect, bool show) {
    if (!out || !host)
        return E_FAIL;
    *out = nullptr;
    // While the main widget is missing or invisible nothing is opened, and the cleared out pointer
    // turns into E_FAIL.
    if (mainWidgetPtr && mainWidgetPtr->isVisible())
        host->createEditorByCLSID(0, show, guid, subId, out, this, rect, false);
    return *out ? S_OK : E_FAIL;
}

HRESULT CUserInterfaceServer::CS_reparent(QWidget* window, QWidget* newParent, const QPoint& pos,
                                          bool show) {
    if (!window)
        return E_FAIL;
    // Dropping the window type lets the widget sit inside newParent as a child; the other flags
    // stay. Without a parent it becomes a window again.
    window->setParent(newParent, window->windowFlags() & ~Qt::WindowType_Mask);
    window->setGeometry(QRect(pos, window->size()));
    // Needed even for a window that was visible, since setParent hides it.
    if (show)
        window->show();
    if (subIdByWindow.contains(window)) {
        // The absolute value keeps repeated moves from flipping the sign: -1 moved to another
        // parent is stored as -1 again, and as 1 once it has none.
        const int subId = std::abs(subIdByWindow.value(window));
        subIdByWindow.insert(window, newParent ? -subId : subId);
    }
    return S_OK;
}
