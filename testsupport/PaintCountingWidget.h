#pragma once

#include <QWidget>

// A widget that counts its paint events, for tests of when repaints happen.
class PaintCountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};
