#include "platform/qtoptserver/ForeignWindowTransients.h"

#include "platform/qtoptserver/ForeignWindowTree.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

namespace {

QtMessageHandler previousHandler = nullptr;
std::atomic<int> embeddedCount{0};
// Every embedded window's transients, the one the user last used at the back: a dialog made
// without a parent goes with it.
std::vector<ForeignWindowTransients*> byUse;

// Qt's words when a widget's window would take an embedded wrapper as its transient parent;
// the wrapper's window is named after the wrapper's object name.
bool isRefusedWrapperParent(const QString& message) {
    return message.contains(QLatin1String("\"CForeignWindowWrapperWindow\"")) &&
           message.endsWith(QLatin1String("must be a top level window."));
}

void filterRefusals(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && embeddedCount.load() > 0 && isRefusedWrapperParent(message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

xcb_connection_t* xcbConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

ForeignWindowTransients::ForeignWindowTransients(QWidget* embedded, QWindow* host)
    : QObject(embedded), embedded(embedded), host(host) {
    if (embeddedCount.fetch_add(1) == 0)
        previousHandler = qInstallMessageHandler(filterRefusals);
    byUse.push_back(this);
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        application->installNativeEventFilter(this);
    }
}

ForeignWindowTransients::~ForeignWindowTransients() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
    byUse.erase(std::remove(byUse.begin(), byUse.end(), this), byUse.end());
    if (embeddedCount.fetch_sub(1) != 1)
        return;
    // A handler installed after this one stays.
    if (QtMessageHandler current = qInstallMessageHandler(previousHandler);
        current != filterRefusals)
        qInstallMessageHandler(current);
}

QWindow* ForeignWindowTransients::transientParent() {
    xcb_connection_t* connection = xcbConnection();
    if (!host || !connection)
        return host;
    // Asked again each time: the host may move its view into another window, and the window
    // manager frames the top-level only once it shows.
    const auto top =
        ForeignWindowTree::topLevel(connection, static_cast<std::uint32_t>(host->winId()));
    if (top == 0)
        return host;
    watchTop(top);
    // The standalone host's window is a window of this application.
    if (QWidget* own = QWidget::find(static_cast<WId>(top)); own && own->isWindow())
        if (QWindow* handle = own->windowHandle())
            return handle;
    if (top == host->winId())
        return host;
    if (!foreignTop || foreignTopId != top) {
        foreignTop.reset(QWindow::fromWinId(static_cast<WId>(top)));
        foreignTopId = top;
    }
    return foreignTop.get();
}

void ForeignWindowTransients::watchTop(std::uint32_t top) {
    xcb_connection_t* connection = xcbConnection();
    if (!connection || top == watchedTop)
        return;
    watchedTop = top;
    // Each client keeps its own event mask on a window: the host's stays as it is.
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, top), nullptr);
    if (!attributes)
        return;
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    std::free(attributes);
    xcb_change_window_attributes(connection, top, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

bool ForeignWindowTransients::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (watchedTop == 0 || type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
        reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == watchedTop)
        QMetaObject::invokeMethod(this, &ForeignWindowTransients::standOverAgain,
                                  Qt::QueuedConnection);
    return false;
}

void ForeignWindowTransients::standOverAgain() {
    xcb_connection_t* connection = xcbConnection();
    QWindow* parent = transientParent();
    if (!connection || !parent)
        return;
    const auto parentId = static_cast<xcb_window_t>(parent->winId());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QWindow* handle = window->windowHandle();
        if (!window->isVisible() || !handle || !handle->transientParent() ||
            window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip ||
            !belongs(window))
            continue;
        // Set anew even when unchanged: the window manager reads it again only when it is set.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                            static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &parentId);
        window->raise();
    }
    xcb_flush(connection);
}

bool ForeignWindowTransients::belongs(const QWidget* widget) {
    const QWidget* top = widget;
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (up == embedded)
            return true;
        top = up;
    }
    // A widget of a dialog made without a parent that stands over the host's window.
    const QWindow* handle = top->windowHandle();
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    return parent && (parent == host || parent == given);
}

bool ForeignWindowTransients::adopts(const QWidget* window) {
    if (belongs(window))
        return true;
    return window->parentWidget() == nullptr && qobject_cast<const QDialog*>(window) &&
           !byUse.empty() && byUse.back() == this;
}

bool ForeignWindowTransients::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType() && host) {
            auto* widget = static_cast<QWidget*>(watched);
            QWindow* window = widget->isWindow() ? widget->windowHandle() : nullptr;
            if (window && window != host && !window->transientParent() && adopts(widget))
                window->setTransientParent(given = transientParent());
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        if (watched->isWidgetType() && belongs(static_cast<QWidget*>(watched)) &&
            byUse.back() != this) {
            byUse.erase(std::remove(byUse.begin(), byUse.end(), this), byUse.end());
            byUse.push_back(this);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
