/*
 * Turns presses, key strokes, wheel turns and timer ticks into steps of the slider value, which
 * stepBy() sets; the base's valueChanged(int) then leads to valueChange(), which writes the edit.
 * Values from the memory API come in through process() and pass the same signal inside a
 * TMemSilentHelper scope. The held half and the highlight are separate states: the repeat timer
 * steps while a half is held, and the click timer takes the highlight back to normal.
 */
#include "widgets/spin/CSpinButton.h"

#include "memapi/TMemSilentHelper.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/common/ControlBinding.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

CSpinButton::CSpinButton(QWidget* parent) : TBufferedWidget<QAbstractSlider>(parent) {
    setOrientation(Qt::Vertical);
    clickTimer.setObjectName(QStringLiteral("clickTimer"));
    repeatTimer.setObjectName(QStringLiteral("repeatTimer"));
    clickTimer.setParent(this);
    repeatTimer.setParent(this);
    clickTimer.setSingleShot(true);
    connect(&clickTimer, &QTimer::timeout, this, &CSpinButton::clickOperation);
    connect(&repeatTimer, &QTimer::timeout, this, &CSpinButton::repeatOperation);
    // Named through the base because this class declares its own valueChanged(QString), which
    // hides the int signal.
    connect(this, &QAbstractSlider::valueChanged, this, &CSpinButton::valueChange);
}

CSpinButton::~CSpinButton() {
    // The timers are members: take them off the child list before it is deleted.
    clickTimer.setParent(nullptr);
    repeatTimer.setParent(nullptr);
}

void CSpinButton::connectMemAPI() {
    ControlBinding::registerObserver(*this, true, false);
}

void CSpinButton::disconnectMemAPI() {
    TMemProxy_vst_rack_qx::disconnectMemAPI();
}

void CSpinButton::setCombinedImage(const QPixmap& pixmap) {
    image = pixmap;
    redraw();
}

void CSpinButton::setCurrentImage(int index) {
    column = index;
    redraw();
}

void CSpinButton::redraw() {
    updateErasePixmap();
    update();
}

bool CSpinButton::invertedControlsMemAPI() const {
    if (followMemApi && memApi) {
        const int mode = memApi->MAPI_incDecMode();
        return mode == 2 || mode == 3;
    }
    return invertedControls();
}

void CSpinButton::stepBy(int n) {
    int target = value() + n;
    if (looping) {
        // At most one span is added or taken: with 0..9, a step up from 9 gives 10 - 10 = 0 and a
        // step down from 0 gives -1 + 10 = 9. Without loop, setValue() clamps instead.
        const int span = maximum() - minimum() + 1;
        if (target < minimum())
            target += span;
        else if (target > maximum())
            target -= span;
    }
    setValue(target);
}

int CSpinButton::stepOnce(bool up, bool wrap) {
    const bool atEnd = up ? value() >= maximum() : value() <= minimum();
    if (atEnd && !wrap)
        return kNormal;
    stepBy(up ? 1 : -1);
    return up ? kUp : kDown;
}

CSpinButton::Part CSpinButton::partAt(const QPoint& pos) const {
    bool up = false;
    // The correction of -3 moves the border between the halves: at height 16, y = 10 still counts
    // as up (7 < 8) and y = 11 as down. The same correction serves x, where up begins at 12 for
    // width 16.
    if (orientation() == Qt::Vertical)
        up = pos.y() + yCorrection < height() / 2;
    else if (orientation() == Qt::Horizontal)
        up = pos.x() + yCorrection > width() / 2;
    else
        return kNoPart;
    // From here the part names a direction, not a place: with inversion the top half answers
    // kLowerPart.
    if (invertedControlsMemAPI())
        up = !up;
    return up ? kUpperPart : kLowerPart;
}

void CSpinButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QAbstractSlider::mousePressEvent(e);
        return;
    }
    const Part part = partAt(e->position().toPoint());
    if (part == kNoPart)
        return;
    shownStep = stepOnce(part == kUpperPart, looping);
    // Held even when the step was refused at an end, so with repeat on, dragging to the other half
    // can still step back.
    held = part;
    redraw();
    if (repeat)
        repeatTimer.start(kRepeatDelayMs);
    if (shownStep != kNormal)
        clickTimer.start(kHighlightMs);
    emit clicked();
}

void CSpinButton::mouseMoveEvent(QMouseEvent* e) {
    if (held == kNoPart)
        return;
    const Part part = partAt(e->position().toPoint());
    if (part == kNoPart || part == held)
        return;
    held = part;
    // Works because kUpperPart and kUp are both 1, and kLowerPart and kDown both 2. The drag
    // itself steps nothing; the next repeat tick takes the new direction.
    shownStep = part;
    redraw();
}

void CSpinButton::mouseReleaseEvent(QMouseEvent* e) {
    // The repeat timer is left running; its next tick finds nothing held and stops it.
    if (e->button() == Qt::LeftButton)
        held = kNoPart;
}

void CSpinButton::focusOutEvent(QFocusEvent* e) {
    held = kNoPart;
    QAbstractSlider::focusOutEvent(e);
}

void CSpinButton::repeatOperation() {
    shownStep = held;
    // The repetition never wraps, even with loop: holding stops at the end.
    if (held != kNoPart && stepOnce(held == kUpperPart, false) == kNormal)
        shownStep = kNormal;
    // The first tick comes 300 ms after the press, later ones 100 ms apart. At an end the timer
    // runs on for as long as the half is held.
    if (held == kNoPart)
        repeatTimer.stop();
    else
        repeatTimer.setInterval(kRepeatMs);
    clickTimer.start(kHighlightMs);
    redraw();
}

void CSpinButton::clickOperation() {
    // Without repeat the held half is dropped here, even if the mouse button is still down. With
    // repeat, a held half keeps its highlight until a later tick.
    if (!repeat) {
        held = kNoPart;
        shownStep = kNormal;
    } else if (held == kNoPart) {
        shownStep = kNormal;
    }
    redraw();
}

void CSpinButton::keyPressEvent(QKeyEvent* e) {
    int step = kNormal;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step = kDown;
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        step = kUp;
        break;
    case Qt::Key_PageUp:
        step = kPageUp;
        break;
    case Qt::Key_PageDown:
        step = kPageDown;
        break;
    default:
        QAbstractSlider::keyPressEvent(e);
        return;
    }
    // The last kPageUp of the chain is reached by kPageDown alone, since step cannot be kNormal
    // here.
    if (invertedControlsMemAPI())
        step = step == kUp ? kDown : step == kDown ? kUp : step == kPageUp ? kPageDown : kPageUp;
    const bool up = step == kUp || step == kPageUp;
    const bool atEnd = up ? value() >= maximum() : value() <= minimum();
    // A fresh key press may wrap with loop, but a key held down stops at the end.
    if (atEnd && (!looping || e->isAutoRepeat()))
        return;
    if (step == kUp || step == kDown) {
        stepBy(up ? 1 : -1);
    } else if (looping && !e->isAutoRepeat()) {
        stepBy(up ? pageStep() : -pageStep());
    } else {
        // Limits the page to what is left: at 8 in 0..9 with a page of 4 it moves by 1 to 9, while
        // the looping branch above reaches 12 and wraps to 2.
        const int room = up ? maximum() - value() : value() - minimum();
        stepBy((up ? 1 : -1) * std::min(pageStep(), room));
    }
    shownStep = step;
    redraw();
    clickTimer.start(kHighlightMs);
}

void CSpinButton::keyReleaseEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit editEnd();
        break;
    default:
        break;
    }
    QAbstractSlider::keyReleaseEvent(e);
}

void CSpinButton::wheelEvent(QWheelEvent* e) {
    // The shift by (-1, -3) makes the leftmost pixel column and the top three rows ignore the
    // wheel.
    const QPoint at = e->position().toPoint() + QPoint(xCorrection, yCorrection);
    if (!rect().contains(at))
        return;
    const int delta = e->angleDelta().y();
    const bool up = invertedControlsMemAPI() ? delta < 0 : delta > 0;
    const int step = stepOnce(up, looping);
    if (step == kNormal)
        return;
    shownStep = step;
    redraw();
    clickTimer.start(kHighlightMs);
}

void CSpinButton::valueChange(int v) {
    ControlBinding::writeEdit(*this, v);
}

void CSpinButton::process(const quint8* data, int operation, quint32) {
    if (!ControlBinding::bound(*this) || !ControlBinding::onQtThreadOrPosted(*this))
        return;
    // Has to come before setValue(), which clamps to the slider's current range.
    ControlBinding::takeRange(*this, *this);
    const int target = ControlBinding::targetValue(
        *this, data, operation, ControlBinding::AlternativeDefault::FallBackToDefault);
    {
        // setValue() emits nothing for an unchanged value, so the int signal is sent by hand in
        // that case. The text signal waits until the helper's scope has ended.
        TMemSilentHelper silence(silentCount, operation);
        if (target != value())
            setValue(target);
        else
            emit QAbstractSlider::valueChanged(target);
    }
    emit valueChanged(ControlBinding::displayText(*this, table, target));
}

void CSpinButton::repaintScreenPrimitive(QPainter& painter) {
    if (image.isNull())
        return;
    int row = 0;
    if (shownStep == kUp || shownStep == kPageUp)
        row = 1;
    else if (shownStep == kDown || shownStep == kPageDown)
        row = 2;
    // shownStep holds the direction after inversion, so the rows are swapped back to match the
    // place pressed: a press on the top half of an inverted button steps down, giving row 2, and 3
    // - 2 shows row 1.
    if (row != 0 && invertedControlsMemAPI())
        row = 3 - row;
    const int columns = categories > 0 ? categories : 1;
    NS_Utilities_vst_rack_qx::drawPartialPixmap(painter, QPoint(column, row), image,
                                                QSize(columns, 3), nullptr);
}

void CSpinButton::enterEvent(QEnterEvent*) {
    showInformation();
}

void CSpinButton::leaveEvent(QEvent*) {
    hideInformation();
}
