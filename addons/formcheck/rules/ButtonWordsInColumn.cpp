// The words of a column of like buttons stand at one place: all starting on one line, all
// centred on one line, or all ending on one; beside a column of marks or lamps, all starting on
// one line. Words each centred in the room their mark leaves start at a different place in every
// button and read as a ragged list.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QAbstractButton>

#include <algorithm>
#include <map>

namespace form_check {

namespace {

// How far the words' edges may stand from their column's line: a glyph's bearing.
constexpr int kWordSlack = 1;
// A gap of blank columns wider than this parts a button's mark or lamp from its words, and one
// word from the next.
constexpr int kMarkGap = 1;
// How far in lightness ink differs from the face: an unlit lamp counts, so that it stands in
// every button of a column alike.
constexpr int kInkStep = 12;

struct Words {
    int left;
    int right;
    bool operator==(const Words&) const = default;
};

int luma(QRgb p) {
    return (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
}

// The runs of ink across a button that differ from its face (its commonest colour inside its
// border), parted by gaps wider than a letter's: its mark or lamp, if it has one, and its words.
std::vector<Words> inkRuns(const QImage& painting) {
    const QRect inside = painting.rect().adjusted(1, 1, -1, -1);
    if (inside.width() < 8 || inside.height() < 4)
        return {};
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[painting.pixel(x, y)];
    const QRgb face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                      })->first;
    auto ink = [&](int x, int y) {
        return qAlpha(painting.pixel(x, y)) != 0 &&
               std::abs(luma(painting.pixel(x, y)) - luma(face)) > kInkStep;
    };
    // Rows inked nearly all across are the face's bevel, not letters.
    std::vector<bool> bevel(size_t(painting.height()), false);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int n = 0;
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += ink(x, y) ? 1 : 0;
        bevel[size_t(y)] = 5 * n >= 4 * inside.width();
    }
    std::vector<bool> inked(size_t(painting.width()), false);
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (!bevel[size_t(y)] && ink(x, y)) {
                inked[size_t(x)] = true;
                break;
            }
    std::vector<Words> runs;
    // Past the mark gap counts as far: the first ink starts a run.
    int gap = kMarkGap + 1;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        if (!inked[size_t(x)]) {
            gap = std::min(gap + 1, kMarkGap + 1);
            continue;
        }
        if (runs.empty() || gap > kMarkGap)
            runs.push_back({x, x});
        runs.back().right = x;
        gap = 0;
    }
    return runs;
}

} // namespace

void buttonWordsInColumn(RuleContext& c) {
    struct Button {
        QObject* object;
        QRect rect;
        std::vector<Words> runs;
        Words words{};
    };
    std::vector<Button> buttons;
    for (QObject* object : c.objects)
        if (auto* button = qobject_cast<QAbstractButton*>(object); button && button->isVisible())
            if (std::vector<Words> runs = inkRuns(c.paintingOf(object)); !runs.empty())
                buttons.push_back({object, c.rectOf(object), std::move(runs)});
    std::vector<bool> seen(buttons.size(), false);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (seen[i])
            continue;
        // Its column: like buttons of its class and size at its left, each within the caption
        // distance under the one before.
        std::vector<size_t> column{i};
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t j = 0; j < buttons.size(); ++j) {
                if (std::find(column.begin(), column.end(), j) != column.end())
                    continue;
                const Button& b = buttons[j];
                const Button& first = buttons[i];
                if (b.rect.left() != first.rect.left() || b.rect.size() != first.rect.size() ||
                    qstrcmp(b.object->metaObject()->className(),
                            first.object->metaObject()->className()) != 0)
                    continue;
                if (std::any_of(column.begin(), column.end(), [&](size_t k) {
                        return distanceBetween(buttons[k].rect, b.rect) <= c.d;
                    })) {
                    column.push_back(j);
                    grew = true;
                }
            }
        }
        for (size_t k : column)
            seen[k] = true;
        if (column.size() < 2)
            continue;
        // A mark or lamp is alike in every button of the column, at the same place before the
        // words: what follows it are the words.
        const bool marked = std::all_of(column.begin(), column.end(), [&](size_t k) {
            return buttons[k].runs.size() > 1 && buttons[k].runs.front() == buttons[i].runs.front();
        });
        for (size_t k : column) {
            const std::vector<Words>& runs = buttons[k].runs;
            buttons[k].words = {runs[marked ? 1 : 0].left, runs.back().right};
        }
        auto spread = [&](auto edge) {
            int low = kFar, high = -kFar;
            for (size_t k : column) {
                low = std::min(low, edge(buttons[k].words));
                high = std::max(high, edge(buttons[k].words));
            }
            return high - low;
        };
        // Beside a column of marks the words read as a list and start on one line; words
        // alone on their faces may as well be centred or end on one line.
        const bool oneStart = spread([](const Words& w) { return w.left; }) <= kWordSlack;
        if (oneStart || (!marked && (spread([](const Words& w) { return w.right; }) <= kWordSlack ||
                                     spread([](const Words& w) { return w.left + w.right; }) <=
                                         2 * kWordSlack)))
            continue;
        QStringList starts;
        for (size_t k : column)
            starts << QStringLiteral("%1 at x %2..%3")
                          .arg(path(buttons[k].object, c.form))
                          .arg(buttons[k].words.left)
                          .arg(buttons[k].words.right);
        c.find("column", path(buttons[i].object, c.form),
               QStringLiteral("the words of the column of buttons under %1 %2 stand at different "
                              "places, neither starting, centred nor ending on one line: %3")
                   .arg(path(buttons[i].object, c.form), describe(buttons[i].rect),
                        starts.join(QStringLiteral(", "))));
    }
}

} // namespace form_check
