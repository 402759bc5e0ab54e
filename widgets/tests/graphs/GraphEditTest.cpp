// The graph editor base with a small subclass: hit testing, the drag past a range's end, the drag
// cursors' cells, the handles' look, and, bound through the device memory API, the writes, copy
// order and reset of its parameters.
#include "memapi/TParamInfo.h"
#include "widgets/graphs/CGraphEdit.h"
#include "widgets/tests/support/DeviceFormFixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Point = CGraphEdit::GraphPoint;

// Values are pixels (the base's placement); a fixed value text, so its place can be checked
// without a memory API.
class PixelGraph : public CGraphEdit {
public:
    using CGraphEdit::CGraphEdit;
    QString text;
    // An empty text falls back to the base's own, so only tests that set text get the fixed one.
    void createValueText(const GraphPoint& p, QString& out) override {
        if (text.isEmpty())
            CGraphEdit::createValueText(p, out);
        else
            out = text;
    }
};

Point pointAt(int x, int y, int height, int xMin = 0, int xMax = 200, int yMin = 0,
              int yMax = 100) {
    // The vertical value counts up from the bottom edge: y 40 in a height of 100 becomes 60.
    // Passing equal ends for a range locks that axis, which several tests use to drag in one
    // direction only.
    Point p;
    p.xValue = x;
    p.yValue = height - y;
    p.xMin = xMin;
    p.xMax = xMax;
    p.yMin = yMin;
    p.yMax = yMax;
    return p;
}

class GraphEditTest : public ::testing::Test {
protected:
    static constexpr int kHeight = 100;
    void SetUp() override {
        graph.setGeometry(0, 0, 200, kHeight);
        graph.show();
    }
    // UpdatePoints takes the list by non-const reference while points() hands it out const, hence
    // the cast. It places the handle from its values, so it has to follow AddPoint before a press
    // can find the handle.
    void add(const Point& p) {
        graph.AddPoint(p);
        graph.UpdatePoints(const_cast<CGraphEdit::PointList&>(graph.points()));
    }
    // The pointer after its correction at x, y: the event at x + 1, y + 3.
    static QPoint at(int x, int y) { return QPoint(x + 1, y + 3); }
    void press(QPoint p) { QTest::mousePress(&graph, Qt::LeftButton, {}, p); }
    void move(QPoint p) {
        // Built by hand so that the move reports the left button as held; sendEvent delivers it
        // before returning, so the result can be read at once.
        QMouseEvent e(QEvent::MouseMove, p, graph.mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&graph, &e);
    }
    void release(QPoint p) { QTest::mouseRelease(&graph, Qt::LeftButton, {}, p); }
    const Point& point(int k) const { return graph.points()[k]; }
    // The picture is redrawn and flushed first; the buffer read alone could still show the state
    // before the last change.
    QImage picture() {
        graph.updateErasePixmap();
        graph.flushErasePixmap(true);
        return graph.doubleBufferPixmap().toImage();
    }

    // Must stay declared before graph: members are constructed in this order, and a widget needs
    // an existing QApplication.
    QApplication& application = testApplication();
    PixelGraph graph;
};

TEST_F(GraphEditTest, PressPicksTheSecondOfTheHandlesWithinReach) {
    struct Case {
        const char* name;
        std::vector<QPoint> handles;
        QPoint pointer; // after the correction
        int grabbed;
    };
    // Reach is three pixels on each axis separately, so (53, 37) still hits (50, 40) though it is
    // off on both. With several in reach index 1 wins, not the nearest and not the last.
    const Case cases[] = {
        {"on the handle", {{50, 40}}, {50, 40}, 0},
        {"three pixels off on both axes", {{50, 40}}, {53, 37}, 0},
        {"four pixels off", {{50, 40}}, {54, 40}, -1},
        {"two within reach", {{50, 40}, {52, 41}}, {51, 40}, 1},
        {"three within reach: still the second", {{50, 40}, {51, 40}, {52, 40}}, {51, 40}, 1},
        {"only the later one within reach", {{40, 40}, {52, 40}}, {51, 40}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one graph, so the handles of the case before have to go, and the release
        // below ends its grab.
        graph.ClearPoints();
        for (const QPoint& h : c.handles)
            add(pointAt(h.x(), h.y(), kHeight));
        press(at(c.pointer.x(), c.pointer.y()));
        EXPECT_EQ(graph.grabbedIndex(), c.grabbed);
        release(at(c.pointer.x(), c.pointer.y()));
    }
    // The last case's handles are still there, and the same press took handle 1 a moment ago; only
    // the disabling differs.
    graph.setEnabled(false);
    press(at(51, 40));
    EXPECT_EQ(graph.grabbedIndex(), -1) << "a disabled graph is not editable";
}

TEST_F(GraphEditTest, AValueCarriedPastItsEndStaysThereUntilThePointerComesBack) {
    // Only the horizontal axis drags: the vertical range is empty.
    add(pointAt(90, 50, kHeight, 0, 100, 50, 50));
    // Event coordinates, correction included. Steps below are counted from s.
    const int s = at(90, 50).x(), y = at(90, 50).y();
    press({s, y});
    ASSERT_EQ(graph.grabbedIndex(), 0);
    // One pixel at a time, so the place where the value leaves its range is known exactly: s + 10
    // reaches 100, and s + 11 is the first step beyond.
    for (int x = s + 1; x <= s + 50; ++x) {
        move({x, y});
        EXPECT_EQ(point(0).xValue, std::min(100, 90 + x - s)) << "at s + " << x - s;
    }
    // Coming back, nothing changes as far as s + 12, although a plain clamp of 90 + x - s would
    // give the same 100; the difference shows from the next step on.
    for (int x = s + 49; x >= s + 12; --x) {
        move({x, y});
        EXPECT_EQ(point(0).xValue, 100) << "back at s + " << x - s;
    }
    move({s + 11, y});
    // At s + 11, where the range was left, the step back counts again: 100 - 1. On the way out the
    // value here was 100, so the value now trails the pointer by two.
    EXPECT_EQ(point(0).xValue, 99);
    move({s + 5, y});
    // Six more pixels to the left: 99 - 6 = 93, where the way out had 95.
    EXPECT_EQ(point(0).xValue, 93);
    EXPECT_EQ(point(0).yValue, 50);
    release({s + 5, y});

    // Released, the limit is forgotten: the same walk starts afresh.
    press(at(point(0).xPos, point(0).yPos));
    // The handle now lies at 93, as values are pixels here, and two pixels to the right give 95 at
    // once.
    move({at(point(0).xPos, 0).x() + 2, y});
    EXPECT_EQ(point(0).xValue, 95);
}

TEST_F(GraphEditTest, VerticalDragsRaiseTheValueUpwardsAndStopAtTheEnds) {
    // The horizontal range 50 to 50 is empty, so the last check can show that x never moves.
    add(pointAt(50, 50, kHeight, 50, 50, 40, 60));
    const QPoint start = at(50, 50);
    press(start);
    move(start - QPoint(0, 5));
    EXPECT_EQ(point(0).yValue, 55);
    // 35 pixels below the previous place would be 20; the value stops at 40 and the range counts
    // as left at start + 30.
    move(start + QPoint(0, 30));
    EXPECT_EQ(point(0).yValue, 40);
    // Below the place where the value left its range it stays at the minimum; the first move
    // back above that place applies its whole movement.
    move(start + QPoint(0, 40));
    EXPECT_EQ(point(0).yValue, 40);
    // The movement is measured from the previous event, at start + 40: 11 pixels up, so 40 + 11 =
    // 51.
    move(start + QPoint(0, 29));
    EXPECT_EQ(point(0).yValue, 51);
    EXPECT_EQ(point(0).xValue, 50);
}

TEST_F(GraphEditTest, AReversedPointLowersItsValueToTheRightAndSwapsTheSideCursorCells) {
    // The strip's height divided by the count gives the cell, 24 / 3 = 8, which the cursor size
    // check below relies on.
    QPixmap strip(8, 24); // three cells of 8 by 8
    strip.fill(Qt::red);
    graph.lrCursorPixmap = strip;
    graph.lrCursorPixmapCount = 3;
    Point p = pointAt(100, 50, kHeight, 90, 110, 50, 50);
    // With -1 a move to the right lowers the value: 4 pixels right take 100 to 96, still inside
    // the range, so both ways are open and the cell is 0.
    p.xDirection = -1;
    add(p);
    const QPoint start = at(100, 50);
    press(start);
    move(start + QPoint(4, 0));
    EXPECT_EQ(point(0).xValue, 96);
    EXPECT_EQ(graph.getLRCursorPixmapIndex(), 0);
    // 24 pixels left of the previous place would raise 96 to 120; it stops at the maximum 110,
    // where only a move to the right is still open.
    move(start + QPoint(-20, 0));
    EXPECT_EQ(point(0).xValue, 110);
    EXPECT_EQ(graph.getLRCursorPixmapIndex(), 2);
    EXPECT_EQ(graph.currentCursorCell(), 2);
    EXPECT_EQ(graph.ownCursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(graph.ownCursor().pixmap().size(), QSize(8, 8));
    // 50 pixels to the right would give 60; it stops at the minimum 90, and the cell changes to
    // that of the other side.
    move(start + QPoint(30, 0));
    EXPECT_EQ(point(0).xValue, 90);
    EXPECT_EQ(graph.getLRCursorPixmapIndex(), 1);
    release(start + QPoint(30, 0));
}

TEST_F(GraphEditTest, TheCrossCursorCellTellsWhichWaysAreOpen) {
    struct Case {
        int x, y; // the pixel values (vertical measured from the bottom)
        int cell;
    };
    // Range 10..20 on both axes; 1: can go down, 2: right, 4: left, 8: up.
    const Case cases[] = {{10, 20, 1 + 2}, {15, 15, 15}, {20, 10, 4 + 8}, {10, 10, 2 + 8}};
    for (const Case& c : cases) {
        graph.ClearPoints();
        // Flipped here because pointAt flips again: the vertical value comes out as c.y.
        Point p = pointAt(c.x, kHeight - c.y, kHeight, 10, 20, 10, 20);
        add(p);
        press(at(c.x, kHeight - c.y));
        ASSERT_EQ(graph.grabbedIndex(), 0);
        EXPECT_EQ(graph.getCrossCursorPixmapIndex(), c.cell) << c.x << "," << c.y;
        EXPECT_EQ(graph.getCursorPixmapIndex(CGraphEdit::kDragCross), c.cell);
        release(at(c.x, kHeight - c.y));
    }
    EXPECT_EQ(graph.getCrossCursorPixmapIndex(), 0) << "nothing grabbed";
}

TEST_F(GraphEditTest, HandlesShowAsRingsAndTheHoveredOneSolidWithItsTextBeside) {
    // Leaves the show-on-demand mode, so the handles are drawn without the pointer over them.
    graph.setIsShowHideHandle(false);
    graph.handleColor = Qt::white;
    graph.textColor = Qt::yellow;
    graph.text = QStringLiteral("8");
    add(pointAt(30, 20, kHeight));
    add(pointAt(150, 70, kHeight));
    QImage shown = picture();
    EXPECT_EQ(shown.pixelColor(28, 18), QColor(Qt::white)) << "ring";
    // The middle of an unhovered handle shows the background; it is the pixel that tells a ring
    // from a solid handle after the hover below.
    EXPECT_EQ(shown.pixelColor(30, 20), QColor(Qt::black)) << "hollow";
    EXPECT_EQ(shown.pixelColor(33, 23), QColor(Qt::white));

    move(at(30, 20)); // hover, upper-left quarter: the text 5 pixels right of and below
    shown = picture();
    EXPECT_EQ(graph.hoverIndex(), 0);
    EXPECT_EQ(shown.pixelColor(30, 20), QColor(Qt::white)) << "solid";
    // The font's own bounds are used, so the check does not depend on which font the platform
    // picks.
    const QRect text = QFontMetrics(graph.font()).boundingRect(graph.text);
    // Each pixel of exactly the text colour is sorted by whether it lies in the rectangle at (35,
    // 25), the handle's place plus 5. One pixel inside is enough, none may lie outside.
    bool inside = false, outside = false;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < graph.width(); ++x)
            if (shown.pixelColor(x, y) == QColor(Qt::yellow))
                (QRect(35, 25, text.width() + 1, text.height() + 1).contains(x, y) ? inside
                                                                                   : outside) =
                    true;
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside);
}

TEST_F(GraphEditTest, LeavingAndLosingTheFocusLetGoOfTheHandles) {
    add(pointAt(50, 40, kHeight));
    move(at(50, 40));
    ASSERT_EQ(graph.hoverIndex(), 0);
    EXPECT_EQ(graph.ownCursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    // Without a grab, leaving clears the hover and the cursor; the same event is sent again below
    // while a handle is held.
    QApplication::sendEvent(&graph, &leave);
    EXPECT_EQ(graph.hoverIndex(), -1);
    EXPECT_EQ(graph.ownCursor().shape(), Qt::ArrowCursor);

    press(at(50, 40));
    QApplication::sendEvent(&graph, &leave);
    EXPECT_EQ(graph.grabbedIndex(), 0) << "a held handle stays held outside the graph";
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&graph, &out);
    // Losing the focus ends a grab even though no release has arrived.
    EXPECT_EQ(graph.grabbedIndex(), -1);
    // The next move is a hover again and drags nothing.
    move(at(60, 40));
    // The move reports the left button as held, so only the dropped grab keeps the value at 50.
    EXPECT_EQ(point(0).xValue, 50);
}

TEST_F(GraphEditTest, HandleAndLineSettingsFollowTheShowOnDemandMode) {
    EXPECT_FALSE(graph.handlesShown());
    graph.setIsShowHideHandle(true);
    graph.setLineColor(QColor(10, 20, 30));
    // In the show-on-demand mode the line gets alpha 150 whatever alpha the given colour has;
    // outside it, as the last check shows, 255.
    EXPECT_EQ(graph.lineColour(), QColor(10, 20, 30, 150));
    // The property takes the same way as the setter, alpha included.
    graph.setProperty("lineColor", QColor(1, 2, 3));
    EXPECT_EQ(graph.lineColour(), QColor(1, 2, 3, 150));
    graph.setShowHideHandle(true);
    EXPECT_TRUE(graph.handlesShown());
    graph.setShowHideHandle(false);
    EXPECT_FALSE(graph.handlesShown());

    graph.setIsShowHideHandle(false);
    EXPECT_TRUE(graph.handlesShown());
    graph.setShowHideHandle(false);
    EXPECT_TRUE(graph.handlesShown()) << "always drawn outside the show-on-demand mode";
    // The colour is given anew after the change of mode, and takes the alpha of the mode in force.
    graph.setLineColor(QColor(10, 20, 30));
    EXPECT_EQ(graph.lineColour(), QColor(10, 20, 30, 255));
}

TEST_F(GraphEditTest, ScalingMapsValuesToPixelsAndBack) {
    // The range 10 to 110 puts 60 halfway, so it maps to 25 of 0 to 50, and pixel 25 maps back to
    // 60. The empty ranges further down have no scale: one returns the pointer's own x, the other
    // the first pixel.
    Point p = pointAt(0, 0, kHeight, 10, 110);
    p.xValue = 60;
    EXPECT_EQ(graph.scaleXPos(p, 0, 50), 25);
    EXPECT_EQ(graph.scaleXVal(QPoint(25, 0), p, 0, 50), 60);
    EXPECT_EQ(graph.scaleXVal(QPoint(7, 0), p, 5, 5), 7) << "an empty pixel range";
    p.xMax = p.xMin;
    EXPECT_EQ(graph.scaleXPos(p, 3, 50), 3) << "an empty value range";
}

// A graph of a part's LFO times: P0 carries the delay on its horizontal axis, P1 the fade-in
// horizontally and the hold time vertically.
class TwoPointGraph : public CGraphEdit {
public:
    using CGraphEdit::CGraphEdit;
    // Can run again, as after a new address list: the points are cleared first, so they are
    // rebuilt and not doubled. With fewer than three notifiers the graph stays without points.
    void polish() override {
        CGraphEdit::polish();
        ClearPoints();
        const QList<CSimpleNotifier_vst_rack_qx*> n = getSimpleNotifireList();
        if (n.size() < 3)
            return;
        GraphPoint p0, p1;
        // P0 gets no vertical notifier, which leaves its vertical range empty and locks that axis.
        p0.xNotifier = n[0];
        p1.xNotifier = n[1];
        p1.yNotifier = n[2];
        AddPoint(p0);
        AddPoint(p1);
        // Last, once the points carry the notifiers they take their values from.
        connectMemAPI();
    }
    // The points one pixel per value from the left, the vertical value up from the bottom.
};

// The order matters: polish() above and the tests pick the notifiers by position, 0 delay, 1
// fade-in, 2 hold.
const QString kLfoTimes =
    QStringLiteral("FEkVoiceCommonParam8/kLfoDelayTime;FEkVoiceCommonParam8/kLfoFadeInTime;"
                   "FEkVoiceCommonParam8/kLfoHoldTime");

class BoundGraphTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        graph = &add<TwoPointGraph>(kLfoTimes, QRect(10, 10, 200, 140));
        // Events queued by creating the graph are delivered before the part is bound.
        QApplication::sendPostedEvents();
        bindToPart();
        n = graph->getSimpleNotifireList();
        ASSERT_EQ(n.size(), 3);
        // The parameters start at 20, 21 and 22, all different, so a value that turns up at the
        // wrong axis is noticed.
        for (int k = 0; k < 3; ++k)
            setValue(*n[k], 20 + k);
    }
    std::vector<std::pair<int, int>> copied() {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            graph->copyParameters(out, 0);
        }
        QDataStream in(bytes);
        // Each reader takes one record from the stream as it is constructed, so the list keeps the
        // order in which the graph wrote them.
        std::vector<std::pair<int, int>> records;
        while (!in.atEnd()) {
            TParamInfoReader r(&in);
            records.emplace_back(r.param, r.value);
        }
        return records;
    }

    // The values the instrument was sent for the notifier's parameter: the drags' own writes
    // are the ones of that parameter's address byte.
    std::vector<int> sentTo(const CSimpleNotifier_vst_rack_qx& k) const {
        // The address byte is third from the end and the value second from the end. The size check
        // comes first because size() - 3 would wrap around on a shorter message.
        std::vector<int> values;
        for (const auto& w : api->written)
            if (w.size() > 3 && w[w.size() - 3] == addressByte(k))
                values.push_back(w[w.size() - 2]);
        return values;
    }
    // The LFO times' address bytes: delay 0x23, fade-in 0x24, hold 0x25.
    static int addressByte(const CSimpleNotifier_vst_rack_qx& k) {
        // A name with neither ending counts as the delay.
        return 0x23 + (k.namedAddress().endsWith(QLatin1String("FadeInTime")) ? 1
                       : k.namedAddress().endsWith(QLatin1String("HoldTime")) ? 2
                                                                              : 0);
    }

    TwoPointGraph* graph = nullptr;
    // Plain pointers that the graph replaces: setNamedAddress deletes these notifiers, so n must
    // not be used after that call.
    QList<CSimpleNotifier_vst_rack_qx*> n;
};

TEST_F(BoundGraphTest, ValuesAndRangesComeFromTheNotifiersAndFollowTheInstrument) {
    // A reference to the graph's own list, so the checks further down see later changes through
    // it.
    const auto& p = graph->points();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].xValue, 20);
    EXPECT_EQ(p[1].xValue, 21);
    EXPECT_EQ(p[1].yValue, 22);
    EXPECT_EQ(p[1].xMax, api->MAPI_getIndParamMax(n[1]->element(), n[1]->param(), kPart, nullptr));
    EXPECT_EQ(p[0].yMin, p[0].yMax) << "P0 has no vertical parameter";

    // A drag of P1 (at x 21, y 140 - 22) writes both its parameters to the instrument.
    const QPoint start(p[1].xPos + 1, p[1].yPos + 3);
    QTest::mousePress(graph, Qt::LeftButton, {}, start);
    ASSERT_EQ(graph->grabbedIndex(), 1);
    // Five pixels right and three up: 21 + 5 = 26 for the fade-in and 22 + 3 = 25 for the hold
    // time, as up raises the value.
    QMouseEvent drag(QEvent::MouseMove, start + QPoint(5, -3), graph->mapToGlobal(start),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &drag);
    EXPECT_EQ(value(*n[1]), 26);
    EXPECT_EQ(value(*n[2]), 25);
    // The whole list is compared, so one drag event must send each parameter exactly once.
    EXPECT_EQ(sentTo(*n[1]), std::vector<int>{26});
    EXPECT_EQ(sentTo(*n[2]), std::vector<int>{25});
    QTest::mouseRelease(graph, Qt::LeftButton, {}, start + QPoint(5, -3));

    // A change made elsewhere in the editor arrives as a new value, and nothing is echoed.
    setValue(*n[1], 70);
    QApplication::sendPostedEvents();
    EXPECT_EQ(p[1].xValue, 70);
    EXPECT_TRUE(api->written.empty());
}

TEST_F(BoundGraphTest, CopyHoldsEveryHorizontalParameterFirstAndResetWritesEveryDefault) {
    using Records = std::vector<std::pair<int, int>>;
    EXPECT_EQ(copied(), (Records{{n[0]->param(), 20}, {n[1]->param(), 21}, {n[2]->param(), 22}}));

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // One valid record for the delay with a value other than its 20, so a paste that took
        // effect would show.
        TParamInfoWriter(*n[0], 99, &out);
    }
    QDataStream in(bytes);
    graph->pasteParameters(in, 0);
    EXPECT_EQ(value(*n[0]), 20) << "a paste changes nothing";
    EXPECT_TRUE(api->written.empty());

    graph->reset2defaults(0);
    for (CSimpleNotifier_vst_rack_qx* k : n)
        EXPECT_EQ(value(*k),
                  api->MAPI_getIndParamDefault(k->element(), k->param(), kPart, false, nullptr));
    // The graph's point has to follow as well, not just the notifier behind it.
    EXPECT_EQ(graph->points()[1].yValue, value(*n[2])) << "the picture shows the defaults";
}

TEST_F(BoundGraphTest, AResetFromAnotherThreadIsIgnored) {
    std::thread other([&] { graph->reset2defaults(0); });
    // Joined before the checks, so the call has finished and there is no race on the values.
    other.join();
    // Had the reset been passed on to this thread as a queued event, it would take effect here;
    // the checks after it rule that out too.
    QApplication::sendPostedEvents();
    EXPECT_EQ(value(*n[0]), 20);
    EXPECT_EQ(graph->points()[0].xValue, 20);
    EXPECT_TRUE(api->written.empty());
}

TEST_F(BoundGraphTest, ANewAddressListReplacesTheNotifiersAndRebuildsThePoints) {
    // A QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching the old notifier.
    QPointer<CSimpleNotifier_vst_rack_qx> old = n[0];
    // The same text again: an unchanged list still replaces the notifiers.
    graph->setNamedAddress(kLfoTimes);
    EXPECT_TRUE(old.isNull()) << "the earlier notifiers are deleted";
    EXPECT_EQ(graph->getSimpleNotifireList().size(), 3);
    // Counts the children too, as a notifier dropped from the list but kept alive would not show
    // in the list's size.
    EXPECT_EQ(graph->findChildren<CSimpleNotifier_vst_rack_qx*>().size(), 3);
    ASSERT_EQ(graph->points().size(), 2u);
    EXPECT_EQ(graph->points()[0].xNotifier, graph->getSimpleNotifireList()[0]);
}

TEST_F(BoundGraphTest, AnEmptyPartOfTheAddressListKeepsItsPlace) {
    // A form leaves out an axis a graph does not bind; the parts after it keep their positions.
    graph->setNamedAddress(
        QStringLiteral("FEkVoiceCommonParam8/kLfoDelayTime;;FEkVoiceCommonParam8/kLfoHoldTime"));
    const QList<CSimpleNotifier_vst_rack_qx*> kept = graph->getSimpleNotifireList();
    ASSERT_EQ(kept.size(), 3);
    // Either form of an empty place will do, so code that walks the list has to expect a null
    // entry.
    EXPECT_TRUE(kept[1] == nullptr || kept[1]->namedAddress().isEmpty());
    ASSERT_NE(kept[2], nullptr);
    EXPECT_TRUE(kept[2]->namedAddress().endsWith(QLatin1String("kLfoHoldTime")));
}

} // namespace
