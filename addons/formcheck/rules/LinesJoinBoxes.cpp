// A line or an arrow ends on the box or frame it joins and crosses no border: a straight line a
// background draws (a diagram's wire, a connector, an arrow's shaft) touches at each end the edge
// of a box, field, graph or frame, the straight line it turns into (a divider only for another
// divider), the picture's edge, or the widget or text it leads to; an arrow's tip (where
// slanted strokes meet its end) touches the box it points at. A wire lying wholly inside a
// field (a display's diagram) ends on what the display paints there (a knob, an overlaid wire),
// not merely inside the field. A line that stops a pixel short,
// breaks off in the open or runs through another frame's border reads as broken or as joining
// something else.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/LineShapes.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

namespace {

using Outline = Artwork::PanelOutline;

// Whether something the picture does not hold is drawn at the point: a line lying wholly inside
// a field (a diagram's wires on its display) joins what the field's widget paints at its end,
// and breaks off where nothing is painted.
bool drawnOver(RuleContext& c, const FormBackground& b, const QPoint& at) {
    const QImage& shot = c.shot();
    const QImage& picture = c.pictureOf(b.image);
    const QPoint inPicture = at - b.rect.topLeft();
    if (picture.isNull() || !shot.rect().contains(at) || !picture.rect().contains(inPicture))
        return true;
    return shot.pixel(at) != picture.pixel(inPicture);
}

struct Shape {
    const FormBackground* background;
    const Outline* outline;
};

} // namespace

void linesJoinBoxes(RuleContext& c) {
    std::vector<Shape> boxes;
    std::vector<Shape> lines;
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Outline& o : b.outlines) {
            if (boxed(o.kind))
                boxes.push_back({&b, &o});
            else if (o.kind == Outline::Line)
                lines.push_back({&b, &o});
        }
    for (const Shape& line : lines) {
        const QRect e = line.outline->edge;
        if (!straight(e) || std::max(e.width(), e.height()) < kShortestLine)
            continue;
        const bool across = e.height() == 1;
        const QString object =
            line.background->image + QLatin1Char(' ') + describe(line.outline->area);
        // Each end, and the pixel beyond it; a divider parts its pane and joins nothing, so
        // only a connector's ends are looked at.
        for (const LineEnd& lineEnd : endsOf(e)) {
            if (line.outline->divider)
                break;
            const QPoint end = lineEnd.at;
            const QPoint beyond = end + lineEnd.outward;
            bool tip = false;
            bool turns = false;
            for (const Shape& other : lines) {
                const QRect o = other.outline->edge;
                // A connector does not turn into a pane's divider: ending on one, it ends
                // beside whatever the divider passes there.
                if (other.outline == line.outline || other.background != line.background ||
                    !o.adjusted(-1, -1, 1, 1).contains(end) ||
                    (other.outline->divider && !line.outline->divider))
                    continue;
                if (straight(o))
                    turns = true;
                else
                    tip = true;
            }
            // The picture's own edge, a widget or a text it leads to join it too.
            const QRect picture = line.background->rect;
            bool joined = !picture.adjusted(1, 1, -1, -1).contains(end) ||
                          std::any_of(c.texts.begin(), c.texts.end(), [&](const FormText& t) {
                              return t.rect.adjusted(-2, -2, 2, 2).contains(beyond);
                          });
            // A widget holding the whole line (a layer over the picture) is not what it leads to.
            for (QObject* object : c.objects)
                if (object != c.form && object != line.background->object &&
                    object != line.background->host && !isContainer(object) &&
                    c.rectOf(object).contains(beyond) && !c.rectOf(object).contains(e))
                    joined = true;
            for (const Shape& box : boxes)
                if (onBorder(box.outline->edge, end) || onBorder(box.outline->edge, beyond) ||
                    (!tip && box.outline->kind != Outline::Frame &&
                     box.outline->edge.contains(beyond) &&
                     (!box.outline->edge.contains(e) || drawnOver(c, *line.background, beyond))))
                    joined = true;
            if (!joined && !(turns && !tip))
                c.find("joins", object,
                       QStringLiteral("the line %1 of %2 ends at (%3,%4) on no box or frame: a "
                                      "line ends on what it joins")
                           .arg(describe(e), line.background->image)
                           .arg(end.x())
                           .arg(end.y()));
        }
        // The borders it runs through between its ends.
        for (const Shape& box : boxes) {
            const QRect r = box.outline->edge;
            std::vector<QPoint> crossings;
            if (across && e.top() > r.top() && e.top() < r.bottom()) {
                for (int x : {r.left(), r.right()})
                    if (x > e.left() + 1 && x < e.right() - 1)
                        crossings.push_back({x, e.top()});
            } else if (!across && e.left() > r.left() && e.left() < r.right()) {
                for (int y : {r.top(), r.bottom()})
                    if (y > e.top() + 1 && y < e.bottom() - 1)
                        crossings.push_back({e.left(), y});
            }
            for (const QPoint& at : crossings)
                c.find("joins", object,
                       QStringLiteral("the line %1 of %2 crosses the border of the %3 %4 at "
                                      "(%5,%6): a line runs between what it joins, through no "
                                      "other border")
                           .arg(describe(e), line.background->image, kindName(box.outline->kind),
                                describe(box.outline->area))
                           .arg(at.x())
                           .arg(at.y()));
        }
    }
}

} // namespace form_check
