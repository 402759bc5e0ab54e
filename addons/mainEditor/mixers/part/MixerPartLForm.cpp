/*
 * Lays out the large part mixer's fixed frame: backgrounds, the multi-common row, the mute
 * controls and the audio-input tab. setupUi creates the widgets back to front, takes the effect
 * controls from a shared builder, and calls retranslateUi last, when the pointers it binds through
 * are set.
 */
#include "addons/mainEditor/mixers/part/MixerPartLForm.h"

#include "addons/mainEditor/mixers/part/MixerFormEffects.h"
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

#include <QFrame>

namespace Ui {

namespace {

constexpr char kContext[] = "MixerPartL";

} // namespace

void MixerPartL::setupUi(QFrame* mixer) {
    using namespace mixer_form;
    if (mixer->objectName().isEmpty())
        mixer->setObjectName(QStringLiteral("MixerPartL"));
    mixer->resize(805, 522);
    setFormFont(mixer);
    backgroundL = express(mixer, "backgroundL", {0, 0, 805, 522}, "mixer/kolq_bak_part_mix_l.png");
    backgroundM = express(mixer, "backgroundM", {0, 0, 493, 522}, "mixer/kolq_bak_part_mix_m.png");
    // The group ends at y 507, where the audio-input tab begins; the tab's 15 pixels then reach
    // the form's full height of 522.
    mixerPartSelectGroup = group(mixer, "mixerPartSelectGroup", {0, 0, 805, 507});
    frameMultiCommon = group(mixerPartSelectGroup, "frameMultiCommon", {2, 18, 801, 27});
    QFrame* strip = frameMultiCommon;
    selectL = express(strip, "selectL", {0, 0, 801, 27}, "mixer/kolq_bar_mul_on_l.png");
    selectM = express(strip, "selectM", {0, 0, 489, 27}, "mixer/kolq_bar_mul_on_m.png");
    openMultiLibrary =
        express(strip, "openMultiLibrary", {35, 10, 114, 11}, "mixer/kolq_bak_multiname.png");
    labelMultiName = stripText(strip, "labelMultiName", {46, 11, 98, 10});
    labelMultiLibrary = clickArea(strip, "labelMultiLibrary", {35, 10, 114, 11});
    // The builder returns the row as a struct, and this copies its pointers into the form's own
    // members, which later code uses by name.
    takeMasterEffectRow(*this, masterEffectRow(strip));
    sliderLevel = levelFader(strip, "sliderLevel", {716, 7, 54, 15});
    textLevel = levelTextBeside(strip, "textLevel", sliderLevel);
    // The mute controls are children of the mixer and lie within the group's rectangle, so they
    // are created after the group to stay above it and receive clicks.
    buttonMuteAll = muteAllButton(mixer);
    buttonsMute = muteColumn(mixer);
    selectADhBus = audioInputTab(mixer);
    retranslateUi(mixer);
}

void MixerPartL::retranslateUi(QFrame*) {
    using namespace mixer_form;
    const char* c = kContext;
    // The row struct is not stored, so it is gathered again from the form's members, which must be
    // filled by then.
    bindMasterEffectRow(masterEffectRowOf(*this), c);
    bind(sliderLevel, c, "00kSystemParam8/kMasterVolume");
    bind(textLevel, c, "00kSystemParam8/kMasterVolume");
    mixer_form::bindMutes(buttonsMute, c);
}

} // namespace Ui
