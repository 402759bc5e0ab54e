// A caption over its control stands where the row's others stand over theirs: centred on it, or
// set from its left edge as its row's other captions are, and at the distance above it the row's
// others keep from controls of its height. A caption slid half a knob sideways still lies over
// its knob and names it, yet reads as standing between two. Over a field whose value stands at
// its left edge, the caption stands at that edge too: centred, it hangs over empty field and
// reads as the next field's.
#include "addons/formcheck/rules/CaptionPlacement.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <QFontInfo>

#include <algorithm>
#include <optional>

namespace form_check {

namespace {

struct Placed {
    size_t text;
    QRect ink;     // the caption's ink
    QRect control; // what it stands over: its controls under it, side by side
    int baseline;
    int offCentre; // twice the distance between the centres, across
    int offLeft;   // from the control's left edge to the ink's
    int gap;       // from the ink's bottom to the control's top
    // For one field whose value stands at its left edge, the value's ink; empty otherwise.
    QRect leftValue;
};

// The ink of the value a field shows set from its left, with more room to its right than a
// centred value would leave; empty when the field shows its value otherwise, or no value.
QRect leftValueOf(const RuleContext& c, const QRect& field) {
    QRect value;
    for (const FormText& v : c.texts)
        if (!v.caption && field.contains(v.rect.center()))
            value |= inkOf(v).bounds;
    if (value.isEmpty())
        return {};
    const int before = value.left() - field.left();
    const int after = field.right() - value.right();
    return after > before + 4 * kCentreSlack ? value : QRect();
}

bool sameRow(const FormText& a, const Placed& pa, const FormText& b, const Placed& pb) {
    return pa.baseline == pb.baseline && a.font.family() == b.font.family() &&
           QFontInfo(a.font).pixelSize() == QFontInfo(b.font).pixelSize();
}

// The top of what a musician sees of the control under a caption: the line of a field or box
// the background draws around it, where that lies over the control's own top.
int seenTop(const RuleContext& c, const QRect& control) {
    int top = control.top();
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines)
            if ((o.kind == Artwork::PanelOutline::Field || o.kind == Artwork::PanelOutline::Box) &&
                o.edge.contains(control.center()) && o.edge.top() <= control.top() &&
                o.edge.top() >= control.top() - kCentreSlack)
                top = std::min(top, o.edge.top());
    return top;
}

// A column of captions, each set from one left edge over its own control, the next caption
// under the control before: like rows of one list, they stand at one distance from their
// controls, measured from their baselines (a descender does not make a caption nearer).
void columnKeepsOneDistance(RuleContext& c, const std::vector<Placed>& placed) {
    for (const Placed& p : placed) {
        const FormText& t = c.texts[p.text];
        for (const Placed& q : placed) {
            const FormText& u = c.texts[q.text];
            if (&q == &p || std::abs(q.ink.left() - p.ink.left()) > 1 ||
                q.ink.top() <= p.control.bottom() || q.ink.top() - p.control.bottom() > 2 * c.d ||
                t.font.family() != u.font.family() ||
                QFontInfo(t.font).pixelSize() != QFontInfo(u.font).pixelSize())
                continue;
            const int above = seenTop(c, p.control) - p.baseline;
            const int below = seenTop(c, q.control) - q.baseline;
            if (above != below)
                c.find("centred", objectOf(u),
                       QStringLiteral("the caption %1 %2 stands %3 px over its control %4 from "
                                      "its baseline, %5 %6 above it in its column %7 px: a "
                                      "column keeps one distance")
                           .arg(where(u), describe(q.ink))
                           .arg(below)
                           .arg(describe(q.control), where(t), describe(p.ink))
                           .arg(above));
        }
    }
}

} // namespace

// A caption over a dial, or left of it, keeps a pixel of ground between its ink and the dial's
// box: the box is the dial's own (its ring, its marks, where it is dragged), and letters
// standing in it read as touching the dial. Fields and sliders show their own extent.
void clearOfDialBox(RuleContext& c, size_t ti, const QRect& ink) {
    for (size_t i : c.named[ti]) {
        const QRect& r = c.scan.controls[i].rect;
        if (std::abs(r.width() - r.height()) * 4 > std::max(r.width(), r.height()))
            continue; // not a dial's square
        const bool across = ink.left() <= r.right() && ink.right() >= r.left();
        const bool along = ink.top() <= r.bottom() && ink.bottom() >= r.top();
        if ((across && ink.top() < r.top() && ink.bottom() >= r.top() - 1) ||
            (along && ink.left() < r.left() && ink.right() >= r.left() - 1 &&
             ink.right() < r.right())) {
            c.find("centred", objectOf(c.texts[ti]),
                   QStringLiteral("the ink of the caption %1 %2 reaches its dial's box %3: no "
                                  "pixel of ground between")
                       .arg(where(c.texts[ti]), describe(ink), describe(r)));
            return;
        }
    }
}

// Whether the caption heads a row of marks on its own line (a row caption before the numbers of
// its cells): a mark of its controls right after it on its baseline.
bool headsRowOfMarks(const RuleContext& c, size_t ti, const QRect& ink) {
    const FormText& t = c.texts[ti];
    for (size_t ui = 0; ui < c.texts.size(); ++ui) {
        const FormText& u = c.texts[ui];
        if (ui == ti || !u.caption || u.heading || isWordCaption(u) ||
            baselineOf(u) != baselineOf(t))
            continue;
        const QRect mark = inkOf(u).bounds;
        const bool shared = std::any_of(c.named[ui].begin(), c.named[ui].end(),
                                        [&](size_t i) { return c.named[ti].count(i) != 0; });
        if (shared && !mark.isEmpty() && mark.left() > ink.right() &&
            mark.left() - ink.right() - 1 <= c.d)
            return true;
    }
    return false;
}

// A caption whose line box reaches its control while its words stand past the control's edge
// (over the marks beside a switch) reads as the neighbour's: its ink, not its box, stands over
// the control or left of it in its row. A row caption before the numbers of its cells heads
// them along its line.
void wordsBesideTheirControl(RuleContext& c, size_t ti, const QRect& ink) {
    const FormText& t = c.texts[ti];
    const FormControl* reached = nullptr;
    for (size_t i : c.named[ti]) {
        const FormControl& control = c.scan.controls[i];
        if ((t.source == control.widget && t.source == control.identity) ||
            gapBetween(t.rect, control.rect) > c.d)
            continue;
        // Over it, the words overlap it across; left of it, in height.
        const QRect& r = control.rect;
        const bool over = t.rect.left() <= r.right() && t.rect.right() >= r.left();
        if (over ? ink.left() <= r.right() && ink.right() >= r.left()
                 : ink.top() <= r.bottom() && ink.bottom() >= r.top())
            return;
        reached = reached ? reached : &control;
    }
    if (reached && !headsRowOfMarks(c, ti, ink))
        c.find("centred", objectOf(t),
               QStringLiteral("the words of the caption %1 %2 stand beside its control %3, "
                              "neither over it nor left of it in its row: only its line box "
                              "reaches the control")
                   .arg(where(t), describe(ink), describe(reached->rect)));
}

void captionsCentred(RuleContext& c) {
    std::vector<Placed> placed;
    forEachWordCaption(c, [&](size_t ti, const QRect& ink) {
        const FormText& t = c.texts[ti];
        clearOfDialBox(c, ti, ink);
        wordsBesideTheirControl(c, ti, ink);
        const std::optional<QRect> under = controlsUnder(c, ti, ink);
        if (!under)
            return;
        int fields = 0;
        for (size_t i : c.named[ti])
            fields += under->contains(c.scan.controls[i].rect) ? 1 : 0;
        // A caption as wide as its field has no place at the value's edge but centred.
        const QRect leftValue = fields == 1 && ink.width() + 4 * kCentreSlack < under->width()
                                    ? leftValueOf(c, *under)
                                    : QRect();
        // A caption over a control many times its width (a graph, a list) heads it from its
        // corner; the rule is for captions of controls of their own size, and of fields that
        // show their values from the left.
        if (under->width() > 3 * ink.width() + 2 * c.d && leftValue.isEmpty())
            return;
        placed.push_back({ti, ink, *under, baselineOf(t),
                          ink.left() + ink.right() - under->left() - under->right(),
                          ink.left() - under->left(), under->top() - ink.bottom() - 1, leftValue});
    });
    // A line of words right under another that names no control (a title's second line) stands
    // centred under it or aligned with it at either edge.
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.caption || !t.background || !t.heading)
            continue;
        const QRect ink = inkOf(t).bounds;
        for (size_t ai = 0; ai < c.texts.size(); ++ai) {
            const FormText& above = c.texts[ai];
            if (ai == ti || !above.caption || !above.background || above.owner != t.owner)
                continue;
            const QRect over = inkOf(above).bounds;
            const int gap = ink.top() - over.bottom() - 1;
            if (over.isEmpty() || gap < 0 || gap > c.d || ink.left() < over.left() ||
                ink.right() > over.right() || ink.width() * 2 > over.width())
                continue;
            const int offCentre = ink.left() + ink.right() - over.left() - over.right();
            if (std::abs(offCentre) > 2 * kCentreSlack && std::abs(ink.left() - over.left()) > 1 &&
                std::abs(ink.right() - over.right()) > 1)
                c.find("centred", objectOf(t),
                       QStringLiteral("the line %1 %2 under %3 %4 stands neither centred under "
                                      "it nor aligned with it")
                           .arg(where(t), describe(ink), where(above), describe(over)));
        }
    }
    columnKeepsOneDistance(c, placed);
    for (const Placed& p : placed) {
        const FormText& t = c.texts[p.text];
        const bool centred = std::abs(p.offCentre) <= 2 * kOffCentre;
        // Its row: the others on its line, near enough to be one group.
        std::vector<const Placed*> row;
        for (const Placed& q : placed)
            if (&q != &p && sameRow(t, p, c.texts[q.text], q) &&
                std::min(distanceBetween(p.ink, q.ink), distanceBetween(p.control, q.control)) <=
                    4 * c.d)
                row.push_back(&q);
        // A caption of a field or list much wider than itself heads it from its left edge, or
        // from a column of captions left of it.
        const bool wide = p.control.width() >= 2 * p.ink.width();
        const bool leftSet =
            std::abs(p.offLeft) <= kCentreSlack ||
            (wide && p.offLeft >= -c.d && p.offLeft <= kCentreSlack) ||
            (!row.empty() && std::all_of(row.begin(), row.end(), [&](const Placed* q) {
                return std::abs(q->offLeft - p.offLeft) <= 1 &&
                       std::abs(q->offCentre) > 2 * kCentreSlack;
            }));
        // Over a field showing its value from the left, from the field's edge to the value's.
        const bool atValue = !p.leftValue.isEmpty() &&
                             p.ink.left() >= p.control.left() - kCentreSlack &&
                             p.ink.left() <= p.leftValue.left() + kCentreSlack;
        if (!p.leftValue.isEmpty() && !leftSet && !atValue)
            c.find("centred", objectOf(t),
                   QStringLiteral("the caption %1 %2 stands %3 px right of the value %4 its field "
                                  "%5 shows at its left edge: over empty field it reads as the "
                                  "next field's")
                       .arg(where(t), describe(p.ink))
                       .arg(p.ink.left() - p.leftValue.left())
                       .arg(describe(p.leftValue), describe(p.control)));
        else if (!centred && !leftSet && !atValue)
            c.find("centred", objectOf(t),
                   QStringLiteral("the caption %1 %2 stands %3 px off the centre of its control "
                                  "%4 and not at its left edge as its row's: it reads as "
                                  "standing between controls")
                       .arg(where(t), describe(p.ink))
                       .arg(p.offCentre / 2.0)
                       .arg(describe(p.control)));
        // One distance: the row's captions over controls of one height keep one gap.
        for (const Placed* q : row)
            if (q->control.height() == p.control.height() && q->control.top() != p.control.top() &&
                std::abs(q->gap - p.gap) > 1 && q->ink.left() > p.ink.left())
                c.find("centred", objectOf(t),
                       QStringLiteral("the caption %1 %2 stands %3 px over its control %4, its "
                                      "neighbour %5 %6 px over one of the same height: a row "
                                      "keeps one distance")
                           .arg(where(t), describe(p.ink))
                           .arg(p.gap)
                           .arg(describe(p.control), where(c.texts[q->text]))
                           .arg(q->gap));
    }
}

} // namespace form_check
