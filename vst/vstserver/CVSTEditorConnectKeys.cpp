// Keys and the wheel that a host's view hands to the editor.
#include "vst/vstserver/CVSTEditorConnect.h"

#include "utilities/widgets/WidgetFunctions.h"
#include "utilities/widgets/WindowShortcuts.h"
#include "vst/vstserver/VstKeyTable.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWheelEvent>
#include <QWidget>

#include <cctype>

namespace {

bool popupOrModalActive() {
    return QApplication::activePopupWidget() || NS_Utilities_vst_rack_qx::isActiveModalWidget();
}

Qt::KeyboardModifier ownModifier(int key) {
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

bool CVSTEditorConnect::sendKeyDownEventToEditor(char character, short virtualKey,
                                                 short modifiers) {
    return sendKeyEvent(QEvent::KeyPress, character, virtualKey, modifiers);
}

bool CVSTEditorConnect::sendKeyUpEventToEditor(char character, short virtualKey, short modifiers) {
    return sendKeyEvent(QEvent::KeyRelease, character, virtualKey, modifiers);
}

bool CVSTEditorConnect::sendKeyEvent(int type, char character, short virtualKey, short modifiers) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || popupOrModalActive())
        return false;
    // While the host's own window is the active one the application's focus is none of the
    // editor's: the key goes to the widget that has the focus inside the editor's window.
    QWidget* area = editorArea();
    QWidget* focus = QApplication::focusWidget();
    if (area && (!focus || focus->window() != area->window()))
        focus = area->window()->focusWidget() ? area->window()->focusWidget() : area;
    // The host keeps the space bar for its transport.
    if (!focus || virtualKey == VstKeyTable::kSpace)
        return false;
    const VstKeyTable::Entry entry = VstKeyTable::entry(virtualKey);
    int key = entry.key;
    if (key == Qt::Key_unknown)
        key = virtualKey >= VstKeyTable::kFirstCharacterCode
                  ? virtualKey - VstKeyTable::kCharacterOffset
                  : std::toupper(static_cast<unsigned char>(character));
    Qt::KeyboardModifiers qtModifiers = VstKeyTable::modifiers(modifiers);
    char text = 0;
    if ((modifiers & ~1) == 0) {
        if (character != 0)
            text = character;
        else if (entry.character != 0)
            text = entry.character;
        else if (virtualKey >= VstKeyTable::kFirstCharacterCode)
            text = static_cast<char>(virtualKey - VstKeyTable::kCharacterOffset);
    }
    if (const Qt::KeyboardModifier own = ownModifier(key); own != Qt::NoModifier) {
        if (type == QEvent::KeyPress)
            qtModifiers &= ~own;
        else
            qtModifiers |= own;
    }
    // Sent events pass Qt's shortcuts by: the shortcut a pressed key names runs here.
    if (type == QEvent::KeyPress &&
        NS_Utilities_vst_rack_qx::triggerWindowShortcut(
            focus, QKeySequence(QKeyCombination(qtModifiers, static_cast<Qt::Key>(key)))))
        return true;
    QKeyEvent event(static_cast<QEvent::Type>(type), key, qtModifiers,
                    QString(QChar::fromLatin1(text)), false, 1);
    if (!QCoreApplication::sendEvent(focus, &event))
        return false;
    return isArrow(key) || event.isAccepted();
}

bool CVSTEditorConnect::sendWheelEventToEditor(float distance) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || popupOrModalActive())
        return false;
    QWidget* area = editorArea();
    if (!area)
        return false;
    const QPoint global = QCursor::pos();
    QWidget* target = area->childAt(area->mapFromGlobal(global));
    if (!target)
        return false;
    const Qt::MouseButtons buttons =
        QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    const int delta = static_cast<int>(distance * 120);
    const QPoint angle = held & Qt::AltModifier ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent event(QPointF(target->mapFromGlobal(global)), QPointF(global), QPoint(), angle,
                      buttons, held, Qt::NoScrollPhase, false);
    return QCoreApplication::sendEvent(target, &event) && event.isAccepted();
}
