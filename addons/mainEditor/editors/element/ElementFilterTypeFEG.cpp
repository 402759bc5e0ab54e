#include "addons/mainEditor/editors/element/ElementFilterTypeFEG.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/base/ShownWidgets.h"
#include "addons/mainEditor/editors/element/FilterLayout.h"
#include "addons/mainEditor/editors/element/PointTargets.h"

ElementFilterTypeFEG::ElementFilterTypeFEG(MainEditorIEditorExtensions_vst_rack_qx* owner)
    : CElementEditor_vst_rack_qx(owner),
      typeSpotlight([this](int handle) { filterGraph->setSpotlight(handle); }),
      fegSpotlight([this](int handle) { filterEG->setSpotlight(handle); }) {
    setupUi(this);
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_filter.png"));
    // The filter envelope is drawn over the pitch and amplitude envelopes of the element.
    pitchEG->setParent(voiceAmplitude);
    filterEG->setParent(pitchEG);
    filterEG->move(0, 0);
    pitchEG->move(0, 0);

    // The list's number, not the text it shows: every change of the type re-lays the page.
    connect(filterType, &QAbstractSlider::valueChanged, this,
            &ElementFilterTypeFEG::updateVoiceType);
    connect(cutoffKeyFollowSens, &CFader::changePos, cutoffkeyFollowGraph,
            &CFollow::sensitivityParam);
    connect(hpfkeyFollow, &CFader::changePos, hpfkeyFollowGraph, &CFollow::sensitivityParam);
    connect(timeCenterKey, &CFader::changePos, timeFollowGraph, &CFollow::centerNotePos);
    connect(timeKeyFollowSens, &CFader::changePos, timeFollowGraph, &CFollow::sensitivityParam);

    using Targets = HandleTargets<ElementFilterTypeFEG>;
    // Handle 0 of the response graph is the cutoff and resonance point, 1 the distance point.
    const struct {
        CPopupDial* dial;
        CTextSlider* text;
        int handle;
    } filterTargets[] = {
        {filterCutoff, textCutoffFrequency, 0},
        {filterResonance, textFilterResonance, 0},
        {filterDistance, textFilterDistance, 1},
    };
    for (const auto& t : filterTargets) {
        Targets::append(this, typeSpotlight, t.dial, t.handle,
                        &ElementFilterTypeFEG::targetTypePopupOpened,
                        &ElementFilterTypeFEG::targetTypePopupClosed);
        Targets::append(this, typeSpotlight, t.text, t.handle);
    }
    // The envelope's points: hold, attack, decay 1, decay 2, release, each a time and a level.
    appendPointTargets(this, fegSpotlight,
                       {{fegHoldTime, textHoldTime, fegHoldLevel, textFegHoldLevel},
                        {fegAttackTime, textAttackTime, fegAttackLevel, textFegAttackLevel},
                        {fegDecay1Time, textDecay1Time, fegDecay1Level, textFegDecay1Level},
                        {fegDecay2Time, textDecay2Time, fegDecay2Level, textFegDecay2Level},
                        {fegReleaseTime, textReleaseTime, fegReleaseLevel, textFegReleaseLevel}},
                       &ElementFilterTypeFEG::targetFEGPopupOpened,
                       &ElementFilterTypeFEG::targetFEGPopupClosed);
}

bool ElementFilterTypeFEG::eventFilter(QObject* watched, QEvent* event) {
    // A control belongs to one set only; the type set is asked first.
    if (!typeSpotlight.filter(watched, event))
        fegSpotlight.filter(watched, event);
    return false;
}

void ElementFilterTypeFEG::setPartElement(int part, int element) {
    CElementEditor_vst_rack_qx::setPartElement(part, element);
    widgetShowHide();
}

void ElementFilterTypeFEG::updateVoiceType() {
    CElementEditor_vst_rack_qx::updateVoiceType();
    widgetShowHide();
}

void ElementFilterTypeFEG::widgetShowHide() {
    LateUpdater late(this);
    CElementEditor_vst_rack_qx::widgetShowHide();
    const bool drum = isDrumVoice();
    // A drum key's filter is drawn as the first type whatever its stored type says.
    const int type = drum ? 0 : filterType->value();
    const FilterLayout layout = drum ? kDrumKeyFilterLayout : filterLayout(type);

    // A drum key has no filter envelope and no key follow: its picture draws neither's boxes.
    setPageBackground(this, drum ? QStringLiteral(":/img/editor/kolq_bak_filter_drum.png")
                                 : QStringLiteral(":/img/editor/kolq_bak_filter.png"));
    resonanseWidth->setText(QLatin1String(layout.width ? "Width" : "Resonance"));
    filterGraph->setType(type);
    filterType->setVisible(!drum);
    setShown({filterCutoff, textCutoffFrequency, filterCutoffVeloSense,
              textFilterCutoffVelocitySensitivity},
             layout.cutoff);
    setShown({filterDistance, textFilterDistance}, layout.distance);
    setShown({filterResonance, textFilterResonance}, layout.resonance);
    setShown({filterResonanceVeloSensitivity, textFilterResonanceVeloSensitivity},
             layout.resonanceSensitivityAndKeyFollow);
    setShown({filterGain, textFilterGain}, !drum);
    setShown({hpfCutoffFrequency, textHpfCutoff}, layout.highPass);
    setShown({cutoffkeyFollowGraph, textCutoffKeyFollowSensitivity, cutoffKeyFollowSens},
             layout.resonanceSensitivityAndKeyFollow);
    setShown({hpfkeyFollowGraph, hpfkeyFollow, textHpfCutoffKeyFollowSensitivity},
             layout.highPassKeyFollow);
    FEGFrame->setVisible(!drum);
    filterEG->raise();
}

void ElementFilterTypeFEG::targetTypePopupOpened(CPopupDial* pDial) {
    typeSpotlight.popupOpened(pDial);
}

void ElementFilterTypeFEG::targetTypePopupClosed(CPopupDial* pDial) {
    typeSpotlight.popupClosed(pDial);
}

void ElementFilterTypeFEG::targetFEGPopupOpened(CPopupDial* pDial) {
    fegSpotlight.popupOpened(pDial);
}

void ElementFilterTypeFEG::targetFEGPopupClosed(CPopupDial* pDial) {
    fegSpotlight.popupClosed(pDial);
}
