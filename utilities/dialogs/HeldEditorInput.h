#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace NS_Utilities_vst_rack_qx {

// The musician's input to one editor's windows held back during a wait of that editor (made on
// the stack around the wait, on the Qt thread): presses, moves, keys, the wheel, touches,
// context menus and drops on the windows of the context's editor that show when it is made are
// dropped, and key shortcuts do not fire there; the windows look as they did and keep painting.
// Every other window keeps its input, another editor's and a window the editor opens during the
// wait (a view the host opens anew) included. Qt's own exclusion of input events would hold every
// window's input in the process, and its GLib dispatcher on X keeps that exclusion after the wait
// has returned.
class HeldEditorInput : public QObject {
public:
    explicit HeldEditorInput(const QObject* context);
    ~HeldEditorInput() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool held(const QWidget* widget) const;

    std::vector<QPointer<QWidget>> m_windows;
};

} // namespace NS_Utilities_vst_rack_qx
