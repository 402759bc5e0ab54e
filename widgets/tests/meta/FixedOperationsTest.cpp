// The small fixed operations that stand with the controls' interfaces: the size hints a form's
// layout asks for, the dial's stored angles, the graph base's value-to-pixel mapping over a
// parameter's range, and the names the graph editors answer to.
#include "testsupport/QtTestApplication.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/graphs/CScaleGraph.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CPixmapSlider.h"
#include "widgets/spin/CSpinButton.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FixedOperationsTest, SizeHints) {
    testApplication();
    CExpress express(nullptr);
    EXPECT_EQ(express.sizeHint(), QSize(200, 50));
    EXPECT_EQ(express.minimumSizeHint(), QSize(0, 0));
    // Each row makes its control through a function returning QWidget*, which lets different
    // classes share one table and puts each construction after testApplication(), as widgets need
    // the application object.
    const struct {
        const char* control;
        std::function<QWidget*()> make;
        QSize hint;
    } cases[] = {
        {"CBgFrame", [] { return new CBgFrame; }, {100, 100}},
        {"CFocusFrame", [] { return new CFocusFrame; }, {100, 100}},
        {"CLabelDisplay", [] { return new CLabelDisplay; }, {50, 13}},
        {"CTextSlider", [] { return new CTextSlider; }, {50, 13}},
        {"CSpinButton", [] { return new CSpinButton; }, {16, 16}},
        {"CPixmapSlider", [] { return new CPixmapSlider; }, {16, 16}},
        {"CVPopup", [] { return new CVPopup; }, {100, 100}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> control(c.make());
        // The hints are asked through a QWidget pointer, the way a layout does, so the virtual
        // overrides answer.
        EXPECT_EQ(control->sizeHint(), c.hint) << c.control;
        EXPECT_EQ(control->minimumSizeHint(), QSize(0, 0)) << c.control;
    }
}

TEST(FixedOperationsTest, TheDialStoresItsAnglesFromMinus180Upwards) {
    testApplication();
    // Angles of 180 and more lose a turn: 200 becomes -160 and 180 becomes -180. Angles below -180
    // gain turns: -200 becomes 160, and -540 gains two and stays at 180. Both -180 and 90 are kept
    // as written.
    const std::pair<double, double> cases[] = {{-540, 180}, {180, -180},  {200, -160},
                                               {-200, 160}, {-180, -180}, {90, 90}};
    for (const char* property : {"minimumDegree", "maximumDegree"})
        for (const auto& [written, stored] : cases) {
            // A new dial for each case, so a write that did nothing cannot pass on the value left
            // by the case before.
            CDial dial;
            // setProperty returns false for an undeclared name but still stores a dynamic
            // property, which would then read back as written. The assertion rules that out.
            ASSERT_TRUE(dial.setProperty(property, written));
            EXPECT_DOUBLE_EQ(dial.property(property).toDouble(), stored)
                << property << " " << written;
        }
}

// The using-declarations make the two mapping functions public here, so the test can call them
// directly.
struct Graph : CGraphEdit {
    using CGraphEdit::scaleXPos;
    using CGraphEdit::scaleXVal;
};

TEST(FixedOperationsTest, TheGraphBaseMapsAParameterRangeOntoPixels) {
    testApplication();
    Graph graph;
    CGraphEdit::GraphPoint point;
    point.xMin = 0;
    point.xMax = 127;
    // The pixel is 2 + value * 50 / 127 with the fraction dropped: 64 gives 2 + 25.19, so 27. On
    // the way back, 25 * 127 / 50 is 63.5, which reads as 63.
    const struct {
        int value;
        int pixel;
    } cases[] = {{0, 2}, {64, 27}, {127, 52}};
    for (const auto& c : cases) {
        point.xValue = c.value;
        EXPECT_EQ(graph.scaleXPos(point, 2, 52), c.pixel) << c.value;
    }
    // Truncation both ways: pixel 27 lies below value 64's exact place.
    EXPECT_EQ(graph.scaleXVal(QPoint(27, 0), point, 2, 52), 63);
    // The right edge leaves no remainder, 50 * 127 / 50 = 127, so the top of the range survives
    // the round trip.
    EXPECT_EQ(graph.scaleXVal(QPoint(52, 0), point, 2, 52), 127);
}

TEST(FixedOperationsTest, TheGraphEditorsAnswerToTheGraphBasesName) {
    testApplication();
    const struct {
        const char* name;
        std::function<QWidget*()> make;
    } graphs[] = {
        {"CCommonLFO", [] { return new CCommonLFO; }},
        {"CEnvelopeEdit", [] { return new CEnvelopeEdit; }},
        {"CFilterEdit", [] { return new CFilterEdit; }},
        {"CScaleGraph", [] { return new CScaleGraph; }},
    };
    for (const auto& g : graphs) {
        std::unique_ptr<QWidget> graph(g.make());
        // inherits() compares names along the chain of meta-objects. The next check, for the
        // class's own name, would fail if an editor had no meta-object of its own.
        EXPECT_TRUE(graph->inherits("CGraphEdit")) << g.name;
        EXPECT_TRUE(graph->inherits(g.name)) << g.name;
        EXPECT_FALSE(graph->inherits("CEqCurve")) << g.name;
    }
}

} // namespace
