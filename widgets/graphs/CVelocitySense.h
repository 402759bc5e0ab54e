#pragma once

#include "widgets/common/TBufferedWidget.h"

#include <QColor>
#include <QLine>
#include <QList>

// How a part's velocity sensitivity turns the played velocity (across) into a level (up), from
// the depth and offset faders beside it, with a marker at the offset fader's thumb. Shows only:
// the faders are the bound controls. Qt class name "CVelocitySense".
class CVelocitySense : public TBufferedWidget<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QColor lineColor MEMBER lineColor)
    Q_PROPERTY(QColor offsetLineColor MEMBER offsetLineColor)

public:
    static const QColor defaultLineColor;
    static const QColor defaultOffsetLineColor;

    explicit CVelocitySense(QWidget* parent = nullptr, const char* name = nullptr);

    // The level L(v) = (offset - 64 + depth * v) / 64 for v = x / width, clipped to the bottom
    // and top rows, as the segments drawn.
    static QList<QLine> curve(int width, int height, int depth, int offset);

    int depth() const { return depthValue_; }
    int offset() const { return offsetValue_; }
    int offsetLinePos() const { return linePos; }

    void polish() override { updateErasePixmap(); }
    void repaintScreenPrimitive(QPainter& painter) override;

    QColor lineColor = defaultLineColor;
    QColor offsetLineColor = defaultOffsetLineColor;

public slots:
    void depthValue(int);
    void offsetValue(int);
    // Moves the marker at the next rebuild of the picture only.
    void offsetDrawLinePos(int);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    int depthValue_ = 0;
    int offsetValue_ = 0;
    int linePos = 0;
};

using CVelocitySense_vst_rack_qx = CVelocitySense;
