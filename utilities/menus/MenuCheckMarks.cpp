#include "utilities/menus/MenuCheckMarks.h"

#include <QPainter>

namespace NS_Utilities_vst_rack_qx {

namespace {

constexpr int MarkSize = 9;

// A black mark in a one-pixel border with a centred square: inset is the square's distance
// from the mark's edge.
QImage drawMark(QRgb border, QRgb square, int inset) {
    QImage mark(MarkSize, MarkSize, QImage::Format_ARGB32);
    mark.fill(border);
    QPainter painter(&mark);
    painter.fillRect(1, 1, MarkSize - 2, MarkSize - 2, Qt::black);
    painter.fillRect(inset, inset, MarkSize - 2 * inset, MarkSize - 2 * inset, QColor(square));
    return mark;
}

} // namespace

const QImage& uncheckedMenuMark() {
    static const QImage mark = drawMark(qRgb(114, 115, 115), qRgb(50, 50, 50), 3);
    return mark;
}

const QImage& checkedMenuMark() {
    static const QImage mark = drawMark(qRgb(3, 148, 208), qRgb(50, 249, 250), 2);
    return mark;
}

} // namespace NS_Utilities_vst_rack_qx
