/*
 * Builds the widgets of the large voice mixer and ties its controls to parameter addresses.
 * setupUi makes the frame, the backgrounds and then the two rows, and keeps the widgets in the
 * form's members; retranslateUi reads those members, so it runs only after they are filled. One
 * widget tree serves both looks: the wide and the narrow background, and each row's two
 * highlights, start at the same corner. The form hides none of them, which leaves that choice to
 * the widget that uses it.
 */
#include "addons/mainEditor/mixers/voice/MixerVoiceLForm.h"

#include "addons/mainEditor/mixers/part/MixerFormEffects.h"
#include "addons/mainEditor/mixers/part/MixerFormMutes.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "addons/mainEditor/mixers/voice/VoiceMixerForm.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>
#include <QMetaObject>

namespace Ui {

namespace {

// Goes to the bind calls with each address. The frame's object name is the same text but is given
// separately in setupUi, so changing one leaves the other as it was.
constexpr char kContext[] = "MixerVoiceL";
constexpr char kCentreKnob[] = "common/kolq_knb_s_center.png";
constexpr char kLeftKnob[] = "common/kolq_knb_s_left.png";

} // namespace

// The order of creation is also the stacking order: Qt puts a later sibling above an earlier one,
// so the backgrounds come before the rows and the highlights before the controls of their row.
void MixerVoiceL::setupUi(QFrame* mixer) {
    using namespace mixer_form;
    voice_mixer_form::setupFrame(mixer, "MixerVoiceL");
    backgroundL = express(mixer, "backgroundL", {0, 0, 805, 522}, "mixer/kolq_bak_voi_mix_l.png");
    backgroundM = express(mixer, "backgroundM", {0, 0, 493, 522}, "mixer/kolq_bak_voi_mix_m.png");
    frameMultiCommon = group(mixer, "frameMultiCommon", voice_mixer_form::kCommonRow);
    QFrame* common = frameMultiCommon;
    selectMultiL =
        express(common, "selectMultiL", {0, 0, 801, 27}, "mixer/kolq_bar_voi_adhbus_on_l.png");
    selectMultiM =
        express(common, "selectMultiM", {0, 0, 489, 27}, "mixer/kolq_bar_voi_adhbus_on_m.png");
    // Fills the members for the master EQ, the effect switches and the effect types in one go;
    // retranslateUi gathers the same members again through masterEffectRowOf to bind them.
    takeMasterEffectRow(*this, masterEffectRow(common));
    // Places inside a row count from the row's corner: the row starts at 2, 18, so this fader
    // stands at 718, 25 in the mixer.
    sliderMultiLevel = levelFader(common, "sliderMultiLevel", {716, 7, 54, 15});
    textMultiLevel = levelTextBeside(common, "textMultiLevel", sliderMultiLevel);

    frameVoicePart = group(mixer, "frameVoicePart", voice_mixer_form::kVoiceRow);
    QFrame* voice = frameVoicePart;
    selectVoiceL =
        express(voice, "selectVoiceL", {0, 0, 801, 27}, "mixer/kolq_bar_voi_par_on_l.png");
    selectVoiceM =
        express(voice, "selectVoiceM", {0, 0, 489, 27}, "mixer/kolq_bar_voi_par_on_m.png");
    // The mark goes in before the four texts and the click area after them, on the same rectangle.
    // The texts therefore stay readable over the mark, and the click area on top takes the mouse
    // for the whole strip; the name ends at 187 + 139 = 326, inside the strip's end at 331.
    openVoiceLibrary =
        express(voice, "openVoiceLibrary", {71, 10, 260, 11}, "mixer/kolq_bak_voicename_l.png");
    labelCategory = stripText(voice, "labelCategory", {82, 11, 40, 10});
    labelBank = stripText(voice, "labelBank", {131, 11, 20, 10});
    labelProgramNumber = stripText(voice, "labelProgramNumber", {159, 11, 20, 10});
    labelVoiceName = stripText(voice, "labelVoiceName", {187, 11, 139, 10});
    labelVoiceLibrary = clickArea(voice, "labelVoiceLibrary", {71, 10, 260, 11});
    dialEQLowGain = partEqGain(voice, "dialEQLowGain", 338);
    dialEQMidGain = partEqGain(voice, "dialEQMidGain", 364);
    dialEQHighGain = partEqGain(voice, "dialEQHighGain", 390);
    dialChorusSend = knob(voice, "dialChorusSend", {464, 2, 23, 23}, kLeftKnob);
    dialReverbSend = knob(voice, "dialReverbSend", {490, 2, 23, 23}, kLeftKnob);
    dialPan = knob(voice, "dialPan", {521, 2, 23, 23}, kCentreKnob);
    sliderVoiceLevel = levelFader(voice, "sliderVoiceLevel", {549, 7, 54, 15});
    textVoiceLevel = levelTextBeside(voice, "textVoiceLevel", sliderVoiceLevel);
    buttonArpeggio =
        pressSwitch(voice, "buttonArpeggio", {766, 10, 28, 11}, "common/kolq_nsw_1_l.png");
    // A child of the mixer and not of a row, so it does not move or hide with either row.
    selectADhBus = audioInputTab(mixer);
    retranslateUi(mixer);
    // Qt matches slots named on_object_signal with the object names of existing children, so this
    // has to follow the creation of the widgets.
    QMetaObject::connectSlotsByName(mixer);
}

// Sets addresses, not visible texts. A fader and its text get the same address, so both stand for
// one parameter and must be changed together.
void MixerVoiceL::retranslateUi(QFrame*) {
    using namespace mixer_form;
    const char* c = kContext;
    bindMasterEffectRow(masterEffectRowOf(*this), c);
    bind(sliderMultiLevel, c, "00kSystemParam8/kMasterVolume");
    bind(textMultiLevel, c, "00kSystemParam8/kMasterVolume");
    bind(dialEQLowGain, c, "FEkMultiPartEqParam8/kEqLowGain");
    bind(dialEQMidGain, c, "FEkMultiPartEqParam8/kEqMidGain");
    bind(dialEQHighGain, c, "FEkMultiPartEqParam8/kEqHighGain");
    bind(dialChorusSend, c, "FEkMultiPartParam8/kChorusSend");
    bind(dialReverbSend, c, "FEkMultiPartParam8/kReverbSend");
    bind(dialPan, c, "FEkMultiPartParam8/kPan");
    bind(sliderVoiceLevel, c, "FEkMultiPartParam8/kVolume");
    bind(textVoiceLevel, c, "FEkMultiPartParam8/kVolume");
    bind(buttonArpeggio, c, "FEkArpeggioPartParam8/kSwitch");
}

} // namespace Ui
