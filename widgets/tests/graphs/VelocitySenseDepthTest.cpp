// The two graphs that only show what their faders set: the velocity sensitivity curve (depth
// and offset) with its offset marker, and the control-set depth line, bipolar or unipolar.
#include "testsupport/QtTestApplication.h"
#include "widgets/graphs/CDepth.h"
#include "widgets/graphs/CVelocitySense.h"
#include "widgets/sliders/CFader.h"
#include "widgets/tests/support/DeviceFormFixture.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage rendered(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(VelocitySense, TheCurveFollowsDepthAndOffset) {
    struct Case {
        int depth;
        int offset;
        QList<QLine> lines;
    };
    // A 100 x 50 graph: the bottom row is 49.
    const Case cases[] = {
        {64, 64, {QLine(0, 49, 0, 49), QLine(0, 49, 100, 0)}}, // level = velocity
        {0, 127, {QLine(0, 0, 100, 0)}},
        {127, 127, {QLine(0, 0, 100, 0)}},
        {0, 0, {QLine(0, 49, 100, 49)}},
        {0, 64, {QLine(0, 49, 100, 49)}},
        {10, 0, {QLine(0, 49, 100, 49)}}, // never leaves 0
        // Reaches the top at trunc(100 * 64 / 127) and stays there.
        {127, 64, {QLine(0, 49, 0, 49), QLine(0, 49, 50, 0), QLine(50, 0, 100, 0)}},
        {0, 96, {QLine(0, 24, 100, 24)}}, // no depth: flat at (96 - 64) / 64
        // Leaves 0 at a quarter of the way, ends below the top.
        {32, 56, {QLine(0, 49, 25, 49), QLine(25, 49, 100, 30)}},
        // Above 0 from the left edge (o below -1), at the top from a quarter of the way.
        {32, 120, {QLine(0, 5, 25, 0), QLine(25, 0, 100, 0)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVelocitySense::curve(100, 50, c.depth, c.offset), c.lines)
            << c.depth << " " << c.offset;
}

TEST(VelocitySense, TheMarkerMovesOnlyWithTheNextRebuild) {
    testApplication();
    CVelocitySense graph;
    graph.resize(100, 50);
    graph.show();
    graph.depthValue(64);
    graph.offsetValue(64);
    graph.offsetDrawLinePos(10);
    QImage shown = rendered(graph);
    EXPECT_EQ(shown.pixelColor(50, 10), CVelocitySense::defaultOffsetLineColor);
    EXPECT_GT(shown.pixelColor(50, 24).alpha(), 0); // the diagonal
    EXPECT_EQ(shown.pixelColor(50, 40).alpha(), 0);

    graph.offsetDrawLinePos(30);
    EXPECT_FALSE(graph.doubleBufferUpdate());
    shown = rendered(graph);
    EXPECT_EQ(shown.pixelColor(50, 10), CVelocitySense::defaultOffsetLineColor);
    EXPECT_EQ(shown.pixelColor(50, 30).alpha(), 0);
    graph.depthValue(65);
    EXPECT_TRUE(graph.doubleBufferUpdate());
    shown = rendered(graph);
    EXPECT_EQ(shown.pixelColor(50, 30), CVelocitySense::defaultOffsetLineColor);
    EXPECT_EQ(shown.pixelColor(50, 10).alpha(), 0);
}

// The part's general page: two faders bound to the part's sensitivity, the graph fed by them.
class VelocitySenseFadersTest : public DeviceFormFixture {
protected:
    VelocitySenseFadersTest() {
        graph->setGeometry(60, 10, 100, 50);
        graph->show();
        QObject::connect(depth, &CSlider::valueChanged, graph, &CVelocitySense::depthValue);
        QObject::connect(offset, &CSlider::valueChanged, graph, &CVelocitySense::offsetValue);
        QObject::connect(offset, &CSlider::changePos, graph, &CVelocitySense::offsetDrawLinePos);
    }
    CFader* depth = &add<CFader>(QStringLiteral("FEkMultiPartParam8/kVelocitySenseDepth"),
                                 QRect(10, 10, 11, 133));
    CFader* offset = &add<CFader>(QStringLiteral("FEkMultiPartParam8/kVelocitySenseOffset"),
                                  QRect(30, 10, 11, 133));
    CVelocitySense* graph = new CVelocitySense(form.get());
};

TEST_F(VelocitySenseFadersTest, TheInstrumentsValuesReachTheGraphThroughTheFaders) {
    bindToPart();
    for (auto [address, v] : {std::pair{CMA_vst_rack_qx::SX::MLT::MP_VELOCITY_SENSE_DEPTH, 127},
                              std::pair{CMA_vst_rack_qx::SX::MLT::MP_VELOCITY_SENSE_OFFSET, 70}})
        receive(partChange(address, v));
    QCoreApplication::processEvents();
    EXPECT_EQ(graph->depth(), 127);
    EXPECT_EQ(graph->offset(), 70);
    // The marker follows the offset fader's thumb.
    EXPECT_EQ(graph->offsetLinePos(), offset->getRealPosition());
    // The fader dragged by the user moves the curve too, and its value reaches the instrument.
    QTest::mousePress(depth, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QTest::mouseMove(depth, QPoint(5, 60));
    QTest::mouseRelease(depth, Qt::LeftButton, Qt::NoModifier, QPoint(5, 60));
    EXPECT_LT(graph->depth(), 127);
    EXPECT_EQ(graph->depth(), value(*depth));
    EXPECT_FALSE(api->written.empty());
}

std::vector<std::pair<int, int>> rounded(const QList<QPointF>& points) {
    std::vector<std::pair<int, int>> r;
    for (const QPointF& p : points)
        r.emplace_back(qRound(p.x()), qRound(p.y()));
    return r;
}

TEST(Depth, TheLineTurnsAboutItsBasePointAndRunsAlongTheEdgeItMeets) {
    testApplication();
    CDepth graph;
    graph.resize(60, 40);
    struct Case {
        int type;
        int depth;
        std::vector<std::pair<int, int>> points;
    };
    using P = std::vector<std::pair<int, int>>;
    const Case cases[] = {
        {0, 64, P{{60, 19}, {0, 19}}}, // flat through H / 2 - 1
        {1, 64, P{{0, 19}, {60, 19}}},
        // Bipolar, full depth: along the bottom to 2 * xb - t, along the top from t.
        {0, 127, P{{0, 39}, {16, 39}, {44, 0}, {60, 0}}},
        {0, 0, P{{0, 0}, {14, 0}, {46, 39}, {60, 39}}}, // the mirror
        {1, 127, P{{0, 19}, {29, 0}, {60, 0}}},
        {2, 127, P{{0, 19}, {29, 0}, {60, 0}}}, // every type but 0 is unipolar
        {1, 80, P{{0, 19}, {60, 9}}},           // ends on the right edge
        {0, 80, P{{60, 9}, {0, 29}}},
    };
    for (const Case& c : cases) {
        graph.setGraphType(c.type);
        graph.setDepthParam(c.depth);
        EXPECT_EQ(rounded(graph.linePoints()), c.points) << c.type << " " << c.depth;
    }
    graph.show();
    rendered(graph);
    ASSERT_FALSE(graph.doubleBufferUpdate());
    for (int ignored : {128, -1}) {
        graph.setDepthParam(ignored);
        EXPECT_EQ(graph.depth(), 80);
        EXPECT_FALSE(graph.doubleBufferUpdate());
    }
    EXPECT_EQ(CDepth::calculationPointX(0, 5, 10, 5, 0), 0);
}

} // namespace
