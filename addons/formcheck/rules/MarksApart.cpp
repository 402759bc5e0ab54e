// A switch's position marks stand apart: two numbers of one background on one line (their ink
// overlapping by half the lower one's height or more) keep at least a digit's height of ground
// between them. Nearer, the marks of two positions ("12" and "16" over a rotary switch) read as
// one number or as a pair printed for one position.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <QRegularExpression>

#include <algorithm>

namespace form_check {

namespace {

bool isMark(const FormText& t) {
    static const QRegularExpression number(QStringLiteral("^[-+]?\\d+(\\.\\d+)?$"));
    return t.caption && t.background && number.match(t.text.trimmed()).hasMatch();
}

} // namespace

void marksApart(RuleContext& c) {
    for (size_t i = 0; i < c.texts.size(); ++i) {
        const FormText& a = c.texts[i];
        if (!isMark(a))
            continue;
        const QRect inkA = inkOf(a).bounds;
        for (size_t j = i + 1; j < c.texts.size(); ++j) {
            const FormText& b = c.texts[j];
            if (!isMark(b) || b.owner != a.owner)
                continue;
            const QRect inkB = inkOf(b).bounds;
            if (inkA.isEmpty() || inkB.isEmpty())
                continue;
            const int overlap =
                std::min(inkA.bottom(), inkB.bottom()) - std::max(inkA.top(), inkB.top()) + 1;
            const int height = std::min(inkA.height(), inkB.height());
            if (2 * overlap < height)
                continue;
            const QRect& left = inkA.left() <= inkB.left() ? inkA : inkB;
            const QRect& right = &left == &inkA ? inkB : inkA;
            const int gap = right.left() - left.right() - 1;
            // Marks over each other are another rule's (TextsApart.cpp).
            if (gap < 0 || gap >= height)
                continue;
            c.find("together", objectOf(a),
                   QStringLiteral("the marks %1 %2 and %3 %4 stand %5 px apart on one line: they "
                                  "read as one; marks keep %6 px, a digit's height")
                       .arg(where(a), describe(inkA), where(b), describe(inkB))
                       .arg(gap)
                       .arg(height));
        }
    }
}

} // namespace form_check
