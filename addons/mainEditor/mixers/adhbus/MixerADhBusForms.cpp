/*
 * Builds the child widgets of two mixer forms, each with a wide and a narrow background and
 * matching highlights for the multi-common row. Each setupUi creates the backgrounds first, then
 * the row and its controls, then the tab, and calls retranslateUi last because that binds the
 * widgets just made.
 */
#include "addons/mainEditor/mixers/adhbus/MixerADhBusForms.h"

#include "addons/mainEditor/mixers/part/MixerFormEffects.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>

namespace {

void setupMixer(QFrame* mixer, const char* name) {
    // A name the caller has already given the frame is kept.
    if (mixer->objectName().isEmpty())
        mixer->setObjectName(QLatin1String(name));
    mixer->resize(805, 522);
    mixer_form::setFormFont(mixer);
}

// The tab back to the part mixer: an invisible area over the left end of the bottom row.
COnOffButton* partTab(QFrame* mixer) {
    // The row starts at 507 and is 15 high, so it ends at the form's height of 522.
    // MultiCompareMaskRect in AudioInputMixerCore is 507 high and so stops just above it.
    COnOffButton* tab = mixer_form::pressSwitch(mixer, "selectPart", {0, 507, 147, 15});
    tab->setCheckable(false);
    return tab;
}

} // namespace

namespace Ui {

// The fader ends at 201 + 54 = 255 within the row, inside the narrow highlight's 286, so it fits
// both layouts.
void MixerADhBusS::setupUi(QFrame* mixer) {
    using namespace mixer_form;
    setupMixer(mixer, "MixerADhBusS");
    backgroundOP =
        express(mixer, "backgroundOP", {0, 0, 805, 522}, "mixer/kolq_bak_adhbus_mix_op.png");
    backgroundS =
        express(mixer, "backgroundS", {0, 0, 290, 522}, "mixer/kolq_bak_adhbus_mix_s.png");
    frameMultiCommon = group(mixer, "frameMultiCommon", {2, 18, 801, 27});
    selectOP =
        express(frameMultiCommon, "selectOP", {0, 0, 801, 27}, "mixer/kolq_bar_voi_mas_on_op.png");
    selectS =
        express(frameMultiCommon, "selectS", {0, 0, 286, 27}, "mixer/kolq_bar_voi_mas_on_s.png");
    sliderLevel = levelFader(frameMultiCommon, "sliderLevel", {201, 7, 54, 15});
    // Takes the fader as an argument, so the fader must exist first.
    textLevel = levelTextBeside(frameMultiCommon, "textLevel", sliderLevel);
    selectPart = partTab(mixer);
    retranslateUi(mixer);
}

// Fader and text are bound to the same parameter, so both stand for one value.
void MixerADhBusS::retranslateUi(QFrame*) {
    mixer_form::bind(sliderLevel, "MixerADhBusS", "00kSystemParam8/kMasterVolume");
    mixer_form::bind(textLevel, "MixerADhBusS", "00kSystemParam8/kMasterVolume");
}

// Here the fader starts at 716, beyond the narrow highlight's 489, so it lies only in the wide
// layout's area.
void MixerADhBusL::setupUi(QFrame* mixer) {
    using namespace mixer_form;
    setupMixer(mixer, "MixerADhBusL");
    backgroundL =
        express(mixer, "backgroundL", {0, 0, 805, 522}, "mixer/kolq_bak_adhbus_mix_l.png");
    backgroundM =
        express(mixer, "backgroundM", {0, 0, 493, 522}, "mixer/kolq_bak_adhbus_mix_m.png");
    frameMultiCommon = group(mixer, "frameMultiCommon", {2, 18, 801, 27});
    selectL =
        express(frameMultiCommon, "selectL", {0, 0, 801, 27}, "mixer/kolq_bar_voi_adhbus_on_l.png");
    selectM =
        express(frameMultiCommon, "selectM", {0, 0, 489, 27}, "mixer/kolq_bar_voi_adhbus_on_m.png");
    // The effect row is handed to the form here, before retranslateUi asks for it through
    // masterEffectRowOf.
    takeMasterEffectRow(*this, masterEffectRow(frameMultiCommon));
    sliderLevel = levelFader(frameMultiCommon, "sliderLevel", {716, 7, 54, 15});
    textLevel = levelTextBeside(frameMultiCommon, "textLevel", sliderLevel);
    selectPart = partTab(mixer);
    retranslateUi(mixer);
}

void MixerADhBusL::retranslateUi(QFrame*) {
    constexpr char c[] = "MixerADhBusL";
    mixer_form::bindMasterEffectRow(mixer_form::masterEffectRowOf(*this), c);
    mixer_form::bind(sliderLevel, c, "00kSystemParam8/kMasterVolume");
    mixer_form::bind(textLevel, c, "00kSystemParam8/kMasterVolume");
}

} // namespace Ui
