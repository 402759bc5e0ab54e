// No two texts overlap (two captions with the same words over each other are a caption drawn
// twice, CaptionsDrawnTwice.cpp).
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

void textsApart(RuleContext& c) {
    for (size_t i = 0; i < c.texts.size(); ++i)
        for (size_t j = i + 1; j < c.texts.size(); ++j) {
            const FormText& a = c.texts[i];
            const FormText& b = c.texts[j];
            if (!a.rect.intersects(b.rect))
                continue;
            // One run recorded twice (a widget drawn through two paths) is one text.
            if (a.source == b.source && a.rect == b.rect && a.text == b.text)
                continue;
            if (a.caption && b.caption && normalised(a.text) == normalised(b.text))
                continue;
            if (!c.allowed(objectOf(a), "overlap") && !c.allowed(objectOf(b), "overlap"))
                c.report(QStringLiteral("%1 %2 overlaps %3 %4")
                             .arg(where(a), describe(a.rect), where(b), describe(b.rect)));
        }
}

} // namespace form_check
