/*
 * Builds the widgets of one small part strip at fixed pixel positions and then binds its pan and
 * volume controls to parameter addresses. setupUi assigns every member before it calls
 * retranslateUi, which hands three of them to the binding helper.
 */
#include "addons/mainEditor/mixers/part/MixerPartSBarForm.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>

namespace Ui {

void MixerPartSBar::setupUi(QFrame* strip) {
    using namespace mixer_form;
    // A name the caller has already set is kept.
    if (strip->objectName().isEmpty())
        strip->setObjectName(QStringLiteral("MixerPartSBar"));
    strip->resize(801, 27);
    setFormFont(strip);
    strip->setFocusPolicy(Qt::ClickFocus);
    // The two highlights share an origin: the wide one spans the full 801 pixels of the strip, the
    // narrow one 286, which still fits a 290-pixel mixer when the strip starts at x 2 (2 + 286 =
    // 288).
    selectOP = express(strip, "selectOP", {0, 0, 801, 27}, "mixer/kolq_bar_par_on_op.png");
    selectS = express(strip, "selectS", {0, 0, 286, 27}, "mixer/kolq_bar_par_on_s.png");
    buttonSolo = pressSwitch(strip, "buttonSolo", {51, 8, 15, 15}, "mixer/kolq_nsw_solo.png");
    openVoiceLibrary =
        express(strip, "openVoiceLibrary", {71, 10, 95, 11}, "mixer/kolq_bak_voicename_s.png");
    labelCategory = stripText(strip, "labelCategory", {82, 11, 16, 10});
    labelVoiceName = stripText(strip, "labelVoiceName", {103, 11, 59, 10});
    // Has the same rectangle as openVoiceLibrary and is made after the two labels, so it lies over
    // them.
    labelVoiceLibrary = clickArea(strip, "labelVoiceLibrary", {71, 10, 95, 11});
    dialPan = knob(strip, "dialPan", {173, 2, 23, 23}, "common/kolq_knb_s_center.png");
    sliderLevel = levelFader(strip, "sliderLevel", {201, 7, 54, 15});
    textLevel = levelTextBeside(strip, "textLevel", sliderLevel);
    retranslateUi(strip);
}

void MixerPartSBar::retranslateUi(QFrame*) {
    using mixer_form::bind;
    bind(dialPan, "MixerPartSBar", "FEkMultiPartParam8/kPan");
    // Fader and text share one address, so both present the same volume.
    bind(sliderLevel, "MixerPartSBar", "FEkMultiPartParam8/kVolume");
    bind(textLevel, "MixerPartSBar", "FEkMultiPartParam8/kVolume");
}

} // namespace Ui
