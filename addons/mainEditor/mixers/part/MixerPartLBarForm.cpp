/*
 * Lays out one part strip of the large mixer and ties its controls to parameter addresses. setupUi
 * creates the controls from left to right with the shared mixer_form builders, which fix their
 * look, and ends by calling retranslateUi to bind them. Creation order also decides stacking,
 * since a later sibling widget lies above an earlier one: the highlights come first so that they
 * stay behind the controls.
 */
#include "addons/mainEditor/mixers/part/MixerPartLBarForm.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>

namespace Ui {

namespace {

constexpr char kCenterKnob[] = "common/kolq_knb_s_center.png";
constexpr char kLeftKnob[] = "common/kolq_knb_s_left.png";

} // namespace

void MixerPartLBar::setupUi(QFrame* strip) {
    using namespace mixer_form;
    // A name the caller has already given the strip is kept.
    if (strip->objectName().isEmpty())
        strip->setObjectName(QStringLiteral("MixerPartLBar"));
    strip->resize(801, 27);
    setFormFont(strip);
    strip->setFocusPolicy(Qt::ClickFocus);
    selectL = express(strip, "selectL", {0, 0, 801, 27}, "mixer/kolq_bar_par_on_l.png");
    // The medium highlight covers 489 of the 801 pixels, so it ends just before the reverb knob at
    // x 490.
    selectM = express(strip, "selectM", {0, 0, 489, 27}, "mixer/kolq_bar_par_on_m.png");
    buttonSolo = pressSwitch(strip, "buttonSolo", {51, 8, 15, 15}, "mixer/kolq_nsw_solo.png");
    openVoiceLibrary =
        express(strip, "openVoiceLibrary", {71, 10, 260, 11}, "mixer/kolq_bak_voicename_l.png");
    labelCategory = stripText(strip, "labelCategory", {82, 11, 40, 10});
    labelBank = stripText(strip, "labelBank", {131, 11, 20, 10});
    labelProgramNumber = stripText(strip, "labelProgramNumber", {159, 11, 20, 10});
    labelVoiceName = stripText(strip, "labelVoiceName", {187, 11, 139, 10});
    // This has the same rectangle as openVoiceLibrary and is created after the four texts, so it
    // lies over them and takes the mouse for the whole voice field.
    labelVoiceLibrary = clickArea(strip, "labelVoiceLibrary", {71, 10, 260, 11});
    dialEQLowGain = partEqGain(strip, "dialEQLowGain", 338);
    dialEQMidGain = partEqGain(strip, "dialEQMidGain", 364);
    dialEQHighGain = partEqGain(strip, "dialEQHighGain", 390);
    buttonInsertion =
        pressSwitch(strip, "buttonInsertion", {425, 10, 28, 11}, "common/kolq_nsw_1_l.png");
    dialChorusSend = knob(strip, "dialChorusSend", {464, 2, 23, 23}, kLeftKnob);
    dialReverbSend = knob(strip, "dialReverbSend", {490, 2, 23, 23}, kLeftKnob);
    dialPan = knob(strip, "dialPan", {521, 2, 23, 23}, kCenterKnob);
    sliderLevel = levelFader(strip, "sliderLevel", {549, 7, 54, 15});
    // The text is placed from the fader's geometry, so the fader must already be in place. With
    // the fader at x 549 and 54 wide, the text starts at 603 and ends before 628, clear of the
    // popup at 631.
    textLevel = levelTextBeside(strip, "textLevel", sliderLevel);
    rcvChannel = popup(strip, "rcvChannel", {631, 7, 54, 17}, "common/kolq_pdm_s.png",
                       "common/kolq_pdm_arw_up_s.png", "common/kolq_pdm_arw_dow_s.png",
                       "common/kolq_nsw_incdec.png");
    // No spin picture is passed, so the value field takes the full 72 pixels; rcvChannel, with its
    // 17-pixel spin part, keeps 37 of its 54.
    popupOutputSelect =
        popup(strip, "popupOutputSelect", {688, 7, 72, 17}, "common/kolq_pdm_sm.png",
              "common/kolq_pdm_arw_up_sm.png", "common/kolq_pdm_arw_dow_sm.png");
    buttonArpeggio =
        pressSwitch(strip, "buttonArpeggio", {766, 10, 28, 11}, "common/kolq_nsw_1_l.png");
    // Binding dereferences the controls, so it has to come after the last one is created.
    retranslateUi(strip);
}

void MixerPartLBar::retranslateUi(QFrame*) {
    using mixer_form::bind;
    constexpr char c[] = "MixerPartLBar";
    bind(dialEQLowGain, c, "FEkMultiPartEqParam8/kEqLowGain");
    bind(dialEQMidGain, c, "FEkMultiPartEqParam8/kEqMidGain");
    bind(dialEQHighGain, c, "FEkMultiPartEqParam8/kEqHighGain");
    bind(buttonInsertion, c, "FEkMultiPartParam8/kInsertionSwitch");
    bind(dialChorusSend, c, "FEkMultiPartParam8/kChorusSend");
    bind(dialReverbSend, c, "FEkMultiPartParam8/kReverbSend");
    bind(dialPan, c, "FEkMultiPartParam8/kPan");
    // Fader and text share one address, so both stand for the same volume value and must be
    // changed together.
    bind(sliderLevel, c, "FEkMultiPartParam8/kVolume");
    bind(textLevel, c, "FEkMultiPartParam8/kVolume");
    bind(rcvChannel, c, "FEkMultiPartParam8/kReceiveChannel");
    bind(popupOutputSelect, c, "FEkMultiPartParam8/kOutputSelect");
    bind(buttonArpeggio, c, "FEkArpeggioPartParam8/kSwitch");
}

} // namespace Ui
