// A caption stands beside its own control: no other control lies nearer below it or right of
// it, where a musician would read it as that control's; nor, a few pixels off, as near aslant
// as its own (a caption wider than its switch, centred over it, reaching over the corner of the
// spin beside it reads as either's).
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

namespace {

// Within this of another control, aslant, a caption reads as its.
constexpr int kAslant = 4;

} // namespace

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
        if (other) {
            c.find("beside", objectOf(t),
                   QStringLiteral("the caption %1 %2 lies beside %3 %4, not beside %5")
                       .arg(where(t), describe(t.rect), other->owner, describe(other->rect),
                            t.names.join(QLatin1Char('|'))));
            continue;
        }
        // Over its control and reaching past its side towards another control.
        const FormControl* below = nullptr;
        for (size_t i : c.named[ti]) {
            const QRect& r = c.scan.controls[i].rect;
            if (gapBetween(t.rect, r) == own && t.rect.bottom() < r.top())
                below = &c.scan.controls[i];
        }
        if (!below)
            continue;
        const QRect mine = below->rect;
        for (size_t i = 0; i < c.scan.controls.size(); ++i) {
            const FormControl& near = c.scan.controls[i];
            const QRect& r = near.rect;
            if (c.named[ti].count(i) || near.identity == t.source || r.bottom() <= t.rect.bottom())
                continue;
            const bool pastLeft = t.rect.left() < mine.left() && r.right() < mine.left();
            const bool pastRight = t.rect.right() > mine.right() && r.left() > mine.right();
            const int distance = distanceBetween(t.rect, r);
            if ((!pastLeft && !pastRight) || distance > kAslant ||
                distance > distanceBetween(t.rect, mine))
                continue;
            c.find("beside", objectOf(t),
                   QStringLiteral("the caption %1 %2 stands %3 px from %4 %5, as near as its own "
                                  "control: it reads as either's")
                       .arg(where(t), describe(t.rect))
                       .arg(distance)
                       .arg(near.owner, describe(near.rect)));
            break;
        }
    }
}

} // namespace form_check
