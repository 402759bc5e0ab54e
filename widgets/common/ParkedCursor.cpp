/*
 * Hides the cursor during a drag, holds it at the control's centre and brings it back.
 */
#include "widgets/common/ParkedCursor.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

void ParkedCursor::park(const QPoint& globalReturnPoint) {
    // Qt stacks override cursors, so a second push would outlast the single restore in release.
    if (!hidden)
        QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    hidden = true;
    returnPoint = globalReturnPoint;
}

QPoint ParkedCursor::pin(QWidget& control) {
    const QPoint target =
        control.mapToGlobal(QPoint((control.width() - 1) / 2, (control.height() - 1) / 2));
    if (QCursor::pos() != target)
        QCursor::setPos(target);
    // Asked anew, since the system may not have moved the cursor to the target.
    return control.mapFromGlobal(QCursor::pos());
}

void ParkedCursor::release() {
    if (!hidden)
        return;
    if (QCursor::pos() != returnPoint)
        QCursor::setPos(returnPoint);
    QApplication::restoreOverrideCursor();
    hidden = false;
}
