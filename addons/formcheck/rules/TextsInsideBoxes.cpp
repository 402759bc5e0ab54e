// No text lies across a border its background draws: a box holds what lies in it whole.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

// Compares line boxes, not ink, with the outlines of each background, so a text across two borders
// goes to find once for each.
void textsInsideBoxes(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind == Artwork::PanelOutline::Plate || o.kind == Artwork::PanelOutline::Band)
                continue;
            // One pixel in from the edge, so merely touching the border line counts as crossing:
            // (10,30 120x60) leaves (11,31 118x58).
            const QRect inside = o.edge.adjusted(1, 1, -1, -1);
            for (const FormText& t : c.texts) {
                // A text at (20,27 25x7) covers rows 27 to 33 and crosses a top line at 30; one
                // containing the whole edge does not count.
                const bool crosses = t.rect.intersects(o.edge) && !inside.contains(t.rect) &&
                                     !t.rect.contains(o.edge);
                if (crosses && c.liesOn(t.source, b))
                    c.find("border", objectOf(t),
                           QStringLiteral("%1 %2 lies across the border of the %3 %4 of %5")
                               .arg(where(t), describe(t.rect), kindName(o.kind), describe(o.area),
                                    b.image));
            }
        }
}

} // namespace form_check
