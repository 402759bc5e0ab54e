// A box in a row of like boxes that show their values (the keyboard's controller sets) shows one
// too: an empty one reads as a control without a value or a caption.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "widgets/frames/CExpress.h"

#include <QWidget>

#include <algorithm>

namespace form_check {

void boxesShowSomething(RuleContext& c) {
    std::vector<CExpress*> boxes;
    for (QObject* object : c.objects)
        if (auto* label = qobject_cast<CExpress*>(object);
            label &&
            (!label->backgroundPixmap().isNull() ||
             (label->backgroundColor().isValid() && label->backgroundColor().alpha() != 0)))
            boxes.push_back(label);
    for (CExpress* box : boxes) {
        if (!box->text().trimmed().isEmpty())
            continue;
        const QRect r = formRect(box, c.form);
        const bool inRowOfShown = std::any_of(boxes.begin(), boxes.end(), [&](CExpress* other) {
            const QRect o = formRect(other, c.form);
            return other != box && o.size() == r.size() && o.top() == r.top() &&
                   other->parentWidget() == box->parentWidget() &&
                   !other->text().trimmed().isEmpty();
        });
        const QString owner = path(box, c.form);
        if (inRowOfShown)
            c.find("value", owner,
                   QStringLiteral("%1 %2 shows nothing in a row of boxes that show their values")
                       .arg(owner, describe(r)));
    }
}

} // namespace form_check
