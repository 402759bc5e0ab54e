/*
 * Lays out the small audio-input strip, with pan and volume, and binds the controls to their
 * parameter addresses as the last step of setupUi().
 */
#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBarForm.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>

namespace Ui {

void MixerADhBusSBar::setupUi(QFrame* strip) {
    using namespace mixer_form;
    if (strip->objectName().isEmpty())
        strip->setObjectName(QStringLiteral("MixerADhBusSBar"));
    strip->resize(801, 27);
    setFormFont(strip);
    strip->setFocusPolicy(Qt::ClickFocus);
    selectOP = express(strip, "selectOP", {0, 0, 801, 27}, "mixer/kolq_bar_adhbus_on_op.png");
    // The narrow highlight is 286 wide and the controls begin within it: the pan knob ends at 173
    // + 23 = 196 and the fader at 201 + 54 = 255.
    selectS = express(strip, "selectS", {0, 0, 286, 27}, "mixer/kolq_bar_adhbus_on_s.png");
    dialPan = knob(strip, "dialPan", {173, 2, 23, 23}, "common/kolq_knb_s_center.png");
    sliderLevel = levelFader(strip, "sliderLevel", {201, 7, 54, 15});
    // Needs the finished fader, beside which it is placed.
    textLevel = levelTextBeside(strip, "textLevel", sliderLevel);
    retranslateUi(strip);
}

void MixerADhBusSBar::retranslateUi(QFrame*) {
    using mixer_form::bind;
    constexpr char c[] = "MixerADhBusSBar";
    bind(dialPan, c, "FEkMultiAudioInputPartParam8/kPan");
    // The same address goes to fader and text, so both stand for one volume.
    bind(sliderLevel, c, "FEkMultiAudioInputPartParam8/kVolume");
    bind(textLevel, c, "FEkMultiAudioInputPartParam8/kVolume");
}

} // namespace Ui
