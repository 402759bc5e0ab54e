#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// The dialogs, menus and popups of a Qt window embedded in a host's window. Qt makes the window
// of the widget they belong to their transient parent, and refuses (with a warning on standard
// error) because an embedded window is no top-level one: the window manager then keeps them
// above nothing and gives the focus elsewhere once they close. Each one that is shown gets the
// host's window (the native view the embedded window lives in) as its transient parent, and
// Qt's refusal about the embedded window is not printed.
class ForeignWindowTransients : public QObject {
public:
    // embedded: the wrapper's widget; host: the host's native view as a Qt window.
    ForeignWindowTransients(QWidget* embedded, QWindow* host);
    ~ForeignWindowTransients() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongs(const QWidget* widget) const;

    QPointer<QWidget> embedded;
    QPointer<QWindow> host;
};
