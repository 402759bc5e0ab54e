// Graph marks stand at their grid lines: a scale's mark under a graph (a number with its unit,
// "1s", "-12dB") stands centred on one of the graph's vertical grid lines and clear of the
// graph's edge by two pixels. A mark between two grid lines, or hanging from the graph's line,
// reads the time or level wrong.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/GraphGrid.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <algorithm>

namespace form_check {

void marksAtGridLines(RuleContext& c) {
    forEachGraph(
        c, [&](const FormBackground& b, const QImage& picture, const Artwork::PanelOutline& graph) {
            const QRect edge = graph.edge;
            std::vector<int> grid;
            if (!picture.isNull())
                for (int x : gridLines(picture, graph.area.translated(-b.rect.topLeft())))
                    grid.push_back(x + b.rect.left());
            for (const FormText& t : c.texts) {
                if (!t.background || t.owner != b.image || !isScaleMark(t.text))
                    continue;
                const QRect ink = inkOf(t).bounds;
                const bool under = ink.top() > edge.bottom() && ink.top() <= edge.bottom() + c.d &&
                                   ink.left() >= edge.left() && ink.right() <= edge.right();
                if (!under)
                    continue;
                if (ink.top() - edge.bottom() - 1 < kMarkClear)
                    c.find("marks", objectOf(t),
                           QStringLiteral("the mark %1 %2 hangs %3 px under the graph %4: a "
                                          "scale's mark stands clear of its graph's line")
                               .arg(where(t), describe(ink))
                               .arg(ink.top() - edge.bottom() - 1)
                               .arg(describe(graph.area)));
                const int centre2 = ink.left() + ink.right();
                const bool atLine = std::any_of(grid.begin(), grid.end(), [&](int x) {
                    return std::abs(centre2 - 2 * x) <= 2 * kMarkSlack;
                });
                if (!atLine)
                    c.find("marks", objectOf(t),
                           QStringLiteral("the mark %1 %2 stands at none of the grid lines of "
                                          "the graph %3: a scale's mark stands at its line")
                               .arg(where(t), describe(ink), describe(graph.area)));
            }
        });
}

} // namespace form_check
