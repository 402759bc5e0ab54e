// A widget's text is not cut at its top or bottom (a descender under the field's edge); a
// background's caption is drawn whole whatever its box, and a text too wide is found as that.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

void textsFitInHeight(RuleContext& c) {
    for (const FormText& t : c.texts) {
        const bool wide = t.rect.left() < t.area.left() || t.rect.right() > t.area.right();
        const bool cut = t.rect.top() < t.area.top() || t.rect.bottom() > t.area.bottom();
        if (!t.background && cut && !wide)
            c.find("cut", objectOf(t),
                   QStringLiteral("\"%1\" of %2 %3 is cut by %4: its line is %5 high")
                       .arg(t.text, t.owner, describe(t.rect), describe(t.area))
                       .arg(t.rect.height()));
    }
}

} // namespace form_check
