#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class QWidget;
class QWindow;

// The dialogs, menus and popups of a Qt window embedded in a host's window. Qt makes the window
// of the widget they belong to their transient parent, and refuses (with a warning on standard
// error) because an embedded window is no top-level one; a dialog made without a parent gets
// none at all. The window manager then keeps them above nothing: one click on the host's main
// window hides a question the editor waits for. Each one that is shown gets the top-level
// window that holds the host's native view (the host's plug-in window) as its transient parent,
// and Qt's refusal about the embedded window is not printed. A dialog without a parent goes
// with the embedded window the user last pressed a key or button in. A window manager forgets a
// transient's parent while the host has that closed: when the host shows it again, the windows
// still open name it anew and come to the front.
class ForeignWindowTransients : public QObject, public QAbstractNativeEventFilter {
public:
    // embedded: the wrapper's widget; host: the host's native view as a Qt window.
    ForeignWindowTransients(QWidget* embedded, QWindow* host);
    ~ForeignWindowTransients() override;

    // The window the dialogs of the embedded window stand over: the host's top-level, or the
    // native view itself where the X display cannot tell the top-level.
    QWindow* transientParent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    bool belongs(const QWidget* widget);
    bool adopts(const QWidget* window);
    // Hears when the host maps the top-level again.
    void watchTop(std::uint32_t top);
    // The shown windows that stand over the host's window name it again and are raised.
    void standOverAgain();

    QPointer<QWidget> embedded;
    QPointer<QWindow> host;
    // The host's top-level as a foreign window, when it is no window of this application.
    std::unique_ptr<QWindow> foreignTop;
    std::uint32_t foreignTopId = 0;
    // The top-level whose mapping this hears of.
    std::uint32_t watchedTop = 0;
    // The transient parent last given.
    QPointer<QWindow> given;
};
