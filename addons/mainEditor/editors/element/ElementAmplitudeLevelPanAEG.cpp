/*
 * Lays out an amplitude page for normal and drum voices and lights the graph point that belongs to
 * the control in use. One table pairs the envelope controls with their point numbers: the
 * constructor registers them from it, and widgetShowHide renumbers them from it on each layout.
 * Changes of element, mode, voice type, pan switch and half damper lead to widgetShowHide, which
 * works out the visibility anew. Mouse events and dial popups go to the spotlight object, which
 * calls back into the amplitude graph.
 */
#include "addons/mainEditor/editors/element/ElementAmplitudeLevelPanAEG.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/base/ShownWidgets.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <array>

namespace {

// The envelope's controls with the point each edits on the amplitude graph (0 initial level,
// 1 attack, 2 decay 1, 3 decay 2, 4 release, 5 sustain) and on a drum key's graph (0 attack,
// 1 decay 1, 2 decay 2; the others are hidden there).
struct AmplitudeTarget {
    CPopupDial* dial;
    CTextSlider* text;
    int normal;
    int drum;
};

// Reads the form's pointers on each call, so it is usable only after setupUi. The dial and text of
// a row share their points: attack time edits point 1 in a normal voice and point 0 in a drum
// voice.
std::array<AmplitudeTarget, 9> amplitudeTargets(Ui::ElementAmplitudeLevelPanAEG& form) {
    return {{{form.aegInitLevel, form.textAegInitLevel, 0, 0},
             {form.aegAttackTime, form.textAttackTime, 1, 0},
             {form.aegAttackLevel, form.textAegAttackLevel, 1, 1},
             {form.aegDecay1Time, form.textDecay1Time, 2, 1},
             {form.aegDecay1Level, form.textAegDecay1Level, 2, 1},
             {form.aegDecay2Time, form.textDecay2Time, 3, 2},
             {form.aegDecay2Level, form.textAegDecay2Level, 3, 3},
             {form.aegReleaseTime, form.textReleaseTime, 4, 4},
             {form.aegSustainTime, form.textAegSustainTime, 5, 5}}};
}

} // namespace

ElementAmplitudeLevelPanAEG::ElementAmplitudeLevelPanAEG(
    MainEditorIEditorExtensions_vst_rack_qx* owner)
    : CElementEditor_vst_rack_qx(owner),
      spotlight([this](int handle) { voiceAmplitude->setSpotlight(handle); }) {
    // Creates the widgets behind the form's pointers. The spotlight's lambda reads voiceAmplitude
    // only when it is called, so it can be built before this line.
    setupUi(this);
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_amp.png"));
    // Nests the pitch graph in the corner of the filter graph, so that the two move and hide
    // together; placeAmplitudeGraph later puts the amplitude graph on top for a normal voice.
    pitchEG->setParent(filterEG);
    pitchEG->move(0, 0);

    connect(levelKeyFollowSens, &CFader::changePos, levelkeyFollowGraph,
            &CFollow::sensitivityParam);
    connect(timeCenterKey, &CFader::changePos, timeKeyFollowGraph, &CFollow::centerNotePos);
    connect(timeKeyFollowSens, &CFader::changePos, timeKeyFollowGraph, &CFollow::sensitivityParam);
    // The sustain time controls depend on this button's state, so a toggle has to run the layout
    // again.
    connect(halfDamper, &COnOffButton::toggled, this, &ElementAmplitudeLevelPanAEG::widgetShowHide);

    using Targets = HandleTargets<ElementAmplitudeLevelPanAEG>;
    // Registers with the normal voice's points; widgetShowHide swaps in the drum points when they
    // apply. Only the dials get popup slots.
    for (const AmplitudeTarget& t : amplitudeTargets(*this)) {
        Targets::append(this, spotlight, t.dial, t.normal,
                        &ElementAmplitudeLevelPanAEG::targetPopupOpened,
                        &ElementAmplitudeLevelPanAEG::targetPopupClosed);
        Targets::append(this, spotlight, t.text, t.normal);
    }
}

bool ElementAmplitudeLevelPanAEG::eventFilter(QObject* watched, QEvent* event) {
    spotlight.filter(watched, event);
    // False lets the event travel on to the control itself.
    return false;
}

void ElementAmplitudeLevelPanAEG::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CElementEditor_vst_rack_qx::initialize(api);
    panSwitch =
        CSimpleNotifier::Create(*api, this, QStringLiteral("FEkMultiPartParam8/kVoicePanOnOff"),
                                part(), SLOT(widgetShowHide()));
}

QStringList ElementAmplitudeLevelPanAEG::excludeCopyParameterList() const {
    return {QStringLiteral("FEkMultiPartParam8/kVoicePanOnOff")};
}

void ElementAmplitudeLevelPanAEG::setPartElement(int part, int element) {
    CElementEditor_vst_rack_qx::setPartElement(part, element);
    widgetShowHide();
}

void ElementAmplitudeLevelPanAEG::updateMode() {
    CElementEditor_vst_rack_qx::updateMode();
    widgetShowHide();
}

void ElementAmplitudeLevelPanAEG::updateVoiceType() {
    CElementEditor_vst_rack_qx::updateVoiceType();
    widgetShowHide();
}

void ElementAmplitudeLevelPanAEG::widgetShowHide() {
    LateUpdater late(this);
    CElementEditor_vst_rack_qx::widgetShowHide();
    const bool drum = isDrumVoice();
    const bool normal = !drum;
    // Voice mode shows the pans whatever the switch says. Elsewhere a missing notifier, as before
    // initialize, counts as off.
    const bool pan = isVoiceMode() || (panSwitch && panSwitch->getValue() != 0);
    // A drum key has no key follow: its picture draws no key-follow boxes.
    setPageBackground(this, drum ? QStringLiteral(":/img/editor/kolq_bak_amp_drum.png")
                                 : QStringLiteral(":/img/editor/kolq_bak_amp.png"));

    // The same control can mean another point after a change of voice type: decay 1 time goes from
    // 2 to 1 for a drum key.
    for (const AmplitudeTarget& t : amplitudeTargets(*this)) {
        changeTargetHandle(t.dial, drum ? t.drum : t.normal);
        changeTargetHandle(t.text, drum ? t.drum : t.normal);
    }
    setShown({ampVelocityCurve, pixmapAmpCurve, textAmpVelocityCurve, ampOffset, textAmpOffset,
              levelkeyFollowGraph, levelKeyFollowSens, textLevelKeyFollowSensitivity},
             normal);
    setShown(
        {ampPan, textAmpPan, ampAlternatePan, textAmpAlternatePan, ampRandomPan, textAmpRandomPan},
        pan);
    setShown({ampScallingPan, textAmpScallingPan}, pan && normal);

    // Must come before the filter and pitch graphs are hidden: a child of a hidden widget is not
    // visible, so for a drum key the amplitude graph has to leave pitchEG first.
    placeAmplitudeGraph(drum);
    filterEG->setVisible(normal);
    pitchEG->setVisible(normal);
    voiceAmplitude->setEnvelopeType(drum ? CEnvelopeEdit::kDrumAmplitude
                                         : CEnvelopeEdit::kAmplitude);

    setShown({aegReleaseTime, textReleaseTime, aegInitLevel, textAegInitLevel, aegAttackLevel,
              textAegAttackLevel, aegDecay2Level, textAegDecay2Level, halfDamper},
             normal);
    // The button can stay checked while it is hidden for a drum key, hence the extra test for a
    // normal voice.
    setShown({aegSustainTime, textAegSustainTime}, halfDamper->isChecked() && normal);
    setShown({aegTimeVeloSense, textAegTimeVeloSense, aegTimeVelocitySegment, timeKeyFollowGraph,
              timeCenterKey, timeKeyFollowSens, textTimeKeyFollowCenterNote,
              textTimeKeyFollowSensitivity},
             normal);
    // The control under the mouse may edit another point of the graph now.
    spotlight.refresh();
}

void ElementAmplitudeLevelPanAEG::placeAmplitudeGraph(bool drum) {
    QWidget* parent = drum ? static_cast<QWidget*>(this) : pitchEG;
    // For a normal voice this is pitchEG's offset inside filterEG, set to 0, 0 by the constructor,
    // so the graph starts at pitchEG's own corner.
    const QPoint at = drum ? filterEG->pos() : pitchEG->pos();
    // Changing the parent also changes the stacking order, so it is done only when the graph
    // really moves between page and pitchEG.
    if (voiceAmplitude->parentWidget() != parent) {
        voiceAmplitude->setParent(parent);
        // Now the page's topmost child: a compare cover shown over the page stays on top.
        if (drum && compareOverlay() && !compareOverlay()->isHidden())
            compareOverlay()->raise();
    }
    voiceAmplitude->move(at);
    // Qt hides a widget whose parent changes; the graph stays in view in both places.
    voiceAmplitude->show();
}

void ElementAmplitudeLevelPanAEG::changeTargetHandle(QWidget* widget, int handle) {
    spotlight.append(widget, handle);
}

void ElementAmplitudeLevelPanAEG::targetPopupOpened(CPopupDial* pDial) {
    spotlight.popupOpened(pDial);
}

void ElementAmplitudeLevelPanAEG::targetPopupClosed(CPopupDial* pDial) {
    spotlight.popupClosed(pDial);
}
