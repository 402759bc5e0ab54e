// Captions on one row stand on one line: two neighbouring captions in one font whose lines
// overlap by half their height or more, with no control and no drawn line between them and no
// more than four times the caption distance apart, share their baseline. So do two captions over
// controls of one row (controls overlapping by half the lower one's height), whose lines touch,
// up to ten times the distance apart: a caption set at its own control's distance over a row of
// controls of different heights stands off the row's line, and so does one set wholly above or
// below its neighbour's line (staggered captions over neighbouring faders, a band's headings at
// two heights, or lines overlapping by a few rows). A popup's caption a few pixels above the knob
// captions beside it reads as a slip. Numbers (a switch's positions, a scale) are marks, not a
// row's captions.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <QFontInfo>

#include <algorithm>

namespace form_check {

namespace {

bool rowCaption(const FormText& t) {
    return t.caption && !t.heading &&
           std::any_of(t.text.begin(), t.text.end(), [](QChar ch) { return ch.isLetter(); });
}

bool sameFont(const FormText& a, const FormText& b) {
    return a.rect.height() == b.rect.height() && a.font.family() == b.font.family() &&
           QFontInfo(a.font).pixelSize() == QFontInfo(b.font).pixelSize();
}

// Whether a frame, a field or a line the backgrounds draw stands between them across the row;
// the boxes of their own controls (a field under its caption) part nothing.
bool lineBetween(const RuleContext& c, const QRect& between, const QRect& own1, const QRect& own2) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind == Artwork::PanelOutline::Plate || o.kind == Artwork::PanelOutline::Band)
                continue;
            if (o.kind != Artwork::PanelOutline::Frame &&
                ((!own1.isNull() && o.edge.intersects(own1)) ||
                 (!own2.isNull() && o.edge.intersects(own2))))
                continue;
            const QRect& e = o.edge;
            const bool spans = e.top() <= between.bottom() && e.bottom() >= between.top();
            for (int x : {e.left(), e.right()})
                if (spans && x >= between.left() && x <= between.right())
                    return true;
        }
    return false;
}

// The nearest control of its own the caption stands over, within the distance; empty for none.
QRect controlUnder(const RuleContext& c, size_t ti) {
    const QRect& t = c.texts[ti].rect;
    QRect out;
    int nearest = kFar;
    for (size_t i : c.named[ti]) {
        const QRect& r = c.scan.controls[i].rect;
        const int gap = gapBetween(t, r);
        if (t.bottom() < r.top() && gap <= c.d && gap < nearest) {
            nearest = gap;
            out = r;
        }
    }
    return out;
}

// Whether two controls stand in one row: overlapping by half the lower one's height.
bool oneRow(const QRect& a, const QRect& b) {
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return !a.isNull() && !b.isNull() && 2 * overlap >= std::min(a.height(), b.height());
}

// Whether two controls stand across one band: overlapping, their tops apart by no more than half
// the taller one's height (a list beside the knobs of a table's first row).
bool oneBand(const QRect& a, const QRect& b) {
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return !a.isNull() && !b.isNull() && overlap > 0 &&
           2 * std::abs(a.top() - b.top()) <= std::max(a.height(), b.height());
}

// Whether the caption is a second line: another caption's line right above it.
bool secondLine(const RuleContext& c, const FormText& t) {
    return std::any_of(c.texts.begin(), c.texts.end(), [&](const FormText& above) {
        return &above != &t && above.caption && above.rect.bottom() < t.rect.top() &&
               t.rect.top() - above.rect.bottom() - 1 <= 3 && above.rect.left() <= t.rect.right() &&
               above.rect.right() >= t.rect.left();
    });
}

} // namespace

void rowCaptionsAligned(RuleContext& c) {
    std::vector<int> baselines;
    std::vector<QRect> under;
    for (size_t i = 0; i < c.texts.size(); ++i) {
        baselines.push_back(baselineOf(c.texts[i]));
        // A caption's second line heads its control with the first: its row is the first's.
        under.push_back(secondLine(c, c.texts[i]) ? QRect() : controlUnder(c, i));
    }
    for (size_t i = 0; i < c.texts.size(); ++i) {
        const FormText& a = c.texts[i];
        if (!rowCaption(a))
            continue;
        // Its right neighbour on the row: the nearest caption whose line overlaps its own.
        const FormText* next = nullptr;
        size_t nextIndex = 0;
        int nextBaseline = 0;
        bool overControls = false;
        for (size_t j = 0; j < c.texts.size(); ++j) {
            const FormText& b = c.texts[j];
            const int overlap = std::min(a.rect.bottom(), b.rect.bottom()) -
                                std::max(a.rect.top(), b.rect.top()) + 1;
            // Over one row of controls, a caption set a line higher than its neighbour (over a
            // fader's top, or over a list beside knobs) is staggered, not on a row of its own;
            // so is one whose line overlaps its neighbour's by less than half its height.
            const bool controls = oneRow(under[i], under[j]) ||
                                  (2 * overlap < a.rect.height() && oneBand(under[i], under[j]));
            if (j == i || !rowCaption(b) || !sameFont(a, b) || b.rect.left() <= a.rect.right() ||
                (2 * overlap < a.rect.height() && !controls))
                continue;
            if (!next || b.rect.left() < next->rect.left()) {
                next = &b;
                nextIndex = j;
                nextBaseline = baselines[j];
                overControls = controls;
            }
        }
        if (!next || next->rect.left() - a.rect.right() - 1 > (overControls ? 10 : 4) * c.d)
            continue;
        // Nothing between them on the row.
        const QRect between(a.rect.right() + 1, std::min(a.rect.top(), next->rect.top()),
                            next->rect.left() - a.rect.right() - 1,
                            std::max(a.rect.bottom(), next->rect.bottom()) -
                                std::min(a.rect.top(), next->rect.top()) + 1);
        const QRect& own1 = under[i];
        const QRect& own2 = under[nextIndex];
        if (lineBetween(c, between, own1, own2) ||
            std::any_of(c.scan.controls.begin(), c.scan.controls.end(),
                        [&](const FormControl& control) {
                            return control.rect != own1 && control.rect != own2 &&
                                   control.rect.intersects(between);
                        }))
            continue;
        const int slip = nextBaseline - baselines[i];
        if (slip == 0)
            continue;
        if (!c.allowed(objectOf(a), "row") && !c.allowed(objectOf(*next), "row"))
            c.report(QStringLiteral("the caption %1 %2 stands %3 px %4 its neighbour %5 %6 on "
                                    "their row: captions of one row stand on one line")
                         .arg(where(a), describe(a.rect))
                         .arg(std::abs(slip))
                         .arg(slip > 0 ? QStringLiteral("above") : QStringLiteral("below"))
                         .arg(where(*next), describe(next->rect)));
    }
}

} // namespace form_check
