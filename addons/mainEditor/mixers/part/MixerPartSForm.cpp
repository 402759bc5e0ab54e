/*
 * Lays out the small mixer's fixed part: backgrounds, the multi-common strip and the mute
 * controls. The sixteen part strips are not made here. setupUi creates the widgets, parents before
 * children, and finishes with retranslateUi, which binds the created controls to their addresses.
 */
#include "addons/mainEditor/mixers/part/MixerPartSForm.h"

#include "addons/mainEditor/mixers/part/MixerFormMutes.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>

namespace Ui {

void MixerPartS::setupUi(QFrame* mixer) {
    using namespace mixer_form;
    if (mixer->objectName().isEmpty())
        mixer->setObjectName(QStringLiteral("MixerPartS"));
    mixer->resize(805, 522);
    setFormFont(mixer);
    backgroundOP =
        express(mixer, "backgroundOP", {0, 0, 805, 522}, "mixer/kolq_bak_part_mix_op.png");
    backgroundS = express(mixer, "backgroundS", {0, 0, 290, 522}, "mixer/kolq_bak_part_mix_s.png");
    // Ends 15 pixels above the bottom of the 522-pixel form.
    mixerPartSelectGroup = group(mixer, "mixerPartSelectGroup", {0, 0, 805, 507});
    frameMultiCommon = group(mixerPartSelectGroup, "frameMultiCommon", {2, 18, 801, 27});
    // From here on coordinates are relative to the common strip, not to the mixer: the fader at x
    // 201 sits at 203 in the group, because the strip starts at x 2.
    QFrame* strip = frameMultiCommon;
    selectOP = express(strip, "selectOP", {0, 0, 801, 27}, "mixer/kolq_bar_mul_on_op.png");
    selectS = express(strip, "selectS", {0, 0, 286, 27}, "mixer/kolq_bar_mul_on_s.png");
    openMultiLibrary =
        express(strip, "openMultiLibrary", {35, 10, 114, 11}, "mixer/kolq_bak_multiname.png");
    labelMultiName = stripText(strip, "labelMultiName", {46, 11, 98, 10});
    labelMultiLibrary = clickArea(strip, "labelMultiLibrary", {35, 10, 114, 11});
    sliderLevel = levelFader(strip, "sliderLevel", {201, 7, 54, 15});
    // Takes the fader as an argument, so the fader has to exist first.
    textLevel = levelTextBeside(strip, "textLevel", sliderLevel);
    // These three are given the mixer itself, not the select group, unlike the strip above.
    buttonMuteAll = muteAllButton(mixer);
    buttonsMute = muteColumn(mixer);
    selectADhBus = audioInputTab(mixer);
    retranslateUi(mixer);
}

void MixerPartS::retranslateUi(QFrame*) {
    using mixer_form::bind;
    // Fader and text share one address and so present the same master volume.
    bind(sliderLevel, "MixerPartS", "00kSystemParam8/kMasterVolume");
    bind(textLevel, "MixerPartS", "00kSystemParam8/kMasterVolume");
    mixer_form::bindMutes(buttonsMute, "MixerPartS");
}

} // namespace Ui
