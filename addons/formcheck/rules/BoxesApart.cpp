// Boxes stand clear of the edges around them: a block or field whose edge lies against a frame's
// or a line (one pixel apart, or on it) reads as cut by that edge. Inside a frame, a box, a graph
// or a smaller frame keeps two pixels of ground from the frame's sides: a graph's line one pixel
// of ground from its frame's reads as that line drawn twice, and a frame on its outer frame's side
// reads as no frame of its own.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

namespace {

// How near a box's line may come to the side of the frame it stands in: two pixels of ground.
constexpr int kInsideFrame = 3;

// Whether a box inside the frame has a line on one of its sides or within two pixels of it; a
// frame inside, one on its side (a pixel or two from it is the double rule's).
bool nearSide(const QRect& box, const QRect& frame, bool nestedFrame) {
    const int near = nestedFrame ? 1 : kInsideFrame;
    return box.left() - frame.left() < near || frame.right() - box.right() < near ||
           box.top() - frame.top() < near || frame.bottom() - box.bottom() < near;
}

// Whether a box's edge lies along one of the outer outline's lines, on it or next to it.
bool againstEdge(const QRect& box, const Artwork::PanelOutline& outer, bool nestedFrame) {
    const QRect& e = outer.edge;
    auto spans = [](int a0, int a1, int b0, int b1) { return a0 <= b1 && b0 <= a1; };
    const bool line = outer.kind == Artwork::PanelOutline::Line;
    const bool vertical = !line || e.width() == 1;
    const bool horizontal = !line || e.height() == 1;
    // A box across the frame's line meets it elsewhere; one outside it lies against it when
    // its edge runs on the line's outer side or on the line itself.
    if (outer.kind == Artwork::PanelOutline::Frame && !e.contains(box)) {
        // A frame standing on the box, its whole side on the box's line, shares that line as two
        // frames do: the box reaches past it at both ends and nothing of it is cut.
        const bool across = box.left() <= e.left() && e.right() <= box.right();
        const bool along = box.top() <= e.top() && e.bottom() <= box.bottom();
        if ((across && (e.bottom() == box.top() || e.top() == box.bottom())) ||
            (along && (e.right() == box.left() || e.left() == box.right())))
            return false;
        auto against = [](int near, int far, int line, int step) {
            return (near == line || near + step == line) && (far - line) * step < 0;
        };
        return (spans(box.left(), box.right(), e.left(), e.right()) &&
                (against(box.bottom(), box.top(), e.top(), 1) ||
                 against(box.top(), box.bottom(), e.bottom(), -1))) ||
               (spans(box.top(), box.bottom(), e.top(), e.bottom()) &&
                (against(box.right(), box.left(), e.left(), 1) ||
                 against(box.left(), box.right(), e.right(), -1)));
    }
    if (outer.kind == Artwork::PanelOutline::Frame)
        return box != e && nearSide(box, e, nestedFrame);
    if (vertical && spans(box.top(), box.bottom(), e.top(), e.bottom()))
        for (int x : {e.left(), e.right()})
            if (std::abs(box.left() - x) <= 1 || std::abs(box.right() - x) <= 1)
                return true;
    if (horizontal && spans(box.left(), box.right(), e.left(), e.right()))
        for (int y : {e.top(), e.bottom()})
            if (std::abs(box.top() - y) <= 1 || std::abs(box.bottom() - y) <= 1)
                return true;
    return false;
}

} // namespace

void boxesApart(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& inner : b.outlines) {
            if (inner.kind != Artwork::PanelOutline::Box &&
                inner.kind != Artwork::PanelOutline::Field &&
                inner.kind != Artwork::PanelOutline::Graph &&
                inner.kind != Artwork::PanelOutline::Frame)
                continue;
            // The edges of its own picture, and the lines of the pictures around it (a pane's
            // border beside a panel laid on it).
            for (const FormBackground& around : c.scan.backgrounds)
                for (const Artwork::PanelOutline& outer : around.outlines) {
                    if (&outer == &inner || (outer.kind != Artwork::PanelOutline::Frame &&
                                             outer.kind != Artwork::PanelOutline::Line))
                        continue;
                    // A frame against what lies outside it is the double rule's to judge.
                    if (inner.kind == Artwork::PanelOutline::Frame &&
                        (outer.kind != Artwork::PanelOutline::Frame ||
                         !outer.edge.contains(inner.edge)))
                        continue;
                    if (&around != &b && (outer.kind != Artwork::PanelOutline::Line ||
                                          !isAncestor(around.host, b.object)))
                        continue;
                    if (!againstEdge(inner.edge, outer, inner.kind == Artwork::PanelOutline::Frame))
                        continue;
                    const QString box = b.image + QLatin1Char(' ') + describe(inner.area);
                    c.find(
                        "apart", box,
                        QStringLiteral("the %1 %2 of %3 lies against the %4 %5: it reads as cut by "
                                       "that edge")
                            .arg(kindName(inner.kind), describe(inner.area), b.image,
                                 kindName(outer.kind), describe(outer.area)));
                }
        }
}

} // namespace form_check
