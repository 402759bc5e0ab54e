// Two frames, or a frame and a ruled line, or two ruled lines, do not stand one or two pixels
// apart: their lines side by side read as one line drawn twice, a slip of the layout. Frames that
// share a line, or keep a gap a musician sees as one, read as meant.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

namespace {

struct Edge {
    const FormBackground* background;
    const Artwork::PanelOutline* outline;
};

bool boxed(Artwork::PanelOutline::Kind kind) {
    return kind == Artwork::PanelOutline::Frame || kind == Artwork::PanelOutline::Graph ||
           kind == Artwork::PanelOutline::Box;
}

// A straight line long enough to read as a rule (not an arrow's head).
bool ruled(const Artwork::PanelOutline& o) {
    const QRect& e = o.edge;
    return o.kind == Artwork::PanelOutline::Line && (e.width() == 1 || e.height() == 1) &&
           std::max(e.width(), e.height()) >= 6;
}

// How long two spans overlap.
int overlap(int a0, int a1, int b0, int b1) {
    return std::min(a1, b1) - std::max(a0, b0) + 1;
}

// The gap between two parallel lines of the frames' borders that run side by side for more than
// a few pixels, 1 or 2 wide; 0 where there is none.
int doubleLine(const QRect& a, const QRect& b) {
    if (overlap(a.left(), a.right(), b.left(), b.right()) > 4)
        for (int ya : {a.top(), a.bottom()})
            for (int yb : {b.top(), b.bottom()})
                if (const int gap = std::abs(ya - yb) - 1; gap >= 1 && gap <= 2)
                    return gap;
    if (overlap(a.top(), a.bottom(), b.top(), b.bottom()) > 4)
        for (int xa : {a.left(), a.right()})
            for (int xb : {b.left(), b.right()})
                if (const int gap = std::abs(xa - xb) - 1; gap >= 1 && gap <= 2)
                    return gap;
    return 0;
}

} // namespace

void framesApart(RuleContext& c) {
    std::vector<Edge> edges;
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines)
            if (boxed(o.kind) || ruled(o))
                edges.push_back({&b, &o});
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size(); ++j) {
            const QRect& a = edges[i].outline->edge;
            const QRect& b = edges[j].outline->edge;
            // A box inside a frame keeps its own margin (the apart rule's); a frame inside a frame
            // keeps this one.
            const bool aFrame = edges[i].outline->kind == Artwork::PanelOutline::Frame;
            const bool bFrame = edges[j].outline->kind == Artwork::PanelOutline::Frame;
            if (a == b || (a.contains(b) && !bFrame) || (b.contains(a) && !aFrame))
                continue;
            const int gap = doubleLine(a, b);
            if (gap == 0)
                continue;
            const QString box =
                edges[i].background->image + QLatin1Char(' ') + describe(edges[i].outline->area);
            c.find("double", box,
                   QStringLiteral("the %1 %2 of %3 and the %4 %5 of %6 stand %7 px apart: their "
                                  "lines read as one line drawn twice")
                       .arg(kindName(edges[i].outline->kind), describe(a),
                            edges[i].background->image, kindName(edges[j].outline->kind),
                            describe(b), edges[j].background->image)
                       .arg(gap));
        }
}

} // namespace form_check
