#include "addons/mainEditor/editors/effect/EffectParamPanel.h"

#include <QPainter>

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
}
