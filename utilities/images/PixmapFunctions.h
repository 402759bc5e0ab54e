#pragma once

#include <QImage>
#include <QPixmap>

class QPainter;
class QPoint;
class QSize;
class QString;
class QWidget;

namespace NS_Utilities_vst_rack_qx {

// A grey copy of the pixmap, as controls show themselves disabled: every pixel becomes opaque
// with the grey (56 red + 33 green + 11 blue) / 100 of its colour, at least 50. The alpha is not
// read, so transparent pixels come out grey too.
QImage applyGreyTransformation(const QPixmap& pixmap);

// A washed-out snapshot of the widget as it looks now, children included: 15 % of each pixel's
// saturation is kept and its brightness moves 65 % of the way to white; every pixel is opaque.
// Nothing when either pointer is null.
void createDisabledImage(QWidget* widget, QPixmap* out);

// Draws one cell of an image strip: the strip is a grid of grid.width() columns and
// grid.height() rows of equal cells, and cell.y() picks the row, cell.x() the column. The cell
// goes at its own size to target, or to the origin without one. Nothing is drawn for a null
// strip, a grid without columns or a row outside the grid; the column is not checked, and a
// cell outside the strip is clipped away by the painter.
void drawPartialPixmap(QPainter& painter, const QPoint& cell, const QPixmap& strip,
                       const QSize& grid, const QPoint* target);

// The image of that name: the first of the resource ":" + name, the resource ":/images/" + name
// and the file "./images/" + name (from the current folder) that loads; a null pixmap when none
// does.
QPixmap loadPixmap(const QString& name);

} // namespace NS_Utilities_vst_rack_qx
