// The filter page's response graph on the first element's resonance, cutoff and distance,
// bound by the device memory API: the handles each type offers and where they lie, the curve
// drawn from the values the instrument holds, and a drag that reaches the instrument.
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/tests/graphs/ElementGraphFixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace NML = CMA_vst_rack_qx::SX::NML;

// Parameter numbers for the fixture's set() and get(); the constructor binds the same three
// parameters by name.
constexpr short kCutoff = 85;
constexpr short kResonance = 87;
constexpr short kDistance = 90;
constexpr int kWidth = 301;
constexpr int kHeight = 77;
// Pixels are compared with this colour for exact equality, so a blended edge pixel does not count
// as line.
const QColor kLine(255, 255, 255);

class FilterEditTest : public ElementGraphFixture {
protected:
    FilterEditTest() {
        graph->setGeometry(10, 10, kWidth, kHeight);
        graph->setLineColor(kLine);
        graph->graphRect = QRect(0, 0, kWidth, kHeight);
        graph->setNamedAddress(QStringLiteral("FCkVoiceElementParam8/kFilterResonance;"
                                              "FCkVoiceElementParam8/kFilterCutoffFrequency;"
                                              "FCkVoiceElementParam8/kDistance"));
        graph->show();
    }
    std::vector<QPoint> handles() { return placed(*graph); }
    bool anyLinePixel() {
        const QImage shown = picture(*graph);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) == kLine)
                    return true;
        return false;
    }

    // Created before the constructor body, which already works on it; form belongs to the base
    // fixture and so exists by then.
    CFilterEdit* graph = new CFilterEdit(form.get());
};

TEST_F(FilterEditTest, EachTypeHasItsHandles) {
    bind();
    struct Case {
        int type;
        std::size_t handles;
        bool level;
    };
    // level tells whether the main handle also drags vertically. Type 5 has a single sideways
    // handle, types 13 and 17 add a second handle, 18 and 19 have none.
    const Case cases[] = {{0, 1, true},  {5, 1, false},  {9, 1, true},
                          {10, 1, true}, {12, 1, true},  {13, 2, true},
                          {17, 2, true}, {18, 0, false}, {19, 0, false}};
    for (const Case& c : cases) {
        graph->setType(c.type);
        // Fatal on a mismatch, because points[0] and points[1] are indexed below on the strength
        // of this count.
        ASSERT_EQ(graph->points().size(), c.handles) << c.type;
        if (c.handles == 0)
            continue;
        std::vector<CGraphEdit::GraphPoint> points = graph->points();
        EXPECT_EQ(graph->GetAllowedDragModes(points[0], 0, 0),
                  c.level ? CGraphEdit::kDragCross : CGraphEdit::kDragLeftRight)
            << c.type;
        // The second handle carries only the distance, so it moves sideways even where the main
        // one moves both ways.
        if (c.handles == 2)
            EXPECT_EQ(graph->GetAllowedDragModes(points[1], 0, 0), CGraphEdit::kDragLeftRight);
    }
    // Thru: no handle and no curve.
    graph->setType(18);
    EXPECT_FALSE(anyLinePixel());
}

TEST_F(FilterEditTest, HandlesLieByCutoffResonanceAndDistance) {
    // Type 13 shows both handles, so one table can check all three parameters.
    graph->setType(13);
    bind();
    struct Case {
        int cutoff, resonance, distance;
        QPoint main, second;
    };
    // Handles run from column 2 to kWidth - 4 = 297, hence the 295. In the third row cutoff 128
    // gives 2 + 148 = 150 and resonance 64 gives 38 - 18 = 20, both divisions truncating. The
    // second handle stays on row 73 whatever the resonance.
    const Case cases[] = {
        {0, 0, 128, {2, kHeight / 2}, {2 + 295 * 128 / 255, kHeight - 4}},
        {255, 127, 0, {kWidth - 4, 2}, {2, kHeight - 4}},
        {128, 64, 255, {2 + 295 * 128 / 255, 38 + (2 - 38) * 64 / 127}, {kWidth - 4, kHeight - 4}},
    };
    for (const Case& c : cases) {
        set(kCutoff, c.cutoff);
        set(kResonance, c.resonance);
        set(kDistance, c.distance);
        settle();
        EXPECT_EQ(graph->cutoff(), c.cutoff);
        EXPECT_EQ(graph->resonance(), c.resonance);
        EXPECT_EQ(graph->distance(), c.distance);
        EXPECT_EQ(handles(), (std::vector<QPoint>{c.main, c.second})) << c.cutoff;
    }
}

TEST_F(FilterEditTest, TheCurveShowsTheInstrumentsValuesAndADragReachesIt) {
    graph->setType(0);
    bind();
    set(kCutoff, 200);
    set(kResonance, 0);
    settle();
    // Far below the cutoff the low-pass passes at 0 dB: the middle row.
    QImage shown = picture(*graph);
    EXPECT_EQ(shown.pixelColor(5, kHeight / 2), kLine);
    // Three rows higher must be free of the line colour, so a filled area would not pass for a
    // curve.
    EXPECT_NE(shown.pixelColor(5, kHeight / 2 - 3), kLine);

    const QPoint handle = handles()[0];
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, handle + QPoint(1, 3));
    ASSERT_EQ(graph->grabbedIndex(), 0);
    // A drag counts one value per pixel: 20 pixels left take 200 to 180. The handle's own scale is
    // 295 pixels for 255 values, so it does not stay exactly under the pointer.
    QTest::mouseMove(graph, handle + QPoint(1 - 20, 3));
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, handle + QPoint(1 - 20, 3));
    EXPECT_EQ(get(kCutoff), 180);
    EXPECT_EQ(graph->cutoff(), 180);
    // The cutoff (0 to 255) takes two data bytes of seven bits.
    const krqx::test::Bytes sent = krqx::test::parameterChange(
        NML::VE_FILTER_CUTOFF_FREQUENCY[0], 0, NML::VE_FILTER_CUTOFF_FREQUENCY[2], {1, 180 - 128});
    // Searched for anywhere in the list, so other messages sent during the drag do not matter.
    EXPECT_NE(std::find(api->written.begin(), api->written.end(), sent), api->written.end());

    // The instrument's change moves the handle and sends nothing back.
    settle();
    // The same two-byte form, 0 * 128 + 100, which puts the handle at 2 + 115 = 117.
    receive(NML::VE_FILTER_CUTOFF_FREQUENCY, {0, 100});
    EXPECT_EQ(graph->cutoff(), 100);
    EXPECT_EQ(handles()[0].x(), 2 + 295 * 100 / 255);
    EXPECT_TRUE(api->written.empty());
}

} // namespace
