// A box in a row of like boxes that show their values (the keyboard's controller sets, a row of
// knobs' value fields) shows one too: an empty one reads as a control without a value or a
// caption.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CTextSlider.h"

#include <QWidget>

#include <algorithm>

namespace form_check {

void boxesShowSomething(RuleContext& c) {
    // A drawn box (a label with a ground) or a value field bound to a parameter, with its text.
    struct Box {
        QObject* object;
        QObject* parent; // what it lies on
        QString text;
    };
    std::vector<Box> boxes;
    for (QObject* object : c.objects) {
        if (auto* label = qobject_cast<CExpress*>(object);
            label &&
            (!label->backgroundPixmap().isNull() ||
             (label->backgroundColor().isValid() && label->backgroundColor().alpha() != 0)))
            boxes.push_back(Box{object, label->parentWidget(), label->text()});
        else if (auto* field = qobject_cast<CTextSlider*>(object);
                 field && !field->namedAddress().isEmpty())
            boxes.push_back(Box{object, field->parentWidget(), field->currentText()});
    }
    for (const Box& box : boxes) {
        if (!box.text.trimmed().isEmpty())
            continue;
        const QRect r = formRect(box.object, c.form);
        const bool inRowOfShown = std::any_of(boxes.begin(), boxes.end(), [&](const Box& other) {
            const QRect o = formRect(other.object, c.form);
            return other.object != box.object && o.size() == r.size() && o.top() == r.top() &&
                   other.parent == box.parent && !other.text.trimmed().isEmpty();
        });
        const QString owner = path(box.object, c.form);
        if (inRowOfShown)
            c.find("value", owner,
                   QStringLiteral("%1 %2 shows nothing in a row of boxes that show their values")
                       .arg(owner, describe(r)));
    }
}

} // namespace form_check
