/*
 * Paints a marker's pixmap from its size and colour at construction; a later change to either
 * shows only after createPixmap runs again.
 */
#include "addons/mainEditor/editors/effect/HandleInfo.h"

HandleInfo::HandleInfo(const QPoint& position, const QSize& size, const QColor& colour, int value)
    : position(position), size(size), colour(colour), value(value) {
    createPixmap();
}

void HandleInfo::createPixmap() {
    pixmap = QPixmap(size);
    pixmap.fill(colour);
}
