// Generated once from the walk's findings, then kept by hand: remove an entry when its fault
// is mended (the walk fails on an entry that excuses nothing).
#include "addons/formcheck/tests/walk/OpenFaults.h"

namespace form_walk {

namespace {

// In the standalone host's walk.
const form_check::Allowance kOpenFaults[] = {
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator"},
     ":/img/editor/kolq_bak_arp.png frame (10,248 497x82)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO"},
     ":/img/editor/kolq_bak_lfo.png frame (4,28 507x288)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/normal/ElementFilterScale", "voice/normal/ElementFilterScale"},
     ":/img/editor/kolq_bak_filter_scale.png frame (6,17 503x280)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/normal/ElementAmplitudeLevelPanAEG", "voice/normal/ElementAmplitudeLevelPanAEG"},
     ":/img/editor/kolq_bak_amp.png frame (4,24 507x207)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/normal/ElementAmplitudeLevelPanAEG", "voice/normal/ElementAmplitudeLevelPanAEG"},
     ":/img/editor/kolq_bak_amp.png frame (4,235 507x297)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/normal/ElementAmplitudeScale", "voice/normal/ElementAmplitudeScale"},
     ":/img/editor/kolq_bak_amp_scale.png frame (6,17 503x280)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq.png frame (4,235 507x297)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/drum/ElementLFOEQ", "voice/drum/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq_drum.png frame (4,235 507x297)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/drum/ElementOscillatorPitch", "voice/drum/ElementOscillatorPitch"},
     ":/img/editor/kolq_bak_pitch_osc_drum.png frame (4,60 507x171)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/drum/ElementFilterTypeFEG", "voice/drum/ElementFilterTypeFEG"},
     ":/img/editor/kolq_bak_filter_drum.png frame (4,24 507x207)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/drum/ElementAmplitudeLevelPanAEG", "voice/drum/ElementAmplitudeLevelPanAEG"},
     ":/img/editor/kolq_bak_amp_drum.png frame (4,24 507x207)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/drum/ElementAmplitudeLevelPanAEG", "voice/drum/ElementAmplitudeLevelPanAEG"},
     ":/img/editor/kolq_bak_amp_drum.png frame (4,235 507x297)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/MultiCommonMasterFXEQ", "voice/MultiCommonMasterFXEQ"},
     ":/img/editor/kolq_bak_mst_fx_eq.png frame (6,222 503x310)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"multi/MultiCommonMicroTuning", "voice/MultiCommonMicroTuning"},
     ":/img/editor/kolq_bak_micro_tuning.png frame (4,90 507x250)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    {{"voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     ":/img/editor/kolq_bak_voi_arp.png frame (10,248 497x82)",
     "bare",
     "not mended yet: a bare area where a control or the panel belongs"},
    // Bare page colour outside every frame: the part, element and multi-common pages.
    {{"multi/normal/ElementAmplitudeScale", "voice/normal/ElementAmplitudeScale"},
     ":/img/editor/kolq_bak_amp_scale.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
    {{"multi/MultiCommonControllerAssign", "voice/MultiCommonControllerAssign"},
     ":/img/editor/kolq_bak_cntrl_asin.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
    {{"multi/drum/PartCommonControlSet", "multi/normal/PartCommonControlSet"},
     ":/img/editor/kolq_bak_controlset.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
    {{"multi/drum/ElementFilterTypeFEG", "voice/drum/ElementFilterTypeFEG"},
     ":/img/editor/kolq_bak_filter_drum.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
    {{"multi/normal/ElementFilterScale", "voice/normal/ElementFilterScale"},
     ":/img/editor/kolq_bak_filter_scale.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
    {{"multi/MultiCommonMicroTuning", "voice/MultiCommonMicroTuning"},
     ":/img/editor/kolq_bak_micro_tuning.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
    {{"multi/MultiCommonMultiName"},
     ":/img/editor/kolq_bak_multi_name.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
    {{"multi/drum/ElementOscillatorPitch", "voice/drum/ElementOscillatorPitch"},
     ":/img/editor/kolq_bak_pitch_osc_drum.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
    {{"voice/drum/PartCommonControlSet", "voice/normal/PartCommonControlSet"},
     ":/img/editor/kolq_bak_voi_controlset.png outside its frames",
     "bare",
     "not mended yet: a bare area of page colour where a control or the panel belongs"},
};

// In a DAW host's walk of the dialogs, whose port panels lie elsewhere. These two are the
// design's, kept here because only a DAW host shows them so.
const form_check::Allowance kOpenFaultsInADaw[] = {
    {{"sync/3/setup"},
     ":/img/kolq_bak_setup.png frame (219,129 576x127)",
     "bare",
     "in a DAW host the design's port page has no keyboard-input row: the Data Port frame "
     "keeps its place, its port rows moved up"},
    {{"sync/7/syncDialog"},
     ":/img/kolq_bak_sync.png frame (219,129 576x127)",
     "bare",
     "in a DAW host the design's port page has no keyboard-input row: the Data Port frame "
     "keeps its place, its port rows moved up"},
};

} // namespace

std::span<const form_check::Allowance> openFaults(bool daw) {
    if (daw)
        return kOpenFaultsInADaw;
    return kOpenFaults;
}

} // namespace form_walk
