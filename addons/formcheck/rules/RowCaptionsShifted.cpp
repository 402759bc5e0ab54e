// A row of captions is judged as a row: the captions over one row of controls that all stand off
// their controls by one amount (each the same pixels beside its control's centre or left edge,
// or each the same pixels higher over its control than the page's other rows stand over
// controls of that height) read as a row slid off its controls, though each caption alone still
// lies over its own control and each pair of neighbours agrees.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/CaptionPlacement.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <QFontInfo>

#include <algorithm>
#include <map>
#include <optional>

namespace form_check {

namespace {

struct Placed {
    size_t text;
    QRect ink;
    QRect control;
    int offCentre; // twice the distance between the centres, across
    int offLeft;   // from the control's left edge to the ink's
    int gap;       // from the baseline to the control's top (a descender does not move a row)
    QString kind;  // the class of the controls it stands over
};

// The amount all of the row's offsets share, within a pixel; none when they differ.
std::optional<int> sharedBy(const std::vector<const Placed*>& row, int Placed::*offset, int pixel) {
    const auto [low, high] =
        std::minmax_element(row.begin(), row.end(), [&](const Placed* a, const Placed* b) {
            return a->*offset < b->*offset;
        });
    if ((*high)->*offset - (*low)->*offset > pixel)
        return std::nullopt;
    return (*low)->*offset;
}

// The commonest value, with how often it comes.
std::pair<int, int> commonest(const std::vector<int>& values) {
    std::map<int, int> counts;
    for (int v : values)
        ++counts[v];
    std::pair<int, int> best{0, 0};
    for (const auto& [v, n] : counts)
        if (n > best.second)
            best = {v, n};
    return best;
}

// The gap a row's captions share over controls of one kind and height; none when they differ.
std::optional<int> rowGap(const std::vector<const Placed*>& row) {
    const Placed& first = *row.front();
    if (std::any_of(row.begin(), row.end(), [&](const Placed* p) {
            return p->control.height() != first.control.height() || p->kind != first.kind;
        }))
        return std::nullopt;
    return sharedBy(row, &Placed::gap, 1);
}

} // namespace

void rowCaptionsShifted(RuleContext& c) {
    std::vector<Placed> placed;
    forEachWordCaption(c, [&](size_t ti, const QRect& ink) {
        const FormText& t = c.texts[ti];
        const std::optional<QRect> under = controlsUnder(c, ti, ink);
        // A caption heading a control many times its width (a graph, a list) stands at its corner.
        if (!under || under->width() > 3 * ink.width() + 2 * c.d)
            return;
        // Words right after a switch on their line are the switch's: they stand where it ends.
        if (std::any_of(c.objects.begin(), c.objects.end(), [&](QObject* object) {
                if (object == c.form || isContainer(object) || object == t.source)
                    return false;
                const QRect k = c.rectOf(object);
                return k.left() < ink.left() && k.right() < ink.right() &&
                       ink.left() - k.right() - 1 <= 4 && k.top() <= ink.bottom() &&
                       k.bottom() >= ink.top();
            }))
            return;
        QString kind;
        for (size_t i : c.named[ti])
            if (under->contains(c.scan.controls[i].rect))
                kind = QLatin1String(c.scan.controls[i].widget->metaObject()->className());
        placed.push_back({ti, ink, *under,
                          ink.left() + ink.right() - under->left() - under->right(),
                          ink.left() - under->left(), under->top() - baselineOf(t), kind});
    });
    // The rows: captions of one background on one baseline in one font, each within four caption
    // distances of the next.
    std::map<std::tuple<QString, int, QString, int>, std::vector<const Placed*>> lines;
    for (const Placed& p : placed) {
        const FormText& t = c.texts[p.text];
        lines[{t.owner, baselineOf(t), t.font.family(), QFontInfo(t.font).pixelSize()}].push_back(
            &p);
    }
    std::vector<std::vector<const Placed*>> rows;
    for (auto& [key, line] : lines) {
        std::sort(line.begin(), line.end(),
                  [](const Placed* a, const Placed* b) { return a->ink.left() < b->ink.left(); });
        rows.emplace_back();
        for (const Placed* p : line) {
            if (!rows.back().empty() &&
                std::min(distanceBetween(rows.back().back()->ink, p->ink),
                         distanceBetween(rows.back().back()->control, p->control)) > 4 * c.d)
                rows.emplace_back();
            rows.back().push_back(p);
        }
    }
    for (const std::vector<const Placed*>& row : rows) {
        if (row.size() < 2)
            continue;
        const FormText& first = c.texts[row.front()->text];
        const QString object = objectOf(first);
        const std::optional<int> centre = sharedBy(row, &Placed::offCentre, 2);
        const std::optional<int> left = sharedBy(row, &Placed::offLeft, 1);
        const bool centred = centre && std::abs(*centre) <= 2 * kOffCentre;
        const bool leftSet = left && std::abs(*left) <= kCentreSlack;
        if (!centred && !leftSet && (centre || left)) {
            // Told by the nearer of the two lines it slid from.
            const bool fromCentre = centre && (!left || std::abs(*centre) < 2 * std::abs(*left));
            const double by = fromCentre ? *centre / 2.0 : *left;
            c.find("shifted", object,
                   QStringLiteral("the %1 captions of the row from %2 %3 all stand %4 px %5 of "
                                  "their controls' %6: the row is slid off its controls")
                       .arg(row.size())
                       .arg(where(first), describe(first.rect))
                       .arg(std::abs(by))
                       .arg(by > 0 ? QStringLiteral("right") : QStringLiteral("left"))
                       .arg(fromCentre ? QStringLiteral("centres") : QStringLiteral("left edges")));
        }
        // One height over its controls: the row's shared gap against the one the background's
        // other rows over controls of the same kind and height keep (two rows or more: of two
        // rows alone, neither tells which one is off).
        const std::optional<int> gap = rowGap(row);
        if (!gap)
            continue;
        std::vector<int> others;
        for (const std::vector<const Placed*>& other : rows)
            if (&other != &row && c.texts[other.front()->text].owner == first.owner &&
                other.front()->control.height() == row.front()->control.height() &&
                other.front()->kind == row.front()->kind)
                if (const std::optional<int> g = rowGap(other))
                    others.push_back(*g);
        const auto [usual, count] = commonest(others);
        if (count >= 2 && 2 * count > int(others.size()) && std::abs(*gap - usual) > 1)
            c.find("shifted", object,
                   QStringLiteral("the %1 captions of the row from %2 %3 all stand %4 px over "
                                  "their controls, the other rows of %5 %6 px over controls "
                                  "of that kind and height: the row is slid off its controls")
                       .arg(row.size())
                       .arg(where(first), describe(first.rect))
                       .arg(*gap)
                       .arg(first.owner)
                       .arg(usual));
    }
}

} // namespace form_check
