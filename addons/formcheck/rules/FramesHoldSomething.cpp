// A frame holds something besides its own heading (the one at its top): a control, another
// text, a widget, a box drawn in it; a frame with only its heading in it reads as a group whose
// controls are gone. A field or a graph's box holds what it is drawn for: a value,
// a control, a caption (a field the page leaves empty, a graph whose control is hidden, reads as
// a control gone).
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

namespace {

// A label that draws the given headings only (a following caption that heads its group).
bool drawsOnly(const RuleContext& c, QObject* object, const std::vector<QRect>& headings) {
    bool drawsAny = false;
    for (const FormText& t : c.texts)
        if (t.source == object && !t.background) {
            if (std::find(headings.begin(), headings.end(), t.rect) == headings.end())
                return false;
            drawsAny = true;
        }
    return drawsAny;
}

// Whether the form shows, inside the box, pixels other than its background picture's, outside
// the given headings.
bool drawnOver(RuleContext& c, const FormBackground& b, const QRect& inside,
               const std::vector<QRect>& headings) {
    const QImage& shot = c.shot();
    const QImage& picture = c.pictureOf(b.image);
    if (picture.isNull() || shot.devicePixelRatio() != 1.0)
        return false;
    const QRect area = inside.intersected(b.rect).intersected(shot.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at = QPoint(x, y) - b.rect.topLeft();
            if (!picture.rect().contains(at) || shot.pixel(x, y) == picture.pixel(at) ||
                std::any_of(headings.begin(), headings.end(),
                            [&](const QRect& h) { return h.contains(x, y); }))
                continue;
            return true;
        }
    return false;
}

} // namespace

void framesHoldSomething(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            const bool frame = o.kind == Artwork::PanelOutline::Frame;
            if (!frame && o.kind != Artwork::PanelOutline::Field &&
                o.kind != Artwork::PanelOutline::Graph)
                continue;
            const QRect inside = o.edge.adjusted(1, 1, -1, -1);
            bool holds =
                frame && std::any_of(b.outlines.begin(), b.outlines.end(), [&](const auto& x) {
                    // A box in it, not the frame around it.
                    return &x != &o && x.kind != Artwork::PanelOutline::Line &&
                           x.kind != Artwork::PanelOutline::Band && inside.intersects(x.edge) &&
                           !x.edge.contains(o.edge);
                });
            // Its own heading, at its top, names it: it holds what lies under the heading.
            std::vector<QRect> headings;
            for (const FormText& t : c.texts)
                if (frame && t.heading && inside.intersects(t.rect) &&
                    t.rect.top() - o.edge.top() <= c.d)
                    headings.push_back(t.rect);
            auto ownHeading = [&](const FormText& t) {
                return std::find(headings.begin(), headings.end(), t.rect) != headings.end();
            };
            for (const FormText& t : c.texts)
                holds = holds || (!ownHeading(t) && inside.intersects(t.rect));
            for (const FormControl& control : c.scan.controls)
                holds = holds || inside.intersects(control.rect);
            for (QObject* object : c.objects) {
                if (holds)
                    break;
                if (object == c.form || object == b.object || isContainer(object) ||
                    isAncestor(object, hostOf(b.object)) || drawsOnly(c, object, headings))
                    continue;
                holds = inside.intersects(c.rectOf(object));
            }
            // What a widget draws over its own background (an effect editor's display) shows as
            // pixels the picture does not have.
            holds = holds || drawnOver(c, b, inside, headings);
            if (holds)
                continue;
            const bool headed = !headings.empty();
            c.find("empty", b.image + QLatin1Char(' ') + describe(o.area),
                   QStringLiteral("the %1 %2 of %3 holds nothing%4")
                       .arg(QLatin1String(kindName(o.kind)), describe(o.area), b.image,
                            headed ? QStringLiteral(" but its heading: a group with no control")
                                   : QStringLiteral(": an empty box with no caption or control")));
        }
}

} // namespace form_check
