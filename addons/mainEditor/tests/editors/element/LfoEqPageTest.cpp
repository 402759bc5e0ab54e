/*
 * Drives the LFO and EQ page through the memory API and made-up mouse events, then reads back what
 * it shows. The fixture binds the page to one part and element, and its setters run the pending
 * events so that a test can check at once. The EQ type decides which band controls are shown, so
 * most band tests set it first. Focus shows in three places that must agree: the curve's lit band,
 * the small coloured mark on the page and the lit handle of the LFO graph.
 */
#include "addons/mainEditor/editors/element/ElementLFOEQ.h"
#include "addons/mainEditor/tests/support/EqFrequencyMarks.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "widgets/common/PointerShift.h"
#include "widgets/frames/CExpress.h"

#include <QTest>

#include <initializer_list>

namespace {

constexpr int kPart = 3;
constexpr int kElement = 2;

const QColor kRed(255, 0, 0);
const QColor kPurple(204, 0, 255);
// Corners of the mark in page coordinates, for band 0 and band 1. Each lies 10 pixels right of and
// 10 above the corner of its band's frequency dial: (294, 373) gives (304, 363).
const QPoint kRedMark(304, 363);
const QPoint kPurpleMark(446, 363);

class LfoEqPage : public PageFixtureOf<ElementLFOEQ> {
protected:
    LfoEqPage() {
        page->initialize(api);
        page->setPartElement(kPart, kElement);
    }
    // The target is read from the proxy's own binding, so any bound control can name its
    // parameter. Pending events are run before returning, so that the page has reacted when the
    // caller checks it.
    void setParameter(const TMemProxy_vst_rack_qx& proxy, int value) {
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    void setEqType(int type) { setParameter(*page->eqType, type); }
    // The colour at the middle of the 5 by 5 mark at corner, as the page paints.
    QColor markColourAt(const QPoint& corner) {
        // Offset (2, 2) is the centre of a 5 by 5 square. The position is used as an image pixel,
        // which fits a device pixel ratio of 1.
        return page->grab().toImage().pixelColor(corner + QPoint(2, 2));
    }
    // One mark widget serves both bands, so being shown is not enough and its place is compared
    // too. isHidden reads the widget's own state and does not need the page to be on screen.
    bool markShownAt(const QPoint& corner) const {
        return !page->bandMark()->isHidden() &&
               page->bandMark()->geometry() == QRect(corner, QSize(5, 5));
    }
    // The pointer moved over the curve without a button: over band's handle, or off them all.
    void pointAtCurve(int band) {
        // For band -1, value() falls back to an empty rectangle, and (1, 1) is used instead as a
        // point off the handles. For a real band the curve must have painted once, or its handle
        // has no rectangle yet.
        const QRect handle = page->c2BandEqCurve->handleRects().value(band);
        const QPoint at = band >= 0 ? handle.center() : QPoint(1, 1);
        QMouseEvent move(QEvent::MouseMove, QPointF(at - kPointerShift),
                         page->c2BandEqCurve->mapToGlobal(QPointF(at - kPointerShift)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so the mark can be checked right after this call.
        QCoreApplication::sendEvent(page->c2BandEqCurve, &move);
    }
};

struct EqLayout {
    int type;
    bool firstBand, resonance, secondBand;
    int lowest, highest; // band 0's frequency limits on the curve
};

class LfoEqTypes : public LfoEqPage, public ::testing::WithParamInterface<EqLayout> {};

TEST_P(LfoEqTypes, TheTypeChoosesTheBandControlsAndTheFirstBandsRange) {
    const EqLayout& e = GetParam();
    // Starts from a known range, because types 2 and 5 leave the range as it was. After type 1
    // they must still read 83 to 251, while type 0 sets 46 to 182.
    setEqType(1);
    setEqType(e.type);
    // Compared through isHidden, as isVisible would also be false whenever the page itself is not
    // shown.
    for (QWidget* w : std::initializer_list<QWidget*>{page->lowFreq, page->textLowFreq,
                                                      page->lowGain, page->textLowGain})
        EXPECT_EQ(!w->isHidden(), e.firstBand) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{page->resonance, page->textResonance})
        EXPECT_EQ(!w->isHidden(), e.resonance) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{page->highFreq, page->textHighFreq,
                                                      page->highGain, page->textHighGain})
        EXPECT_EQ(!w->isHidden(), e.secondBand) << w->objectName().toStdString();
    EXPECT_FALSE(page->eqType->isHidden());
    EXPECT_FALSE(page->c2BandEqCurve->isHidden());
    EXPECT_EQ(page->c2BandEqCurve->getTypeParameter(), e.type);
    EXPECT_EQ(page->c2BandEqCurve->getFreqMinParameter(0), e.lowest);
    EXPECT_EQ(page->c2BandEqCurve->getFreqMaxParameter(0), e.highest);
}

// From the peaking type (1): the types past 1 keep its range.
INSTANTIATE_TEST_SUITE_P(Table, LfoEqTypes,
                         ::testing::Values(EqLayout{0, true, false, true, 46, 182},
                                           EqLayout{1, true, true, false, 83, 251},
                                           EqLayout{2, false, false, false, 83, 251},
                                           EqLayout{5, false, false, false, 83, 251}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

// Both backgrounds mark the EQ plot's frequencies under it as the master EQ does, each mark
// where the curve puts the band value reading so.
TEST_F(LfoEqPage, TheEqPlotMarksItsFrequenciesWhereTheCurveDrawsThem) {
    // The voice type selects the background, so the helper is given the image that belongs to it
    // in each round.
    for (bool drum : {false, true}) {
        SCOPED_TRACE(drum);
        page->setVoiceType(drum);
        expectEqMarksAtTheirFrequencies(
            page.get(), page->c2BandEqCurve, api,
            drum ? QStringLiteral(":/img/editor/kolq_bak_lfo_eq_drum.png")
                 : QStringLiteral(":/img/editor/kolq_bak_lfo_eq.png"));
    }
}

TEST_F(LfoEqPage, ADrumVoiceHidesTheLfoOnlyAndAModeChangeNothing) {
    // Type 1 shows the resonance and hides band 1, so the drum switch has one shown and one hidden
    // control that it must leave alone.
    setEqType(1);
    page->setVoiceType(true);
    EXPECT_TRUE(page->LFOFrame->isHidden());
    EXPECT_FALSE(page->resonance->isHidden());
    EXPECT_TRUE(page->highGain->isHidden());
    page->setVoiceType(false);
    EXPECT_FALSE(page->LFOFrame->isHidden());

    page->resonance->hide(); // a mark that only a new layout would undo
    // Goes to the other mode and back. If either step laid the bands out again, type 1 would show
    // the resonance dial once more.
    setMode(1);
    setMode(0);
    EXPECT_TRUE(page->resonance->isHidden());
}

struct BandFocus {
    int type;
    const char* control;
    int band;
    QColor colour;
    QPoint mark;
};

TEST_F(LfoEqPage, TheHoveredBandControlLightsItsBandAndShowsItsMark) {
    showPage();
    const BandFocus cases[] = {
        {1, "textResonance", 0, kRed, kRedMark},
        {0, "highGain", 1, kPurple, kPurpleMark},
        {0, "textLowFreq", 0, kRed, kRedMark},
    };
    for (const BandFocus& c : cases) {
        SCOPED_TRACE(c.control);
        // The type comes before the hover, because a control has to belong to the current layout:
        // the resonance exists for type 1, the other two cases need type 0.
        setEqType(c.type);
        auto* control = page->findChild<QWidget*>(QLatin1String(c.control));
        hoverEnter(control);
        EXPECT_EQ(page->c2BandEqCurve->spotlightBand(), c.band);
        EXPECT_TRUE(markShownAt(c.mark));
        EXPECT_EQ(markColourAt(c.mark), c.colour);
        hoverLeave(control);
        EXPECT_EQ(page->c2BandEqCurve->spotlightBand(), -1);
        EXPECT_TRUE(page->bandMark()->isHidden());
        // The same pixel must lose the colour, which also shows that the background does not
        // happen to have it there.
        EXPECT_NE(markColourAt(c.mark), c.colour);
    }
}

TEST_F(LfoEqPage, TheCurvesHandlesMoveTheMarkOnlyWhileNoBandControlIsInFocus) {
    // Type 0 uses both bands, so that band 1 has a handle to point at.
    setEqType(0);
    showPage();
    QCoreApplication::processEvents();
    page->grab(); // the curve places its handles as it paints
    ASSERT_FALSE(page->c2BandEqCurve->handleRects().value(1).isEmpty());

    // While lowGain is hovered, neither reaching band 1's handle nor leaving the handles may move
    // the red mark. Only leaving the control hides it.
    hoverEnter(page->lowGain);
    pointAtCurve(1);
    EXPECT_TRUE(markShownAt(kRedMark));
    pointAtCurve(-1);
    EXPECT_TRUE(markShownAt(kRedMark));
    hoverLeave(page->lowGain);
    EXPECT_TRUE(page->bandMark()->isHidden());

    pointAtCurve(1);
    EXPECT_TRUE(markShownAt(kPurpleMark));
    EXPECT_EQ(markColourAt(kPurpleMark), kPurple);
    // Pointing at a handle moves the page's mark but does not set the curve's spotlight, which
    // stays at -1.
    EXPECT_EQ(page->c2BandEqCurve->spotlightBand(), -1);
    pointAtCurve(-1);
    EXPECT_TRUE(page->bandMark()->isHidden());
}

TEST_F(LfoEqPage, TheDelayAndFadeInControlsLightTheirHandlesOnTheLfoGraph) {
    const struct {
        QWidget* control;
        // Expected spotlight index: 0 for the delay, 1 for the fade-in, -1 for a control that has
        // no handle.
        int handle;
    } cases[] = {{page->lfoDelay, 0},   {page->textLfoDelay, 0}, {page->lfoFadein, 1},
                 {page->textFadein, 1}, {page->lfoSpeed, -1},    {page->textPMod, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        hoverEnter(c.control);
        EXPECT_EQ(page->lfoGraph->spotlightIndex(), c.handle);
        EXPECT_EQ(page->c2BandEqCurve->spotlightBand(), -1);
        hoverLeave(c.control);
        EXPECT_EQ(page->lfoGraph->spotlightIndex(), -1);
    }
    // A dial's open popup outranks a hovered control of the other handle.
    hoverEnter(page->textLfoDelay);
    emit page->lfoFadein->popupOpened(page->lfoFadein);
    EXPECT_EQ(page->lfoGraph->spotlightIndex(), 1);
    emit page->lfoFadein->popupClosed(page->lfoFadein);
    EXPECT_EQ(page->lfoGraph->spotlightIndex(), 0);
    // The equaliser's popups belong to its own set.
    emit page->highFreq->popupOpened(page->highFreq);
    // textLfoDelay is still hovered, so handle 0 stays lit while the open popup lights band 1. The
    // two sets do not displace each other.
    EXPECT_EQ(page->c2BandEqCurve->spotlightBand(), 1);
    EXPECT_EQ(page->lfoGraph->spotlightIndex(), 0);
}

TEST_F(LfoEqPage, TheLfoGraphBuildsItsTwoHandlesWhenFirstShown) {
    // Written before the page is first shown, so the graph has to pick the values up when it
    // builds its points.
    setParameter(*page->lfoDelay, 20);
    setParameter(*page->lfoFadein, 10);
    showPage();
    QCoreApplication::processEvents();
    // Held by reference over the writes below, so that each later read sees the graph's current
    // positions and not a copy.
    const auto& points = page->lfoGraph->points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].xNotifier->namedAddress(),
              QLatin1String("FCkVoiceElementParam8/kLfoKeyOnDelayTime"));
    EXPECT_EQ(points[1].xNotifier->namedAddress(),
              QLatin1String("FCkVoiceElementParam8/kLfoFadeInTime"));
    // y grows downwards, so the fade-in handle stands 20 pixels above the delay handle.
    EXPECT_EQ(points[1].yPos, points[0].yPos - 20);
    const int delayAt = points[0].xPos;
    const int fadeLength = points[1].xPos - points[0].xPos;
    EXPECT_GT(fadeLength, 0);
    // The fade-in handle rides on the delay: a longer delay moves both, a longer fade-in one.
    setParameter(*page->lfoDelay, 60);
    // Painting is forced before the positions are read, so that they reflect the new value.
    page->lfoGraph->grab();
    EXPECT_GT(points[0].xPos, delayAt);
    EXPECT_EQ(points[1].xPos - points[0].xPos, fadeLength);
    setParameter(*page->lfoFadein, 40);
    page->lfoGraph->grab();
    EXPECT_GT(points[1].xPos - points[0].xPos, fadeLength);
}

TEST_F(LfoEqPage, AKiloHertzValueIsEditedInHertz) {
    const TMemProxy_vst_rack_qx& proxy = *page->textLowFreq;
    const int low =
        api->MAPI_getIndParamMin(proxy.element(), proxy.param(), proxy.channel(), nullptr);
    const int high =
        api->MAPI_getIndParamMax(proxy.element(), proxy.param(), proxy.channel(), nullptr);
    // Stays -1 until a value's text reads "1.20k"; the loop ends at the first hit. The search goes
    // by the shown text, so the test needs no knowledge of how raw values map to frequencies.
    int kilo = -1;
    for (int v = low; v <= high && kilo < 0; ++v) {
        QString text;
        page->textLowFreq->stringForValue(v, text);
        if (text == QLatin1String("1.20k"))
            kilo = v;
    }
    ASSERT_GE(kilo, 0) << "no value shows 1.20k";
    // The editor must start from the full number, 1.20 * 1000 = 1200, and not from the shortened
    // 1.20.
    EXPECT_DOUBLE_EQ(page->textLowFreq->editValue(kilo), 1200.0);
    QString gain;
    page->textLowGain->stringForValue(
        api->MAPI_getIndParamMax(page->textLowGain->element(), page->textLowGain->param(),
                                 page->textLowGain->channel(), nullptr),
        gain);
    // The top gain value is used because it is certain to lie in range; its text must come without
    // the unit.
    EXPECT_FALSE(gain.endsWith(QLatin1String("dB"))) << gain.toStdString();
}

} // namespace
