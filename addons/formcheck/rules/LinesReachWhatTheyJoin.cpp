// A line reaches what it leads to: a background's line whose end meets no box, frame or other
// line but only the place of a text or a widget ends on that text's ink or on what the widget
// paints, not a few pixels short of it, and not on a corner of its place where nothing is drawn.
// A line stopping short of the line or words it joins, or ending in the open beside them, reads
// as broken off.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/LineShapes.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <algorithm>

namespace form_check {

namespace {

using Outline = Artwork::PanelOutline;

// How near what it joins a line's end must come, and how far on the rule looks for it.
constexpr int kReached = 2;
constexpr int kLookOn = 24;

} // namespace

void linesReachWhatTheyJoin(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds) {
        for (const Outline& line : b.outlines) {
            const QRect e = line.edge;
            if (line.kind != Outline::Line || !straight(e) ||
                std::max(e.width(), e.height()) < kShortestLine)
                continue;
            const bool across = e.height() == 1;
            for (const LineEnd& lineEnd : endsOf(e)) {
                const QPoint end = lineEnd.at;
                const QPoint beyond = end + lineEnd.outward;
                // Joined by the background's own shapes, or at the picture's edge: the joins
                // rule's.
                bool shaped = !b.rect.adjusted(1, 1, -1, -1).contains(end);
                for (const Outline& o : b.outlines)
                    if (&o != &line &&
                        ((o.kind == Outline::Line && (!o.divider || line.divider) &&
                          o.edge.adjusted(-1, -1, 1, 1).contains(end)) ||
                         (boxed(o.kind) && (o.edge.contains(end) || o.edge.contains(beyond)))))
                        shaped = true;
                if (shaped)
                    continue;
                // What it leads to: the texts and widgets whose places hold the pixel beyond it
                // (a widget holding the whole line lies under it, as a pane under its divider).
                std::vector<TextInk> inks;
                for (const FormText& t : c.texts)
                    if (t.rect.adjusted(-2, -2, 2, 2).contains(beyond))
                        inks.push_back(inkOf(t));
                std::vector<QObject*> widgets;
                for (QObject* object : c.objects)
                    if (object != c.form && object != b.object && object != b.host &&
                        !isContainer(object) && c.rectOf(object).contains(beyond) &&
                        !c.rectOf(object).contains(e))
                        widgets.push_back(object);
                if (inks.empty() && widgets.empty())
                    continue; // ends at nothing at all: the joins rule finds it
                const auto drawnAt = [&](const QPoint& p) {
                    for (const TextInk& ink : inks)
                        if (ink.at(p))
                            return true;
                    for (QObject* w : widgets) {
                        const QImage& painting = c.paintingOf(w);
                        const QPoint in = p - c.rectOf(w).topLeft();
                        if (painting.rect().contains(in) && qAlpha(painting.pixel(in)) != 0)
                            return true;
                    }
                    return false;
                };
                // The first drawn pixel along its way on, and a pixel to either side.
                const QPoint side = across ? QPoint(0, 1) : QPoint(1, 0);
                int reached = 0;
                for (int k = 1; k <= kLookOn && !reached; ++k) {
                    const QPoint p = end + lineEnd.outward * k;
                    if (drawnAt(p) || drawnAt(p + side) || drawnAt(p - side))
                        reached = k;
                }
                if (reached && reached <= kReached)
                    continue;
                const QString object = b.image + QLatin1Char(' ') + describe(line.area);
                if (reached)
                    c.find("reach", object,
                           QStringLiteral("the line %1 of %2 stops %3 px short of what it leads "
                                          "to at (%4,%5): a line reaches what it joins")
                               .arg(describe(e), b.image)
                               .arg(reached - 1)
                               .arg(end.x())
                               .arg(end.y()));
                else
                    c.find("reach", object,
                           QStringLiteral("the line %1 of %2 ends at (%3,%4) beside a text or "
                                          "widget, with nothing drawn ahead of it: a line ends "
                                          "on what it joins")
                               .arg(describe(e), b.image)
                               .arg(end.x())
                               .arg(end.y()));
            }
        }
    }
}

} // namespace form_check
