#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>

#include <span>

class CExpress;

// One band mark of an equaliser page: where the small square goes on the page, its size and
// colour, the band it stands for (-1 for none) and the square itself, filled with the colour.
struct HandleInfo {
    HandleInfo() = default;
    HandleInfo(const QPoint& position, const QSize& size, const QColor& colour, int value);

    QPoint position;
    QSize size;
    QColor colour;
    int value = -1;
    QPixmap pixmap;
};

// Puts mark on the page at the entry of marks that stands for band, showing its square; a band
// no entry stands for (-1 included) hides the mark.
void showBandMark(CExpress& mark, std::span<const HandleInfo> marks, int band);
