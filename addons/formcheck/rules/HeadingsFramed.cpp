// A group's heading stands at the top of its own frame: a heading inside a frame that holds no
// other frame, below its top, where the frame has a heading at its top already, names a group
// that has no frame of its own. The frame and the headings may be drawn by different backgrounds
// (a dialog's panel over its frame). A heading inside a block the frame holds (a box of a
// diagram) is the block's label: the box is its frame. A scale's mark beside a graph (a number
// with its unit, "1.0k" under an EQ plot) names a line of the graph, not a group.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/GraphGrid.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

void headingsFramed(RuleContext& c) {
    std::vector<QRect> frames;
    std::vector<QRect> blocks;
    std::vector<QRect> graphs;
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind == Artwork::PanelOutline::Frame)
                frames.push_back(o.edge);
            if (o.kind == Artwork::PanelOutline::Box)
                blocks.push_back(o.edge.adjusted(1, 1, -1, -1));
            if (o.kind == Artwork::PanelOutline::Graph)
                graphs.push_back(o.edge);
        }
    auto inBlock = [&](const FormText& t) {
        return std::any_of(blocks.begin(), blocks.end(),
                           [&](const QRect& inside) { return inside.contains(t.rect); });
    };
    auto graphMark = [&](const FormText& t) {
        return isScaleMark(t.text) &&
               std::any_of(graphs.begin(), graphs.end(), [&](const QRect& graph) {
                   return graph.adjusted(-c.d, -c.d, c.d, c.d).intersects(t.rect);
               });
    };
    for (const QRect& frame : frames) {
        if (std::any_of(frames.begin(), frames.end(),
                        [&](const QRect& f) { return f != frame && frame.contains(f); }))
            continue;
        auto inFrame = [&](const FormText& t) { return t.heading && frame.contains(t.rect); };
        const FormText* top = nullptr;
        for (const FormText& t : c.texts)
            if (inFrame(t) && t.rect.top() - frame.top() <= c.d)
                top = &t;
        if (!top)
            continue;
        for (const FormText& t : c.texts)
            if (inFrame(t) && t.rect.top() - frame.top() > c.d && !inBlock(t) && !graphMark(t))
                c.find("heading", objectOf(t),
                       QStringLiteral("the heading %1 %2 lies inside the frame %3 of \"%4\": its "
                                      "group has no frame of its own")
                           .arg(where(t), describe(t.rect), describe(frame), top->text));
    }
}

} // namespace form_check
