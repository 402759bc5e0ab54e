#pragma once

#include <QMainWindow>

// A Qt main window that lives inside a window it does not own: a host's native view, on Linux
// an X11 window id. The wrapper is made at a position and size inside that window and keeps
// its id until mySetParent detaches it. While embedded it takes the X keyboard focus when
// clicked (ForeignWindowFocus), and its dialogs and popups stand over the host's window
// (ForeignWindowTransients). The meta-object class name is the plain one.
class ForeignWindowFocus;
class ForeignWindowTransients;

class CForeignWindowWrapper : public QMainWindow {
    Q_OBJECT
public:
    CForeignWindowWrapper(long nativeView, const QPoint& position, const QSize& size);
    ~CForeignWindowWrapper() override;

    // The native view the wrapper lives in; 0 once detached.
    long nativeView() const { return native; }
    // With a view of 0, detaches the wrapper from its native view (it becomes a window of its
    // own, hidden); another id moves it into that window. The further arguments are not used
    // on Linux.
    void mySetParent(long view, void*, void*, bool);
    // Whether id names a live window of the X display this application runs on; false on
    // other platforms.
    static bool isLiveNativeView(long id);
    // Asks the window of this application that holds the native view (the standalone host's
    // main window) to close, as its close button does, once the event loop has control again:
    // it may still refuse. False when the view lies in no window of this application (a DAW's),
    // or the wrapper is detached.
    bool closeHostWindow() const;

private:
    void embed(long view);

    long native = 0;
    QWindow* foreign = nullptr;
    ForeignWindowFocus* focus = nullptr;
    ForeignWindowTransients* transients = nullptr;
};
using CForeignWindowWrapper_vst_rack_qx = CForeignWindowWrapper;
