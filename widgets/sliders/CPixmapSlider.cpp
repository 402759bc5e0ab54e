/*
 * Shows one frame of a stacked picture per value and changes the value by vertical dragging with a
 * hidden pointer or by the wheel. During a drag the pointer is put back to the widget's centre
 * after each move, so the screen edge does not limit the gesture, and it returns to the press
 * point on release. Value changes run through Qt's integer valueChanged signal into valueChange(),
 * which hands the value to the binding and redraws.
 */
#include "widgets/sliders/CPixmapSlider.h"

#include "memapi/TMemSilentHelper.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/DragStep.h"
#include "widgets/sliders/CSlider.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

CPixmapSlider::CPixmapSlider(QWidget* parent) : TBufferedWidget<QAbstractSlider>(parent) {
    setFocusPolicy(Qt::ClickFocus);
    // The class name is spelled out because this class has a text signal of the same name, emitted
    // in process().
    connect(this, qOverload<int>(&QAbstractSlider::valueChanged), this,
            &CPixmapSlider::valueChange);
}

CPixmapSlider::~CPixmapSlider() {
    // An override cursor belongs to the application, so a widget destroyed in mid-drag would
    // otherwise leave the pointer hidden everywhere.
    releaseCursor();
}

void CPixmapSlider::connectMemAPI() {
    ControlBinding::registerObserver(*this, true, false);
}

void CPixmapSlider::setCombinedImage(const QPixmap& pixmap) {
    image = pixmap;
    redraw();
}

void CPixmapSlider::setnSubImages(int count) {
    subImages = count;
    redraw();
}

void CPixmapSlider::redraw() {
    updateErasePixmap();
    update();
}

void CPixmapSlider::repaintScreenPrimitive(QPainter& painter) {
    if (subImages < 1 || image.isNull())
        return;
    const int h = image.height() / subImages;
    // The value selects the frame directly, without scaling. With frames 50 high and a minimum of
    // 0, value 10 shows rows 500 to 549.
    painter.drawPixmap(QPoint(0, 0), image, QRect(0, h * (value() - minimum()), image.width(), h));
}

void CPixmapSlider::process(const quint8* data, int operation, quint32) {
    if (!ControlBinding::bound(*this) || !ControlBinding::onQtThreadOrPosted(*this))
        return;
    ControlBinding::takeRange(*this, *this);
    const int v = ControlBinding::targetValue(
        *this, data, operation, ControlBinding::AlternativeDefault::FallBackToDefault);
    {
        TMemSilentHelper silence(silentCount, operation);
        // setValue() emits nothing for an unchanged value, so the signal is sent by hand to make
        // the redraw happen anyway.
        if (v == value())
            emit QAbstractSlider::valueChanged(v);
        else
            setValue(v);
    }
    emit valueChanged(ControlBinding::displayText(*this, table, v));
}

void CPixmapSlider::valueChange(int v) {
    ControlBinding::writeEdit(*this, v);
    redraw();
}

QPoint CPixmapSlider::recentre() {
    const QPoint centre = mapToGlobal(QPoint((width() - 1) / 2, (height() - 1) / 2));
    if (QCursor::pos() != centre)
        QCursor::setPos(centre);
    // The position is read back rather than assumed, so the reference stays right even if the
    // pointer could not be moved.
    return mapFromGlobal(QCursor::pos());
}

void CPixmapSlider::press(const QPoint& global) {
    startValue = value();
    offset = 0.0;
    // Qt stacks override cursors, so one is pushed only when no drag is active, matching the
    // single restore in releaseCursor().
    if (!dragging)
        QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    dragging = true;
    pressGlobal = global;
    reference = recentre();
    pressed = true;
}

void CPixmapSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    press(e->globalPosition().toPoint());
}

void CPixmapSlider::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton))
        return;
    // A move with the button held but no recorded press starts the drag here and changes nothing
    // yet.
    if (!pressed) {
        press(e->globalPosition().toPoint());
        return;
    }
    const double step =
        dragStepPerPixel(maximum() - minimum(), e->modifiers().testFlag(Qt::ShiftModifier));
    // Fractions add up across moves: at 0.25 per pixel, three pixels up give 0.75 and no change,
    // and the fourth raises the value by 1. Screen y grows downwards, hence reference minus
    // pointer.
    offset += (reference.y() - e->position().toPoint().y()) * step;
    // Movement past an end is not stored, so reversing takes effect at once. Starting at 100 in 0
    // to 127, the offset stays within -100 and 27.
    offset = std::clamp(offset, static_cast<double>(minimum() - startValue),
                        static_cast<double>(maximum() - startValue));
    setValue(startValue + static_cast<int>(std::trunc(offset)));
    reference = recentre();
}

void CPixmapSlider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    pressed = false;
    // Done before releaseCursor() clears dragging, and while the pointer is still hidden, so the
    // jump is not seen.
    if (dragging)
        QCursor::setPos(pressGlobal);
    releaseCursor();
}

void CPixmapSlider::releaseCursor() {
    if (!dragging)
        return;
    QApplication::restoreOverrideCursor();
    dragging = false;
}

void CPixmapSlider::focusOutEvent(QFocusEvent* e) {
    releaseCursor();
    QAbstractSlider::focusOutEvent(e);
}

void CPixmapSlider::wheelEvent(QWheelEvent* e) {
    if (!rect().contains(e->position().toPoint() + CSlider::macOffset))
        return;
    const int delta = e->angleDelta().y();
    if (delta == 0)
        return;
    // Only the direction of the wheel counts: one event moves the value by 1 however large its
    // delta.
    int step = delta > 0 ? 1 : -1;
    if (invertedControls())
        step = -step;
    setValue(value() + step);
    e->accept();
}

void CPixmapSlider::enterEvent(QEnterEvent*) {
    showInformation();
}

void CPixmapSlider::leaveEvent(QEvent*) {
    hideInformation();
}
