/*
 * Draws a straight line through the point at the centre and half the height, with an optional
 * marker from there to the bottom edge. The two slots store a value and then call rebuild, which
 * runs updateErasePixmap before asking Qt for a repaint, while the property writes only store.
 * Painting works out both line ends afresh from the centre, the sensitivity and the current size.
 */
#include "widgets/curves/CFollow.h"

CFollow::CFollow(QWidget* parent, const char* name) : TBufferedWidget<QWidget>(parent) {
    if (name)
        setObjectName(QString::fromLatin1(name));
}

void CFollow::rebuild() {
    updateErasePixmap();
    update();
}

// The forms' writes store only: the picture follows at the next polish or centre change.
void CFollow::setIsDrawCenterline(bool on) {
    drawCenterline_ = on;
}

void CFollow::setLineColor(const QColor& colour) {
    lineColor_ = colour;
}

void CFollow::setCenterLineColor(const QColor& colour) {
    centerLineColor_ = colour;
}

void CFollow::centerNotePos(int pos) {
    centerPosition_ = pos;
    rebuild();
}

void CFollow::sensitivityParam(int param) {
    // In front of overlapping siblings first, so the new line is not drawn under them.
    raise();
    sensitivity_ = param;
    rebuild();
}

float CFollow::calculationPoint(float ax, float ay, float bx, float by, float x) {
    if (bx == ax)
        return 0.0f;
    return (x - ax) * (by - ay) / (bx - ax) + ay;
}

void CFollow::repaintScreenPrimitive(QPainter& painter) {
    const int w = width(), h = height(), c = centerPosition_, s = sensitivity_;
    if (drawCenterline_) {
        painter.setPen(centerLineColor_);
        painter.drawLine(c, h, c, static_cast<int>(h / 2 + 0.5));
    }
    // The line runs through (a, h - s) and (a + w, s) and is evaluated at the widget's edges. With
    // w 100, h 60, c 70 and s 10, a is 20, y0 58 and yW 18; s equal to h / 2 gives a flat line.
    const float a = static_cast<float>(c - w / 2);
    int y0 = 0, yW = 0;
    if (w != 0) {
        const float ay = static_cast<float>(h - s), bx = a + static_cast<float>(w),
                    by = static_cast<float>(s);
        y0 = static_cast<int>(calculationPoint(a, ay, bx, by, 0.0f));
        yW = static_cast<int>(calculationPoint(a, ay, bx, by, static_cast<float>(w)));
    }
    painter.setPen(lineColor_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawLine(0, y0, w, yW);
}
