#pragma once

#include "tools/artwork/PanelScript.h"

#include <QPoint>
#include <QRect>
#include <array>

// The shapes the rules on a background's lines look at: its straight lines, and the boxes they
// join.
namespace form_check {

// Lines of a few pixels are an arrow's head or a mark, not a wire.
inline constexpr int kShortestLine = 6;

inline bool straight(const QRect& e) {
    return e.width() == 1 || e.height() == 1;
}

inline bool boxed(Artwork::PanelOutline::Kind kind) {
    using Outline = Artwork::PanelOutline;
    return kind == Outline::Frame || kind == Outline::Box || kind == Outline::Field ||
           kind == Outline::Graph;
}

// Whether the point lies on the border line of the rectangle.
inline bool onBorder(const QRect& r, const QPoint& p) {
    return r.contains(p) &&
           (p.x() == r.left() || p.x() == r.right() || p.y() == r.top() || p.y() == r.bottom());
}

// A straight line's two ends, each with the step out of the line beyond it.
struct LineEnd {
    QPoint at;
    QPoint outward;
};
inline std::array<LineEnd, 2> endsOf(const QRect& e) {
    const bool across = e.height() == 1;
    return {LineEnd{e.topLeft(), across ? QPoint(-1, 0) : QPoint(0, -1)},
            LineEnd{e.bottomRight(), across ? QPoint(1, 0) : QPoint(0, 1)}};
}

} // namespace form_check
