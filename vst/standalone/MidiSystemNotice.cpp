#include "vst/standalone/MidiSystemNotice.h"

#include "platform/midi/BackendChoice.h"

#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include <cstdlib>

namespace VSTW {

bool noMidiSystem(MidiSys_vst_rack_qx::BackendKind chosen, std::string_view setting) {
    using MidiSys_vst_rack_qx::BackendKind;
    return chosen == BackendKind::Virtual &&
           MidiSys_vst_rack_qx::backendFromName(setting) != BackendKind::Virtual;
}

namespace {

// The window's place with its window manager's frame. Until the window manager has told Qt the
// frame's size, Qt knows none and takes the window's place for the frame's (a window manager puts
// the frame where the window asked to be, the window inside it); a title bar and borders this
// large are assumed meanwhile, so that the framed windows still stand clear of each other.
QRect framed(const QWidget& window) {
    constexpr QMargins kAssumedFrame{4, 32, 4, 4};
    const QRect frame = window.frameGeometry();
    return frame == window.geometry() ? QRect(frame.topLeft(), frame.size().grownBy(kAssumedFrame))
                                      : frame;
}

} // namespace

QPoint besideWindow(const QRect& editorFrame, const QSize& notice, const QRect& available) {
    // A little air between the two windows' frames.
    constexpr int kGap = 8;
    const QRect candidates[] = {
        {QPoint(editorFrame.right() + 1 + kGap, editorFrame.top()), notice},
        {QPoint(editorFrame.left() - kGap - notice.width(), editorFrame.top()), notice},
        {QPoint(editorFrame.left(), editorFrame.bottom() + 1 + kGap), notice},
        {QPoint(editorFrame.left(), editorFrame.top() - kGap - notice.height()), notice},
    };
    for (QRect place : candidates) {
        // Slid along the side it stands on, to stay on the screen.
        if (place.bottom() > available.bottom())
            place.moveBottom(available.bottom());
        if (place.right() > available.right())
            place.moveRight(available.right());
        place.moveTop(std::max(place.top(), available.top()));
        place.moveLeft(std::max(place.left(), available.left()));
        if (available.contains(place) && !place.intersects(editorFrame))
            return place.topLeft();
    }
    return {std::max(available.left(), available.right() + 1 - notice.width()), available.top()};
}

void showMidiSystemNotice(QWidget* editorWindow) {
    const char* setting = std::getenv(MidiSys_vst_rack_qx::kBackendVariable);
    if (!noMidiSystem(MidiSys_vst_rack_qx::selectedBackend(), setting ? setting : ""))
        return;
    qWarning("%s", kNoMidiSystemText);
    auto* notice = new QMessageBox(QMessageBox::Information, QLatin1String(kNoMidiSystemTitle),
                                   QLatin1String(kNoMidiSystemText), QMessageBox::Ok, editorWindow);
    notice->setModal(false);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the editor's window ends the program even while the notice is open.
    notice->setAttribute(Qt::WA_QuitOnClose, false);
    notice->show();
    // A dialog with a parent is centred over it, by Qt or the window manager; this one moves
    // beside it, so it covers none of the editor. A message box takes its size when it shows.
    if (editorWindow)
        QTimer::singleShot(0, notice, [notice, editor = QPointer<QWidget>(editorWindow)] {
            const QScreen* screen = editor ? editor->screen() : nullptr;
            const QRect available = screen ? screen->availableGeometry() : QRect();
            if (!available.isEmpty())
                notice->move(besideWindow(framed(*editor), framed(*notice).size(), available));
        });
}

} // namespace VSTW
