/*
 * Turns a stored depth and source type into a polyline that fits the widget. The setters store
 * their value first and then ask for a repaint. When painting, linePoints takes the anchor from
 * getBasePoint and the height at the right edge from getRightEndIntersection, then bends the line
 * where it would leave the widget.
 */
#include "widgets/graphs/CDepth.h"

#include <QPainter>

CDepth::CDepth(QWidget* parent, const char* name) : TBufferedWidget<QWidget>(parent) {
    setObjectName(QLatin1String(name ? name : "CDepth"));
}

void CDepth::setDepthParam(int value) {
    if (value < 0 || value > 127)
        return;
    depthValue = value;
    updateErasePixmap();
    update();
}

void CDepth::setGraphType(int graphType) {
    type = graphType;
    updateErasePixmap();
    update();
}

QPointF CDepth::getBasePoint() const {
    return QPointF(type == 0 ? width() * 0.5 : 0.0, height() * 0.5 - 1);
}

// The point may lie far outside the widget: height 127 and depth 127 give a slope of -63, so y
// ends 126 above the base.
QPointF CDepth::getRightEndIntersection(const QPointF& base) const {
    const float slope =
        static_cast<float>(depthValue - 64) * (static_cast<float>(height()) / -127.0f);
    return QPointF(width(), base.y() + 2 * slope);
}

float CDepth::calculationPointX(float ax, float ay, float bx, float by, float y) {
    // A level line (depth 64) has no crossing; the 0 returned here fails the t > 0 test in
    // linePoints.
    if (by == ay)
        return 0;
    return ax + (bx - ax) * (y - ay) / (by - ay);
}

QList<QPointF> CDepth::linePoints() const {
    const QPointF base = getBasePoint();
    const QPointF right = getRightEndIntersection(base);
    const double w = width();
    const double h = height();
    const bool rising = depthValue > 63;
    const double limit = rising ? 0 : h;
    const double t = calculationPointX(static_cast<float>(base.x()), static_cast<float>(base.y()),
                                       static_cast<float>(w), static_cast<float>(right.y()),
                                       static_cast<float>(limit));
    const double e = rising ? 0 : h - 1;
    const double f = rising ? h - 1 : 0;
    const bool crosses = t > 0 && t < w;
    // With width 200, height 127 and depth 127 the base is (100, 62.5) and t is about 149.6; the
    // other bend mirrors it at 200 - 149.6 = 50.4.
    if (type == 0) {
        if (crosses)
            return {QPointF(0, f), QPointF(2 * base.x() - t, f), QPointF(t, e), QPointF(w, e)};
        return {right, QPointF(0, 2 * base.y() - right.y())};
    }
    if (crosses)
        return {QPointF(0, base.y()), QPointF(t, e), QPointF(w, e)};
    return {QPointF(0, base.y()), right};
}

void CDepth::repaintScreenPrimitive(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(lineColor);
    const QList<QPointF> points = linePoints();
    painter.drawPolyline(points.constData(), static_cast<int>(points.size()));
}
