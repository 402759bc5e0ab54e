#include "addons/mainEditor/mixers/part/MixerPartLForm.h"

#include "addons/mainEditor/mixers/part/MixerFormMutes.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QCoreApplication>
#include <QFrame>
#include <QStringList>

namespace Ui {

namespace {

constexpr char kContext[] = "MixerPartL";
constexpr char kSwitchImage[] = "common/kolq_nsw_3.png";

// The effect switches are lit while their bypass is off.
COnOffButton* bypassSwitch(QWidget* strip, const char* name, int x) {
    COnOffButton* button = mixer_form::pressSwitch(strip, name, {x, 8, 15, 15}, kSwitchImage);
    button->setInvertedLogic(true);
    return button;
}

// The effect types with categories, shown as "category:type".
CVPopup* categoryTypePopup(QWidget* strip, const char* name, const QRect& at) {
    CVPopup* popup =
        mixer_form::popup(strip, name, at, "common/kolq_pdm_ll.png", "common/kolq_pdm_arw_up_l.png",
                          "common/kolq_pdm_arw_dow_l.png", "common/kolq_nsw_incdec.png");
    popup->setCategorySplit(QStringLiteral(":"));
    popup->setTrimLabel(QString(QChar(0xFB02)));
    return popup;
}

// "first" followed by the block's sixteen effect parameters, joined by ";".
QString parameterList(const char* block, const char* first = nullptr) {
    QStringList list;
    if (first)
        list << QLatin1String(block) + QLatin1String(first);
    for (int i = 1; i <= 16; ++i)
        list << QLatin1String(block) + QStringLiteral("kParameter%1").arg(i);
    return list.join(QLatin1Char(';'));
}

void undoList(CVPopup* popup, const QString& list) {
    popup->setUndoNamedAddressList(
        QCoreApplication::translate(kContext, list.toLatin1().constData()));
}

} // namespace

void MixerPartL::setupUi(QFrame* mixer) {
    using namespace mixer_form;
    if (mixer->objectName().isEmpty())
        mixer->setObjectName(QStringLiteral("MixerPartL"));
    mixer->resize(805, 522);
    setFormFont(mixer);
    backgroundL = express(mixer, "backgroundL", {0, 0, 805, 522}, "mixer/kolq_bak_part_mix_l.png");
    backgroundM = express(mixer, "backgroundM", {0, 0, 493, 522}, "mixer/kolq_bak_part_mix_m.png");
    mixerPartSelectGroup = group(mixer, "mixerPartSelectGroup", {0, 0, 805, 507});
    frameMultiCommon = group(mixerPartSelectGroup, "frameMultiCommon", {2, 18, 801, 27});
    QFrame* strip = frameMultiCommon;
    selectL = express(strip, "selectL", {0, 0, 801, 27}, "mixer/kolq_bar_mul_on_l.png");
    selectM = express(strip, "selectM", {0, 0, 489, 27}, "mixer/kolq_bar_mul_on_m.png");
    openMultiLibrary =
        express(strip, "openMultiLibrary", {35, 10, 114, 11}, "mixer/kolq_bak_multiname.png");
    labelMultiName = stripText(strip, "labelMultiName", {46, 11, 98, 10});
    labelMultiLibrary = clickArea(strip, "labelMultiLibrary", {35, 10, 114, 11});
    CPopupDial** gains[] = {&dialEQGain1, &dialEQGain2, &dialEQGain3, &dialEQGain4, &dialEQGain5};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "dialEQGain" + QByteArray::number(i + 1);
        *gains[i] = knob(strip, name.constData(), {155 + 26 * i, 2, 23, 23},
                         "common/kolq_knb_s_center.png");
    }
    buttonInsertionEffect = bypassSwitch(strip, "buttonInsertionEffect", 291);
    buttonMasterEffectM = pressSwitch(strip, "buttonMasterEffectM", {314, 8, 15, 15}, kSwitchImage);
    masterEffectTypeM = categoryTypePopup(strip, "masterEffectTypeM", {329, 7, 124, 17});
    buttonChorus = bypassSwitch(strip, "buttonChorus", 314);
    chorusType = categoryTypePopup(strip, "chorusType", {329, 7, 124, 17});
    buttonReverb = bypassSwitch(strip, "buttonReverb", 457);
    reverbType = popup(strip, "reverbType", {472, 7, 96, 17}, "common/kolq_pdm_rev.png",
                       "common/kolq_pdm_arw_up_rev.png", "common/kolq_pdm_arw_dow_rev.png",
                       "common/kolq_nsw_incdec.png");
    buttonMasterEffectL = pressSwitch(strip, "buttonMasterEffectL", {572, 8, 15, 15}, kSwitchImage);
    masterEffectTypeL = categoryTypePopup(strip, "masterEffectTypeL", {587, 7, 124, 17});
    sliderLevel = levelFader(strip, "sliderLevel", {716, 7, 54, 15});
    textLevel = levelText(strip, "textLevel", {767, 11, 25, 10});
    buttonMuteAll = muteAllButton(mixer);
    buttonsMute = muteColumn(mixer);
    selectADhBus = audioInputTab(mixer);
    retranslateUi(mixer);
}

void MixerPartL::retranslateUi(QFrame*) {
    using mixer_form::bind;
    const char* c = kContext;
    CPopupDial* gains[] = {dialEQGain1, dialEQGain2, dialEQGain3, dialEQGain4, dialEQGain5};
    for (int i = 0; i < 5; ++i)
        bind(gains[i], c, QStringLiteral("00kMultiMasterEqParam8/kEqGain%1").arg(i + 1));
    bind(buttonInsertionEffect, c, "00kEfBypassSwitchParam8/kInsertion");
    bind(buttonChorus, c, "00kEfBypassSwitchParam8/kChorus");
    bind(buttonReverb, c, "00kEfBypassSwitchParam8/kReverb");
    bind(buttonMasterEffectM, c, "00kMultiMasterEffectParam8/kOnOff");
    bind(buttonMasterEffectL, c, "00kMultiMasterEffectParam8/kOnOff");
    bind(masterEffectTypeM, c, "00kMultiMasterEffectParam16/kTypeIndex");
    bind(masterEffectTypeL, c, "00kMultiMasterEffectParam16/kTypeIndex");
    bind(chorusType, c, "00kMultiChorusParam16/kTypeIndex");
    bind(reverbType, c, "00kMultiReverbParam16/kTypeIndex");
    const QString master = parameterList("00kMultiMasterEffectParam16/");
    undoList(masterEffectTypeM, master);
    undoList(masterEffectTypeL, master);
    undoList(chorusType, parameterList("00kMultiChorusParam16/", "kTemplateNumber"));
    undoList(reverbType, parameterList("00kMultiReverbParam16/"));
    bind(sliderLevel, c, "00kSystemParam8/kMasterVolume");
    bind(textLevel, c, "00kSystemParam8/kMasterVolume");
    mixer_form::bindMutes(buttonsMute, c);
}

} // namespace Ui
