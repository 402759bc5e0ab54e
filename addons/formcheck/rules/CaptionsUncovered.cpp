// No caption lies under a control, or under anything else that paints over it: a background's
// caption is covered by what lies above the background, a label's by the controls.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

namespace form_check {

void captionsUncovered(RuleContext& c) {
    for (const FormText& t : c.texts) {
        if (!t.caption)
            continue;
        for (QObject* object : c.objects) {
            if (object == t.source || object == c.form)
                continue;
            const QRect r = c.rectOf(object);
            if (!r.intersects(t.rect))
                continue;
            if (!t.background && !qobject_cast<TMemProxy_vst_rack_qx*>(object))
                continue; // a label may lie on a picture
            if (!paintsAbove(hostOf(object), hostOf(t.source), object) ||
                !paintedIn(c.paintingOf(object), t.rect.translated(-r.topLeft())))
                continue;
            const QString owner = path(object, c.form);
            if (!c.allowed(owner, "covered") && !c.allowed(objectOf(t), "covered"))
                c.report(QStringLiteral("the caption %1 %2 lies under %3 %4")
                             .arg(where(t), describe(t.rect), owner, describe(r)));
        }
    }
}

} // namespace form_check
