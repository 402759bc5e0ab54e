#include "addons/formcheck/FormAllowances.h"

namespace form_check {

namespace {

// Form (a part of the form's name), object, rule, and the design's words for it.
const Allowance kAllowances[] = {
    // The small mixers are forms 805 pixels wide shown 290 wide: their wide rows and the
    // audio-input tab run past the narrow mixer's edge.
    {"MixerPartS", "mixerPartSelectGroup", "outside",
     "mixerPartSelectGroup | QFrame | mixer, 0, 0, 805 x 507 | parent of the strips and the "
     "part selects"},
    {"MixerPartS", "selectADhBus", "outside",
     "selectADhBus | COnOffButton | mixer, 147, 507, 658 x 15 | the tab to the audio-input "
     "mixer"},
    {"MixerADhBusS", "frameMultiCommon", "outside",
     "frameMultiCommon | QFrame | mixer, 2, 18, 801 x 27 | the multi-common strip"},
    {"MixerADhBusS", "MixerADhBusSBar", "outside", "Form \"MixerADhBusSBar\", 801 x 27"},
    {"MixerVoiceS", "frameMultiCommon", "outside",
     "frameMultiCommon | QFrame | frame | 2, 18, 801, 27"},
    {"MixerVoiceS", "frameVoicePart", "outside",
     "frameVoicePart | QFrame | frame | 2, 70, 801, 27"},
    {"MixerVoiceS", "selectADhBus", "outside",
     "selectADhBus | COnOffButton | frame | 147, 507, 658, 15 | as in the small form"},
    // The mute-all button stands over the mute column, five pixels above it: its face is the
    // column's caption.
    {"MixerPart", "buttonsMute", "caption",
     "buttonMuteAll | COnOffButton | mixer, 37, 52, 13 x 13 | \"mixer/kolq_nsw_mute_all.png\"; "
     "buttonsMute | CPluralButtons | mixer, 36, 70, 15 x 432"},
    // The knob function buttons are pictures of their functions.
    {"keyboard", "functionSelectBackground/btnFuncSelTone1", "caption",
     "btnFuncSelTone1, btnFuncSelTone2, btnFuncSelEq, btnFuncSelAsgn | CRadioButton | "
     "image \":/img/lower/kolq_nsw_assign_sel_1.png\" ... \"_4.png\" for k = 0-3; onValue k"},
    // The arpeggio tabs are pictures of their names (ARP 1 to ARP 5).
    {"PartCommonArpeggiator", "selectArpBackground/btnArp3", "caption",
     "btnArp3 | CRadioButton | selectArpBackground | 120, 0, 58, 15 | "
     "\"00kArpeggioCommonParam8/kIndex\" | tab button, onValue 2"},
    // The drum-key spin lies under the drum-key tab, which shows the key it steps and carries
    // the caption of both.
    {"drum/tree", "TreePart/selectDrum/selectDrumPartCommonElement/spinDrumKey", "caption",
     "selectDrumKey | tab | selectDrumPartCommonElement | 0, 122, 28, 13 | drum-key tab; "
     "spinDrumKey | CSpinButton | selectDrumPartCommonElement | 0, 135, 28, 13 | steps the "
     "selected drum key"},
};

} // namespace

std::span<const Allowance> allowances() {
    return kAllowances;
}

} // namespace form_check
