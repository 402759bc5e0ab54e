// A light plate under one caption of a row makes it read as a pressed button when the row's
// other captions have none. A row is the captions on its line beside it, four times the caption
// distance apart at most (as the row rule has it); a neighbour on a plate of another picture (the
// next cell of a grid) has its plate too.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

void platesAlike(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind != Artwork::PanelOutline::Plate)
                continue;
            auto onPlate = [&](const FormText& t) {
                return std::any_of(
                    c.scan.backgrounds.begin(), c.scan.backgrounds.end(), [&](const auto& other) {
                        return std::any_of(other.outlines.begin(), other.outlines.end(),
                                           [&](const auto& x) {
                                               return x.kind == Artwork::PanelOutline::Plate &&
                                                      x.area.intersects(t.rect);
                                           });
                    });
            };
            for (const FormText& t : c.texts) {
                if (!t.caption || !o.area.intersects(t.rect))
                    continue;
                for (const FormText& other : c.texts) {
                    if (&other == &t || !other.caption || other.heading ||
                        other.rect.top() > t.rect.bottom() || other.rect.bottom() < t.rect.top() ||
                        distanceBetween(other.rect, t.rect) > 4 * c.d || onPlate(other))
                        continue;
                    c.find("plate", objectOf(t),
                           QStringLiteral("the caption %1 %2 alone is drawn on the plate %3 of %4: "
                                          "it reads as a pressed button beside %5")
                               .arg(where(t), describe(t.rect), describe(o.area), b.image,
                                    where(other)));
                    break;
                }
            }
        }
}

} // namespace form_check
