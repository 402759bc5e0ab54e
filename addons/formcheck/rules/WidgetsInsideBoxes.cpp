// No widget lies across a border its background draws, where it paints over the border's line;
// a widget that fills a field, graph or block covers its edge, and so do the widgets inside it
// (a popup's spin buttons). An effect editor's controls keep inside the boxes of its panel.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QWidget>

namespace form_check {

namespace {

bool insideFiller(const RuleContext& c, QObject* object, const Artwork::PanelOutline& o) {
    if (o.kind == Artwork::PanelOutline::Frame)
        return false;
    for (QObject* up = object; up && up != c.form; up = up->parent())
        if (up->isWidgetType() && formRect(up, c.form).contains(o.area))
            return true;
    return false;
}

// Whether the widget fills a frame that shares a side with this one: two frames side by side
// draw the line between them once, and what fills either one lies on that line as its own edge.
bool fillsAnAdjoiningFrame(const FormBackground& b, const Artwork::PanelOutline& o,
                           const QRect& r) {
    if (o.kind != Artwork::PanelOutline::Frame)
        return false;
    const QRect& e = o.edge;
    for (const Artwork::PanelOutline& other : b.outlines) {
        const QRect& f = other.edge;
        if (&other == &o || other.kind != Artwork::PanelOutline::Frame || !f.contains(r))
            continue;
        const bool besides = (f.left() == e.right() || f.right() == e.left()) &&
                             f.top() < e.bottom() && e.top() < f.bottom();
        const bool above = (f.top() == e.bottom() || f.bottom() == e.top()) &&
                           f.left() < e.right() && e.left() < f.right();
        if (besides || above)
            return true;
    }
    return false;
}

bool paintsOnEdge(RuleContext& c, QObject* object, const QRect& at, const QRect& edge) {
    const QImage& painting = c.paintingOf(object);
    const QRect lines[] = {QRect(edge.left(), edge.top(), edge.width(), 1),
                           QRect(edge.left(), edge.bottom(), edge.width(), 1),
                           QRect(edge.left(), edge.top(), 1, edge.height()),
                           QRect(edge.right(), edge.top(), 1, edge.height())};
    for (const QRect& line : lines)
        if (paintedIn(painting, line.intersected(at).translated(-at.topLeft())))
            return true;
    return false;
}

} // namespace

void widgetsInsideBoxes(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind == Artwork::PanelOutline::Plate || o.kind == Artwork::PanelOutline::Band)
                continue;
            const QRect inside = o.edge.adjusted(1, 1, -1, -1);
            auto crosses = [&](const QRect& r) {
                return r.intersects(o.edge) && !inside.contains(r) && !r.contains(o.edge);
            };
            const QString box =
                QStringLiteral("the %1 %2 of %3").arg(kindName(o.kind), describe(o.area), b.image);
            for (QObject* object : c.objects) {
                if (object == c.form || object == b.object || isContainer(object) ||
                    isAncestor(object, hostOf(b.object)) || !c.liesOn(object, b))
                    continue;
                const QRect r = c.rectOf(object);
                if (!crosses(r) || insideFiller(c, object, o) || fillsAnAdjoiningFrame(b, o, r) ||
                    !paintsOnEdge(c, object, r, o.edge))
                    continue;
                const QString owner = path(object, c.form);
                c.find("across", owner,
                       QStringLiteral("%1 %2 lies across the border of %3")
                           .arg(owner, describe(r), box));
            }
            for (const FormControl& control : c.scan.controls) {
                if (control.identity == control.widget || control.widget != b.object)
                    continue;
                const bool fills =
                    o.kind != Artwork::PanelOutline::Frame && control.rect.contains(o.area);
                if (crosses(control.rect) && !fills)
                    c.find("across", control.owner,
                           QStringLiteral("%1 %2 lies across the border of %3")
                               .arg(control.owner, describe(control.rect), box));
            }
        }
}

} // namespace form_check
