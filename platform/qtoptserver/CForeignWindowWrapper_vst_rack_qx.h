#pragma once

#include <QMainWindow>

// A Qt main window that lives inside a window it does not own: a host's native view, on Linux
// an X11 window id. The wrapper is made at a position and size inside that window and keeps
// its id until mySetParent detaches it. While embedded it takes the X keyboard focus when
// clicked (ForeignWindowFocus). The meta-object class name is the plain one.
class ForeignWindowFocus;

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

private:
    void embed(long view);

    long native = 0;
    QWindow* foreign = nullptr;
    ForeignWindowFocus* focus = nullptr;
};
using CForeignWindowWrapper_vst_rack_qx = CForeignWindowWrapper;
