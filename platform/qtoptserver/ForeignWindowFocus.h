#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <cstdint>

class QWidget;
struct xcb_connection_t;

// The X keyboard focus for a Qt window embedded in a host's window. A host that forwards no keys
// to its plug-in window (Ardour on Linux) leaves the focus on its own window, so the editor's
// text fields and shortcuts would never see a key. A mouse press in the embedded window remembers
// the window that holds the X input focus and gives the focus to the embedded window; once the
// pointer leaves after that press, the focus goes back to the remembered window if the embedded
// window still holds it, so the host's own keys work again.
// A host whose view is an XEmbed socket (GTK's, in Ardour) also tells the embedded window when its
// top-level loses the focus, and a menu of the editor takes the focus from that top-level by its
// keyboard grab as it opens: Qt would take that word as the application's losing the focus and
// close the menu the same click opened. While a menu or popup of the editor is open, that word is
// not passed on; the popup's own grab and its closing keep the focus right meanwhile.
// A host whose toolkit answers the window manager's activation of its window by moving the X focus
// into a window of its own (GDK's focus window, in Ardour) may do so after the click that opened
// the popup: the embedded window loses the focus while the popup's grab holds the keyboard, which
// Qt would take as the application's losing the focus too. While a popup of the editor is open,
// such a loss is not passed on either, and the embedded window takes the focus back; the host's
// window gets it once the pointer leaves, as after any press.
class ForeignWindowFocus : public QObject, public QAbstractNativeEventFilter {
public:
    // Watches the native window of embedded, which must exist already.
    explicit ForeignWindowFocus(QWidget* embedded);
    ~ForeignWindowFocus() override;

    // The window holding the X input focus on connection's display, None (0) or PointerRoot
    // (1) as the server answers; None when it cannot be asked.
    static std::uint32_t inputFocus(xcb_connection_t* connection);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take();
    void giveBack();

    QPointer<QWidget> embedded;
    std::uint32_t own = 0;
    std::uint32_t xembed = 0;
    // Whether a press took the focus, and the window (or PointerRoot or None) that held it.
    bool taken = false;
    std::uint32_t remembered = 0;
};
