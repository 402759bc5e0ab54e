// The master effect and master EQ page over the served parameter model: its form, the Q
// controls of a shelving outer band hidden, the band a user works on spotlit on the curve and
// marked over its column, and edits on the curve and in the readouts at the model's values.
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/editors/multicommon/MasterEqHandles.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMasterFXEQ.h"
#include "addons/mainEditor/tests/support/EqFrequencyMarks.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "tools/artwork/CaptionTable.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/curves/EqCurveAxes.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr short kMasterEq = 42;
// Gain, frequency, Q (and shape) of a band: four parameters per band from 1.
constexpr short gainOf(int band) {
    return static_cast<short>(band < 3 ? 1 + 4 * band : 9 + 3 * (band - 2));
}
constexpr short kShape1 = 4;
constexpr short kShape5 = 18;

class MasterFxEqPageTest : public PageFixtureOf<MultiCommonMasterFXEQ> {
protected:
    int stored(short parameter) const {
        return api->MAPI_getIndParam(kMasterEq, parameter, 0, false, nullptr);
    }
    void store(short parameter, int value) {
        api->MAPI_setIndParam(kMasterEq, parameter, 0, value, ~0u, IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    void bindAndShow() {
        page->initialize(api);
        showPage();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        api->MAPI_flushUndoBuffers();
        api->written.clear();
    }
    QColor pixel(QPoint at) const { return page->grab().toImage().pixelColor(at); }
};

TEST_F(MasterFxEqPageTest, TheFormPlacesAndBindsEveryControl) {
    struct Row {
        QWidget* control;
        const char* className;
        QRect geometry;
        const char* address;
    };
    const Row rows[] = {
        {page->masterFXBackground, "QFrame", {6, 17, 503, 194}, nullptr},
        {page->masterOnOff, "COnOffButton", {77, 101, 28, 11}, "00kMultiMasterEffectParam8/kOnOff"},
        {page->masterEq, "CMasterEqCurve", {145, 236, 364, 103}, nullptr},
        {page->lowShape1, "CRadioButton", {0, 0, 28, 11}, "00kMultiMasterEqParam8/kEqShape1"},
        {page->highShape2, "CRadioButton", {31, 0, 28, 11}, "00kMultiMasterEqParam8/kEqShape5"},
        {page->lowFreq, "CPopupDial", {179, 391, 31, 31}, "00kMultiMasterEqParam8/kEqFrequency1"},
        {page->midGain, "CPopupDial", {311, 442, 31, 31}, "00kMultiMasterEqParam8/kEqGain3"},
        {page->highQ, "CPopupDial", {443, 493, 31, 31}, "00kMultiMasterEqParam8/kEqQ5"},
        {page->textLowMidFreq,
         "CTextSlider",
         {275, 392, 32, 10},
         "00kMultiMasterEqParam8/kEqFrequency2"},
        {page->textHighMidGain,
         "CTextSlider",
         {407, 443, 32, 10},
         "00kMultiMasterEqParam8/kEqGain4"},
        {page->textMidQ, "CTextSlider", {341, 494, 32, 10}, "00kMultiMasterEqParam8/kEqQ3"},
    };
    page->initialize(api);
    EXPECT_EQ(page->size(), QSize(515, 540));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control->objectName().toStdString());
        EXPECT_STREQ(row.control->metaObject()->className(), row.className);
        EXPECT_EQ(row.control->geometry(), row.geometry);
        if (row.address)
            EXPECT_EQ(dynamic_cast<TMemProxy_vst_rack_qx*>(row.control)->namedAddress(),
                      QLatin1String(row.address));
    }
    EXPECT_EQ(page->lowShape1->parentWidget(), page->lowShapeButtonGroup);
    EXPECT_EQ(page->masterEffectPage()->parentWidget(), page->masterFXBackground);
    EXPECT_EQ(page->masterOnOff->parentWidget(), page->masterFXBackground);
    EXPECT_EQ(page->lowShape1->onValue(), 1);
    EXPECT_EQ(page->lowShape2->onValue(), 0);
    // Gain, frequency and Q of every band on the curve, a shape on the outer bands.
    const auto address = [](CSimpleNotifier_vst_rack_qx* n) {
        return n ? n->namedAddress() : QString();
    };
    for (int band = 0; band < 5; ++band) {
        const QString n = QString::number(band + 1);
        const QString block = QStringLiteral("00kMultiMasterEqParam8/");
        EXPECT_EQ(address(page->masterEq->getGainIndex(band)), block + "kEqGain" + n);
        EXPECT_EQ(address(page->masterEq->getFreqIndex(band)), block + "kEqFrequency" + n);
        EXPECT_EQ(address(page->masterEq->getQIndex(band)), block + "kEqQ" + n);
    }
    ASSERT_NE(page->masterEq->getShaIndex(0), nullptr);
    EXPECT_EQ(page->masterEq->getShaIndex(0)->namedAddress(),
              QLatin1String("00kMultiMasterEqParam8/kEqShape1"));
    ASSERT_NE(page->masterEq->getShaIndex(4), nullptr);
    EXPECT_EQ(page->masterEq->getShaIndex(4)->namedAddress(),
              QLatin1String("00kMultiMasterEqParam8/kEqShape5"));
    EXPECT_EQ(page->masterEq->namedAddress(), QLatin1String("00kMultiMasterEqParam8/kEqGain1"));
    EXPECT_EQ(page->textLowFreq->formatLabel(), QLatin1String("%g"));
    EXPECT_EQ(page->textLowGain->formatLabel(), QLatin1String("%.0f"));
    EXPECT_EQ(page->textLowQ->formatLabel(), QLatin1String("%.1f"));
    EXPECT_TRUE(page->bandMarker()->isHidden());
    EXPECT_STREQ(page->metaObject()->className(), "MultiCommonMasterFXEQ");
    EXPECT_NE(page->qt_metacast("Ui::MultiCommonMasterFXEQ"), nullptr);
}

// Shape 1 peaks (Q applies), 0 shelves: an outer band's Q controls follow its shape from the
// first binding on; the middle bands' never hide.
TEST_F(MasterFxEqPageTest, AShelvingOuterBandShowsNoQ) {
    store(kShape1, 0);
    store(kShape5, 1);
    bindAndShow();
    EXPECT_FALSE(page->lowQ->isVisible());
    EXPECT_FALSE(page->textLowQ->isVisible());
    EXPECT_TRUE(page->highQ->isVisible());
    EXPECT_TRUE(page->textHighQ->isVisible());

    struct Case {
        int low, high;
    };
    for (const Case c : {Case{1, 0}, Case{0, 0}, Case{1, 1}}) {
        store(kShape1, c.low);
        store(kShape5, c.high);
        EXPECT_EQ(page->lowQ->isVisible(), c.low == 1) << c.low << c.high;
        EXPECT_EQ(page->textLowQ->isVisible(), c.low == 1) << c.low << c.high;
        EXPECT_EQ(page->highQ->isVisible(), c.high == 1) << c.low << c.high;
        EXPECT_EQ(page->textHighQ->isVisible(), c.high == 1) << c.low << c.high;
        for (CPopupDial* q : {page->lowMidQ, page->midQ, page->highMidQ})
            EXPECT_TRUE(q->isVisible());
    }
    // A click on a shape button writes the band's shape.
    QTest::mouseClick(page->lowShape2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(kShape1), 0);
    EXPECT_FALSE(page->lowQ->isVisible());
}

// The band headings (LOW .. HIGH) stand centred over their columns' knobs, as the Q captions
// under them do: a heading set aside reads as the neighbouring column's, or as the readout's.
TEST_F(MasterFxEqPageTest, TheBandHeadingsStandCentredOverTheirKnobs) {
    bindAndShow();
    const QImage shown = page->grab().toImage();
    constexpr int kHeadingTop = 370, kHeadingBottom = 386;
    for (int band = 0; band < MultiCommonMasterFXEQ::kBands; ++band) {
        SCOPED_TRACE(band);
        const QRect knob =
            static_cast<const QWidget*>(page->knob(band, MultiCommonMasterFXEQ::Freq))->geometry();
        const int centre = knob.left() + knob.width() / 2;
        const int ground = qGray(shown.pixel(centre - 32, kHeadingTop));
        int left = INT_MAX, right = INT_MIN;
        for (int y = kHeadingTop; y <= kHeadingBottom; ++y)
            for (int x = centre - 30; x <= centre + 30; ++x)
                if (qGray(shown.pixel(x, y)) > ground + 40) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_LE(left, right) << "no heading over the knob";
        EXPECT_LE(std::abs((left + right + 1) / 2 - centre), 1)
            << "heading ink " << left << ".." << right << ", knob centre " << centre;
    }
}

// The strip over the master effect's frames, where the other effect pages show their block's
// header, carries the frame's heading in white from the left edge of "MASTER EQ" below: an
// empty strip reads as a header bar that lost its title.
TEST_F(MasterFxEqPageTest, TheEffectsStripCarriesItsHeadingAsTheEqFrameDoes) {
    bindAndShow();
    const QImage shown = page->grab().toImage();
    // The white ink of the rows given: its first column and how many pixels.
    auto whiteInk = [&](int top, int bottom) {
        int first = INT_MAX, count = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < 200; ++x)
                if (shown.pixelColor(x, y) == QColor(Qt::white)) {
                    first = std::min(first, x);
                    ++count;
                }
        return std::pair(first, count);
    };
    const auto [eqLeft, eqInk] = whiteInk(221, 233);
    const auto [stripLeft, stripInk] = whiteInk(17, 29);
    ASSERT_GT(eqInk, 0) << "no MASTER EQ heading";
    EXPECT_GT(stripInk, 0) << "the strip holds no heading";
    EXPECT_EQ(stripLeft, eqLeft);
}

// The marks under the curve name frequencies as the readouts show them, each where the curve
// puts the handle of a band set to that frequency, on a grid line of the plot: a mark between
// lines, or at another column than the handle's, reads the frequency wrong.
TEST_F(MasterFxEqPageTest, TheFrequencyMarksStandWhereTheCurveDrawsTheirFrequencies) {
    bindAndShow();
    const QRect plot =
        page->masterEq->property("graphArea").toRect().translated(page->masterEq->pos());
    std::vector<const Artwork::Caption*> marks;
    for (const Artwork::Caption* c : Artwork::captionsOf(":/img/editor/kolq_bak_mst_fx_eq.png"))
        if (c->textRect().top() > plot.bottom() && c->textRect().top() <= plot.bottom() + 8)
            marks.push_back(c);
    ASSERT_FALSE(marks.empty()) << "no frequency marks under the curve";
    for (const Artwork::Caption* mark : marks) {
        SCOPED_TRACE(mark->text.toStdString());
        int band = -1, value = 0;
        for (int b = 0; b < MultiCommonMasterFXEQ::kBands && band < 0; ++b) {
            const short freq = gainOf(b) + 1;
            int code = 0;
            const int lo = api->MAPI_getIndParamMin(kMasterEq, freq, 0, &code);
            const int hi = api->MAPI_getIndParamMax(kMasterEq, freq, 0, &code);
            for (int v = lo; v <= hi && band < 0; ++v) {
                QString text;
                api->MAPI_getDisplayStringForValue(0, 0, &text, nullptr, v, 0, kMasterEq, freq);
                if (text == mark->text + QStringLiteral("Hz")) {
                    band = b;
                    value = v;
                }
            }
        }
        ASSERT_GE(band, 0) << "no band's frequency reads as the mark";
        store(gainOf(band) + 1, value);
        expectMarkOnHandlesGridLine(
            page.get(), mark, page->masterEq->handlePosition(band).x() + page->masterEq->x(), plot);
    }
}

// A band's marker shows over its column between the heading and the knob: it covers no letter
// of the heading, and a pixel of ground stays between them.
TEST_F(MasterFxEqPageTest, TheBandMarkersLeaveTheHeadingsClear) {
    bindAndShow();
    ASSERT_TRUE(page->bandMarker()->isHidden());
    const QImage shown = page->grab().toImage();
    for (const HandleInfo& marker : master_eq_handles::handleInfoArray()) {
        SCOPED_TRACE(marker.value);
        const QRect around = QRect(marker.position, marker.size).adjusted(-1, -1, 1, 1);
        const int ground = qGray(shown.pixel(around.left() - 3, around.top()));
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                EXPECT_LE(qGray(shown.pixel(x, y)), ground + 40) << "ink at " << x << "," << y;
    }
}

TEST_F(MasterFxEqPageTest, TheBandWorkedOnIsSpotlitAndMarkedOverItsColumn) {
    bindAndShow();
    const auto marked = [&](QPoint at, QColor colour) {
        return !page->bandMarker()->isHidden() && page->bandMarker()->geometry().topLeft() == at &&
               pixel(at + QPoint(2, 2)) == colour;
    };
    hoverEnter(page->textMidGain);
    EXPECT_EQ(page->masterEq->spotlightBand(), 2);
    EXPECT_TRUE(marked({321, 381}, QColor(0, 255, 0)));
    hoverLeave(page->textMidGain);
    EXPECT_EQ(page->masterEq->spotlightBand(), -1);
    EXPECT_TRUE(page->bandMarker()->isHidden());

    // An open pop-up wins over pointing until it closes.
    page->targetPopupOpened(page->lowQ);
    hoverEnter(page->highFreq);
    EXPECT_EQ(page->currentBand(), 0);
    EXPECT_TRUE(marked({189, 381}, QColor(255, 0, 0)));
    page->targetPopupClosed(page->lowQ);
    EXPECT_EQ(page->currentBand(), 4);
    EXPECT_EQ(page->masterEq->spotlightBand(), 4);
    EXPECT_TRUE(marked({453, 381}, QColor(204, 0, 255)));
    hoverLeave(page->highFreq);
    EXPECT_TRUE(page->bandMarker()->isHidden());

    // From a knob onto its readout: the band stays lit throughout.
    hoverEnter(page->lowFreq);
    hoverEnter(page->textLowFreq);
    hoverLeave(page->lowFreq);
    EXPECT_EQ(page->masterEq->spotlightBand(), 0);
    hoverEnter(page->textLowFreq);
    EXPECT_EQ(page->currentBand(), 0);
    hoverLeave(page->textLowFreq);

    // A handle pointed at on the curve shows its square alone.
    emit page->masterEq->mouseOnHandle(3);
    EXPECT_TRUE(marked({387, 381}, QColor(0, 255, 255)));
    EXPECT_EQ(page->masterEq->spotlightBand(), -1);
    emit page->masterEq->mouseOnHandle(-1);
    EXPECT_TRUE(page->bandMarker()->isHidden());
}

// Drags on the curve, as a hand makes them from a band's handle, with the values in the model:
// 20 pixels above the middle line is +12 dB (76), 30 pixels still 76; a frequency follows the
// step under the pointer (step / 3.8, truncated, held to the band's range); Shift keeps the
// first axis; Option (Alt) moves Q; a shelving band's Q stays.
class MasterEqDragTest : public MasterFxEqPageTest {
protected:
    QPoint handleOf(int band) {
        page->masterEq->repaint();
        const auto& rects = page->masterEq->handleRects();
        return band < rects.size() ? rects[band].center() : QPoint();
    }
    void drag(int band, QPoint by, Qt::KeyboardModifiers held) {
        const QPoint from = handleOf(band);
        QTest::mousePress(page->masterEq, Qt::LeftButton, held, from);
        // In steps, so that the first movement gives the drag its axis.
        for (int step = 1; step <= 4; ++step) {
            const QPoint to = from + by * step / 4;
            QMouseEvent move(QEvent::MouseMove, to, page->masterEq->mapToGlobal(to), Qt::NoButton,
                             Qt::LeftButton, held);
            QApplication::sendEvent(page->masterEq, &move);
        }
        QTest::mouseRelease(page->masterEq, Qt::LeftButton, held, from + by);
        QCoreApplication::processEvents();
    }
    static constexpr short kFreq1 = 2;
    static constexpr short kQ3 = 11;
};

TEST_F(MasterEqDragTest, DragsSetGainFrequencyAndQAsTheCurveMapsThem) {
    store(gainOf(2), 64);
    store(kShape1, 1);
    bindAndShow();
    drag(2, {0, -20}, Qt::ShiftModifier);
    EXPECT_EQ(stored(gainOf(2)), 76);
    EXPECT_FALSE(api->written.empty());
    store(gainOf(2), 64);
    drag(2, {0, -30}, Qt::ShiftModifier);
    EXPECT_EQ(stored(gainOf(2)), 76);

    // The low band dragged far left stops at its lowest frequency, as the instrument hears it:
    // 4 (32 Hz) as a shelf, 10 (63 Hz) while peaking, the floor the model keeps for a peaking
    // low band. Shift keeps its gain. From there a drag right follows the step under the handle.
    store(6, 50); // the low-mid band out of the way
    struct Floor {
        int shape;
        int lowest;
    };
    for (const Floor floor : {Floor{0, 4}, Floor{1, 10}}) {
        SCOPED_TRACE(floor.shape);
        store(kShape1, floor.shape);
        store(kFreq1, 20);
        store(gainOf(0), 64);
        api->written.clear();
        drag(0, {-300, 3}, Qt::ShiftModifier);
        ASSERT_FALSE(api->written.empty());
        EXPECT_EQ(api->written.back(), (console_test::RecordingMemAPI::Bytes{
                                           0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x10, 0x01,
                                           static_cast<unsigned char>(floor.lowest), 0xF7}));
        EXPECT_EQ(stored(kFreq1), floor.lowest);
        EXPECT_EQ(stored(gainOf(0)), 64);
    }
    // The handle moves by as much as the pointer; the value is the step under it over 3.8.
    const EqCurveAxes axes = page->masterEq->axes();
    const int from = static_cast<int>(stored(kFreq1) * 3.8);
    drag(0, {axes.FreqMemToXPos(from + 84) - axes.FreqMemToXPos(from), 0}, Qt::ShiftModifier);
    EXPECT_EQ(stored(kFreq1), static_cast<int>((from + 84) / 3.8));

    store(kQ3, 30);
    const int before = stored(kQ3);
    drag(2, {0, -10}, Qt::AltModifier);
    // Upward raises it (the curve's own tests pin the rate).
    EXPECT_GT(stored(kQ3), before);

    // A shelving low band shows no Q and its Q does not drag.
    store(kShape1, 0);
    store(3, 20);
    drag(0, {0, -10}, Qt::AltModifier);
    EXPECT_EQ(stored(3), 20);
    EXPECT_FALSE(page->lowQ->isVisible());
}

// A readout's typed number picks the step whose display shows the nearest number, a
// frequency's "k" counting a thousand; the entry opens on the shown number.
TEST_F(MasterFxEqPageTest, ATypedNumberPicksTheStepShowingIt) {
    bindAndShow();
    const auto typeInto = [&](CTextSlider* text, const QString& typed) {
        QTest::mouseDClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
        ASSERT_TRUE(text->isEditing());
        auto* box = text->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        box->setText(typed);
        text->acceptEditing();
        QCoreApplication::processEvents();
    };
    typeInto(page->textMidFreq, QStringLiteral("2500"));
    EXPECT_EQ(page->textMidFreq->currentText(), QStringLiteral("2.5k"));
    EXPECT_EQ(stored(static_cast<short>(gainOf(2) + 1)), page->textMidFreq->value());
    EXPECT_EQ(page->textMidFreq->editValue(page->textMidFreq->value()), 2500.0);
    typeInto(page->textLowGain, QStringLiteral("-5"));
    EXPECT_EQ(stored(gainOf(0)), 64 - 5);
}

} // namespace
