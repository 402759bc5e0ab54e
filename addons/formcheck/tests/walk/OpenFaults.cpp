// Generated once from the walk's findings, then kept by hand: remove an entry when its fault
// is mended (the walk fails on an entry that excuses nothing).
#include "addons/formcheck/tests/walk/OpenFaults.h"

#include <vector>

namespace form_walk {

namespace {

// Found by the check in the standalone's walk and not mended yet: each says what reads wrong.
const std::vector<form_check::Allowance> kOpenFaults = {
    // Columns of captions at uneven distances from their controls, found when the check came
    // to judge a column as it judges a row (the effect pages' left column is mended).
    {{"multi/mixer/MixerPartS"},
     "\"LEVEL\" of :/img/mixer/kolq_bak_part_mix_s.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"LEVEL\" above it in its "
     "column 10 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/mixer/MixerPartS/sliding"},
     "\"LEVEL\" of :/img/mixer/kolq_bak_part_mix_op.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"LEVEL\" above it in its "
     "column 10 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonGeneral", "multi/drum/PartCommonGeneral"},
     "\"Category 2\" of :/img/editor/kolq_bak_general.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"Category 1\" above it in its "
     "column 2 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonGeneral", "multi/drum/PartCommonGeneral"},
     "\"Sub 2\" of :/img/editor/kolq_bak_general.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"Sub 1\" above it in its "
     "column 2 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonGeneral"},
     "\"Micro Tuning\" of caption",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"Rcv Ch\" above it in its "
     "column 2 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonGeneral", "multi/drum/PartCommonGeneral"},
     "\"Dry\" of :/img/editor/kolq_bak_general.png",
     "centred",
     "the caption stands 6 px over its control from its baseline, \"Output\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     "\"Mode\" of caption",
     "centred",
     "the caption stands 2 px over its control from its baseline, \"Porta\" above it in its "
     "column 7 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonArpeggiator", "multi/drum/PartCommonArpeggiator"},
     "\"Loop\" of :/img/editor/kolq_bak_arp.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"Velocity\" above it in its "
     "column 5 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonArpeggiator", "multi/drum/PartCommonArpeggiator"},
     "\"Start Quantize\" of :/img/editor/kolq_bak_arp.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"Strength\" above it in its "
     "column 5 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonControlSet", "multi/drum/PartCommonControlSet"},
     "\"Bank Sel\" of :/img/editor/kolq_bak_controlset.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"Program\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonControlSet", "multi/drum/PartCommonControlSet"},
     "\"Aftertouch\" of :/img/editor/kolq_bak_controlset.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"Pitch Bend\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonControlSet", "multi/drum/PartCommonControlSet"},
     "\"Pan\" of :/img/editor/kolq_bak_controlset.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"Vol\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonControlSet"},
     "\"Sus\" of partCommonRCVControlSet/caption",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"MW\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonControlSet", "multi/drum/PartCommonControlSet"},
     "\"FC2\" of :/img/editor/kolq_bak_controlset.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"FC1\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonControlSet", "multi/drum/PartCommonControlSet"},
     "\"RB\" of :/img/editor/kolq_bak_controlset.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"FS\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonControlSet", "multi/drum/PartCommonControlSet"},
     "\"AK2\" of :/img/editor/kolq_bak_controlset.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"AK1\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonControlSet", "multi/drum/PartCommonControlSet"},
     "\"AS2\" of :/img/editor/kolq_bak_controlset.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"AS1\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "\"Random Speed\" of partCommonLFODrum/caption",
     "centred",
     "the caption stands 6 px over its control from its baseline, \"Sync\" above it in its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "\"Depth\" of :/img/editor/kolq_bak_lfo.png",
     "centred",
     "the caption stands 7 px over its control from its baseline, \"Phase\" above it in its "
     "column 2 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/EffectSuperClass", "multi/drum/EffectSuperClass", "multi/EffectSuperClass",
      "multi/audio-input/EffectSuperClass", "voice/normal/EffectSuperClass",
      "voice/drum/EffectSuperClass", "voice/audio-input/EffectSuperClass"},
     "\"Type\" of upperRightBackground/chorus/caption",
     "centred",
     "the caption stands 2 px over its control from its baseline, \"Category\" above it in its "
     "column 1 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/EffectSuperClass", "multi/drum/EffectSuperClass", "multi/EffectSuperClass",
      "multi/audio-input/EffectSuperClass", "voice/normal/EffectSuperClass",
      "voice/drum/EffectSuperClass", "voice/audio-input/EffectSuperClass"},
     "\"Type\" of upperRightBackground/reverb/caption",
     "centred",
     "the caption stands 2 px over its control from its baseline, \"Category\" above it in its "
     "column 1 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/ElementOscillatorPitch", "voice/normal/ElementOscillatorPitch"},
     "\"Vel X-Fade\" of :/img/editor/kolq_bak_pitch_osc.png",
     "centred",
     "the caption stands 5 px over its control from its baseline, \"Key On Delay\" above it in its "
     "column 2 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/normal/ElementFilterTypeFEG", "voice/normal/ElementFilterTypeFEG"},
     "\"HPF Sensitivity\" of caption",
     "centred",
     "the caption stands 5 px over its control from its baseline, \"Cut Sensitivity\" above it in "
     "its "
     "column 4 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/drum/ElementOscillatorPitch", "voice/drum/ElementOscillatorPitch"},
     "\"Alt Group\" of :/img/editor/kolq_bak_pitch_osc_drum.png",
     "centred",
     "the caption stands 2 px over its control from its baseline, \"Wave\" above it in its "
     "column 3 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/mixer/MixerADhBusS", "voice/mixer/MixerADhBusS"},
     "\"LEVEL\" of :/img/mixer/kolq_bak_adhbus_mix_s.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"LEVEL\" above it in its "
     "column 10 px: the column's captions stand at uneven distances from their controls"},
    {{"multi/mixer/MixerADhBusS/sliding", "voice/mixer/MixerADhBusS/sliding"},
     "\"LEVEL\" of :/img/mixer/kolq_bak_adhbus_mix_op.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"LEVEL\" above it in its "
     "column 10 px: the column's captions stand at uneven distances from their controls"},
    {{"voice/mixer/MixerVoiceS"},
     "\"LEVEL\" of :/img/mixer/kolq_bak_voi_mix_s.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"LEVEL\" above it in its "
     "column 10 px: the column's captions stand at uneven distances from their controls"},
    {{"voice/mixer/MixerVoiceS/sliding"},
     "\"LEVEL\" of :/img/mixer/kolq_bak_voi_mix_op.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"LEVEL\" above it in its "
     "column 10 px: the column's captions stand at uneven distances from their controls"},
    {{"voice/normal/PartCommonGeneral", "voice/drum/PartCommonGeneral"},
     "\"Category 2\" of :/img/editor/kolq_bak_voi_general.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"Category 1\" above it in its "
     "column 2 px: the column's captions stand at uneven distances from their controls"},
    {{"voice/normal/PartCommonGeneral", "voice/drum/PartCommonGeneral"},
     "\"Sub 2\" of :/img/editor/kolq_bak_voi_general.png",
     "centred",
     "the caption stands 3 px over its control from its baseline, \"Sub 1\" above it in its "
     "column 2 px: the column's captions stand at uneven distances from their controls"},
    {{"voice/normal/PartCommonArpeggiator", "voice/drum/PartCommonArpeggiator"},
     "\"Loop\" of :/img/editor/kolq_bak_voi_arp.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"Velocity\" above it in its "
     "column 5 px: the column's captions stand at uneven distances from their controls"},
    {{"voice/normal/PartCommonArpeggiator", "voice/drum/PartCommonArpeggiator"},
     "\"Start Quantize\" of :/img/editor/kolq_bak_voi_arp.png",
     "centred",
     "the caption stands 13 px over its control from its baseline, \"Strength\" above it in its "
     "column 5 px: the column's captions stand at uneven distances from their controls"},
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
