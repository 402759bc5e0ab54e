// The filter page's key-scaling graph on the four cutoff break points of an element, bound by the
// device memory API: where the points lie on the common key axis, how a drag sets the key and the
// offset at the instrument, which handle a press takes and what the drag cursor allows.
#include "memapi/TParamInfo.h"
#include "widgets/graphs/CScaleGraph.h"
#include "widgets/tests/graphs/ElementGraphFixture.h"

#include <QDataStream>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace SX = CMA_vst_rack_qx::SX;

// kFilterCutoffScalingBreakPoint1 to 4, then kFilterCutoffScalingOffset1 to 4.
constexpr short kBreakPoint1 = 109;
constexpr short kOffset1 = 113;

QString cutoffScaling() {
    QStringList parts;
    for (int k = 1; k <= 4; ++k)
        parts << QStringLiteral("FCkVoiceElementParam8/kFilterCutoffScalingBreakPoint%1").arg(k)
              << QStringLiteral("FCkVoiceElementParam8/kFilterCutoffScalingOffset%1").arg(k);
    return parts.join(QLatin1Char(';'));
}

class ScaleGraphTest : public ElementGraphFixture {
protected:
    void setKeys(std::initializer_list<int> keys) {
        short k = 0;
        for (int key : keys)
            set(static_cast<short>(kBreakPoint1 + k++), key);
    }
    std::vector<int> xs() const {
        std::vector<int> x;
        for (const CGraphEdit::GraphPoint& p : graph.points())
            x.push_back(p.xPos);
        return x;
    }
    // Paints, so that the points take their places.
    void place() {
        QCoreApplication::processEvents();
        graph.repaint();
    }
    // The widget point that hits point k.
    QPoint handle(int k) const {
        const CGraphEdit::GraphPoint& p = graph.points()[static_cast<std::size_t>(k)];
        return QPoint(p.xPos + 1, p.yPos + 3);
    }

    CScaleGraph& graph = add<CScaleGraph>(cutoffScaling(), QRect(10, 10, 301, 77));
};

TEST_F(ScaleGraphTest, KeysLieOnOneAxisFromTheFirstToTheLastPoint) {
    bind();
    ASSERT_EQ(graph.points().size(), 4u);
    setKeys({0, 32, 64, 127});
    place();
    set(kOffset1, graph.points()[0].yMin);
    set(kOffset1 + 3, graph.points()[3].yMax);
    place();
    EXPECT_EQ(xs(), (std::vector<int>{2, 76, 150, 297}));
    // The lowest offset on y = h - 4, the highest on y = 2.
    EXPECT_EQ(graph.points()[0].yPos, 77 - 4);
    EXPECT_EQ(graph.points()[3].yPos, 2);

    // A polish again builds the same four points, not four more.
    QEvent polish(QEvent::Polish);
    QCoreApplication::sendEvent(&graph, &polish);
    EXPECT_EQ(graph.points().size(), 4u);
}

TEST_F(ScaleGraphTest, ADragSetsTheKeyFromThePointerAndTheOffsetFromItsMovement) {
    bind();
    setKeys({10, 40, 70, 100});
    for (int k = 0; k < 4; ++k)
        set(static_cast<short>(kOffset1 + k), 64);
    api->written.clear();
    place();
    const QPoint from = handle(1);
    QTest::mousePress(&graph, Qt::LeftButton, Qt::NoModifier, from);
    ASSERT_EQ(graph.grabbedIndex(), 1);
    QTest::mouseMove(&graph, QPoint(120, from.y() - 10));
    QTest::mouseRelease(&graph, Qt::LeftButton, Qt::NoModifier, QPoint(120, from.y() - 10));
    // Key axis 0 to 127 over 295 pixels: the pointer's x itself gives the key.
    EXPECT_EQ(get(kBreakPoint1 + 1), 127 * 120 / 295);
    EXPECT_EQ(get(kOffset1 + 1), 74);
    const krqx::test::Bytes key =
        krqx::test::parameterChange(SX::NML::VE_FILTER_CUTOFF_SCALING_BREAK_POINT_1[0], 0,
                                    SX::NML::VE_FILTER_CUTOFF_SCALING_BREAK_POINT_2[2], {51});
    EXPECT_NE(std::find(api->written.begin(), api->written.end(), key), api->written.end());
}

TEST_F(ScaleGraphTest, TheInstrumentsChangeMovesThePointWithoutAnEcho) {
    bind();
    setKeys({0, 32, 64, 127});
    settle();
    receive(SX::NML::VE_FILTER_CUTOFF_SCALING_BREAK_POINT_2, {64 - 16});
    EXPECT_EQ(get(kBreakPoint1 + 1), 48);
    place();
    EXPECT_EQ(xs()[1], 2 + 295 * 48 / 127);
    EXPECT_TRUE(api->written.empty());
}

TEST_F(ScaleGraphTest, AKeyStaysWithinItsOwnRangeAndEveryPointAtTheLeftWhenTheAxisIsEmpty) {
    bind();
    setKeys({0, 32, 64, 127});
    place();
    std::vector<CGraphEdit::GraphPoint> points = graph.points();
    CGraphEdit::GraphPoint narrow = points[1];
    narrow.xMin = 20;
    narrow.xMax = 40;
    graph.calcPoint(narrow, QPoint(290, 0));
    EXPECT_EQ(narrow.xValue, 40);
    graph.calcPoint(narrow, QPoint(0, 0));
    EXPECT_EQ(narrow.xValue, 20);

    for (CGraphEdit::GraphPoint& p : points)
        p.xMin = p.xMax = 5;
    graph.UpdatePoints(points);
    for (const CGraphEdit::GraphPoint& p : points)
        EXPECT_EQ(p.xPos, 2);
}

TEST_F(ScaleGraphTest, OfTwoHandlesTheLaterIsTakenAndAdjacentKeysBlockTheCursor) {
    bind();
    setKeys({41, 42, 70, 100});
    set(kOffset1, 64);
    set(kOffset1 + 1, 64);
    place();
    ASSERT_LE(std::abs(graph.points()[0].xPos - graph.points()[1].xPos), 2);
    EXPECT_EQ(graph.findPoint(graph.points()[0].xPos, graph.points()[0].yPos), 1);
    EXPECT_EQ(graph.findPoint(graph.points()[0].xPos, graph.points()[0].yPos + 3), -1);

    // Bits: 1 above the lowest offset, 2 room to the right, 4 room to the left, 8 below the
    // highest offset.
    QTest::mousePress(&graph, Qt::LeftButton, Qt::NoModifier, handle(1));
    ASSERT_EQ(graph.grabbedIndex(), 1);
    EXPECT_EQ(graph.getCrossCursorPixmapIndex(), 1 | 2 | 8); // key 41 just left of it
    QTest::mouseRelease(&graph, Qt::LeftButton, Qt::NoModifier, handle(1));
    setKeys({41, 60, 61, 100});
    place();
    QTest::mousePress(&graph, Qt::LeftButton, Qt::NoModifier, handle(1));
    ASSERT_EQ(graph.grabbedIndex(), 1);
    EXPECT_EQ(graph.getCrossCursorPixmapIndex(), 1 | 4 | 8); // key 61 just right of it
    QTest::mouseRelease(&graph, Qt::LeftButton, Qt::NoModifier, handle(1));
}

TEST_F(ScaleGraphTest, CopyWritesTheKeysThenTheOffsets) {
    bind();
    setKeys({0, 32, 64, 127});
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        graph.process(reinterpret_cast<const quint8*>(&out), TMemProxy_vst_rack_qx::kCopy, 0);
    }
    QDataStream in(bytes);
    std::vector<int> params;
    while (!in.atEnd())
        params.push_back(TParamInfoReader(&in).param);
    EXPECT_EQ(params, (std::vector<int>{109, 110, 111, 112, 113, 114, 115, 116}));
}

} // namespace
