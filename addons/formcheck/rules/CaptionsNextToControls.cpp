// A caption set left of its control reads along the line into it: no other text (the
// control's scale marks, a neighbour's words) stands between the caption and the control, where
// the eye would take the caption for a heading of what lies between.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

void captionsNextToControls(RuleContext& c) {
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.caption || t.heading || c.named[ti].empty())
            continue;
        // The nearest of the controls it names: a row's caption heads the row from its first.
        size_t nearest = *c.named[ti].begin();
        for (size_t i : c.named[ti])
            if (gapBetween(t.rect, c.scan.controls[i].rect) <
                gapBetween(t.rect, c.scan.controls[nearest].rect))
                nearest = i;
        const QRect control = c.scan.controls[nearest].rect;
        // Left of the control and level with it.
        if (t.rect.right() >= control.left() || t.rect.bottom() < control.top() ||
            t.rect.top() > control.bottom())
            continue;
        const QRect between(
            QPoint(t.rect.right() + 1, std::max(t.rect.top(), control.top())),
            QPoint(control.left() - 1, std::min(t.rect.bottom(), control.bottom())));
        for (size_t oi = 0; oi < c.texts.size(); ++oi) {
            const FormText& other = c.texts[oi];
            // The background's own words: a value a widget draws belongs to its control.
            if (oi == ti || !other.background || other.text.trimmed().isEmpty() ||
                !other.rect.intersects(
                    between.adjusted(0, -other.rect.height(), 0, other.rect.height())) ||
                other.rect.left() <= t.rect.right() || other.rect.center().x() >= control.left())
                continue;
            c.find("between", objectOf(t),
                   QStringLiteral("the caption \"%1\" %2 stands left of its control %3 with "
                                  "\"%4\" %5 between them: it reads as heading what lies "
                                  "between")
                       .arg(t.text, describe(t.rect), describe(control), other.text,
                            describe(other.rect)));
            break;
        }
    }
}

} // namespace form_check
