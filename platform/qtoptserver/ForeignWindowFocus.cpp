#include "platform/qtoptserver/ForeignWindowFocus.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The XEmbed protocol's message that the embedding window has lost the keyboard focus.
constexpr std::uint32_t kXEmbedFocusOut = 5;

xcb_connection_t* xcbConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Sets the focus and waits for the answer: a window that has gone since it was remembered
// answers an error, which is dropped here rather than reaching Qt's error handler.
void setInputFocus(xcb_connection_t* connection, xcb_window_t window) {
    // Should the window go away while it holds the focus, the focus falls to its parent, the
    // host's window, and not to nothing.
    std::free(xcb_request_check(
        connection,
        xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME)));
}

} // namespace

std::uint32_t ForeignWindowFocus::inputFocus(xcb_connection_t* connection) {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

ForeignWindowFocus::ForeignWindowFocus(QWidget* embedded) : QObject(embedded), embedded(embedded) {
    own = static_cast<std::uint32_t>(embedded->winId());
    if (QWindow* window = embedded->windowHandle())
        window->installEventFilter(this);
    if (xcb_connection_t* connection = xcbConnection()) {
        static constexpr char kName[] = "_XEMBED";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr);
        xembed = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

ForeignWindowFocus::~ForeignWindowFocus() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
    giveBack();
}

bool ForeignWindowFocus::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    // Every event of the display passes here: the cheapest test first.
    if (!QApplication::activePopupWidget() || type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_CLIENT_MESSAGE: {
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        return client->window == own && client->type == xembed && xembed != XCB_ATOM_NONE &&
               client->format == 32 && client->data.data32[1] == kXEmbedFocusOut;
    }
    case XCB_FOCUS_OUT: {
        const auto* focus = reinterpret_cast<const xcb_focus_out_event_t*>(event);
        // Only a move while the popup's grab holds the keyboard: the grab's own start and end
        // come with other modes, and a move into a window of the editor's own is no loss.
        if (focus->event != own || focus->mode != XCB_NOTIFY_MODE_WHILE_GRABBED ||
            focus->detail == XCB_NOTIFY_DETAIL_INFERIOR ||
            focus->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        // Taken back as a press takes it: the host's new choice is where the keys go once the
        // pointer leaves the editor.
        take();
        return true;
    }
    default:
        return false;
    }
}

bool ForeignWindowFocus::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        take();
        break;
    case QEvent::Leave:
        // A menu or popup of the editor takes the pointer as it opens: the focus stays, or the
        // focus change would close the popup at once.
        if (!QApplication::activePopupWidget())
            giveBack();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ForeignWindowFocus::take() {
    xcb_connection_t* connection = xcbConnection();
    if (!connection || !own)
        return;
    const xcb_window_t focus = inputFocus(connection);
    if (focus == own)
        return;
    // None and PointerRoot are given back as they were, like any window.
    taken = true;
    remembered = focus;
    setInputFocus(connection, own);
}

void ForeignWindowFocus::giveBack() {
    xcb_connection_t* connection = xcbConnection();
    if (!taken)
        return;
    taken = false;
    if (connection && inputFocus(connection) == own)
        setInputFocus(connection, remembered);
}
