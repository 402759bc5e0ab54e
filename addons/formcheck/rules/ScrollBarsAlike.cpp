// The scroll bars of one form stand alike beside their lists: each inside the box its
// background draws for its list, or each outside it beside the box. A list and its bar may be a
// sibling of the background they stand over (a window's lists over its ground), so the box is
// found by where the bar lies, not by whose child it is. A window whose two lists
// carry their scroll bars one inside and one outside the list's box reads as two kinds of list,
// or as one box left unfinished.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QScrollBar>

namespace form_check {

namespace {

struct Bar {
    QObject* object;
    QRect rect;
    const FormBackground* background; // the background whose field or block holds it, if any
    const Artwork::PanelOutline* box;
};

} // namespace

void scrollBarsAlike(RuleContext& c) {
    std::vector<Bar> bars;
    for (QObject* object : c.objects) {
        if (!qobject_cast<QScrollBar*>(object))
            continue;
        Bar bar{object, c.rectOf(object), nullptr, nullptr};
        for (const FormBackground& b : c.scan.backgrounds)
            for (const Artwork::PanelOutline& o : b.outlines)
                if ((o.kind == Artwork::PanelOutline::Field ||
                     o.kind == Artwork::PanelOutline::Box) &&
                    o.edge.contains(bar.rect) && !isAncestor(object, b.object)) {
                    bar.background = &b;
                    bar.box = &o;
                }
        bars.push_back(bar);
    }
    for (const Bar& inside : bars) {
        if (!inside.box)
            continue;
        for (const Bar& outside : bars) {
            if (outside.box)
                continue;
            const QString owner = path(inside.object, c.form);
            c.find("scroll", owner,
                   QStringLiteral("the scroll bar %1 %2 stands inside the %3 %4 of %5, while %6 "
                                  "%7 stands outside its list's box: one form's lists carry their "
                                  "scroll bars alike")
                       .arg(owner, describe(inside.rect), kindName(inside.box->kind),
                            describe(inside.box->area), inside.background->image,
                            path(outside.object, c.form), describe(outside.rect)));
            break;
        }
    }
}

} // namespace form_check
