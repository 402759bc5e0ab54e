#pragma once

#include "addons/formcheck/rules/RuleContext.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

// A graph's grid as its picture draws it, and the scale marks that name its lines: the marks
// under a graph name its vertical lines, those beside it its horizontal ones.
namespace form_check {

// How far a mark's centre may lie from its grid line, and the least gap between a mark and its
// graph's line.
inline constexpr int kMarkSlack = 2;
inline constexpr int kMarkClear = 2;

// A scale's mark: a number with its unit ("1s", "-12dB", "0").
bool isScaleMark(const QString& text);

// The grid lines inside the rectangle of the picture, each one pixel wide (its neighbours show
// another colour there) over a quarter of the rectangle or more, in pixels of another colour
// than the rectangle's commonest, unlike a bar or a column of dots, or over a pattern drawing
// more pixels than the lines beside it: the x of each vertical line, or with rows set, the y of
// each horizontal one.
std::vector<int> gridLines(const QImage& picture, const QRect& inside, bool rows = false);

// Calls visit(background, picture, graph) for each graph the form's backgrounds outline, with
// the background's picture (null when it has none).
template <typename Visit> void forEachGraph(RuleContext& c, Visit visit) {
    for (const FormBackground& b : c.scan.backgrounds) {
        const QImage& picture = c.pictureOf(b.image);
        for (const Artwork::PanelOutline& graph : b.outlines)
            if (graph.kind == Artwork::PanelOutline::Graph)
                visit(b, picture, graph);
    }
}

} // namespace form_check
