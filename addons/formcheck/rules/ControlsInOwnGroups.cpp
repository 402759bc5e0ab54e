// A control stands in its own group, not in a cell of another's: where one caption names a row
// (or a column) of like controls at one step, a control of another parameter of their size
// standing on that line at that step, in an empty cell or the cell past either end, reads as
// one more of the caption's controls (the equaliser's output knob in the high band's Q cell reads
// as that band's Q), whatever caption of its own stands over it.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace form_check {

namespace {

// How far a control may stand off a cell's place, or differ from its size, and still fill it.
constexpr int kCellSlack = 2;

struct Line {
    bool column;
    std::vector<size_t> members; // in order along the line
    int step = 0;
};

int along(const QRect& r, bool column) {
    return column ? r.top() : r.left();
}
int across(const QRect& r, bool column) {
    return column ? r.left() : r.top();
}

// The named controls that stand in one line of like cells at one step: each row (same top and
// size) or column (same left and size) of two or more.
std::vector<Line> linesOf(const RuleContext& c, const std::set<size_t>& named) {
    std::vector<Line> out;
    for (const bool column : {false, true}) {
        std::set<size_t> taken;
        for (size_t first : named) {
            if (taken.count(first))
                continue;
            const QRect from = c.scan.controls[first].rect;
            Line line{column, {}, 0};
            for (size_t i : named) {
                const QRect r = c.scan.controls[i].rect;
                if (r.size() == from.size() && across(r, column) == across(from, column))
                    line.members.push_back(i);
            }
            taken.insert(line.members.begin(), line.members.end());
            if (line.members.size() < 2)
                continue;
            std::sort(line.members.begin(), line.members.end(), [&](size_t a, size_t b) {
                return along(c.scan.controls[a].rect, column) <
                       along(c.scan.controls[b].rect, column);
            });
            // Cells at one step, one after another or with empty cells between them.
            const auto at = [&](size_t k) {
                return along(c.scan.controls[line.members[k]].rect, column);
            };
            const int extent = column ? from.height() : from.width();
            int step = at(1) - at(0);
            for (size_t k = 2; k < line.members.size(); ++k)
                step = std::min(step, at(k) - at(k - 1));
            if (step < extent || step - extent > 4 * c.d)
                continue;
            const bool even =
                std::all_of(line.members.begin() + 1, line.members.end(), [&](size_t m) {
                    return (along(c.scan.controls[m].rect, column) - at(0)) % step == 0;
                });
            if (!even)
                continue;
            line.step = step;
            out.push_back(std::move(line));
        }
    }
    return out;
}

// Whether the control fills a cell of the line that none of its members holds: on the line, of
// their size, at a whole number of steps from the first, from the cell before it to the cell
// after the last.
bool fillsACell(const RuleContext& c, const Line& line, const QRect& r) {
    const QRect first = c.scan.controls[line.members.front()].rect;
    const QRect last = c.scan.controls[line.members.back()].rect;
    if (std::abs(r.width() - first.width()) > kCellSlack ||
        std::abs(r.height() - first.height()) > kCellSlack ||
        std::abs(across(r, line.column) - across(first, line.column)) > kCellSlack)
        return false;
    for (size_t m : line.members)
        if (c.scan.controls[m].rect.intersects(r))
            return false;
    const int offset = along(r, line.column) - along(first, line.column);
    const int cells = (offset + (offset < 0 ? -line.step : line.step) / 2) / line.step;
    if (std::abs(offset - cells * line.step) > kCellSlack)
        return false;
    const int lastCell = (along(last, line.column) - along(first, line.column)) / line.step;
    return cells >= -1 && cells <= lastCell + 1;
}

} // namespace

void controlsInOwnGroups(RuleContext& c) {
    std::set<std::pair<size_t, QString>> told; // a caption and a key, once
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.caption || t.heading || c.named[ti].size() < 2)
            continue;
        for (const Line& line : linesOf(c, c.named[ti])) {
            std::set<QString> keys;
            for (size_t m : line.members)
                keys.insert(c.scan.controls[m].key);
            for (size_t i = 0; i < c.scan.controls.size(); ++i) {
                const FormControl& other = c.scan.controls[i];
                if (c.named[ti].count(i) || keys.count(other.key) || other.identity == t.source ||
                    !fillsACell(c, line, other.rect) || !told.insert({ti, other.key}).second)
                    continue;
                const FormControl& first = c.scan.controls[line.members.front()];
                c.find("group", objectOf(other),
                       QStringLiteral("%1 %2 stands in a cell of the %3 of %4 %5 that the caption "
                                      "%6 names (%7 px a cell), and the caption does not name it: "
                                      "a control in another group's row or column reads as one "
                                      "of that group's")
                           .arg(other.owner, describe(other.rect),
                                line.column ? QStringLiteral("column") : QStringLiteral("row"),
                                first.owner, describe(first.rect), where(t))
                           .arg(line.step));
            }
        }
    }
}

} // namespace form_check
