#pragma once

#include <QMainWindow>

namespace Steinberg::Vst {
class VSTPlugProvider;
}

namespace VSTW {

// The window around the plug-in's view. Keys, the wheel and activation go to the view; a close
// (the close button, Ctrl+W from this window or the editor's, or the editor's File > Quit, all of
// which take the same path) ends the plug-in first, and stays open when the editor refuses.
class VSTMainWindow : public QMainWindow {
public:
    // provider: not owned; it owns the window.
    explicit VSTMainWindow(Steinberg::Vst::VSTPlugProvider* provider);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void installShortcut(const QKeySequence& keys, void (VSTMainWindow::*slot)());
    // From the event loop: the teardown asks about the changes in a loop of its own, which is
    // no place for the shortcut's dispatch, and ends the editor that had the keys.
    void closeWindow();
    void forwardKey(QKeyEvent* event, bool down);

    Steinberg::Vst::VSTPlugProvider* provider_;
};

} // namespace VSTW
