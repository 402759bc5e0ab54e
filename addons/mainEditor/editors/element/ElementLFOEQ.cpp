#include "addons/mainEditor/editors/element/ElementLFOEQ.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/base/HandleInfo.h"
#include "addons/mainEditor/editors/base/ShownWidgets.h"
#include "widgets/frames/CExpress.h"

#include <array>

namespace {

const QColor Red(255, 0, 0, 255);
const QColor Purple(204, 0, 255, 255);
const QSize HandleSize(5, 5);
// Just below the curve, over each band's column of controls.
const QPoint handleRedPoint(304, 363);
const QPoint handlePurplePoint(446, 363);

// The marks hold pixmaps, which need the application: they are made at their first use, not
// when the add-on is loaded (a host may load it long before any window exists).
const std::array<HandleInfo, 2>& handleInfoArray() {
    static const std::array<HandleInfo, 2> marks{
        HandleInfo(handleRedPoint, HandleSize, Red, 0),
        HandleInfo(handlePurplePoint, HandleSize, Purple, 1)};
    return marks;
}

// The equaliser types whose bands the page lays out; the others show the type and curve only.
constexpr int kShelvingType = 0;
constexpr int kPeakingType = 1;
// The first band's frequency range on the curve for each of them.
constexpr int kShelvingLowest = 46;
constexpr int kShelvingHighest = 182;
constexpr int kPeakingLowest = 83;
constexpr int kPeakingHighest = 251;

} // namespace

ElementLFOEQ::ElementLFOEQ(MainEditorIEditorExtensions_vst_rack_qx* owner)
    : CElementEditor_vst_rack_qx(owner),
      lfoSet([this](int handle) { lfoGraph->setSpotlight(handle); }), eqSet([this](int band) {
          c2BandEqCurve->setSpotlight(band);
          showStateHandle(band);
      }) {
    setupUi(this);
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_lfo_eq.png"));
    mark = new CExpress(this);
    mark->setGeometry(QRect(QPoint(0, 0), HandleSize));
    mark->hide();

    connect(eqType, qOverload<int>(&QAbstractSlider::valueChanged), c2BandEqCurve,
            &C2BandEqCurve::setTypeParameter);
    for (CRadioButton* wave : {lfoButton1, lfoButton2, lfoButton3})
        connect(wave, &CRadioButton::valueChanged, lfoGraph, &CCommonLFO::changeWave);
    connect(lfoSpeed, &CDial::memoryAPIValueChange, lfoGraph, &CCommonLFO::changeInterval);
    connect(eqType, qOverload<int>(&QAbstractSlider::valueChanged), this,
            &ElementLFOEQ::widgetShowHide);
    connect(c2BandEqCurve, &CEqCurve::mouseOnHandle, this, &ElementLFOEQ::showStateHandle);

    using Targets = HandleTargets<ElementLFOEQ>;
    const struct {
        HandleSpotlight& set;
        CPopupDial* dial;
        CTextSlider* text;
        int handle;
    } targets[] = {
        {lfoSet, lfoDelay, textLfoDelay, 0},  {lfoSet, lfoFadein, textFadein, 1},
        {eqSet, lowFreq, textLowFreq, 0},     {eqSet, lowGain, textLowGain, 0},
        {eqSet, resonance, textResonance, 0}, {eqSet, highFreq, textHighFreq, 1},
        {eqSet, highGain, textHighGain, 1},
    };
    for (const auto& t : targets) {
        const bool lfo = &t.set == &lfoSet;
        Targets::append(
            this, t.set, t.dial, t.handle,
            lfo ? &ElementLFOEQ::targetLFOPopupOpened : &ElementLFOEQ::targetEQPopupOpened,
            lfo ? &ElementLFOEQ::targetLFOPopupClosed : &ElementLFOEQ::targetEQPopupClosed);
        Targets::append(this, t.set, t.text, t.handle);
    }
}

ElementLFOEQ::~ElementLFOEQ() {
    delete mark;
}

bool ElementLFOEQ::eventFilter(QObject* watched, QEvent* event) {
    if (!lfoSet.filter(watched, event))
        eqSet.filter(watched, event);
    return false;
}

void ElementLFOEQ::setPartElement(int part, int element) {
    CElementEditor_vst_rack_qx::setPartElement(part, element);
    widgetShowHide();
}

void ElementLFOEQ::updateVoiceType() {
    CElementEditor_vst_rack_qx::updateVoiceType();
    widgetShowHide();
}

void ElementLFOEQ::widgetShowHide() {
    LateUpdater late(this);
    CElementEditor_vst_rack_qx::widgetShowHide();
    const int type = eqType->value();
    if (type == kShelvingType)
        c2BandEqCurve->setCustomMinMax(true, kShelvingLowest, kShelvingHighest);
    else if (type == kPeakingType)
        c2BandEqCurve->setCustomMinMax(true, kPeakingLowest, kPeakingHighest);
    // A drum key has no element LFO: its picture shows the LFO frame and title empty.
    setPageBackground(this, isDrumVoice() ? QStringLiteral(":/img/editor/kolq_bak_lfo_eq_drum.png")
                                          : QStringLiteral(":/img/editor/kolq_bak_lfo_eq.png"));
    LFOFrame->setVisible(!isDrumVoice());
    setShown({lowFreq, textLowFreq, lowGain, textLowGain},
             type == kShelvingType || type == kPeakingType);
    setShown({resonance, textResonance}, type == kPeakingType);
    setShown({highFreq, textHighFreq, highGain, textHighGain}, type == kShelvingType);
}

void ElementLFOEQ::showStateHandle(int band) {
    showBandMark(*mark, handleInfoArray(), band);
}

void ElementLFOEQ::targetLFOPopupOpened(CPopupDial* pDial) {
    lfoSet.popupOpened(pDial);
}

void ElementLFOEQ::targetLFOPopupClosed(CPopupDial* pDial) {
    lfoSet.popupClosed(pDial);
}

void ElementLFOEQ::targetEQPopupOpened(CPopupDial* pDial) {
    eqSet.popupOpened(pDial);
}

void ElementLFOEQ::targetEQPopupClosed(CPopupDial* pDial) {
    eqSet.popupClosed(pDial);
}
