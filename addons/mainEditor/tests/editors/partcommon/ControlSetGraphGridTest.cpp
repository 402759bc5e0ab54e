// The controller-set page as drawn: a depth of no effect gives a flat line on the centre line of
// its graph's grid in the page's background, for a bipolar and a unipolar source alike, so that
// a musician reads "no effect" from the picture.
#include "addons/mainEditor/editors/partcommon/PartCommonControlSet.h"
#include "addons/mainEditor/tests/support/PartPageFixture.h"
#include "widgets/graphs/CDepth.h"

#include <QImage>

#include <vector>

namespace {

class ControlSetGraphGridTest : public PartPageFixtureOf<PartCommonControlSet> {};

// The rows of the background's dotted grid inside a graph: those holding its dark dots across.
std::vector<int> gridRows(const QImage& background, const QRect& graph) {
    const QColor dot(60, 60, 60);
    std::vector<int> rows;
    for (int y = graph.top(); y <= graph.bottom(); ++y) {
        int dots = 0;
        for (int x = graph.left(); x <= graph.right(); ++x)
            dots += background.pixelColor(x, y) == dot;
        if (dots > graph.width() / 4)
            rows.push_back(y);
    }
    return rows;
}

// The rows of column x that the green line inks.
std::vector<int> lineRows(const QImage& picture, int x, const QRect& graph) {
    std::vector<int> rows;
    for (int y = graph.top(); y <= graph.bottom(); ++y) {
        const QColor c = picture.pixelColor(x, y);
        if (c.green() > 60 && c.green() > c.red() + 40)
            rows.push_back(y);
    }
    return rows;
}

TEST_F(ControlSetGraphGridTest, AFlatDepthLineLiesOnItsGraphsCentreGridLine) {
    bind();
    page->show();
    const QImage background = QImage(QStringLiteral(":/img/editor/kolq_bak_controlset.png"))
                                  .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(background.isNull());
    for (int type : {PartCommonControlSet::kGraphBipolar, PartCommonControlSet::kGraphUnipolar}) {
        for (int set = 1; set <= 6; ++set) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", set " << set);
            auto* graph = page->findChild<CDepth*>(QStringLiteral("depthGraph%1").arg(set));
            ASSERT_NE(graph, nullptr);
            graph->setGraphType(type);
            graph->setDepthParam(64);
            const QRect at(graph->mapTo(page.get(), QPoint(0, 0)), graph->size());
            const std::vector<int> grid = gridRows(background, at);
            ASSERT_EQ(grid.size(), 3u);
            const QImage picture = page->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            // Across the graph, clear of the dotted columns.
            for (int x : {at.left() + 5, at.center().x() + 8, at.right() - 5}) {
                const std::vector<int> line = lineRows(picture, x, at);
                ASSERT_FALSE(line.empty()) << "x " << x;
                EXPECT_LE(line.front(), grid[1]) << "x " << x;
                EXPECT_GE(line.back(), grid[1]) << "x " << x;
            }
        }
    }
}

} // namespace
