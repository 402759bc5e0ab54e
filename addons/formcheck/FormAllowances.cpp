#include "addons/formcheck/FormAllowances.h"

namespace form_check {

namespace {

// Form (a part of the form's name), object, rule, and why: the design that draws
// it so, or why a musician is not misled.
const Allowance kAllowances[] = {
    // The small mixers are forms 805 pixels wide shown 290 wide (and the large ones 493 wide
    // beside a library): the rows and tabs beyond the mixer's edge are cut by the mixer, never
    // drawn past it.
    {"MixerPartS", "mixerPartSelectGroup", "outside",
     "the design places the strips' group 805 wide in the small part mixer"},
    {"MixerPartS", "selectADhBus", "outside",
     "the design places the audio-input tab at 147, 507, 658 wide in the small part mixer"},
    {"MixerADhBusS", "frameMultiCommon", "outside",
     "the design places the multi-common strip 801 wide in the small audio-input mixer"},
    {"MixerADhBusS", "MixerADhBusSBar", "outside",
     "the design gives the audio-input strip its form of 801 by 27"},
    {"MixerVoiceS", "frameMultiCommon", "outside",
     "the design places the multi-common strip 801 wide in the small voice mixer"},
    {"MixerVoiceS", "frameVoicePart", "outside",
     "the design places the voice strip 801 wide in the small voice mixer"},
    {"MixerVoiceS", "selectADhBus", "outside",
     "the design places the audio-input tab as the small part mixer does"},
    {"beside-library", "mixerPartSelectGroup", "outside",
     "the design keeps the large mixer's strips 805 wide when the mixer narrows beside a "
     "library panel"},
    {"beside-library", "frameMultiCommon", "outside",
     "the design keeps the multi-common strip 801 wide beside a library panel"},
    {"beside-library", "frameVoicePart", "outside",
     "the design keeps the voice strip 801 wide beside a library panel"},
    {"beside-library", "MixerADhBusLBar", "outside",
     "the design keeps the audio-input strip 801 wide beside a library panel"},
    {"beside-library", "selectADhBus", "outside",
     "the design keeps the audio-input tab 658 wide beside a library panel"},
    {"sliding", "backgroundOP", "outside",
     "the design stretches the narrow mixer to the picture's full 805 while the edit screen "
     "slides away: the last step is three pixels short of it"},
    // The mute-all button stands over the mute column, five pixels above it: its face is the
    // column's caption.
    {"MixerPart", "buttonsMute", "caption",
     "the design puts the mute-all button, its face an M, over the mute column"},
    // The knob function buttons are pictures of their functions.
    {"keyboard", "functionSelectBackground/btnFuncSelTone1", "caption",
     "the design draws each knob-function button as the picture of its function (Tone 1, "
     "Tone 2, EQ, Assign)"},
    // The arpeggio tabs are pictures of their names (ARP 1 to ARP 5).
    {"PartCommonArpeggiator", "selectArpBackground/btnArp3", "caption",
     "the design draws the arpeggio slot tabs as pictures of their names, ARP 1 to ARP 5"},
    // The drum-key spin lies under the drum-key tab, which shows the key it steps and carries
    // the caption of both.
    {"drum/tree", "TreePart/selectDrum/selectDrumPartCommonElement/spinDrumKey", "caption",
     "the design puts the drum-key spin right under the drum-key tab, which shows the key it "
     "steps"},
    // The velocity-sense faders stand beside the curve they shape, their values and captions
    // under the curve.
    {"PartCommonGeneral", "noteVelocityLimit/senseDepthSlider", "caption",
     "the design places the velocity-sense depth fader beside the curve it bends, its caption "
     "and value under the curve"},
    {"PartCommonGeneral", "noteVelocityLimit/senseOffsetSlider", "caption",
     "the design places the velocity-sense offset fader beside the curve it moves, its caption "
     "and value under the curve"},
    // The user LFO's sixteen step sliders fill their field; each column reads as one step by
    // the number and the value under it.
    {"PartCommonLFO", "partCommonLFODrum/userLfo", "room",
     "the design stacks each user LFO step's slider, number and value one pixel apart; a "
     "musician reads each column as one step"},
    {"PartCommonLFO", "Step Values", "border",
     "the design leaves one caption row between the step count's popup and the step sliders' "
     "field: the caption fills it to the field's edge"},
    {"PartCommonLFO", "Step Values", "room",
     "the design leaves one caption row between the step count's popup and the step sliders' "
     "field: the caption fills it to the popup's edge"},
    // Each controller set's depth fader stands at the right of its numbered graph.
    {"PartCommonControlSet", "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider1",
     "caption",
     "the design stands set 1's depth fader, the set's Depth, at the right of depth graph 1, "
     "whose curve it bends"},
    {"PartCommonControlSet", "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider2",
     "caption",
     "the design stands set 2's depth fader, the set's Depth, at the right of depth graph 2, "
     "whose curve it bends"},
    {"PartCommonControlSet", "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider3",
     "caption",
     "the design stands set 3's depth fader, the set's Depth, at the right of depth graph 3, "
     "whose curve it bends"},
    {"PartCommonControlSet", "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider4",
     "caption",
     "the design stands set 4's depth fader, the set's Depth, at the right of depth graph 4, "
     "whose curve it bends"},
    {"PartCommonControlSet", "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider5",
     "caption",
     "the design stands set 5's depth fader, the set's Depth, at the right of depth graph 5, "
     "whose curve it bends"},
    {"PartCommonControlSet", "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider6",
     "caption",
     "the design stands set 6's depth fader, the set's Depth, at the right of depth graph 6, "
     "whose curve it bends"},
    // The information field under the trees stays while its button hides the information.
    {"tree", ":/img/center/kolq_bak_inf.png", "empty",
     "the design keeps the information field under the trees while the info button beside it "
     "hides what it tells"},
    // The EQ band marks light in their boxes beside the bands' captions.
    {"", ":/img/editor/kolq_bak_general.png (304,302 9x9)", "empty",
     "the design lights the LOW band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_general.png (375,302 9x9)", "empty",
     "the design lights the MID band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_general.png (446,302 9x9)", "empty",
     "the design lights the HIGH band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_voi_general.png (304,302 9x9)", "empty",
     "the design lights the LOW band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_voi_general.png (375,302 9x9)", "empty",
     "the design lights the MID band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_voi_general.png (446,302 9x9)", "empty",
     "the design lights the HIGH band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_lfo_eq.png (304,362 9x9)", "empty",
     "the design lights the LOW band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_lfo_eq.png (446,362 9x9)", "empty",
     "the design lights the HIGH band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_lfo_eq_drum.png (304,362 9x9)", "empty",
     "the design lights the LOW band's mark in this box while a control of the band is under the "
     "mouse"},
    {"", ":/img/editor/kolq_bak_lfo_eq_drum.png (446,362 9x9)", "empty",
     "the design lights the HIGH band's mark in this box while a control of the band is under the "
     "mouse"},
    // The key-follow faders stand side by side.
    {"ElementFilterTypeFEG", "Cut", "room",
     "the design stands the cutoff and HPF key-follow faders side by side, 17 pixels wide each: "
     "their one-word captions, each centred over its fader, stand 1 pixel apart"},
    // Voice mode hides the insertion switch beside the insertion column's title.
    {"voice/", "INSERTION", "alone",
     "the design hides the insertion switch's frame in voice mode: INSERTION stays the title of "
     "the insertion column under it"},
    // The output column's rows are the elements.
    {"EffectSuperClass", "Element", "heading",
     "the output column's eight rows are the voice's elements: Element under the column's title "
     "names the rows of Sw, A, B and TH switches, which share the column's frame"},
    // Each element row stacks its range sliders right under its mode, group and wave fields.
    {"ElementAll", "ElementAllParam/velocityLimit", "caption",
     "the design stacks each element row's velocity range slider right under its mode and group "
     "fields: its caption heads the column over the first row, its low and high values under it"},
    {"ElementAll", "ElementAllParam/textHighVelocityLimit", "caption",
     "the design puts the velocity range's high value under the right end of its slider, in the "
     "column Velocity Limit heads"},
    {"ElementAll", "ElementAllParam/noteLimit", "caption",
     "the design stacks each element row's note range slider right under its wave field: its "
     "caption heads the column over the first row, its low and high notes under it"},
    {"ElementAll", "ElementAllParam/textHighNoteLimit", "caption",
     "the design puts the note range's high note under the right end of its slider, in the "
     "column Note Limit heads"},
    {"ElementAll", "Velocity Limit", "beside",
     "the design leaves no room in a row over its velocity range slider: the caption heads the "
     "column over the mode and group captions, as Note Limit heads the wave's"},
    // The keyboard panel's knob pages and keyboard.
    {"keyboard", "tone1Background/btnPortamento", "caption",
     "the design puts the portamento switch under the portamento knob's value, in the column "
     "its Portamento label heads"},
    {"keyboard", "keyboardInstrument", "caption",
     "the on-screen keyboard is read by its keys; the design gives it the whole field under the "
     "knob pages"},
    // Tabs and title bars that stand as their frame's top edge.
    {"EffectSuperClass", "selectInsertionEffectA", "border",
     "the design sets insertion A's tab, 138 wide, on its frame's top edge: the tab is that "
     "edge"},
    {"EffectSuperClass", "selectInsertionEffectB", "border",
     "the design sets insertion B's tab, 138 wide, on its frame's top edge: the tab is that "
     "edge"},
    {"EffectSuperClass", "EffectPartInsertion/stackInsertionVocoder/insertionBackground", "border",
     "the insertion panel lies on the column's frame lines and draws its own frames over them, "
     "so the column keeps its edges"},
    {"EffectSuperClass", "stackEffectParam/EffectParamSuperClass/effectTitleLabel", "border",
     "the design sets the effect block's title bar on the detail frame's top edge"},
    {"MasterFXEQ", "masterFXBackground/EffectParamSuperClass/effectTitleLabel", "border",
     "the design sets the effect block's title bar on the detail frame's top edge"},
    {"setupVSTi", "RACK QX 1", "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {"setupVSTi", "RACK QX 2", "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {"setupVSTi", "RACK QX 3", "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {"setupVSTi", "RACK QX 4", "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {"setupVSTi", "RACK QX 5", "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {"setupVSTi", "RACK QX 6", "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {"setupVSTi", "RACK QX 7", "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {"setupVSTi", "RACK QX 8", "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
};

} // namespace

std::span<const Allowance> allowances() {
    return kAllowances;
}

} // namespace form_check
