#include "addons/mainEditor/editors/effect/EffectParamPanel.h"

#include <QPainter>

#include <algorithm>

EffectParamPanel::EffectParamPanel(QWidget* parent, const char* name) : CBgFrame(parent, name) {
    shown.set();
}

void EffectParamPanel::setCellPixmap(const QPixmap& pixmap, const QPixmap& bottomRow) {
    cell = pixmap;
    bottomCell = bottomRow;
    updateErasePixmap();
    update();
}

void EffectParamPanel::setCellShown(int index, bool on) {
    if (index < 0 || index >= kCells || shown.test(index) == on)
        return;
    shown.set(index, on);
    updateErasePixmap();
    update();
}

bool EffectParamPanel::cellShown(int index) const {
    return index >= 0 && index < kCells && shown.test(index);
}

void EffectParamPanel::repaintScreenPrimitive(QPainter& painter) {
    CBgFrame::repaintScreenPrimitive(painter);
    for (int i = 0; i < kCells; ++i) {
        if (!shown.test(i))
            continue;
        const QPoint at = cellOrigin(i);
        const bool cut = at.y() + cell.height() > height() && !bottomCell.isNull();
        painter.drawPixmap(at, cut ? bottomCell : cell);
    }
    // Each shown cell's frame, on the pixel between it and its neighbour (the cells stand a
    // pixel apart), so that two cells share one line; at the panel's edge, on its border. A
    // frame of each cell's own would stand a pixel from the next one's: a line drawn twice.
    const QImage ground = backgroundPixmap().toImage();
    painter.setPen(ground.isNull() ? QColor(Qt::gray) : ground.pixelColor(0, 0));
    for (int i = 0; i < kCells; ++i) {
        if (!shown.test(i))
            continue;
        const QPoint at = cellOrigin(i);
        const bool cut = at.y() + cell.height() > height() && !bottomCell.isNull();
        const QSize size = (cut ? bottomCell : cell).size();
        const QPoint from(std::max(0, at.x() - 1), std::max(0, at.y() - 1));
        const QPoint to(std::min(width() - 1, at.x() + size.width()),
                        std::min(height() - 1, at.y() + size.height()));
        painter.drawRect(QRect(from, to).adjusted(0, 0, -1, -1));
    }
}
