// A column's captions stand at one edge: the captions left of a column of controls (controls
// standing one under another at one left edge) all start at one left edge, or all end at one
// right edge, flush against their controls. A caption a pixel or two off its column's line, or
// words each centred in their room, read as a ragged list.
#include "addons/formcheck/rules/CaptionPlacement.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <algorithm>
#include <optional>

namespace form_check {

namespace {

// How far a caption's edge may stand from its column's line: a glyph's bearing.
constexpr int kEdgeSlack = 1;

struct Beside {
    size_t text;
    QRect ink;
    QRect control; // its own control right of it
};

// The caption's own control right of it on its line, within four caption distances.
std::optional<QRect> controlRightOf(const RuleContext& c, size_t ti, const QRect& ink) {
    const QRect& line = c.texts[ti].rect;
    std::optional<QRect> out;
    for (size_t i : c.named[ti]) {
        const QRect& r = c.scan.controls[i].rect;
        const bool along = line.top() <= r.bottom() && line.bottom() >= r.top();
        const int gap = r.left() - ink.right() - 1;
        if (along && gap >= 0 && gap <= 4 * c.d && (!out || r.left() < out->left()))
            out = r;
    }
    return out;
}

// Whether a frame's or a field's line parts the two across their column.
bool partedByLine(const RuleContext& c, const QRect& upper, const QRect& lower) {
    const int left = std::min(upper.left(), lower.left());
    const int right = std::max(upper.right(), lower.right());
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind != Artwork::PanelOutline::Frame && o.kind != Artwork::PanelOutline::Line)
                continue;
            const QRect& e = o.edge;
            if (e.left() > right || e.right() < left)
                continue;
            for (int y : {e.top(), e.bottom()})
                if (y > upper.bottom() && y < lower.top())
                    return true;
        }
    return false;
}

} // namespace

void columnCaptionsAligned(RuleContext& c) {
    std::vector<Beside> beside;
    forEachWordCaption(c, [&](size_t ti, const QRect& ink) {
        if (const std::optional<QRect> control = controlRightOf(c, ti, ink))
            beside.push_back({ti, ink, *control});
    });
    for (const Beside& upper : beside) {
        // The next caption down the same column of controls, in the same font.
        const Beside* next = nullptr;
        for (const Beside& lower : beside)
            if (&lower != &upper && std::abs(lower.control.left() - upper.control.left()) <= 1 &&
                lower.control.top() > upper.control.bottom() &&
                lower.ink.top() > upper.ink.bottom() &&
                lower.control.top() - upper.control.bottom() - 1 <= 2 * c.d &&
                c.texts[lower.text].font == c.texts[upper.text].font &&
                (!next || lower.control.top() < next->control.top()))
                next = &lower;
        if (!next || partedByLine(c, upper.ink, next->ink))
            continue;
        const int offLeft = next->ink.left() - upper.ink.left();
        const int offRight = next->ink.right() - upper.ink.right();
        if (std::abs(offLeft) > kEdgeSlack && std::abs(offRight) > kEdgeSlack)
            c.find("left", objectOf(c.texts[next->text]),
                   QStringLiteral("the caption %1 %2 starts %3 px %4 the caption %5 %6 above it, "
                                  "beside one column of controls, and ends elsewhere too: a "
                                  "column's captions start at one edge")
                       .arg(where(c.texts[next->text]), describe(next->ink))
                       .arg(std::abs(offLeft))
                       .arg(offLeft > 0 ? QStringLiteral("right of") : QStringLiteral("left of"))
                       .arg(where(c.texts[upper.text]), describe(upper.ink)));
    }
}

} // namespace form_check
