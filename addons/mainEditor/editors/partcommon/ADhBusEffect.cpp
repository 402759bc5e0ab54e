#include "addons/mainEditor/editors/partcommon/ADhBusEffect.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"

#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/editors/partcommon/EffectOutput.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <initializer_list>

namespace {

// The first output choice, the main outputs: only then are the dry level and the sends used.
constexpr int kOutputMain = 0;

} // namespace

ADhBusEffect::ADhBusEffect(MainEditorIEditorExtensions_vst_rack_qx* window)
    : EffectSuperClass(window) {
    // An audio input has no drum key, no insertion switch and no insertion sends.
    dropVoicePartSends();
    drop(insertionEffectSwCurrent);
    drop(insertionEffectSwBackground);
    // The row and its switches went with their panel: forget them too.
    insertionEffectSwFrame = nullptr;
    for (COnOffButton_vst_rack_qx** gone :
         {&insertionEffectSw1, &insertionEffectSw2, &insertionEffectSw3, &insertionEffectSw4,
          &insertionEffectSw5, &insertionEffectSw6, &insertionEffectSw7, &insertionEffectSw8,
          &insertionEffectSw9, &insertionEffectSw10, &insertionEffectSw11, &insertionEffectSw12,
          &insertionEffectSw13, &insertionEffectSw14, &insertionEffectSw15, &insertionEffectSw16})
        *gone = nullptr;
    setPageBackground(this, QStringLiteral(":/img/editor/kolq_bak_ad.png"));
    output = new EffectOutput;
    stackElementOut->addWidget(output);
    chorus = new EffectParamChorus(nullptr);
    reverb = new EffectParamReverb(nullptr);
    stackEffectParam->addWidget(chorus);
    stackEffectParam->addWidget(reverb);
    const QString chorusSend = QStringLiteral("FEkMultiAudioInputPartParam8/kChorusSend");
    const QString reverbSend = QStringLiteral("FEkMultiAudioInputPartParam8/kReverbSend");
    dialChorusSend->setNamedAddress(chorusSend);
    textChorusSend->setNamedAddress(chorusSend);
    dialReverbSend->setNamedAddress(reverbSend);
    textReverbSend->setNamedAddress(reverbSend);
    connect(output->outputSelect, &QAbstractSlider::valueChanged, this,
            &ADhBusEffect::widgetShowHide);
    setSelection(EffectChorus);
    effectConnection()->setType(EffectConnection::TypeHBusInput);
    selectChorus->setCurrentImage(1);
    selectReverb->setCurrentImage(0);
}

void ADhBusEffect::initialize(J5VIMemAPI_vst_rack_qx* api) {
    EffectSuperClass::initialize(api);
    chorus->initialize(api);
    reverb->initialize(api);
}

void ADhBusEffect::setPart(int part) {
    LateUpdater late(this);
    setPartWithoutAssign(part);
    if (J5VIMemAPI_vst_rack_qx* api = memAPI()) {
        api->MAPI_assignServerPart(output, part);
        api->MAPI_assignServerPart(upperRightBackground, part);
    }
    widgetShowHide();
}

void ADhBusEffect::effectSelect(EffectSelect select) {
    selectChorusOrReverb(select, chorus, reverb);
}

void ADhBusEffect::widgetShowHide() {
    LateUpdater late(this);
    EffectSuperClass::widgetShowHide();
    const bool mainOut = output->outputSelect->value() == kOutputMain;
    for (QWidget* w :
         std::initializer_list<QWidget*>{output->dialDryLevel, output->textDryLevel, dialChorusSend,
                                         textChorusSend, dialReverbSend, textReverbSend})
        w->setVisible(mainOut);
}

void ADhBusEffect::updateMode() {
    EffectSuperClass::updateMode();
    const bool voice = isVoiceMode();
    setPageBackground(this, voice ? QStringLiteral(":/img/editor/kolq_bak_voi_ad.png")
                                  : QStringLiteral(":/img/editor/kolq_bak_ad.png"));
    chorus->voiceMode(voice);
    reverb->voiceMode(voice);
    widgetShowHide();
}
