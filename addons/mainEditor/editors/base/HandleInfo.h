#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>

// One band marker of an EQ page: where it sits, its size and colour, the band it marks (-1 for
// none) and the square it shows, filled with the colour.
class HandleInfo {
public:
    HandleInfo() = default;
    HandleInfo(const QPoint& pos, const QSize& size, const QColor& color, int value)
        : position(pos), extent(size), colour(color), band(value) {
        createPixmap();
    }

    QPoint pos() const { return position; }
    QSize size() const { return extent; }
    QColor color() const { return colour; }
    int value() const { return band; }
    QPixmap pixmap() const { return picture; }

private:
    void createPixmap() {
        picture = QPixmap(extent);
        picture.fill(colour);
    }

    QPoint position;
    QSize extent;
    QColor colour;
    int band = -1;
    QPixmap picture;
};
