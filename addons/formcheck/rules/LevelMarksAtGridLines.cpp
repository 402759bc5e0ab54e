// A graph's level marks stand at its level lines: a scale's mark beside a graph (left or right
// of it, "0", "-30", "+12dB") stands centred in height on one of the graph's horizontal grid
// lines or on its top or bottom line, and clear of the graph's side by two pixels. A mark a few
// pixels off its line reads another level than the line it names.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/GraphGrid.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <algorithm>

namespace form_check {

void levelMarksAtGridLines(RuleContext& c) {
    forEachGraph(c, [&](const FormBackground& b, const QImage& picture,
                        const Artwork::PanelOutline& graph) {
        const QRect edge = graph.edge;
        std::vector<int> levels = {edge.top(), edge.bottom()};
        if (!picture.isNull())
            for (int y : gridLines(picture, graph.area.translated(-b.rect.topLeft()), true))
                levels.push_back(y + b.rect.top());
        // The marks beside it, on either side: a scale holds two or more (one number at a
        // graph's corner names the graph).
        struct Beside {
            const FormText* text;
            QRect ink;
            int gap;
            bool left;
        };
        std::vector<Beside> marks;
        for (const FormText& t : c.texts) {
            if (!t.background || t.owner != b.image || !isScaleMark(t.text))
                continue;
            const QRect ink = inkOf(t).bounds;
            const int leftGap = edge.left() - ink.right() - 1;
            const int rightGap = ink.left() - edge.right() - 1;
            const int gap = leftGap >= 0 ? leftGap : rightGap;
            if (ink.top() >= edge.top() - ink.height() &&
                ink.bottom() <= edge.bottom() + ink.height() && gap >= 0 && gap <= c.d)
                marks.push_back({&t, ink, gap, leftGap >= 0});
        }
        for (const Beside& m : marks) {
            if (std::count_if(marks.begin(), marks.end(),
                              [&](const Beside& o) { return o.left == m.left; }) < 2)
                continue;
            const FormText& t = *m.text;
            const QRect& ink = m.ink;
            const int gap = m.gap;
            if (gap < kMarkClear)
                c.find("levels", objectOf(t),
                       QStringLiteral("the mark %1 %2 stands %3 px beside the graph %4: a "
                                      "scale's mark stands clear of its graph's line")
                           .arg(where(t), describe(ink))
                           .arg(gap)
                           .arg(describe(graph.area)));
            const int centre2 = ink.top() + ink.bottom();
            const auto nearest = std::min_element(levels.begin(), levels.end(), [&](int a, int b) {
                return std::abs(centre2 - 2 * a) < std::abs(centre2 - 2 * b);
            });
            if (std::abs(centre2 - 2 * *nearest) > 2 * kMarkSlack)
                c.find("levels", objectOf(t),
                       QStringLiteral("the mark %1 %2 stands %3 px off the nearest level "
                                      "line (y %4) of the graph %5: a level's mark stands "
                                      "at its line")
                           .arg(where(t), describe(ink))
                           .arg((centre2 - 2 * *nearest) / 2.0)
                           .arg(*nearest)
                           .arg(describe(graph.area)));
        }
    });
}

} // namespace form_check
