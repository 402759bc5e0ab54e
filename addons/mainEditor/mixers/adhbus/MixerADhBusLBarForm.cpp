/*
 * Creates the controls of the large audio-input strip at fixed places and binds them to their
 * parameter addresses. setupUi() builds the widgets first and then calls retranslateUi(), which
 * reads the pointers just stored and so must not run earlier.
 */
#include "addons/mainEditor/mixers/adhbus/MixerADhBusLBarForm.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>

namespace Ui {

namespace {

constexpr char kLeftKnob[] = "common/kolq_knb_s_left.png";

} // namespace

void MixerADhBusLBar::setupUi(QFrame* strip) {
    using namespace mixer_form;
    // A name given by the caller is kept; the default serves a strip that has none.
    if (strip->objectName().isEmpty())
        strip->setObjectName(QStringLiteral("MixerADhBusLBar"));
    strip->resize(801, 27);
    setFormFont(strip);
    strip->setFocusPolicy(Qt::ClickFocus);
    // Both highlights start at the strip's left edge and are created before the controls, which Qt
    // therefore stacks above them.
    selectL = express(strip, "selectL", {0, 0, 801, 27}, "mixer/kolq_bar_adhbus_on_l.png");
    selectM = express(strip, "selectM", {0, 0, 489, 27}, "mixer/kolq_bar_adhbus_on_m.png");
    dialChorusSend = knob(strip, "dialChorusSend", {464, 2, 23, 23}, kLeftKnob);
    // From here on the controls start at x 490 or more, beyond the 489-pixel medium highlight.
    dialReverbSend = knob(strip, "dialReverbSend", {490, 2, 23, 23}, kLeftKnob);
    dialPan = knob(strip, "dialPan", {521, 2, 23, 23}, "common/kolq_knb_s_center.png");
    sliderLevel = levelFader(strip, "sliderLevel", {549, 7, 54, 15});
    // Placed relative to the fader, so sliderLevel has to exist first.
    textLevel = levelTextBeside(strip, "textLevel", sliderLevel);
    popupOutputSelect =
        popup(strip, "popupOutputSelect", {688, 7, 72, 17}, "common/kolq_pdm_sm.png",
              "common/kolq_pdm_arw_up_sm.png", "common/kolq_pdm_arw_dow_sm.png");
    retranslateUi(strip);
}

void MixerADhBusLBar::retranslateUi(QFrame*) {
    using mixer_form::bind;
    constexpr char c[] = "MixerADhBusLBar";
    bind(dialChorusSend, c, "FEkMultiAudioInputPartParam8/kChorusSend");
    bind(dialReverbSend, c, "FEkMultiAudioInputPartParam8/kReverbSend");
    bind(dialPan, c, "FEkMultiAudioInputPartParam8/kPan");
    // Fader and typed value share one address: they are two views of the same volume.
    bind(sliderLevel, c, "FEkMultiAudioInputPartParam8/kVolume");
    bind(textLevel, c, "FEkMultiAudioInputPartParam8/kVolume");
    bind(popupOutputSelect, c, "FEkMultiAudioInputPartParam8/kOutputSelect");
}

} // namespace Ui
