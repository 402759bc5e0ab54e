// Graph marks stand at their grid lines: a scale's mark under a graph (a number with its unit,
// "1s", "-12dB") stands centred on one of the graph's vertical grid lines and clear of the
// graph's edge by two pixels. A mark between two grid lines, or hanging from the graph's line,
// reads the time or level wrong.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"

#include <QRegularExpression>

#include <map>

namespace form_check {

namespace {

// How far a mark's centre may lie from its grid line, and the least gap under the graph.
constexpr int kSlack = 2;
constexpr int kClear = 2;

bool isMark(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("^[-+]?\\d+(\\.\\d+)?\\s*[A-Za-z%]*$"));
    return mark.match(text.trimmed()).hasMatch();
}

// The graph's vertical grid lines as the picture draws them: columns inside it holding a quarter
// of its height or more in pixels of another colour than its ground, each one pixel wide (its
// neighbours show another colour there), unlike a bar or a column of dots.
std::vector<int> gridColumns(const QImage& picture, const QRect& inside) {
    const QRect r = inside.intersected(picture.rect());
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            ground = colour;
            most = n;
        }
    std::vector<int> out;
    for (int x = r.left() + 1; x < r.right(); ++x) {
        int alone = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (const QRgb p = picture.pixel(x, y);
                p != ground && p != picture.pixel(x - 1, y) && p != picture.pixel(x + 1, y))
                ++alone;
        if (4 * alone >= r.height())
            out.push_back(x);
    }
    return out;
}

} // namespace

void marksAtGridLines(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds) {
        const QImage& picture = c.pictureOf(b.image);
        for (const Artwork::PanelOutline& graph : b.outlines) {
            if (graph.kind != Artwork::PanelOutline::Graph)
                continue;
            const QRect edge = graph.edge;
            std::vector<int> grid;
            if (!picture.isNull())
                for (int x : gridColumns(picture, graph.area.translated(-b.rect.topLeft())))
                    grid.push_back(x + b.rect.left());
            for (const FormText& t : c.texts) {
                if (!t.background || t.owner != b.image || !isMark(t.text))
                    continue;
                const QRect ink = inkOf(t).bounds;
                const bool under = ink.top() > edge.bottom() && ink.top() <= edge.bottom() + c.d &&
                                   ink.left() >= edge.left() && ink.right() <= edge.right();
                if (!under)
                    continue;
                if (ink.top() - edge.bottom() - 1 < kClear)
                    c.find("marks", objectOf(t),
                           QStringLiteral("the mark %1 %2 hangs %3 px under the graph %4: a "
                                          "scale's mark stands clear of its graph's line")
                               .arg(where(t), describe(ink))
                               .arg(ink.top() - edge.bottom() - 1)
                               .arg(describe(graph.area)));
                const int centre2 = ink.left() + ink.right();
                const bool atLine = std::any_of(grid.begin(), grid.end(), [&](int x) {
                    return std::abs(centre2 - 2 * x) <= 2 * kSlack;
                });
                if (!atLine)
                    c.find("marks", objectOf(t),
                           QStringLiteral("the mark %1 %2 stands at none of the grid lines of "
                                          "the graph %3: a scale's mark stands at its line")
                               .arg(where(t), describe(ink), describe(graph.area)));
            }
        }
    }
}

} // namespace form_check
