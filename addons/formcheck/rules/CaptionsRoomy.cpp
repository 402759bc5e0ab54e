// A caption keeps room around it: a widget that paints within three pixels beside it or two
// above or below it (a box whose edge all but meets its first letter) squeezes it; a caption
// closer to a widget beside it reads as that widget's.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

void captionsRoomy(RuleContext& c) {
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.caption)
            continue;
        const QRect around = t.rect.adjusted(-3, -2, 3, 2);
        for (QObject* object : c.objects) {
            const QRect r = c.rectOf(object);
            if (!r.intersects(around) || r.intersects(t.rect))
                continue;
            if (object == t.source || object == c.form || isContainer(object) ||
                isAncestor(object, hostOf(t.source)) || c.isOwnControl(ti, object) ||
                !paintedIn(c.paintingOf(object), around.intersected(r).translated(-r.topLeft())))
                continue;
            const QString owner = path(object, c.form);
            if (!c.allowed(owner, "room") && !c.allowed(objectOf(t), "room"))
                c.report(QStringLiteral("the caption %1 %2 is squeezed against %3 %4")
                             .arg(where(t), describe(t.rect), owner, describe(r)));
        }
    }
}

} // namespace form_check
