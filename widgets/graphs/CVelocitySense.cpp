/*
 * Draws how velocity maps to level as a clipped straight line, with a horizontal marker line
 * beneath it. The value slots store a fader position, rebuild the buffered picture and request an
 * update; the rebuild paints through repaintScreenPrimitive, which gets its segments from the
 * static curve.
 */
#include "widgets/graphs/CVelocitySense.h"

#include <QPainter>

#include <cmath>
#include <limits>

const QColor CVelocitySense::defaultLineColor(0, 0, 0, 255);
const QColor CVelocitySense::defaultOffsetLineColor(255, 128, 0, 255);

CVelocitySense::CVelocitySense(QWidget* parent, const char* name)
    : TBufferedWidget<QWidget>(parent) {
    setObjectName(QLatin1String(name ? name : "CVelocitySense"));
}

void CVelocitySense::depthValue(int value) {
    depthValue_ = value;
    updateErasePixmap();
    update();
}

void CVelocitySense::offsetValue(int value) {
    offsetValue_ = value;
    updateErasePixmap();
    update();
}

void CVelocitySense::offsetDrawLinePos(int y) {
    // Nothing is redrawn here, so set the position before calling offsetValue to have both changes
    // land in one rebuild.
    linePos = y;
}

QList<QLine> CVelocitySense::curve(int width, int height, int depth, int offset) {
    const int bottom = height - 1;
    const QLine alongBottom(0, bottom, width, bottom);
    if (offset == 127)
        return {QLine(0, 0, width, 0)};
    const float t = static_cast<float>(offset - 64);
    const float d = static_cast<float>(depth);
    if (depth == 0 && t <= 0)
        return {alongBottom};
    // Without depth the level stays at t / 64 over the whole width.
    const float infinity = std::numeric_limits<float>::infinity();
    // o and u are the fractions of the width where the level reaches 0 and 1. With depth 127,
    // offset 32 and width 100, o = 0.25 and u = 0.76: flat to x = 25, rising to x = 75, then flat
    // along the top.
    const float o = depth == 0 ? -infinity : -t / d;
    if (o >= 1)
        return {alongBottom};
    const float u = depth == 0 ? infinity : (64 - t) / d;
    const auto row = [&](float level) {
        return static_cast<int>(std::trunc(static_cast<float>(bottom) - height * level));
    };
    QList<QLine> lines;
    QPoint a;
    if (o < -1) {
        a = QPoint(0, row(t / 64));
    } else {
        // For o from -1 up to 0 this x is negative; starting left of the widget keeps the slope
        // right.
        a = QPoint(static_cast<int>(std::trunc(width * o)), bottom);
        if (o >= 0)
            lines.append(QLine(QPoint(0, bottom), a));
    }
    if (u > 1) {
        lines.append(QLine(a, QPoint(width, row((t + d) / 64))));
        return lines;
    }
    const QPoint b(static_cast<int>(std::trunc(width * u)), 0);
    lines.append(QLine(a, b));
    if (u < 1)
        lines.append(QLine(b, QPoint(width, 0)));
    return lines;
}

void CVelocitySense::repaintScreenPrimitive(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(offsetLineColor);
    painter.drawLine(0, linePos, width(), linePos);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(lineColor);
    painter.drawLines(curve(width(), height(), depthValue_, offsetValue_));
}
