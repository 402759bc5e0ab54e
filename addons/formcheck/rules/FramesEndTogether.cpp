// A frame ends where the page's others end: bare page colour right under a frame (or right of
// it) that a frame beside it passes by reads as the frame ending short, its group cut off, not
// as a place the page leaves empty. What the bare rule's allowances excuse (the places a page
// leaves empty) does not excuse this: the frame should reach down (or across) as its neighbour
// does.
#include "addons/formcheck/rules/BareAreas.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

namespace {

// How much ground may part a frame's line from the bare stretch after it.
constexpr int kAfterLine = 3;

int overlap(int a0, int a1, int b0, int b1) {
    return std::min(a1, b1) - std::max(a0, b0) + 1;
}

} // namespace

void framesEndTogether(RuleContext& c) {
    using Outline = Artwork::PanelOutline;
    for (const FormBackground& b : c.scan.backgrounds) {
        std::vector<const Outline*> frames;
        for (const Outline& o : b.outlines)
            if (o.kind == Outline::Frame)
                frames.push_back(&o);
        if (frames.size() < 2)
            continue;
        for (const QRect& inPicture : bareOutsideFrames(c, b)) {
            const QRect s = inPicture.translated(b.rect.topLeft());
            for (const Outline* f : frames) {
                const QRect& e = f->edge;
                // The stretch right under the frame, along most of its width, or right of it
                // along most of its height.
                const bool under = s.top() > e.bottom() && s.top() - e.bottom() - 1 <= kAfterLine &&
                                   2 * overlap(s.left(), s.right(), e.left(), e.right()) >=
                                       std::min(s.width(), e.width());
                const bool right = s.left() > e.right() && s.left() - e.right() - 1 <= kAfterLine &&
                                   2 * overlap(s.top(), s.bottom(), e.top(), e.bottom()) >=
                                       std::min(s.height(), e.height());
                if (!under && !right)
                    continue;
                // A frame beside it (side by side for a stretch under it, one over the other for
                // one right of it) that reaches on along the stretch.
                const auto passes = [&](const Outline* g) {
                    const QRect& o = g->edge;
                    if (g == f)
                        return false;
                    if (under)
                        return overlap(o.top(), o.bottom(), e.top(), e.bottom()) > 0 &&
                               overlap(o.left(), o.right(), e.left(), e.right()) <= 0 &&
                               o.bottom() >= s.top() + std::min(s.height(), e.height()) / 2;
                    return overlap(o.left(), o.right(), e.left(), e.right()) > 0 &&
                           overlap(o.top(), o.bottom(), e.top(), e.bottom()) <= 0 &&
                           o.right() >= s.left() + std::min(s.width(), e.width()) / 2;
                };
                const auto g = std::find_if(frames.begin(), frames.end(), passes);
                if (g == frames.end())
                    continue;
                c.find("short", b.image + QStringLiteral(" frame ") + describe(f->area),
                       QStringLiteral("the frame %1 of %2 ends short %3 its neighbour %4: bare "
                                      "page colour %5 %6 it, where the frame should reach on")
                           .arg(describe(f->area), b.image)
                           .arg(under ? QStringLiteral("above the bottom of")
                                      : QStringLiteral("left of the right side of"))
                           .arg(describe((*g)->area), describe(s))
                           .arg(under ? QStringLiteral("under") : QStringLiteral("right of")));
            }
        }
    }
}

} // namespace form_check
