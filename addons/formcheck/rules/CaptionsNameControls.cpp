// The names of a background's rows are controls the form holds and shows: a row naming no
// control of the form is a fault of the table; one whose controls are hidden stands alone.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QWidget>

namespace form_check {

namespace {

const FormBackground* backgroundOf(const RuleContext& c, const FormText& t) {
    for (const FormBackground& b : c.scan.backgrounds)
        if (b.object == t.source && b.image == t.owner)
            return &b;
    return nullptr;
}

} // namespace

void captionsNameControls(RuleContext& c) {
    for (const FormText& t : c.texts) {
        if (!t.background || t.names.isEmpty())
            continue;
        const FormBackground* b = backgroundOf(c, t);
        QStringList missing;
        bool shown = false;
        for (const QString& name : t.names) {
            const bool known = b && !b->controlNames.isEmpty()
                                   ? b->controlNames.contains(name)
                                   : !c.form->findChildren<QObject*>(name).isEmpty();
            if (!known)
                missing << name;
            for (QObject* object : c.objects)
                if (object->objectName() == name)
                    shown = true;
            for (const FormControl& control : c.scan.controls)
                if (c.namesControl(t, control))
                    shown = true;
        }
        if (!missing.isEmpty())
            c.report(QStringLiteral("the caption %1 names %2, which is no control of the form")
                         .arg(where(t), missing.join(QLatin1Char('|'))));
        else if (!shown)
            c.find("shown", objectOf(t),
                   QStringLiteral("the caption %1 %2 names %3, which the form does not show")
                       .arg(where(t), describe(t.rect), t.names.join(QLatin1Char('|'))));
    }
}

} // namespace form_check
