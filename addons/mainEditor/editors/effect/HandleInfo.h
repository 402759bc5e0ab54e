#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>

// One band marker of an editor: a small square in the band's colour shown at a fixed place
// while the band is worked on. Value -1 stands for no band.
class HandleInfo {
public:
    HandleInfo() = default;
    HandleInfo(const QPoint& position, const QSize& size, const QColor& colour, int value);

    // A new pixmap of the marker's size, filled with its colour.
    void createPixmap();

    QPoint position;
    QSize size{0, 0};
    QColor colour{0, 0, 0, 0};
    int value = -1;
    QPixmap pixmap;
};
