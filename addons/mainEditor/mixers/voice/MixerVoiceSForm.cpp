/*
 * Builds the widgets of the small voice mixer and ties its volume and pan controls to parameter
 * addresses. setupUi fills the members from back to front, retranslateUi then binds them, and the
 * slots are connected by name last. The wide and the narrow images are both created here, and the
 * mixer that uses the form picks the visible ones.
 */
#include "addons/mainEditor/mixers/voice/MixerVoiceSForm.h"

#include "addons/mainEditor/mixers/part/MixerFormMutes.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "addons/mainEditor/mixers/voice/VoiceMixerForm.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>
#include <QMetaObject>

namespace Ui {

// Needs a frame that lives as long as the members are used, since the widgets are made as its
// children and Qt deletes them with it.
void MixerVoiceS::setupUi(QFrame* mixer) {
    using namespace mixer_form;
    voice_mixer_form::setupFrame(mixer, "MixerVoiceS");
    backgroundOP =
        express(mixer, "backgroundOP", {0, 0, 805, 522}, "mixer/kolq_bak_voi_mix_op.png");
    // Made after the wide background and so above it: while both are visible, this one covers the
    // left 290 pixels.
    backgroundS = express(mixer, "backgroundS", {0, 0, 290, 522}, "mixer/kolq_bak_voi_mix_s.png");
    frameMultiCommon = group(mixer, "frameMultiCommon", voice_mixer_form::kCommonRow);
    selectMultiOP = express(frameMultiCommon, "selectMultiOP", {0, 0, 801, 27},
                            "mixer/kolq_bar_voi_mas_on_op.png");
    // With the row starting at 2, the narrow highlight ends at 288, just inside the 290 pixels of
    // the narrow background; the wide one fills the row's 801.
    selectMultiS = express(frameMultiCommon, "selectMultiS", {0, 0, 286, 27},
                           "mixer/kolq_bar_voi_mas_on_s.png");
    // The fader ends at 201 + 54 = 255 within the row, so one position serves both looks and
    // stretching need not move it.
    sliderMultiLevel = levelFader(frameMultiCommon, "sliderMultiLevel", {201, 7, 54, 15});
    textMultiLevel = levelTextBeside(frameMultiCommon, "textMultiLevel", sliderMultiLevel);
    frameVoicePart = group(mixer, "frameVoicePart", voice_mixer_form::kVoiceRow);
    selectVoiceOP = express(frameVoicePart, "selectVoiceOP", {0, 0, 801, 27},
                            "mixer/kolq_bar_voi_par_on_op.png");
    selectVoiceS =
        express(frameVoicePart, "selectVoiceS", {0, 0, 286, 27}, "mixer/kolq_bar_voi_par_on_s.png");
    // Mark, texts and click area are stacked in this order on one strip from 71 to 166. The name
    // ends at 162, and the click area must stay last to receive clicks made on the texts.
    openVoiceLibrary = express(frameVoicePart, "openVoiceLibrary", {71, 10, 95, 11},
                               "mixer/kolq_bak_voicename_s.png");
    labelCategory = stripText(frameVoicePart, "labelCategory", {82, 11, 16, 10});
    labelVoiceName = stripText(frameVoicePart, "labelVoiceName", {103, 11, 59, 10});
    labelVoiceLibrary = clickArea(frameVoicePart, "labelVoiceLibrary", {71, 10, 95, 11});
    dialVoicePan =
        knob(frameVoicePart, "dialVoicePan", {173, 2, 23, 23}, "common/kolq_knb_s_center.png");
    sliderVoiceLevel = levelFader(frameVoicePart, "sliderVoiceLevel", {201, 7, 54, 15});
    textVoiceLevel = levelTextBeside(frameVoicePart, "textVoiceLevel", sliderVoiceLevel);
    selectADhBus = audioInputTab(mixer);
    // The members hold no usable pointers before this point, so binding cannot move further up.
    retranslateUi(mixer);
    QMetaObject::connectSlotsByName(mixer);
}

// The category and name labels are left out: they get their text from the mixer, not from an
// address.
void MixerVoiceS::retranslateUi(QFrame*) {
    using mixer_form::bind;
    const char* c = "MixerVoiceS";
    bind(sliderMultiLevel, c, "00kSystemParam8/kMasterVolume");
    bind(textMultiLevel, c, "00kSystemParam8/kMasterVolume");
    bind(dialVoicePan, c, "00kMultiPartParam8/kPan");
    bind(sliderVoiceLevel, c, "00kMultiPartParam8/kVolume");
    bind(textVoiceLevel, c, "00kMultiPartParam8/kVolume");
}

} // namespace Ui
