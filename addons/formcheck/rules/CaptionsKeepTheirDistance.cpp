// A caption beside its own one-line control (a slide switch, a field, a list: no taller than a
// line of text and its margins) keeps the room a caption keeps from any widget: its ink three
// pixels or more from the control's edge. A caption whose last letter all but meets its switch
// reads as part of the switch's picture. Taller controls (rotary switches, dials) are left out:
// their rectangles take in the ring their position marks stand around.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

namespace form_check {

namespace {

constexpr int kRoom = 3; // as a caption keeps from any widget beside it (CaptionsRoomy.cpp)
constexpr int kOneLine = 14;

} // namespace

void captionsKeepTheirDistance(RuleContext& c) {
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.caption || !t.background)
            continue;
        const QRect ink = inkOf(t).bounds;
        if (ink.isEmpty())
            continue;
        for (size_t i : c.named[ti]) {
            const QRect r = c.scan.controls[i].rect;
            if (r.height() > kOneLine)
                continue;
            // Beside it: level with it, wholly left or right of it.
            if (ink.bottom() < r.top() || ink.top() > r.bottom())
                continue;
            int gap = -1;
            if (ink.right() < r.left())
                gap = r.left() - ink.right() - 1;
            else if (ink.left() > r.right())
                gap = ink.left() - r.right() - 1;
            if (gap < 0 || gap >= kRoom)
                continue;
            c.find("distance", objectOf(t),
                   QStringLiteral("the caption %1 %2 stands %3 px beside its control %4 %5: a "
                                  "caption keeps %6 px from what it names")
                       .arg(where(t), describe(ink))
                       .arg(gap)
                       .arg(c.scan.controls[i].owner, describe(r))
                       .arg(kRoom));
        }
    }
}

} // namespace form_check
