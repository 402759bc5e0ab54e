#include "platform/qtoptserver/CForeignWindowWrapper_vst_rack_qx.h"

#include "platform/qtoptserver/ForeignWindowFocus.h"
#include "platform/qtoptserver/ForeignWindowTransients.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

CForeignWindowWrapper::CForeignWindowWrapper(long nativeView, const QPoint& position,
                                             const QSize& size)
    : QMainWindow(nullptr, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("CForeignWindowWrapper"));
    setGeometry(QRect(position, size));
    embed(nativeView);
}

CForeignWindowWrapper::~CForeignWindowWrapper() {
    mySetParent(0, nullptr, nullptr, false);
}

void CForeignWindowWrapper::embed(long view) {
    native = view;
    if (!view)
        return;
    foreign = QWindow::fromWinId(static_cast<WId>(view));
    winId(); // makes the native window, so that it can be reparented
    if (QWindow* own = windowHandle()) {
        own->setParent(foreign);
        own->setPosition(pos());
        focus = new ForeignWindowFocus(this);
        transients = new ForeignWindowTransients(this, foreign);
    }
}

void CForeignWindowWrapper::mySetParent(long view, void*, void*, bool) {
    if (native) {
        // Hands a focus it took back to the host while the window is still inside it.
        delete focus;
        focus = nullptr;
        delete transients;
        transients = nullptr;
        hide();
        if (QWindow* own = windowHandle())
            own->setParent(nullptr);
        delete foreign;
        foreign = nullptr;
        native = 0;
    }
    if (view)
        embed(view);
}

bool CForeignWindowWrapper::closeHostWindow() const {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !isLiveNativeView(native))
        return false;
    // Up from the view, through whatever frames a window manager put around the window.
    auto window = static_cast<xcb_window_t>(native);
    while (window != XCB_NONE) {
        if (QWidget* widget = QWidget::find(static_cast<WId>(window));
            widget && widget->isWindow()) {
            // From the event loop: the close ends the editor, and with it the menu or the
            // control that asked, which may still be delivering the event that asked.
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
            return true;
        }
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        const xcb_window_t parent = tree && tree->parent != tree->root ? tree->parent : XCB_NONE;
        std::free(tree);
        window = parent;
    }
    return false;
}

bool CForeignWindowWrapper::isLiveNativeView(long id) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The interface answers on other platforms too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || id <= 0 || id > 0xFFFFFFFFL)
        return false;
    const xcb_get_window_attributes_cookie_t cookie =
        xcb_get_window_attributes(connection, static_cast<xcb_window_t>(id));
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, cookie, &error);
    const bool live = reply && !error;
    std::free(reply);
    std::free(error);
    return live;
}
