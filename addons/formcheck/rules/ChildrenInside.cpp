// Every child lies inside its parent, and an effect editor's controls inside the editor.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "widgets/frames/CExpress.h"

#include <QWidget>

namespace form_check {

// Two passes in two coordinate systems: objects are measured against their direct parent in the
// parent's own coordinates, then controls that are parts of a widget against that widget in the
// form's.
void childrenInside(RuleContext& c) {
    for (QObject* object : c.objects) {
        if (object == c.form)
            continue;
        // The static_cast is unchecked, so whatever in c.objects is not a CExpress must be a
        // QWidget.
        QWidget* parent = qobject_cast<CExpress*>(object)
                              ? hostOf(object)
                              : static_cast<QWidget*>(object)->parentWidget();
        if (!parent)
            continue;
        const QRect own = ownRect(object);
        // A widget of no size shows nothing, wherever it lies.
        if (own.isEmpty())
            continue;
        // The origin is zero because own is relative to the parent: in a parent 100 wide, x runs 0
        // to 99, so a child at 90 may be 10 wide, not 11.
        const QRect inside(QPoint(), parent->size());
        const QString owner = path(object, c.form);
        if (!inside.contains(own))
            c.find("outside", owner,
                   QStringLiteral("%1 %2 lies outside its parent %3")
                       .arg(owner, describe(own), describe(inside)));
    }
    for (const FormControl& control : c.scan.controls) {
        // Only a control whose identity is not the widget itself has an editor around it to be
        // measured against.
        if (control.identity == control.widget)
            continue;
        const QRect editor = formRect(control.widget, c.form);
        if (!editor.contains(control.rect))
            c.find("outside", control.owner,
                   QStringLiteral("%1 %2 lies outside its editor %3")
                       .arg(control.owner, describe(control.rect), describe(editor)));
    }
}

} // namespace form_check
