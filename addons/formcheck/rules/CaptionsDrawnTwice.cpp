// No caption is drawn twice: not at one control by a background and by a label with the same
// words, and no two captions with the same words over each other.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

namespace form_check {

namespace {

// At a control: the captions right at it (within the distance) that reach it; a caption that
// reaches it down a column of copies (insertion B's label under insertion A's) is the copy's.
void atOneControl(RuleContext& c) {
    for (const auto& [key, members] : c.groups) {
        (void)key;
        bool reported = false;
        for (size_t i : members) {
            std::vector<size_t> at;
            for (size_t ti = 0; ti < c.texts.size(); ++ti)
                if (c.reach[ti].count(i) &&
                    gapBetween(c.texts[ti].rect, c.scan.controls[i].rect) <= c.d)
                    at.push_back(ti);
            for (size_t a = 0; a < at.size() && !reported; ++a)
                for (size_t b = a + 1; b < at.size() && !reported; ++b) {
                    const FormText& x = c.texts[at[a]];
                    const FormText& y = c.texts[at[b]];
                    if ((x.background || y.background) &&
                        normalised(x.text) == normalised(y.text) &&
                        !c.allowed(objectOf(c.scan.controls[i]), "twice")) {
                        c.report(
                            QStringLiteral("the caption \"%1\" of %2 is drawn twice, by %3 and by "
                                           "%4")
                                .arg(x.text, c.scan.controls[i].owner, x.owner, y.owner));
                        reported = true;
                    }
                }
        }
    }
}

// Over each other: two captions with the same words whose lines meet.
void overEachOther(RuleContext& c) {
    for (size_t i = 0; i < c.texts.size(); ++i)
        for (size_t j = i + 1; j < c.texts.size(); ++j) {
            const FormText& a = c.texts[i];
            const FormText& b = c.texts[j];
            if (!a.caption || !b.caption || !a.rect.intersects(b.rect) ||
                normalised(a.text) != normalised(b.text))
                continue;
            // One run recorded twice (a widget drawn through two paths) is one text.
            if (a.source == b.source && a.rect == b.rect)
                continue;
            if (!c.allowed(objectOf(a), "twice") && !c.allowed(objectOf(b), "twice"))
                c.report(QStringLiteral("\"%1\" is drawn twice, by %2 and by %3")
                             .arg(a.text, a.owner, b.owner));
        }
}

} // namespace

void captionsDrawnTwice(RuleContext& c) {
    atOneControl(c);
    overEachOther(c);
}

} // namespace form_check
