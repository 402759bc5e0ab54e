// Generated once from the walk's findings, then kept by hand: remove an entry when its fault
// is mended (the walk fails on an entry that excuses nothing).
#include "addons/formcheck/tests/walk/OpenFaults.h"

#include <vector>

namespace form_walk {

namespace {

// What reads wrong, for the faults found in many places.
constexpr const char* kFieldBesideFrameReason =
    "the field's line stands one pixel of ground inside its frame's line and reads as that line "
    "drawn twice: the control stands where the design places it, and moving the frame moves the "
    "panel's others";
constexpr const char* kStaggeredCaptionsReason =
    "the captions over one row of controls stand at two heights (a switch's or list's caption at "
    "its control, a knob's a line higher): they read as two rows, and one line for them needs "
    "the row's controls moved";

// Found by the check in the standalone's walk and not mended yet: each says what reads wrong.
const std::vector<form_check::Allowance> kOpenFaults = {
    {{"multi/drum/PartCommonGeneral", "multi/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_general.png (80,16 206x15)",
     "apart",
     kFieldBesideFrameReason},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator"},
     "\"Trigger Mode\" of :/img/editor/kolq_bak_arp.png",
     "row",
     kStaggeredCaptionsReason},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator"},
     "\"Vel Threshold\" of :/img/editor/kolq_bak_arp.png",
     "row",
     kStaggeredCaptionsReason},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator"},
     "\"Start Quantize\" of :/img/editor/kolq_bak_arp.png",
     "row",
     kStaggeredCaptionsReason},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator"},
     "\"Random SFX\" of :/img/editor/kolq_bak_arp.png",
     "row",
     kStaggeredCaptionsReason},
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     ":/img/editor/kolq_bak_ins_efc_par_com.png (128,59 90x12)",
     "apart",
     kFieldBesideFrameReason},
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     ":/img/editor/kolq_bak_ins_efc_par_com.png (85,85 107x11)",
     "apart",
     kFieldBesideFrameReason},
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     ":/img/editor/kolq_bak_ins_efc_par_com.png (85,113 107x11)",
     "apart",
     kFieldBesideFrameReason},
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     ":/img/editor/kolq_bak_ins_efc_par_com.png (128,166 90x12)",
     "apart",
     kFieldBesideFrameReason},
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     ":/img/editor/kolq_bak_ins_efc_par_com.png (85,192 107x11)",
     "apart",
     kFieldBesideFrameReason},
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     ":/img/editor/kolq_bak_ins_efc_par_com.png (85,220 107x11)",
     "apart",
     kFieldBesideFrameReason},
    {{"multi/normal/ElementOscillatorPitch", "voice/normal/ElementOscillatorPitch"},
     "\"Key On Delay\" of :/img/editor/kolq_bak_pitch_osc.png",
     "row",
     kStaggeredCaptionsReason},
    {{"multi/normal/ElementOscillatorPitch", "voice/normal/ElementOscillatorPitch"},
     "\"Segment\" of :/img/editor/kolq_bak_pitch_osc.png",
     "row",
     kStaggeredCaptionsReason},
    {{"multi/normal/ElementFilterTypeFEG", "voice/normal/ElementFilterTypeFEG"},
     "\"Segment\" of FEGFrame/caption",
     "row",
     kStaggeredCaptionsReason},
    {{"voice/drum/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png (80,16 206x15)",
     "apart",
     kFieldBesideFrameReason},
    {{"voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "\"Trigger Mode\" of :/img/editor/kolq_bak_voi_arp.png",
     "row",
     kStaggeredCaptionsReason},
    {{"voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "\"Vel Threshold\" of :/img/editor/kolq_bak_voi_arp.png",
     "row",
     kStaggeredCaptionsReason},
    {{"voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "\"Start Quantize\" of :/img/editor/kolq_bak_voi_arp.png",
     "row",
     kStaggeredCaptionsReason},
    {{"voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "\"Random SFX\" of :/img/editor/kolq_bak_voi_arp.png",
     "row",
     kStaggeredCaptionsReason},
    {{"effects/part-insertion/wah-auto", "effects/part-insertion/wah-auto/top-below-bottom",
      "effects/voice-insertion/wah-auto"},
     "\"TYPE\" of :/img/zwah_bak_ato.png",
     "row",
     kStaggeredCaptionsReason},
    {{"effects/part-insertion/wah-touch", "effects/part-insertion/wah-touch/top-below-bottom",
      "effects/voice-insertion/wah-touch"},
     "\"TYPE\" of :/img/zwah_bak_tch.png",
     "row",
     kStaggeredCaptionsReason},
    {{"effects/part-insertion/wah-pedal", "effects/part-insertion/wah-pedal/top-below-bottom",
      "effects/voice-insertion/wah-pedal"},
     "\"TYPE\" of :/img/zwah_bak_pdl.png",
     "row",
     kStaggeredCaptionsReason},
};

// In a DAW host's walk of the dialogs. The About panel's plug-in line is the design's, kept here
// because only a DAW host shows it.
const std::vector<form_check::Allowance> kOpenFaultsInADaw = {
    {{"about/1/about"},
     "aboutBackground/labelPlugInInfo",
     "contrast",
     "the design draws the About panel's plug-in line in (102, 102, 102): fine print, 3.7:1 on "
     "the panel's black; only a DAW host shows it"},
};

} // namespace

std::span<const form_check::Allowance> openFaults(bool daw) {
    if (daw)
        return kOpenFaultsInADaw;
    return kOpenFaults;
}

// In a DAW host the port panel has no keyboard-input row (it is hidden, and its port rows stand
// where the panel's construction moves them): the dialogs' Data Port frame keeps the row's place
// empty. The dialog's background is the standalone's, whose walk fills the place, so the
// allowance holds for this walk only.
std::span<const form_check::Allowance> dawAllowances() {
    static const std::vector<form_check::Allowance> kInADaw = {
        {{"sync/3/setup"},
         ":/img/kolq_bak_setup.png frame (219,129 576x127)",
         "bare",
         "in a DAW host the design's port panel hides the keyboard-input row and stands the USB "
         "popup at 76: the Data Port frame keeps the row's place empty"},
        {{"sync/7/syncDialog"},
         ":/img/kolq_bak_sync.png frame (219,129 576x127)",
         "bare",
         "in a DAW host the design's port panel hides the keyboard-input row and stands the USB "
         "popup at 76: the Data Port frame keeps the row's place empty"},
    };
    return kInADaw;
}

} // namespace form_walk
