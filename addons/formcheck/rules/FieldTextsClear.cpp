// A text in a field keeps a pixel from its edge: a descender on the bottom line, or the first
// letter on the left one, reads as cut.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

void fieldTextsClear(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind != Artwork::PanelOutline::Field)
                continue;
            const QRect inside = o.edge.adjusted(1, 1, -1, -1);
            for (const FormText& t : c.texts) {
                if (!inside.contains(t.rect) || !c.liesOn(t.source, b))
                    continue;
                const bool hard =
                    t.rect.bottom() >= inside.bottom() || t.rect.top() <= inside.top() ||
                    t.rect.left() <= inside.left() + 1 || t.rect.right() >= inside.right() - 1;
                if (hard)
                    c.find("edge", objectOf(t),
                           QStringLiteral("%1 %2 lies hard against the edge of the field %3 of %4")
                               .arg(where(t), describe(t.rect), describe(o.area), b.image));
            }
        }
}

} // namespace form_check
