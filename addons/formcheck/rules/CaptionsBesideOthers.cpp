// A caption stands beside its own control: no other control lies nearer below it or right of
// it, where a musician would read it as that control's.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

void captionsBesideOthers(RuleContext& c) {
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (t.names.isEmpty() || !t.caption || c.named[ti].empty())
            continue;
        int own = kFar;
        for (size_t i : c.named[ti])
            own = std::min(own, gapBetween(t.rect, c.scan.controls[i].rect));
        const FormControl* other = nullptr;
        int nearest = kFar;
        for (size_t i = 0; i < c.scan.controls.size(); ++i) {
            if (c.named[ti].count(i) || c.scan.controls[i].identity == t.source)
                continue;
            const int gap = gapBetween(t.rect, c.scan.controls[i].rect);
            if (gap <= c.d && gap < own && gap < nearest) {
                nearest = gap;
                other = &c.scan.controls[i];
            }
        }
        if (other)
            c.find("beside", objectOf(t),
                   QStringLiteral("the caption %1 %2 lies beside %3 %4, not beside %5")
                       .arg(where(t), describe(t.rect), other->owner, describe(other->rect),
                            t.names.join(QLatin1Char('|'))));
    }
}

} // namespace form_check
