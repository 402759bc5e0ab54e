// What the equaliser curves draw: the band curves in their off colours under the white total
// curve, the dragged band in its on colour, the handle cells with the active one on top, the
// two-band types and the master's outer-band shapes.
#include "widgets/tests/curves/support/EqCurveFixture.h"

#include <QSet>

#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

namespace {

using namespace eq_test;

const QColor kWhite(255, 255, 255);

// The colours drawn in the graph area away from the handles.
QSet<QRgb> curveColours(const QImage& image, const CEqCurve& c) {
    QSet<QRgb> seen;
    for (int y = kMasterArea.top(); y <= kMasterArea.bottom(); ++y)
        for (int x = kMasterArea.left(); x <= kMasterArea.right(); ++x) {
            bool onHandle = false;
            for (const QRect& r : c.handleRects())
                onHandle = onHandle || r.adjusted(-2, -2, 2, 2).contains(x, y);
            if (!onHandle && qAlpha(image.pixel(x, y)) == 255)
                seen.insert(image.pixel(x, y));
        }
    return seen;
}

// The rows of the column where the total curve (white) is drawn.
std::vector<int> whiteRows(const QImage& image, int x) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == kWhite)
            rows.push_back(y);
    return rows;
}

// Whether the picture shows the handle cell of the strip's row at a handle's place, in the
// cell's opaque pixels (the transparent ones show the curves beneath).
bool showsCell(const QImage& image, const QPixmap& strip, int rows, int row, QPoint handle) {
    const QImage cell = pictures::cell(strip, 1, rows, 0, row);
    const QPoint origin(handle.x() - 2, handle.y() - cell.height() / 2);
    int opaque = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (qAlpha(cell.pixel(x, y)) == 255) {
                ++opaque;
                if (image.pixel(origin + QPoint(x, y)) != cell.pixel(x, y))
                    return false;
            }
    return opaque > 0;
}

class EqCurvePaintTest : public EqCurveFixture {
protected:
    // Band 1 boosted by 8 dB, band 3 cut by 8 dB.
    CMasterEqCurve& shapedMaster() {
        CMasterEqCurve& m = master();
        set(m, m.getGainIndex(1), 72);
        set(m, m.getGainIndex(3), 56);
        return m;
    }
};

TEST_F(EqCurvePaintTest, BandCurvesInTheirOffColoursUnderTheWhiteTotal) {
    CMasterEqCurve& m = shapedMaster();
    const QImage shown = picture(m);
    const QSet<QRgb> seen = curveColours(shown, m);
    EXPECT_TRUE(seen.contains(QColor(107, 110, 10).rgb())) << "band 1, off";
    EXPECT_TRUE(seen.contains(QColor(5, 110, 113).rgb())) << "band 3, off";
    EXPECT_TRUE(seen.contains(QColor(107, 7, 137).rgb())) << "band 4, flat, off";
    EXPECT_FALSE(seen.contains(QColor(255, 255, 0).rgb())) << "band 1's on colour";
    // The total is white and on top: +8 dB at band 1's handle (13 rows above the centre), -8 dB
    // at band 3's; the handles hide the peaks, the curve shows right beside them.
    for (int b : {1, 3}) {
        const QPoint handle = m.handlePosition(b);
        const std::vector<int> rows = whiteRows(shown, handle.x() - 2);
        ASSERT_EQ(rows.size(), 1u) << b;
        EXPECT_LE(std::abs(rows[0] - handle.y()), 1) << b;
    }
    EXPECT_EQ(m.handlePosition(1).y(), 36);
    EXPECT_EQ(m.handlePosition(3).y(), 62);
}

TEST_F(EqCurvePaintTest, TheDraggedBandTakesItsOnColourAndItsLitHandleCell) {
    CMasterEqCurve& m = shapedMaster();
    const QPixmap strip = m.handles();
    QImage shown = picture(m);
    for (int b = 0; b < 5; ++b)
        EXPECT_TRUE(showsCell(shown, strip, 10, 2 * b, m.handlePosition(b))) << b;

    press(m, m.handlePosition(1));
    shown = picture(m);
    const QSet<QRgb> seen = curveColours(shown, m);
    EXPECT_TRUE(seen.contains(QColor(255, 255, 0).rgb())) << "band 1, on";
    EXPECT_FALSE(seen.contains(QColor(107, 110, 10).rgb()));
    EXPECT_TRUE(showsCell(shown, strip, 10, 3, m.handlePosition(1)));
    EXPECT_TRUE(showsCell(shown, strip, 10, 4, m.handlePosition(2)));
    release(m, m.handlePosition(1));
}

TEST_F(EqCurvePaintTest, TheDraggedOrSpotlitHandleIsDrawnOnTop) {
    C3BandEqCurve& t = threeBand();
    // Band 0 over band 1: the lower band is drawn last, unless the other is spotlit or dragged.
    set(t, t.getFreqIndex(0), 83);
    set(t, t.getFreqIndex(1), 83);
    ASSERT_EQ(t.handlePosition(0), t.handlePosition(1));
    const QPixmap strip = t.handles();
    EXPECT_TRUE(showsCell(picture(t), strip, 6, 0, t.handlePosition(0)));
    t.setSpotlight(1);
    EXPECT_TRUE(showsCell(picture(t), strip, 6, 3, t.handlePosition(1)));
    t.setSpotlight(-1);
    press(t, t.handlePosition(0) + QPoint(0, 5));
    ASSERT_EQ(t.activeBand(), 0) << "the hit test takes the lower band";
    EXPECT_TRUE(showsCell(picture(t), strip, 6, 1, t.handlePosition(0)));
}

TEST_F(EqCurvePaintTest, TheTwoBandTypesRepaintAtOnce) {
    C2BandEqCurve& w = twoBand();
    w.gainMin = -48;
    w.gainMax = 48;
    const QPixmap strip = w.handles();
    const int left = kMasterArea.left() + 1;
    struct Case {
        int type;
        bool band0, band1; // handles shown
        int lineDb;        // the white line's row above the default, or none
    };
    const Case cases[] = {{0, true, true, 0},    {1, true, false, 0},   {2, false, false, 16},
                          {3, false, false, 32}, {4, false, false, 48}, {5, false, false, 0},
                          {6, false, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        w.setTypeParameter(c.type);
        const QImage shown = w.doubleBufferPixmap().toImage();
        EXPECT_EQ(showsCell(shown, strip, 4, 0, w.handlePosition(0)), c.band0);
        EXPECT_EQ(showsCell(shown, strip, 4, 2, w.handlePosition(1)), c.band1);
        const std::vector<int> rows = whiteRows(shown, left + 100);
        if (c.lineDb < 0) {
            EXPECT_TRUE(rows.empty());
        } else {
            const int y =
                EqCurveAxes(kMasterArea, -48, 48, -12, 12).GainMemToYPos(64 + c.lineDb, 64);
            EXPECT_EQ(rows, std::vector<int>{y});
            EXPECT_EQ(whiteRows(shown, left), std::vector<int>{y});
        }
    }
}

TEST_F(EqCurvePaintTest, TheMasterOuterBandsShapeFollowsItsParameter) {
    CMasterEqCurve& m = master();
    set(m, m.getGainIndex(0), 72);
    const int edge = kMasterArea.left() + 1;
    const CSimpleNotifier_vst_rack_qx& shape = *m.getShaIndex(0);
    ASSERT_EQ(api->MAPI_getIndParamMax(shape.element(), shape.param(), shape.channel(), nullptr), 1)
        << "a shape of 2 or more, which keeps the type, cannot be reached";
    // A shelf lifts the low end by (almost) the whole gain; a peak above the low end less.
    std::map<int, int> edgeRow;
    for (int s : {0, 1, 0, 1}) {
        set(m, m.getShaIndex(0), s);
        const QImage shown = picture(m);
        EXPECT_EQ(m.bandData().band(0).type, s ? kEqPeaking : kEqLowShelf);
        const std::vector<int> rows = whiteRows(shown, edge);
        ASSERT_EQ(rows.size(), 1u);
        if (edgeRow.count(s))
            EXPECT_EQ(edgeRow[s], rows[0]);
        edgeRow[s] = rows[0];
    }
    EXPECT_LE(edgeRow[0], 37);
    EXPECT_GT(edgeRow[1], edgeRow[0] + 5);
}

} // namespace
