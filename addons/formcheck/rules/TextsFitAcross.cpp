// A text fits across what draws it: none runs past its drawer or its caption box, or past the
// row a left caption may use, and no value is shortened to fit its field.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

void textsFitAcross(RuleContext& c) {
    for (const FormText& t : c.texts) {
        if (t.elided)
            c.find("wide", objectOf(t),
                   QStringLiteral("\"%1\" of %2 is cut to fit its field %3")
                       .arg(t.text, t.owner, describe(t.area)));
        if (t.rect.left() < t.area.left() || t.rect.right() > t.area.right())
            c.find("wide", objectOf(t),
                   QStringLiteral("\"%1\" of %2 is %3 wide in %4 %5")
                       .arg(t.text, t.owner)
                       .arg(t.rect.width())
                       .arg(t.area.width())
                       .arg(describe(t.area)));
    }
}

} // namespace form_check
