#pragma once

#include "widgets/graphs/CEnvelopeEdit.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

// The line's colour at x of the level run at y in the graph's picture: an antialiased line of
// one pixel shares its coverage between two rows, whose alphas add up to the line's own.
inline QColor lineAt(CGraphEdit* graph, int x, int y) {
    const QImage image = graph->doubleBufferPixmap().toImage();
    QColor colour = image.pixelColor(x, y);
    colour.setAlpha(colour.alpha() + image.pixelColor(x, y - 1).alpha() +
                    image.pixelColor(x, y + 1).alpha());
    return colour;
}

inline void expectLine(const QColor& drawn, const QColor& line, int alpha) {
    EXPECT_NEAR(drawn.alpha(), alpha, 3);
    EXPECT_NEAR(drawn.red(), line.red(), 3);
    EXPECT_NEAR(drawn.green(), line.green(), 3);
    EXPECT_NEAR(drawn.blue(), line.blue(), 3);
}

// The pitch and filter envelopes run level from their last point to the right edge.
inline QColor tailLine(CEnvelopeEdit* graph) {
    return lineAt(graph, graph->width() - 3, graph->points().back().yPos);
}

// The amplitude envelope's sustain runs level from its fourth point.
inline QColor sustainLine(CEnvelopeEdit* graph) {
    const CGraphEdit::GraphPoint& decay2 = graph->points().at(3);
    return lineAt(graph, decay2.xPos + CEnvelopeEdit::kSustainSegment / 2, decay2.yPos);
}
