// At a screen scale of 2 the controls that draw sloped lines (the filter response, the key-follow
// line) draw them at the screen's own pixels: a line drawn at scale 1 and doubled falls in steps
// of two pixels, which reads as a glitch at a curve's knee. This program runs with the scale set
// before its application is made.
#include "widgets/curves/CFollow.h"
#include "widgets/graphs/CFilterEdit.h"

#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const bool scaled = (qputenv("QT_SCALE_FACTOR", "2"), true);
const QColor kLine(255, 255, 255);

// Whether some 2 by 2 block of device pixels inside rect (in device pixels) holds two colours:
// a picture doubled from scale 1 holds one colour in every block.
bool finerThanDoubled(const QImage& image, const QRect& rect) {
    for (int y = rect.top() & ~1; y + 1 <= rect.bottom(); y += 2)
        for (int x = rect.left() & ~1; x + 1 <= rect.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                return true;
        }
    return false;
}

// The first device row of column x in the line's colour; -1 for none.
int topOfLine(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == kLine)
            return y;
    return -1;
}

class LinesAtScreenResolution : public ::testing::Test {
protected:
    bool application = (testApplication(), true);
};

TEST_F(LinesAtScreenResolution, TheFilterCurvesKneeFallsInSinglePixelSteps) {
    ASSERT_TRUE(scaled);
    constexpr int kWidth = 301, kHeight = 77;
    CFilterEdit graph(nullptr, "filter");
    graph.resize(kWidth, kHeight);
    graph.graphRect = QRect(0, 0, kWidth, kHeight);
    graph.setLineColor(kLine);
    graph.setType(kLpf12);
    graph.setFreq(140);
    graph.setReso(0);
    ASSERT_EQ(graph.devicePixelRatioF(), 2.0);
    const QImage shown = graph.grab().toImage();
    ASSERT_EQ(shown.width(), 2 * kWidth);
    // From the flat pass band through the knee: where the curve falls by half a row per column
    // or less, neighbouring device columns differ by one row at most.
    int fall = 0, shallow = 0;
    for (int x = 8; x + 9 < 2 * kWidth; ++x) {
        const int here = topOfLine(shown, x), next = topOfLine(shown, x + 1);
        const int before = topOfLine(shown, x - 8), after = topOfLine(shown, x + 9);
        if (here < 0 || next < 0 || before < 0 || after < 0 || after > 2 * kHeight - 8)
            continue;
        if (next > here)
            fall += next - here;
        if (std::abs(after - before) <= 8 && after != before) {
            ++shallow;
            EXPECT_LE(std::abs(next - here), 1) << "a step of two rows at column " << x;
            // Rows cut to whole rows of scale 1 fall two device rows at once, if over two
            // columns: the curve then climbs in steps though each column moves one row.
            const int further = topOfLine(shown, x + 2);
            if (std::abs(after - before) <= 5 && further >= 0)
                EXPECT_LE(std::abs(further - here), 1) << "a stair of two rows at column " << x;
        }
    }
    EXPECT_GT(shallow, 20) << "the curve has no gentle slope to judge";
    EXPECT_GT(fall, 20) << "the curve shows no knee";
}

TEST_F(LinesAtScreenResolution, AKeyFollowLineRunsInTheScreensPixels) {
    ASSERT_TRUE(scaled);
    constexpr int kW = 100, kH = 60;
    CFollow follow(nullptr, "follow");
    follow.resize(kW, kH);
    follow.setLineColor(QColor(0, 0, 255));
    follow.setIsDrawCenterline(false);
    follow.centerNotePos(kW / 2);
    follow.sensitivityParam(20);
    const QImage shown = follow.grab().toImage();
    ASSERT_EQ(shown.width(), 2 * kW);
    EXPECT_TRUE(finerThanDoubled(shown, shown.rect()));
    // Still through the centre at half height.
    bool crosses = false;
    for (int y = kH - 3; y <= kH + 2; ++y)
        crosses = crosses || shown.pixelColor(kW, y).blue() > 0;
    EXPECT_TRUE(crosses);
}

} // namespace
