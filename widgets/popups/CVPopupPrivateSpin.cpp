/*
 * Steps the owning popup's value from keys, wheel and buttons, whether the part sits in the popup
 * or in its list window. Input handed on by those two enters through the handOn methods, runs the
 * ordinary handlers and is then accepted, so it does not travel back up. The owner and its list
 * are checked before use, since either may be gone.
 */
#include "widgets/popups/CVPopupPrivateSpin.h"

#include "widgets/common/ControlBinding.h"
#include "widgets/common/PointerShift.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

CVPopupPrivateSpin::CVPopupPrivateSpin(CVPopup* popup) : CSpinButton(popup), owner(popup) {
    keepFocusTimer.setObjectName(QStringLiteral("keepFocusTimer"));
    keepFocusTimer.setParent(this);
    keepFocusTimer.setSingleShot(true);
    connect(&keepFocusTimer, &QTimer::timeout, this, [this] {
        setFocus(Qt::OtherFocusReason);
        keepingFocus = false;
    });
}

CVPopupPrivateSpin::~CVPopupPrivateSpin() {
    keepFocusTimer.setParent(nullptr);
}

void CVPopupPrivateSpin::assignServer(const TMemProxy_vst_rack_qx& source, int channel) {
    ControlBinding::bindLike(*this, source, channel);
}

bool CVPopupPrivateSpin::bindingComplete() const {
    return ControlBinding::bound(*this) && connected;
}

// Call this before the reparenting, while the part still has the focus; without it the call does
// nothing. A second call within the delay restarts the timer.
void CVPopupPrivateSpin::keepFocus() {
    if (!hasFocus())
        return;
    keepingFocus = true;
    keepFocusTimer.start(kKeepFocusMs);
}

void CVPopupPrivateSpin::handOnKeyPress(QKeyEvent* e) {
    keyPressEvent(e);
    e->accept();
}

void CVPopupPrivateSpin::handOnKeyRelease(QKeyEvent* e) {
    keyReleaseEvent(e);
    e->accept();
}

void CVPopupPrivateSpin::handOnWheel(QWheelEvent* e) {
    wheelEvent(e);
    e->accept();
}

void CVPopupPrivateSpin::stepBy(int n) {
    // Only a part sitting in the list window reports a direction: n = 1 gives 1 (kLater), n = -1
    // gives 2 (kEarlier).
    if (owner && owner->list && parentWidget() == owner->list.data())
        owner->list->setDirection(n >= 1 ? 1 : 2);
    CSpinButton::stepBy(n);
}

void CVPopupPrivateSpin::process(const quint8* data, int operation, quint32 extra) {
    // A copy holds the owner's undo notifiers too.
    if (operation == kCopy && owner) {
        owner->process(data, operation, extra);
        return;
    }
    CSpinButton::process(data, operation, extra);
}

void CVPopupPrivateSpin::valueChange(int v) {
    CSpinButton::valueChange(v);
    // An owner that is both bound and connected is left alone here; any other gets the value
    // directly.
    if (owner && !(ControlBinding::bound(*owner) && owner->connected))
        owner->setValue(v);
}

void CVPopupPrivateSpin::wheelEvent(QWheelEvent* e) {
    if (!owner)
        return;
    // The global position decides, because the event may come from another widget; outside the
    // popup the wheel does nothing.
    const QPoint inOwner = owner->mapFromGlobal(e->globalPosition().toPoint());
    if (!owner->rect().contains(inOwner))
        return;
    // Wherever the wheel turns over the popup, it steps as if over the button's corner.
    QWheelEvent corner(QPointF(-kPointerShift), e->globalPosition(), e->pixelDelta(),
                       e->angleDelta(), e->buttons(), e->modifiers(), e->phase(), e->inverted());
    CSpinButton::wheelEvent(&corner);
}

void CVPopupPrivateSpin::keyPressEvent(QKeyEvent* e) {
    if (owner) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit owner->selected(value());
            break;
        case Qt::Key_Escape:
            owner->popupClose();
            owner->selectCancel();
            break;
        default:
            break;
        }
    }
    // Return, Enter and Escape reach the base class as well, after the owner has been told.
    CSpinButton::keyPressEvent(e);
}

void CVPopupPrivateSpin::keyReleaseEvent(QKeyEvent* e) {
    CSpinButton::keyReleaseEvent(e);
}

void CVPopupPrivateSpin::focusOutEvent(QFocusEvent* e) {
    // The base class must not see this loss, as the timer is about to restore the focus.
    if (keepingFocus)
        return;
    CSpinButton::focusOutEvent(e);
}

void CVPopupPrivateSpin::enterEvent(QEnterEvent*) {
    if (owner && owner->list && parentWidget() == owner->list.data())
        owner->list->focusRemove();
}

void CVPopupPrivateSpin::leaveEvent(QEvent*) {}
