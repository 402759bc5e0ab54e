#pragma once

#include <QPainter>
#include <QRect>

namespace Artwork {

// The instrument's front panel as the About box shows it: a one-unit rack case with its
// mounting ears, the display, the dials and the key row, filling the rectangle (about ten times
// as wide as it is high, as a rack unit is). No text: the box's labels stand beside it.
void drawRackUnit(QPainter& p, const QRect& r);

} // namespace Artwork
