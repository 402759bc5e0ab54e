#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/base/ShownWidgets.h"
#include "addons/mainEditor/editors/element/PointTargets.h"
#include "addons/mainEditor/editors/element/WaveDisplay.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

namespace {

// The part's output choices the drum keys care about: the main outputs, and each key its own.
constexpr int kPartOutputMain = 0;
constexpr int kPartOutputDrumKeys = 25;

bool known(const CSimpleNotifier* notifier) {
    return notifier && notifier->getValue() != CSimpleNotifier::kNoValue;
}

} // namespace

ElementOscillatorPitch::ElementOscillatorPitch(MainEditorIEditorExtensions_vst_rack_qx* owner)
    : CElementEditor_vst_rack_qx(owner),
      spotlight([this](int handle) { pitchEG->setSpotlight(handle); }) {
    setupUi(this);
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_pitch_osc.png"));
    // The pitch envelope is drawn over the filter and amplitude envelopes of the element.
    filterEG->setParent(voiceAmplitude);
    filterEG->move(0, 0);
    pitchEG->setParent(filterEG);
    pitchEG->move(0, 0);
    openWaveLibrary->hide();

    connect(pitchCenterKey, &CFader::changePos, pitchFollowGraph, &CFollow::centerNotePos);
    connect(pitchKeyFollowSens, &CFader::changePos, pitchFollowGraph, &CFollow::sensitivityParam);
    connect(timeCenterKey, &CFader::changePos, timeFollowGraph, &CFollow::centerNotePos);
    connect(timeKeyFollowSens, &CFader::changePos, timeFollowGraph, &CFollow::sensitivityParam);
    connect(tempoSyncButton, &COnOffButton::toggled, this, &ElementOscillatorPitch::widgetShowHide);
    connect(outputSelect, &CVPopup::valueChanged, this, &ElementOscillatorPitch::widgetShowHide);
    connect(labelWaveLibrary, &CLabelDisplay::clicked, this,
            &ElementOscillatorPitch::showWaveLibrary);

    // The envelope's points: hold, attack, decay 1, decay 2, release, each a time and a level.
    appendPointTargets(this, spotlight,
                       {{pegHoldTime, textHoldTime, pegHoldLevel, textPegHoldLevel},
                        {pegAttackTime, textAttackTime, pegAttackLevel, textPegAttackLevel},
                        {pegDecay1Time, textDecay1Time, pegDecay1Level, textPegDecay1Level},
                        {pegDecay2Time, textDecay2Time, pegDecay2Level, textPegDecay2Level},
                        {pegReleaseTime, textReleaseTime, pegReleaseLevel, textPegReleaseLevel}},
                       &ElementOscillatorPitch::targetPopupOpened,
                       &ElementOscillatorPitch::targetPopupClosed);
}

ElementOscillatorPitch::~ElementOscillatorPitch() {
    if (shell())
        shell()->removeInfoMessageList(labelWaveLibrary);
}

bool ElementOscillatorPitch::eventFilter(QObject* watched, QEvent* event) {
    spotlight.filter(watched, event);
    return false;
}

void ElementOscillatorPitch::initialize(J5VIMemAPI_vst_rack_qx* api) {
    const int channel = part();
    waveBank =
        CSimpleNotifier::Create(*api, this, QStringLiteral("FCkVoiceElementParam8/kWaveSelect"),
                                channel, SLOT(updateWave()));
    waveNumber =
        CSimpleNotifier::Create(*api, this, QStringLiteral("FCkVoiceElementParam16/kWaveNumber"),
                                channel, SLOT(updateWave()));
    CElementEditor_vst_rack_qx::initialize(api);
    partOutput =
        CSimpleNotifier::Create(*api, this, QStringLiteral("FEkMultiPartParam8/kOutputSelect"),
                                channel, SLOT(partOutputSelectChanged(int)));
    elementOut = CSimpleNotifier::Create(
        *api, this, QStringLiteral("FCkVoiceElementParam8/kInsertionEffectSwitch"), channel,
        SLOT(elementOutChanged(int)));
    elementSwitch =
        CSimpleNotifier::Create(*api, this, QStringLiteral("FCkVoiceElementParam8/kElementAssign"),
                                channel, SLOT(elementSwChanged(int)));
    partInsertion =
        CSimpleNotifier::Create(*api, this, QStringLiteral("FEkMultiPartParam8/kInsertionSwitch"),
                                channel, SLOT(widgetShowHide()));
}

void ElementOscillatorPitch::refresh() {
    updateWave();
}

QStringList ElementOscillatorPitch::excludeCopyParameterList() const {
    return {QStringLiteral("FEkMultiPartParam8/kOutputSelect"),
            QStringLiteral("FEkMultiPartParam8/kInsertionSwitch")};
}

QStringList ElementOscillatorPitch::excludeDiffModeCopyParameterList() const {
    return {QStringLiteral("FCkVoiceElementParam8/kOutputSelect")};
}

void ElementOscillatorPitch::setPartElement(int part, int element) {
    CElementEditor_vst_rack_qx::setPartElement(part, element);
    // The routing and switch of the newly bound element, whose notifiers may stay silent when
    // the value equals the previous element's.
    if (known(partOutput))
        partOutputValue = partOutput->getValue();
    if (known(elementOut))
        elementOutValue = elementOut->getValue();
    if (elementSwitch)
        showElementSw(known(elementSwitch) && elementSwitch->getValue() != 0);
    widgetShowHide();
    updateWave();
}

void ElementOscillatorPitch::updateMode() {
    CElementEditor_vst_rack_qx::updateMode();
    widgetShowHide();
    updateWave();
}

void ElementOscillatorPitch::updateVoiceType() {
    CElementEditor_vst_rack_qx::updateVoiceType();
    widgetShowHide();
    updateWave();
}

void ElementOscillatorPitch::widgetShowHide() {
    LateUpdater late(this);
    CElementEditor_vst_rack_qx::widgetShowHide();
    const bool drum = isDrumVoice();
    const bool voice = isVoiceMode();
    const bool tempoSync = tempoSyncButton->isChecked();
    const int keyOutput = outputSelect->value();
    const bool insertionOff = !voice && partInsertion && partInsertion->getValue() == 0;
    const bool mainOutput = !voice && partOutputValue == kPartOutputMain;
    const bool followsKeys = voice || partOutputValue == kPartOutputDrumKeys;
    const bool bypass = elementOutValue == 0 || insertionOff;

    setPageBackground(this, drum ? QStringLiteral(":/img/editor/kolq_bak_pitch_osc_drum.png")
                                 : QStringLiteral(":/img/editor/kolq_bak_pitch_osc.png"));
    setShown({saModePopup,
              elmGroup,
              pixmapTempo,
              tempoSyncButton,
              velocityLimit,
              textLowVelocityLimit,
              textHighVelocityLimit,
              tempoPopup,
              noteLimit,
              textLowNoteLimit,
              textHighNoteLimit,
              textKeyonDelay,
              textVeloCrossFade,
              velocityCrossFade,
              fineScalingSensitivity,
              randomPitchDepth,
              textFineScalingTune,
              textRandomTune,
              pitchFollowGraph,
              pitchCenterKey,
              pitchKeyFollowSens,
              textCenterKey,
              textKeyFollow,
              PEGFrame},
             !drum);
    setShown(
        {assignMode, receiveNoteOffButton, alternateGroup, textAlternateGroup, elementOutBtnGroup},
        drum);
    setShown({dialChorusSend, textChorusSend, dialReverbSend, textReverbSend},
             drum && bypass && (mainOutput || (keyOutput == 0 && followsKeys)));
    outputSelect->setVisible(drum && bypass && followsKeys);
    keyOnDelay->setVisible(!drum && !tempoSync);
    textKeyonDelay->setVisible(!drum && !tempoSync);
    tempoPopup->setVisible(!drum && tempoSync);
    pixmapTempo->setVisible(!drum && tempoSync);
    pitchEG->raise();
}

void ElementOscillatorPitch::updateWave() {
    if (!memAPI())
        return;
    const std::optional<WaveLabels> labels = WaveLabels::read(*memAPI(), waveBank, waveNumber);
    if (!labels)
        return;
    labelWaveBank->setText(labels->bank);
    labelCategory->setText(labels->category);
    labelWaveNumber->setText(labels->number);
    labelWaveName->setText(labels->name);
    if (shell())
        shell()->appendInfoMessageList(
            labelWaveLibrary,
            labels->infoMessage(elementHeading(isVoiceMode(), isDrumVoice(), part(), element())));
    labelWaveLibrary->update();
}

void ElementOscillatorPitch::showWaveLibrary() {
    if (shell())
        shell()->waveLibrary(element());
}

void ElementOscillatorPitch::partOutputSelectChanged(int output) {
    if (output == partOutputValue)
        return;
    partOutputValue = output;
    widgetShowHide();
}

void ElementOscillatorPitch::elementOutChanged(int value) {
    if (value == elementOutValue)
        return;
    elementOutValue = value;
    widgetShowHide();
}

void ElementOscillatorPitch::elementSwChanged(int value) {
    const bool on = value != 0;
    if (on == elementSwitchOn)
        return;
    showElementSw(on);
}

void ElementOscillatorPitch::showElementSw(bool on) {
    elementSwitchOn = on;
    arrows.show(btnElementOutA, btnElementOutB, btnElementOutThru, on);
}

void ElementOscillatorPitch::targetPopupOpened(CPopupDial* pDial) {
    spotlight.popupOpened(pDial);
}

void ElementOscillatorPitch::targetPopupClosed(CPopupDial* pDial) {
    spotlight.popupClosed(pDial);
}
