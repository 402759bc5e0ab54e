#pragma once

#include "tools/artwork/ArtworkTable.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <functional>

// Small drawing helpers shared by the painters: pixel-font text, bevelled faces, arrows.
namespace Artwork::Drawing {

// A transparent image of the row's size, ready to paint on.
QImage blankImage(const ImageSpec& spec);

// Calls paint once per cell (column, row) with the cell's rectangle.
void forEachCell(QImage& image, const ImageSpec& spec,
                 const std::function<void(QPainter&, const QRect&, int col, int row)>& paint);

QStringList captions(const ImageSpec& spec);
QStringList args(const ImageSpec& spec);
// The caption with that index, or the last one when there are fewer.
QString caption(const ImageSpec& spec, int index);

// Text in the largest pixel font whose width fits the rectangle (10, 8, then 7 pixels); the
// family may be forced.
void label(QPainter& p, const QRect& r, const QString& s, const QColor& c,
           Qt::Alignment align = Qt::AlignCenter, const QString& family = QString());

// A face with a one-pixel light and dark edge.
void bevel(QPainter& p, const QRect& r, const QColor& face, bool sunken);

enum class Direction { Up, Down, Left, Right };
// A filled triangle pointing in the direction, centred in the rectangle.
void arrow(QPainter& p, const QRect& r, Direction d, const QColor& c);

// A round lamp (LED) centred in the rectangle.
void lamp(QPainter& p, const QRect& r, bool on, const QColor& lit);

} // namespace Artwork::Drawing
