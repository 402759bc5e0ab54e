#pragma once

#include "widgets/common/TBufferedWidget.h"

#include <QColor>
#include <QList>
#include <QPointF>

// A straight line whose slope shows a control set's depth (0 to 127, 64 no effect), clipped at
// the top or bottom: turning about the centre for a bipolar source (type 0), starting at the
// middle of the left edge for any other. Shows only. Qt class name "CDepth".
class CDepth : public TBufferedWidget<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QColor lineColor MEMBER lineColor)

public:
    explicit CDepth(QWidget* parent = nullptr, const char* name = nullptr);

    void setGraphType(int type);
    int graphType() const { return type; }
    int depth() const { return depthValue; }

    QPointF getBasePoint() const;
    QPointF getRightEndIntersection(const QPointF& base) const;
    static float calculationPointX(float ax, float ay, float bx, float by, float y);
    // The polyline drawn.
    QList<QPointF> linePoints() const;

    void repaintScreenPrimitive(QPainter& painter) override;

    QColor lineColor{0, 0, 0, 255};

public slots:
    // Values outside 0 to 127 are ignored.
    void setDepthParam(int value);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    int depthValue = 0;
    int type = 0;
};

using CDepth_vst_rack_qx = CDepth;
