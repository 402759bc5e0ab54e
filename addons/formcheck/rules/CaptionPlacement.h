#pragma once

#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <QRect>
#include <optional>

// Where a caption stands over its control, as the rules on captions over controls measure it.
namespace form_check {

// How far a caption's edges may fall from where its row sets them: a knob's face and a caption's
// ink may each fall a pixel off their boxes' edges.
inline constexpr int kCentreSlack = 2;
// How far from centred a centred caption may stand: half a pixel where the ink and the control
// differ in parity, and half a pixel more for a face drawn a pixel off its box. Two pixels off
// read as set beside the centre.
inline constexpr int kOffCentre = 1;

// A caption of words (not a heading, not a scale's numbers): what the rules on captions beside
// controls judge.
bool isWordCaption(const FormText& t);

// Calls visit(index, ink) for each word caption of the form that shows ink.
template <typename Visit> void forEachWordCaption(const RuleContext& c, Visit visit) {
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        if (!isWordCaption(c.texts[ti]))
            continue;
        const QRect ink = inkOf(c.texts[ti]).bounds;
        if (!ink.isEmpty())
            visit(ti, ink);
    }
}

// The controls of its own that the caption stands right over: the nearest row of them below it
// that its ink overlaps across, with a control that touches them side by side and stands a pixel
// or two lower (a button against its field).
std::optional<QRect> controlsUnder(const RuleContext& c, size_t ti, const QRect& ink);

} // namespace form_check
