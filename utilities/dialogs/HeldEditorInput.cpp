#include "utilities/dialogs/HeldEditorInput.h"

#include "utilities/dialogs/NestedLoopStack.h"
#include "utilities/dialogs/TModalDialogObserver.h"

#include <QApplication>
#include <QEvent>
#include <QMutexLocker>
#include <QWidget>

#include <algorithm>

namespace NS_Utilities_vst_rack_qx {

namespace {

// What starts or carries on an action. The ends of presses made before the wait (a button's or
// key's release, a touch's end) still come, so that nothing stays pressed after it; one whose
// press was held back finds nothing to end.
bool startsOrMoves(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

HeldEditorInput::HeldEditorInput(const QObject* context) {
    TModalDialogObserver* owner = nullptr;
    {
        QMutexLocker lock(&nested_loops::mutex());
        owner = nested_loops::ownerOf(context);
    }
    // A loop of no editor in particular holds no window back.
    if (!owner || !owner->namesObjects())
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && owner->owns(window))
            m_windows.emplace_back(window);
    if (!m_windows.empty())
        QCoreApplication::instance()->installEventFilter(this);
}

HeldEditorInput::~HeldEditorInput() {
    if (!m_windows.empty())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldEditorInput::held(const QWidget* widget) const {
    const QWidget* window = widget->window();
    return std::any_of(m_windows.begin(), m_windows.end(),
                       [window](const QPointer<QWidget>& held) { return held == window; });
}

bool HeldEditorInput::eventFilter(QObject* watched, QEvent* event) {
    if (!startsOrMoves(event->type()) || !watched->isWidgetType() ||
        !held(static_cast<QWidget*>(watched)))
        return false;
    // Taken as handled: a key's shortcut does not fire, and the key itself goes nowhere.
    event->accept();
    return true;
}

} // namespace NS_Utilities_vst_rack_qx
