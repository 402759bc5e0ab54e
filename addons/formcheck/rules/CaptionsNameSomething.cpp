// Every caption of a background names something the form shows beside it: a caption with
// nothing beside it names a control that is not there.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

void captionsNameSomething(RuleContext& c) {
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.background || t.heading)
            continue;
        bool names = !c.reach[ti].empty();
        for (QObject* object : c.objects) {
            if (names)
                break;
            if (object == c.form || object == t.source || isContainer(object))
                continue;
            names = gapBetween(t.rect, c.rectOf(object)) <= c.d;
        }
        for (const FormControl& control : c.scan.controls)
            names = names ||
                    (control.identity != control.widget && gapBetween(t.rect, control.rect) <= c.d);
        if (!names)
            c.find("alone", objectOf(t),
                   QStringLiteral("the caption %1 %2 names nothing beside it")
                       .arg(where(t), describe(t.rect)));
    }
}

} // namespace form_check
