/*
 * Handles the mouse and the drawing for choosing drum keys, leaning on CKeyboard for hit tests,
 * element states and notes. A press fixes the value to paint, and the moves that follow reuse it
 * together with lastDragPoint.
 */
#include "widgets/keyboards/CDrumKeyboard.h"

#include <QMouseEvent>
#include <QPainter>

CDrumKeyboard::CDrumKeyboard(QWidget* parent, const char* name)
    : CKeyboard(parent, name ? name : "CDrumKeyboard") {}

void CDrumKeyboard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = keyPoint(*event);
    const int key = getKeyFromPosCalcWidthArea(point);
    lastDragPoint = point;
    // Read before the state is written, because the value is the opposite of what the key holds
    // now: an off key gives 1, an on key 0.
    dragValue = dragValueAt(key);
    setElementOnOffStateValue(key, dragValue);
    setMouseNote(key, point, true);
}

void CDrumKeyboard::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = keyPoint(*event);
    const int key = getKeyFromPosCalcWidthArea(point);
    interpolation(lastDragPoint, point);
    lastDragPoint = point;
    // interpolation leaves out its end point, so the key under the pointer is switched here.
    if (checkNoteRange(key))
        setElementOnOffStateValue(key, dragValue);
    const int note = getKeyFromPos(point);
    setMouseNote(checkNoteRange(note) ? note : -1, point, false);
}

void CDrumKeyboard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    lastDragPoint = QPoint(0, 0);
    setMouseNote(-1, keyPoint(*event), false);
}

void CDrumKeyboard::repaintScreenPrimitive(QPainter& painter) {
    for (int note = drumKeyMin; note <= drumKeyMax; ++note) {
        const int element = note - drumKeyMin;
        if (element < kElements && elementOn(element))
            drawKey(note, elementOnKeyColor, painter);
    }
    for (int note = noteNumMin(); note <= noteNumMax(); ++note)
        if (isNoteOn(note))
            drawKey(note, pushKeyColor, painter);
}
