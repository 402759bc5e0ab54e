/*
 * Lists the places where the design breaks a layout check's rule on purpose, and hands the list to
 * the caller as one read-only view. Each entry ties a set of form names to one object, one rule
 * word and the reason shown for it, so an entry speaks for that object under that rule and for
 * nothing else on the form. Reasons that several entries share stand first as named strings, so
 * that one wording serves them all; the others are written in their entry. The table is fixed
 * data: no code here matches entries against findings, and allowances() is the one way in from
 * outside.
 */
#include "addons/formcheck/FormAllowances.h"

namespace form_check {

namespace {

// The forms (their exact names), the one object, the one rule, and why: the design that draws
// it so, and why a musician is not misled.
constexpr const char* kWaveButtonReason =
    "the design stands the wave buttons, each the picture of its wave, 13 pixels under the Wave "
    "list of the same parameter: the list's caption names the group under it";

// Serves the "shifted" entries for LOW on the multi and the voice general page, which draw the
// same layout from two pictures and so need an entry each. The three marker positions are the knob
// positions plus ten: 294 + 10 = 304, 365 + 10 = 375, 436 + 10 = 446. The "empty" entries for the
// boxes spell the same 304, 375 and 446 in their object names, so if the knob columns move, this
// text and those names must change together. The element EQ page has its own wording, under the
// rule "centred".
constexpr const char* kBandNamesBesideMarksReason =
    "the design lights each EQ band's marker 10 pixels right of and 10 above its frequency "
    "knob's top left corner (304, 375 and 446 over knobs at 294, 365 and 436): the band's name "
    "stands right of the marker's box, as on the element EQ page, and the row reads as the "
    "marks' labels";

// Shared by the dialogs whose big panel is left mostly empty, all under the rule "bare". Most of
// them name the frame (60,50 894x560), which ends at x 60 + 894 = 954 and y 50 + 560 = 610, inside
// the 1014 by 655 window. The store dialog's frame is only 530 wide and ends at 60 + 530 = 590;
// the ground from 590 to 1014 is a region of its own with its own entry and reason. The about box
// does not use this text, since its entries say which lines it shows.
constexpr const char* kDialogPanelReason =
    "the design gives the dialog the main window's size, 1014 by 655, and sets its few controls "
    "at fixed places on its panel";

// The effect parameter page's left column, on the page alone and in the editors that show it.
constexpr const char* kEffectColumnReason =
    "the design's effect parameter page stands the category, type and template fields in its left "
    "column, to y 94, and the parameters or the effect's editor in the framed area beside it: the "
    "column's frame under the template stays empty";

// The ratio is the usual contrast formula, (lighter + 0.05) / (darker + 0.05) on relative
// luminance: 153 gives about 0.319 and 51 about 0.033, so 0.369 / 0.083 is about 4.4. If either
// grey is changed, the figure in the text has to be worked out again. Six entries use it,
// labelCtrlSet1 to labelCtrlSet6, each over the same four keyboard forms; set 6 stands before set
// 5 in the table, which changes nothing about what either entry says.
constexpr const char* kControllerSetLabelReason =
    "the design gives the controller-set labels (153, 153, 153) on (51, 51, 51), 4.4:1, a hair "
    "under what small text needs: each names the source of the lamp under it";
constexpr const char* kAboutLinesReason =
    "the design draws the About panel's version, notice and plug-in lines in (102, 102, 102): "
    "fine print, 3.7:1 on the panel's black, under the product's own lettering";
// Covers the caption and the value field of a disabled control, which are separate objects and so
// have separate entries: COLOR is text in a picture, its value is the widget YDrawTextEdit:6. That
// field appears under two paths. On an effect form by itself the path starts at stackParamAddOn;
// inside the effect pages the same tail follows stackEffectParam/EffectParamSuperClass/, so the
// pages need an entry with the longer path. The flanger's MIX has an entry for its caption, on the
// chorus forms.
constexpr const char* kDisabledLookReason =
    "the design's disabled look of a section switched off (the phaser's COLOR while its stage "
    "and mode leave it off, the flanger's MIX, never on): faint, as every disabled text is";

// Six "caption" entries share this text: the dials YAnimDial:2, :5 and :8 and the value fields
// YDrawTextEdit:2, :5 and :8, which are the Q knob and its value for each of the three middle
// bands. The number after the colon tells apart objects of one class in the same editor, so the
// entries hold only while those numbers still mean the Q controls. The Freq and Gain rows have no
// entry, and the low band adds none because it has no Q control to caption.
constexpr const char* kEqualiserQRowReason =
    "the design labels the equaliser's three rows Q, Freq and Gain at the panel's left edge and "
    "marks each band's column with its shelf or peak symbol over it; the low band has no Q, so "
    "its place in the Q row stays empty between the row's label and the three middle bands' Q "
    "knobs, each under its band's peak symbol";
// Two entries share this text because the Bottom slider has a different number in different wah
// editors: it is YKnobSlider:1 in the auto and touch wahs and YKnobSlider:0 in the pedal wah.
// Joining the two entries into one with all the forms would name the wrong slider in one group or
// the other. Each entry also lists the "/top-below-bottom" form beside the plain one, so the
// reason covers the part insertion pages in both states.
constexpr const char* kWahBottomReason =
    "the design sets the wah's Bottom slider under its Top slider and right of the type switch, "
    "whose four position words fill the place left of it up to the slider: BOTTOM is printed "
    "under the slider's left end, as TOP is over the Top slider's, so the pair reads as one";

// Used under the rule "ink" for a caption whose letters reach the field below it. A y in
// "Category" or a g in "High" hangs under the baseline, and that tail is what meets the value's
// field. The effect pages need two entries for the same word, one for the chorus caption and one
// for the reverb caption, because the object name includes the block the caption stands in; the
// third entry is for "High" in the pitch and oscillator picture.
constexpr const char* kDescenderOnOwnFieldReason =
    "the design stands the value a caption's height under the line above it, so that the "
    "caption's descenders meet the top of the value's own field: the caption names the value it "
    "touches";
// Used under the rule "pane" for the two popups of the audio-input effect page, the output select
// and the mono/stereo mode, in multi and in voice mode. The other effect forms are not listed, as
// these two objects belong to the audio-input page's output block. The one pixel is part of the
// reason: it is the distance between the popup's field and the panel's edge, so moving either of
// them makes the text untrue.
constexpr const char* kOutputFieldReason =
    "the value popup's field lies on the field the design's output panel draws under the whole "
    "popup, one pixel inside the panel as the design places the popup";

// Each entry gives form names, object, rule and reason, in that order. A state such as "/sliding"
// is a form name of its own and must be listed. Objects are widget paths, quoted words "of" a
// caption or picture, or picture areas as (x,y widthxheight): (0,97 805x410) ends at 507, where
// the tab row starts. One place may need two entries: the drum LFO frame is "empty" without the
// word frame and "bare" with it. Neighbouring literals join, so a lost comma merges two fields,
// and a wrapped reason needs its space before the break.
const Allowance kAllowances[] = {
    // Value fields the design stands right under their captions or at its panel's side.
    {{"multi/normal/EffectSuperClass", "multi/drum/EffectSuperClass", "multi/EffectSuperClass",
      "multi/audio-input/EffectSuperClass", "voice/normal/EffectSuperClass",
      "voice/drum/EffectSuperClass", "voice/audio-input/EffectSuperClass"},
     "\"Category\" of upperRightBackground/chorus/caption",
     "ink",
     kDescenderOnOwnFieldReason},
    {{"multi/normal/EffectSuperClass", "multi/drum/EffectSuperClass", "multi/EffectSuperClass",
      "multi/audio-input/EffectSuperClass", "voice/normal/EffectSuperClass",
      "voice/drum/EffectSuperClass", "voice/audio-input/EffectSuperClass"},
     "\"Category\" of upperRightBackground/reverb/caption",
     "ink",
     kDescenderOnOwnFieldReason},
    {{"multi/normal/ElementOscillatorPitch", "voice/normal/ElementOscillatorPitch"},
     "\"High\" of :/img/editor/kolq_bak_pitch_osc.png",
     "ink",
     kDescenderOnOwnFieldReason},
    {{"multi/audio-input/EffectSuperClass", "voice/audio-input/EffectSuperClass"},
     "stackElementOut/EffectOutput/outputSelect",
     "pane",
     kOutputFieldReason},
    {{"multi/audio-input/EffectSuperClass", "voice/audio-input/EffectSuperClass"},
     "stackElementOut/EffectOutput/monoStereo",
     "pane",
     kOutputFieldReason},
    // The small mixers are forms 805 pixels wide shown 290 wide (and the large ones 493 wide
    // beside a library): the rows and tabs beyond the mixer's edge are cut by the mixer, never
    // drawn past it, and the mixer's scroll brings them in; a musician sees whole strips cut
    // only at the mixer's own edge, as a window cuts what it scrolls.
    {{"multi/mixer/MixerPartS", "multi/mixer/MixerPartS/sliding"},
     "mixerPartSelectGroup",
     "outside",
     "the design places the strips' group 805 wide in the small part mixer"},
    {{"multi/mixer/MixerPartS", "multi/mixer/MixerPartS/sliding"},
     "selectADhBus",
     "outside",
     "the design places the audio-input tab at 147, 507, 658 wide in the small part mixer"},
    {{"multi/mixer/MixerADhBusS", "multi/mixer/MixerADhBusS/sliding", "voice/mixer/MixerADhBusS",
      "voice/mixer/MixerADhBusS/sliding"},
     "frameMultiCommon",
     "outside",
     "the design places the multi-common strip 801 wide in the small audio-input mixer"},
    {{"multi/mixer/MixerADhBusS", "multi/mixer/MixerADhBusS/sliding", "voice/mixer/MixerADhBusS",
      "voice/mixer/MixerADhBusS/sliding"},
     "MixerADhBusSBar",
     "outside",
     "the design gives the audio-input strip its form of 801 by 27"},
    // Mid-slide, a strip of the design's 801-pixel form stands two pixels in: the mixer's edge
    // cuts its last pixel, as a window cuts what it scrolls.
    {{"multi/mixer/MixerADhBusS/sliding", "voice/mixer/MixerADhBusS/sliding"},
     "MixerADhBusSBar",
     "pane",
     "the design gives the audio-input strip its form of 801 by 27; sliding, it stands at x 2 in "
     "the 802-pixel mixer, which cuts it at its edge"},
    {{"multi/mixer/MixerPartS/sliding"},
     "mixerPartSelectGroup/MixerPartSBar",
     "pane",
     "the design gives the part strip its form of 801 by 27; sliding, it stands at x 2 in the "
     "802-pixel mixer, which cuts it at its edge"},
    {{"voice/mixer/MixerVoiceS", "voice/mixer/MixerVoiceS/sliding"},
     "frameMultiCommon",
     "outside",
     "the design places the multi-common strip 801 wide in the small voice mixer"},
    {{"voice/mixer/MixerVoiceS", "voice/mixer/MixerVoiceS/sliding"},
     "frameVoicePart",
     "outside",
     "the design places the voice strip 801 wide in the small voice mixer"},
    {{"voice/mixer/MixerVoiceS", "voice/mixer/MixerVoiceS/sliding"},
     "selectADhBus",
     "outside",
     "the design places the audio-input tab as the small part mixer does"},
    {{"multi/mixer/MixerPartL/beside-library"},
     "mixerPartSelectGroup",
     "outside",
     "the design keeps the large mixer's strips 805 wide when the mixer narrows beside a "
     "library panel"},
    {{"multi/mixer/MixerADhBusL/beside-library", "voice/mixer/MixerADhBusL/beside-library",
      "voice/mixer/MixerVoiceL/beside-library"},
     "frameMultiCommon",
     "outside",
     "the design keeps the multi-common strip 801 wide beside a library panel"},
    {{"voice/mixer/MixerVoiceL/beside-library"},
     "frameVoicePart",
     "outside",
     "the design keeps the voice strip 801 wide beside a library panel"},
    {{"multi/mixer/MixerPartL/beside-library", "voice/mixer/MixerVoiceL/beside-library"},
     "selectADhBus",
     "outside",
     "the design keeps the audio-input tab 658 wide beside a library panel"},
    {{"multi/mixer/MixerADhBusS/sliding", "multi/mixer/MixerPartS/sliding",
      "voice/mixer/MixerADhBusS/sliding", "voice/mixer/MixerVoiceS/sliding"},
     "backgroundOP",
     "outside",
     "the design stretches the narrow mixer to the picture's full 805 while the edit screen "
     "slides away: the last step is three pixels short of it"},
    // The audio-input and voice-mode mixers have two strips each, the multi-common strip and one
    // more, over their tab row: the rows where the part mixer shows its sixteen parts stay empty.
    {{"multi/mixer/MixerADhBusL", "voice/mixer/MixerADhBusL"},
     ":/img/mixer/kolq_bak_adhbus_mix_l.png outside its frames (0,97 805x410)",
     "bare",
     "the design's audio-input mixer shows the multi-common strip at 18 and the audio-input strip "
     "at 70 over the tab row at 507: the rows under them stay empty, as there are no more strips"},
    {{"multi/mixer/MixerADhBusL/beside-library", "voice/mixer/MixerADhBusL/beside-library"},
     ":/img/mixer/kolq_bak_adhbus_mix_m.png outside its frames (0,97 493x410)",
     "bare",
     "the design's audio-input mixer shows the multi-common strip at 18 and the audio-input strip "
     "at 70 over the tab row at 507: the rows under them stay empty, as there are no more strips"},
    {{"multi/mixer/MixerADhBusS/sliding", "voice/mixer/MixerADhBusS/sliding"},
     ":/img/mixer/kolq_bak_adhbus_mix_op.png outside its frames (0,97 802x410)",
     "bare",
     "the design's audio-input mixer shows the multi-common strip at 18 and the audio-input strip "
     "at 70 over the tab row at 507: the rows under them stay empty, as there are no more strips"},
    {{"multi/mixer/MixerADhBusS", "voice/mixer/MixerADhBusS"},
     ":/img/mixer/kolq_bak_adhbus_mix_s.png outside its frames (0,97 290x410)",
     "bare",
     "the design's audio-input mixer shows the multi-common strip at 18 and the audio-input strip "
     "at 70 over the tab row at 507: the rows under them stay empty, as there are no more strips"},
    {{"voice/mixer/MixerVoiceL"},
     ":/img/mixer/kolq_bak_voi_mix_l.png outside its frames (0,97 805x410)",
     "bare",
     "the design's voice-mode mixer shows the multi-common strip at 18 and the voice part's strip "
     "at 70 over the tab row at 507: the rows under them stay empty, as voice mode has one part"},
    {{"voice/mixer/MixerVoiceL/beside-library"},
     ":/img/mixer/kolq_bak_voi_mix_m.png outside its frames (0,97 493x410)",
     "bare",
     "the design's voice-mode mixer shows the multi-common strip at 18 and the voice part's strip "
     "at 70 over the tab row at 507: the rows under them stay empty, as voice mode has one part"},
    {{"voice/mixer/MixerVoiceS/sliding"},
     ":/img/mixer/kolq_bak_voi_mix_op.png outside its frames (0,97 802x410)",
     "bare",
     "the design's voice-mode mixer shows the multi-common strip at 18 and the voice part's strip "
     "at 70 over the tab row at 507: the rows under them stay empty, as voice mode has one part"},
    {{"voice/mixer/MixerVoiceS"},
     ":/img/mixer/kolq_bak_voi_mix_s.png outside its frames (0,97 290x410)",
     "bare",
     "the design's voice-mode mixer shows the multi-common strip at 18 and the voice part's strip "
     "at 70 over the tab row at 507: the rows under them stay empty, as voice mode has one part"},
    // The mute-all button stands over the mute column, five pixels above it: its face, an M,
    // is the column's caption, as the solo column's S is.
    {{"multi/mixer/MixerPartL", "multi/mixer/MixerPartL/beside-library", "multi/mixer/MixerPartS",
      "multi/mixer/MixerPartS/sliding"},
     "buttonsMute",
     "caption",
     "the design puts the mute-all button, its face an M, over the mute column"},
    // The knob function buttons are pictures of their functions, the arpeggio tabs pictures of
    // their names: each reads as its own caption.
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "functionSelectBackground/btnFuncSelTone1",
     "caption",
     "the design draws the knob-function button as the picture of its function, Tone 1"},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "functionSelectBackground/btnFuncSelTone2",
     "caption",
     "the design draws the knob-function button as the picture of its function, Tone 2"},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "functionSelectBackground/btnFuncSelEq",
     "caption",
     "the design draws the knob-function button as the picture of its function, EQ"},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "functionSelectBackground/btnFuncSelAsgn",
     "caption",
     "the design draws the knob-function button as the picture of its function, Assign"},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator",
      "voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "selectArpBackground/btnArp1",
     "caption",
     "the design draws the arpeggio slot tab as the picture of its name, ARP 1"},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator",
      "voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "selectArpBackground/btnArp2",
     "caption",
     "the design draws the arpeggio slot tab as the picture of its name, ARP 2"},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator",
      "voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "selectArpBackground/btnArp3",
     "caption",
     "the design draws the arpeggio slot tab as the picture of its name, ARP 3"},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator",
      "voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "selectArpBackground/btnArp4",
     "caption",
     "the design draws the arpeggio slot tab as the picture of its name, ARP 4"},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator",
      "voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     "selectArpBackground/btnArp5",
     "caption",
     "the design draws the arpeggio slot tab as the picture of its name, ARP 5"},

    // The pages' wave buttons, the element rows' wave fields and the audio-input strip beside a
    // library.
    // Each LFO wave button is the picture of the wave it selects, in the group that stands right
    // under the Wave list of the same parameter, 13 pixels under it: one pixel beyond the
    // caption's reach. A caption of their own between the list and the group would only repeat
    // the list's.
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/triRadio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/triPlusRadio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/sawupRadio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/sawdownRadio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/squ14Radio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/squ132Radio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/squRadio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/squ23Radio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/squ34Radio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/trpzdRadio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/sh1Radio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/sh2Radio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/element-destinations",
      "voice/normal/PartCommonLFO/element-destinations",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/radioGroup/userRadio",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     "LFOFrame/lfoWaveButtonGroup/lfoButton1",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     "LFOFrame/lfoWaveButtonGroup/lfoButton2",
     "caption",
     kWaveButtonReason},
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     "LFOFrame/lfoWaveButtonGroup/lfoButton3",
     "caption",
     kWaveButtonReason},
    // The rows of all elements stand 62 pixels apart, each wave field 10 pixels high at its
    // row's top with the group list 8 pixels before it: the Wave heading over the first row heads
    // the column of wave fields as Coarse to Level head theirs, one field in each row's band.
    {{"multi/normal/ElementAll", "voice/normal/ElementAll"},
     "ElementAllParam/labelWaveName",
     "caption",
     "the design steps the element rows 62 pixels and puts each row's wave field at its top: "
     "the Wave heading over the first row heads the column, one field in each row's band"},
    // Beside a library the large audio-input mixer narrows to 493 pixels, and its strip, whose
    // form stays 801 wide, hides its sends, pan, level and output and keeps only its select and
    // its 489-pixel highlight, inside the mixer: the strip is then the audio-input part's select
    // row, its controls shown again when the library closes.
    {{"multi/mixer/MixerADhBusL/beside-library", "voice/mixer/MixerADhBusL/beside-library"},
     "MixerADhBusLBar",
     "outside",
     "the design keeps the audio-input strip's form 801 wide and narrows it beside a library to "
     "its select and its 489-pixel highlight, which lie inside the mixer"},

    // The lower depth graphs' faders stand five pixels under the upper graphs' scales, with no
    // room for a caption between: the Depth over the fader above heads each column of faders.
    {{"multi/drum/PartCommonControlSet", "multi/normal/PartCommonControlSet",
      "voice/drum/PartCommonControlSet", "voice/normal/PartCommonControlSet"},
     "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider4",
     "caption",
     "the design stands set 4's depth fader at the right of depth graph 4, five pixels under "
     "the scale of the graph above: the Depth over that graph's fader heads the column"},
    {{"multi/drum/PartCommonControlSet", "multi/normal/PartCommonControlSet",
      "voice/drum/PartCommonControlSet", "voice/normal/PartCommonControlSet"},
     "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider5",
     "caption",
     "the design stands set 5's depth fader at the right of depth graph 5, five pixels under "
     "the scale of the graph above: the Depth over that graph's fader heads the column"},
    {{"multi/drum/PartCommonControlSet", "multi/normal/PartCommonControlSet",
      "voice/drum/PartCommonControlSet", "voice/normal/PartCommonControlSet"},
     "partCommonRCVControlSet/controlSetFrame/controllerSetDepthSlider6",
     "caption",
     "the design stands set 6's depth fader at the right of depth graph 6, five pixels under "
     "the scale of the graph above: the Depth over that graph's fader heads the column"},
    // The EQ band marks light in their boxes beside the bands' captions: an unlit mark is a dark
    // box beside LOW, MID or HIGH, read as the band's lamp.
    {{"multi/drum/PartCommonGeneral", "multi/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_general.png (304,302 5x5)",
     "empty",
     "the design lights the LOW band's mark in this box while a control of the band is under the "
     "mouse"},
    {{"multi/drum/PartCommonGeneral", "multi/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_general.png (375,302 5x5)",
     "empty",
     "the design lights the MID band's mark in this box while a control of the band is under the "
     "mouse"},
    {{"multi/drum/PartCommonGeneral", "multi/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_general.png (446,302 5x5)",
     "empty",
     "the design lights the HIGH band's mark in this box while a control of the band is under the "
     "mouse"},
    {{"voice/drum/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png (304,302 5x5)",
     "empty",
     "the design lights the LOW band's mark in this box while a control of the band is under the "
     "mouse"},
    {{"voice/drum/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png (375,302 5x5)",
     "empty",
     "the design lights the MID band's mark in this box while a control of the band is under the "
     "mouse"},
    {{"voice/drum/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png (446,302 5x5)",
     "empty",
     "the design lights the HIGH band's mark in this box while a control of the band is under the "
     "mouse"},
    // The band names stand right of those boxes, which the design's marker points set ten
    // pixels into each frequency knob's column.
    {{"multi/drum/PartCommonGeneral", "multi/normal/PartCommonGeneral"},
     "\"LOW\" of :/img/editor/kolq_bak_general.png",
     "shifted",
     kBandNamesBesideMarksReason},
    {{"voice/drum/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     "\"LOW\" of :/img/editor/kolq_bak_voi_general.png",
     "shifted",
     kBandNamesBesideMarksReason},
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq.png (304,362 9x9)",
     "empty",
     "the design lights the LOW band's mark in this box while a control of the band is under the "
     "mouse"},
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq.png (446,362 9x9)",
     "empty",
     "the design lights the HIGH band's mark in this box while a control of the band is under the "
     "mouse"},
    {{"multi/drum/ElementLFOEQ", "voice/drum/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq_drum.png (304,362 9x9)",
     "empty",
     "the design lights the LOW band's mark in this box while a control of the band is under the "
     "mouse"},
    {{"multi/drum/ElementLFOEQ", "voice/drum/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq_drum.png (446,362 9x9)",
     "empty",
     "the design lights the HIGH band's mark in this box while a control of the band is under the "
     "mouse"},
    // Pages that have no controls for what a frame of theirs stands for: the frame keeps its
    // place and heading, as the other pages' frames do, and stays empty.
    {{"multi/drum/ElementLFOEQ", "voice/drum/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq_drum.png (4,17 508x213)",
     "empty",
     "a drum voice has no element LFO: the page hides the LFO's controls and keeps its frame "
     "and heading where a normal voice shows them"},
    {{"voice/normal/PartCommonControlSet", "voice/drum/PartCommonControlSet"},
     ":/img/editor/kolq_bak_voi_controlset.png (4,28 507x84)",
     "empty",
     "the receive switches are part settings, which voice mode does not show: their frame and "
     "heading stay where multi mode shows the switches"},
    {{"multi/drum/ElementLFOEQ", "voice/drum/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq_drum.png frame (4,17 508x213)",
     "bare",
     "a drum voice has no element LFO: the LFO's frame stays, with nothing in it"},
    {{"voice/normal/PartCommonControlSet", "voice/drum/PartCommonControlSet"},
     ":/img/editor/kolq_bak_voi_controlset.png frame (4,28 507x84)",
     "bare",
     "voice mode shows no receive switches: their frame stays, with nothing in it"},
    // Places the design leaves empty on the part and multi-common pages: controls it shows only
    // in another state, and pages that hold a few controls only.
    {{"multi/drum/PartCommonControlSet", "multi/normal/PartCommonControlSet"},
     ":/img/editor/kolq_bak_controlset.png frame (4,116 507x420)",
     "bare",
     "the design shows a controller set's eight element switches only for a normal voice and a "
     "destination from 41 to 68, which acts on elements: with the sets' destinations off their "
     "column stays empty"},
    {{"voice/drum/PartCommonControlSet", "voice/normal/PartCommonControlSet"},
     ":/img/editor/kolq_bak_voi_controlset.png frame (4,116 507x420)",
     "bare",
     "the design shows a controller set's eight element switches only for a normal voice and a "
     "destination from 41 to 68, which acts on elements: with the sets' destinations off their "
     "column stays empty"},
    {{"multi/normal/PartCommonLFO", "voice/normal/PartCommonLFO",
      "multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     ":/img/editor/kolq_bak_lfo.png frame (4,28 508x288)",
     "bare",
     "the design shows a box's element switches and depth ratios only while the box's "
     "destination is an element parameter (above 31): with the boxes on the insertion effects' "
     "parameters their place beside the depth knobs stays empty"},
    {{"multi/drum/PartCommonArpeggiator", "multi/normal/PartCommonArpeggiator"},
     ":/img/editor/kolq_bak_arp.png frame (10,248 497x82)",
     "bare",
     "the design's frame of the chosen arpeggio slot holds the slot's line across its top and, "
     "below it, only the velocity rate and gate time knobs at its left"},
    {{"voice/drum/PartCommonArpeggiator", "voice/normal/PartCommonArpeggiator"},
     ":/img/editor/kolq_bak_voi_arp.png frame (10,248 497x82)",
     "bare",
     "the design's frame of the chosen arpeggio slot holds the slot's line across its top and, "
     "below it, only the velocity rate and gate time knobs at its left"},
    {{"multi/MultiCommonMultiName"},
     ":/img/editor/kolq_bak_multi_name.png outside its frames (0,90 515x450)",
     "bare",
     "the design's multi name page holds a single one-line field, the multi's name, in its "
     "frame at the top: the rest of the page stays empty"},
    {{"multi/MultiCommonMicroTuning", "voice/MultiCommonMicroTuning"},
     ":/img/editor/kolq_bak_micro_tuning.png outside its frames (0,178 515x186), (0,399 515x141)",
     "bare",
     "the design's micro tuning page holds the table selector in a frame at its top, the shown "
     "table's name and twelve offsets in the table's frame, and the Initialize button below it in "
     "a "
     "frame of its own: the rest of the page stays empty"},
    {{"multi/normal/ElementFilterScale", "voice/normal/ElementFilterScale"},
     ":/img/editor/kolq_bak_filter_scale.png outside its frames (0,261 515x279), (322,0 193x261)",
     "bare",
     "the design's key scaling page holds the scaling graph and, under it, two rows of four "
     "break point and offset knobs, in their frame at the top left: the rest of the page "
     "stays empty"},
    {{"multi/normal/ElementAmplitudeScale", "voice/normal/ElementAmplitudeScale"},
     ":/img/editor/kolq_bak_amp_scale.png outside its frames (0,261 515x279), (322,0 193x261)",
     "bare",
     "the design's key scaling page holds the scaling graph and, under it, two rows of four "
     "break point and offset knobs, in their frame at the top left: the rest of the page "
     "stays empty"},
    {{"multi/normal/ElementAmplitudeLevelPanAEG", "voice/normal/ElementAmplitudeLevelPanAEG",
      "multi/normal/ElementAmplitudeLevelPanAEG/half-damper",
      "voice/normal/ElementAmplitudeLevelPanAEG/half-damper"},
     ":/img/editor/kolq_bak_amp.png frame (4,22 507x209)",
     "bare",
     "the design's amplitude frame holds the level row, the pan row under it and the level key "
     "follow at the right; the frame reaches down to the amplitude EG frame as the other element "
     "pages' upper frames do, so its bottom under the pan row stays empty"},
    {{"multi/normal/ElementAmplitudeLevelPanAEG", "voice/normal/ElementAmplitudeLevelPanAEG",
      "multi/normal/ElementAmplitudeLevelPanAEG/half-damper",
      "voice/normal/ElementAmplitudeLevelPanAEG/half-damper"},
     ":/img/editor/kolq_bak_amp.png frame (4,235 507x297)",
     "bare",
     "the design's amplitude EG frame holds the envelope graph and the time key follow at its "
     "top, the time and level rows at its left and time velocity, segment, half damper and "
     "sustain along its bottom: its lower right stays empty"},
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq.png frame (4,235 508x297)",
     "bare",
     "the design's element EQ frame holds the EQ type list at its top left and the curve and "
     "the band knobs in its right half, the resonance knob only for the one-band type: the "
     "left half under the list and the place under the second band stay empty"},
    {{"multi/drum/ElementLFOEQ", "voice/drum/ElementLFOEQ"},
     ":/img/editor/kolq_bak_lfo_eq_drum.png frame (4,235 508x297)",
     "bare",
     "the design's element EQ frame holds the EQ type list at its top left and the curve and "
     "the band knobs in its right half, the resonance knob only for the one-band type: the "
     "left half under the list and the place under the second band stay empty"},
    {{"multi/MultiCommonMasterFXEQ", "voice/MultiCommonMasterFXEQ"},
     ":/img/editor/kolq_bak_mst_fx_eq.png frame (6,222 503x310)",
     "bare",
     "the design's master EQ places its curve and its five band columns from x 145 to the "
     "frame's right, with the rows' captions beside them: the frame's left stays empty"},
    {{"multi/MultiCommonControllerAssign", "voice/MultiCommonControllerAssign"},
     ":/img/editor/kolq_bak_cntrl_asin.png outside its frames (0,466 515x74)",
     "bare",
     "the design's controller assign page holds two columns of six controllers, 61 pixels "
     "apart, and the arpeggio select mode list under the right column: below it the page "
     "stays empty"},
    // A drum key's element pages: the design hides what a drum key does not have.
    {{"multi/drum/ElementOscillatorPitch", "voice/drum/ElementOscillatorPitch"},
     ":/img/editor/kolq_bak_pitch_osc_drum.png frame (4,17 507x214)",
     "bare",
     "for a drum key the design hides the element group, the key and velocity ranges, key-on "
     "delay, the pitch scaling and key follow and the whole pitch envelope area, and shows the "
     "sends and output select only for the routings that use them: their places stay empty"},
    {{"multi/drum/ElementOscillatorPitch", "voice/drum/ElementOscillatorPitch"},
     ":/img/editor/kolq_bak_pitch_osc_drum.png outside its frames (0,231 515x309)",
     "bare",
     "for a drum key the design hides the element group, the key and velocity ranges, key-on "
     "delay, the pitch scaling and key follow and the whole pitch envelope area, and shows the "
     "sends and output select only for the routings that use them: their places stay empty"},
    {{"multi/drum/ElementFilterTypeFEG", "voice/drum/ElementFilterTypeFEG"},
     ":/img/editor/kolq_bak_filter_drum.png frame (4,22 507x209)",
     "bare",
     "for a drum key the design shows only cutoff, resonance and the high-pass cutoff of the "
     "filter: the filter type, gain, distance, key follows and the filter envelope area are "
     "hidden and their places stay empty"},
    {{"multi/drum/ElementFilterTypeFEG", "voice/drum/ElementFilterTypeFEG"},
     ":/img/editor/kolq_bak_filter_drum.png outside its frames (0,231 515x309)",
     "bare",
     "for a drum key the design shows only cutoff, resonance and the high-pass cutoff of the "
     "filter: the filter type, gain, distance, key follows and the filter envelope area are "
     "hidden and their places stay empty"},
    {{"multi/drum/ElementAmplitudeLevelPanAEG", "voice/drum/ElementAmplitudeLevelPanAEG"},
     ":/img/editor/kolq_bak_amp_drum.png frame (4,22 507x209)",
     "bare",
     "a drum key has only the element level, velocity sensitivity, the pans and the attack, "
     "decay 1 and decay 2 of its amplitude envelope: the design hides the rest of the page's "
     "controls, and their places stay empty"},
    {{"multi/drum/ElementAmplitudeLevelPanAEG", "voice/drum/ElementAmplitudeLevelPanAEG"},
     ":/img/editor/kolq_bak_amp_drum.png frame (4,235 507x297)",
     "bare",
     "a drum key has only the element level, velocity sensitivity, the pans and the attack, "
     "decay 1 and decay 2 of its amplitude envelope: the design hides the rest of the page's "
     "controls, and their places stay empty"},
    // The output column's rows are the elements.
    {{"multi/normal/EffectSuperClass", "voice/normal/EffectSuperClass"},
     "\"Element\" of :/img/editor/kolq_bak_efc_out_par_com.png",
     "heading",
     "the output column's eight rows are the voice's elements: Element under the column's title "
     "names the rows of Sw, A, B and TH switches, which share the column's frame"},
    // The keyboard panel's knob pages and keyboard: the switch sits in the column its label
    // heads, and the keyboard is read by its keys.
    {{"multi/keyboard", "voice/keyboard"},
     "tone1Background/btnPortamento",
     "caption",
     "the design puts the portamento switch under the portamento knob's value, in the column "
     "its Portamento label heads"},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "keyboardInstrument",
     "caption",
     "the on-screen keyboard is read by its keys; the design gives it the whole field under the "
     "knob pages"},
    // The filter page's resonance label, which the page words Resonance or Width by the filter
    // type, stands where the design places it, three pixels into its knob's column.
    {{"multi/drum/ElementFilterTypeFEG", "multi/normal/ElementFilterTypeFEG",
      "voice/drum/ElementFilterTypeFEG", "voice/normal/ElementFilterTypeFEG"},
     "\"Resonance\" of resonanseWidth",
     "centred",
     "the design places the Resonance/Width label at 172, three pixels right of its knob's "
     "left edge; it stands over that knob alone"},
    // The filter page's velocity-sensitivity knobs stand half a column under the knobs they
    // scale.
    {{"multi/normal/ElementFilterTypeFEG", "voice/normal/ElementFilterTypeFEG"},
     "\"Vel Sens\" of caption",
     "centred",
     "the design stands each velocity-sensitivity knob below and right of its parameter's "
     "knob: its caption stands at its column's left three pixels in, clear of the knob above "
     "it"},
    {{"multi/drum/ElementFilterTypeFEG", "voice/drum/ElementFilterTypeFEG"},
     "\"Vel Sens\" of :/img/editor/kolq_bak_filter_drum.png",
     "centred",
     "the design stands each velocity-sensitivity knob below and right of its parameter's "
     "knob: its caption stands at its column's left three pixels in, clear of the knob above "
     "it"},
    // The element pan switch stands at the page's right edge, narrower than its words.
    {{"multi/drum/PartCommonGeneral", "multi/normal/PartCommonGeneral"},
     "\"Voice Element Pan\" of :/img/editor/kolq_bak_general.png",
     "centred",
     "the design stands the element pan switch, 28 wide, at the page's right edge: its caption, "
     "three times as wide, ends over the switch's right edge, the only place it fits"},
    // The element EQ's band names stand beside the band markers.
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     "\"LOW\" of :/img/editor/kolq_bak_lfo_eq.png",
     "centred",
     "the design marks each band by a square at 304 and 446 over its knob column, lit while "
     "the band is edited: the band's name stands beside its square, as on the general page"},
    {{"multi/normal/ElementLFOEQ", "voice/normal/ElementLFOEQ"},
     "\"HIGH\" of :/img/editor/kolq_bak_lfo_eq.png",
     "centred",
     "the design marks each band by a square at 304 and 446 over its knob column, lit while "
     "the band is edited: the band's name stands beside its square, as on the general page"},
    {{"multi/drum/ElementLFOEQ", "voice/drum/ElementLFOEQ"},
     "\"LOW\" of :/img/editor/kolq_bak_lfo_eq_drum.png",
     "centred",
     "the design marks each band by a square at 304 and 446 over its knob column, lit while "
     "the band is edited: the band's name stands beside its square, as on the general page"},
    {{"multi/drum/ElementLFOEQ", "voice/drum/ElementLFOEQ"},
     "\"HIGH\" of :/img/editor/kolq_bak_lfo_eq_drum.png",
     "centred",
     "the design marks each band by a square at 304 and 446 over its knob column, lit while "
     "the band is edited: the band's name stands beside its square, as on the general page"},
    // The general page's places that the design leaves empty: a filter EG of seven knobs in
    // rows of four, and what voice mode or a drum voice hides.
    {{"multi/drum/PartCommonGeneral", "multi/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_general.png frame (4,395 256x141)",
     "bare",
     "the design gives FILTER EG four time knobs over Cutoff, Resonance and FEG Depth: the "
     "fourth place of the lower row stays empty"},
    {{"voice/drum/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png frame (4,395 256x141)",
     "bare",
     "the design gives FILTER EG four time knobs over three, and hides the filter sustain level "
     "in voice mode: their places stay empty"},
    // Voice mode keeps the multi page's velocity panel as ground, so that the page's frames
    // still meet: the general frame above, the EQ beside it and the amplitude EG below.
    {{"voice/drum/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png frame (4,175 256x142)",
     "bare",
     "the design hides the velocity sense and limits panel in voice mode, settings of a multi's "
     "part: its frame stays as ground where the multi page's panel stands"},
    {{"voice/drum/PartCommonGeneral", "voice/normal/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png (4,175 256x142)",
     "empty",
     "the design hides the velocity sense and limits panel in voice mode, settings of a multi's "
     "part: its frame stays as ground where the multi page's panel stands"},
    {{"multi/drum/PartCommonGeneral"},
     ":/img/editor/kolq_bak_general.png frame (4,12 507x159)",
     "bare",
     "the design hides part mode, key assign, micro tuning and portamento for a drum voice, "
     "which has none: their places stay empty"},
    {{"voice/drum/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png frame (4,12 507x159)",
     "bare",
     "the design hides part mode, key assign, micro tuning and portamento for a drum voice, "
     "which has none: their places stay empty"},
    {{"multi/drum/PartCommonGeneral"},
     ":/img/editor/kolq_bak_general.png frame (4,316 256x80)",
     "bare",
     "the design hides the amplitude EG's sustain and release for a drum voice, whose keys "
     "have their own: their places stay empty"},
    {{"voice/drum/PartCommonGeneral"},
     ":/img/editor/kolq_bak_voi_general.png frame (4,316 256x80)",
     "bare",
     "the design hides the amplitude EG's sustain and release for a drum voice, whose keys "
     "have their own: their places stay empty"},
    // Tabs that stand as their frame's top edge, and a panel that draws its own frame lines over
    // the column's: the edge a musician sees is whole.
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     "selectInsertionEffectA",
     "across",
     "the design sets insertion A's tab, 138 wide, on its frame's top edge: the tab is that "
     "edge"},
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     "selectInsertionEffectB",
     "across",
     "the design sets insertion B's tab, 138 wide, on its frame's top edge: the tab is that "
     "edge"},
    {{"multi/drum/EffectSuperClass", "multi/normal/EffectSuperClass", "voice/drum/EffectSuperClass",
      "voice/normal/EffectSuperClass"},
     "EffectPartInsertion/stackInsertionVocoder/insertionBackground",
     "across",
     "the insertion panel lies on the column's frame lines and draws its own frames over them, "
     "so the column keeps its edges"},
    // The stereo phaser's mode switch is labelled at its two ends, as a two-way switch is.
    {{"effects/part-chorus/phaser-stereo", "effects/part-insertion/phaser-stereo",
      "effects/voice-chorus/phaser-stereo", "effects/voice-insertion/phaser-stereo",
      "multi/EffectSuperClass", "multi/audio-input/EffectSuperClass"},
     "\"II\" of :/img/phas_bak_st.png",
     "centred",
     "the design prints I and II above the mode switch's two ends, under MODE centred on it"},
    // The effect pages' columns that the design fills only in part: the audio-input page has no
    // insertion column, its output block and the drum key's block end above their foot, and the
    // parameter page's left column ends under the template field.
    {{"multi/audio-input/EffectSuperClass", "voice/audio-input/EffectSuperClass"},
     ":/img/editor/kolq_bak_ad.png outside its frames (81,12 143x229)",
     "bare",
     "the design removes the insertion switches from the audio-input page, as only voice parts "
     "have insertion effects: their column's place stays empty, and the routing diagram under it "
     "draws the input straight to chorus and reverb"},
    {{"multi/audio-input/EffectSuperClass", "voice/audio-input/EffectSuperClass"},
     ":/img/editor/kolq_bak_ad_hbus_output.png outside its frames (0,141 75x80)",
     "bare",
     "the design's audio-input output block holds output select, dry level and mono/stereo mode in "
     "its top 140 pixels of the 221 the element outputs it replaces have: the rest stays empty"},
    {{"multi/drum/EffectSuperClass", "voice/drum/EffectSuperClass"},
     ":/img/editor/kolq_bak_efc_out_drum.png outside its frames (0,87 71x134)",
     "bare",
     "the design hides the drum key's chorus and reverb sends while the insertion is on and the "
     "key's output goes through it: the insertion's sends under the diagram show then, and the "
     "key's sends' place stays empty"},
    {{"effects/part-chorus/flanger",
      "effects/part-chorus/grid/2 Modulator",
      "effects/part-chorus/grid/Classic Flanger",
      "effects/part-chorus/grid/Cross Delay",
      "effects/part-chorus/grid/Delay LCR",
      "effects/part-chorus/grid/Delay LR",
      "effects/part-chorus/grid/Delay LR Stereo",
      "effects/part-chorus/grid/Early Reflection",
      "effects/part-chorus/grid/Ensemble Detune",
      "effects/part-chorus/grid/G Chorus",
      "effects/part-chorus/grid/No Effect",
      "effects/part-chorus/grid/Symphonic",
      "effects/part-chorus/grid/TQF Chorus",
      "effects/part-chorus/grid/TQF Hall",
      "effects/part-chorus/grid/TQF Room",
      "effects/part-chorus/grid/TQF Stage",
      "effects/part-chorus/grid/Tempo Cross Delay",
      "effects/part-chorus/grid/Tempo Delay Mono",
      "effects/part-chorus/grid/Tempo Delay Stereo",
      "effects/part-chorus/grid/Tempo Flanger",
      "effects/part-chorus/grid/Tempo Phaser",
      "effects/part-chorus/phaser-mono",
      "effects/part-chorus/phaser-stereo",
      "effects/part-insertion/compressor",
      "effects/part-insertion/equalizer",
      "effects/part-insertion/flanger",
      "effects/part-insertion/grid/2 Modulator",
      "effects/part-insertion/grid/AMP Simulator 1",
      "effects/part-insertion/grid/AMP Simulator 2",
      "effects/part-insertion/grid/Auto Pan",
      "effects/part-insertion/grid/Auto Synth",
      "effects/part-insertion/grid/Classic Compressor",
      "effects/part-insertion/grid/Classic Flanger",
      "effects/part-insertion/grid/Comp Distortion",
      "effects/part-insertion/grid/Comp Distortion Delay",
      "effects/part-insertion/grid/Control Delay",
      "effects/part-insertion/grid/Cross Delay",
      "effects/part-insertion/grid/Damper Resonance",
      "effects/part-insertion/grid/Delay LCR",
      "effects/part-insertion/grid/Delay LR",
      "effects/part-insertion/grid/Delay LR Stereo",
      "effects/part-insertion/grid/Digital Turntable",
      "effects/part-insertion/grid/Dynamic Filter",
      "effects/part-insertion/grid/Dynamic Flanger",
      "effects/part-insertion/grid/Dynamic Phaser",
      "effects/part-insertion/grid/Dynamic Ring Modulator",
      "effects/part-insertion/grid/Early Reflection",
      "effects/part-insertion/grid/Ensemble Detune",
      "effects/part-insertion/grid/G Chorus",
      "effects/part-insertion/grid/Harmonic Enhancer",
      "effects/part-insertion/grid/Isolator",
      "effects/part-insertion/grid/Lo-Fi",
      "effects/part-insertion/grid/Multi Band Comp",
      "effects/part-insertion/grid/Noisy",
      "effects/part-insertion/grid/Pitch Change",
      "effects/part-insertion/grid/Ring Modulator",
      "effects/part-insertion/grid/Rotary Speaker",
      "effects/part-insertion/grid/Slice",
      "effects/part-insertion/grid/Symphonic",
      "effects/part-insertion/grid/TQF Chorus",
      "effects/part-insertion/grid/TQF Hall",
      "effects/part-insertion/grid/TQF Room",
      "effects/part-insertion/grid/TQF Stage",
      "effects/part-insertion/grid/Talking Modulator",
      "effects/part-insertion/grid/Tech Modulation",
      "effects/part-insertion/grid/Tempo Cross Delay",
      "effects/part-insertion/grid/Tempo Delay Mono",
      "effects/part-insertion/grid/Tempo Delay Stereo",
      "effects/part-insertion/grid/Tempo Flanger",
      "effects/part-insertion/grid/Tempo Phaser",
      "effects/part-insertion/grid/Thru",
      "effects/part-insertion/grid/Tremolo",
      "effects/part-insertion/phaser-mono",
      "effects/part-insertion/phaser-stereo",
      "effects/part-insertion/wah-auto",
      "effects/part-insertion/wah-auto/top-below-bottom",
      "effects/part-insertion/wah-pedal",
      "effects/part-insertion/wah-pedal/top-below-bottom",
      "effects/part-insertion/wah-touch",
      "effects/part-insertion/wah-touch/top-below-bottom",
      "effects/part-reverb/grid/K5 Hall",
      "effects/part-reverb/grid/K5 Plate",
      "effects/part-reverb/grid/K5 Room",
      "effects/part-reverb/grid/No Effect",
      "effects/part-reverb/grid/Space Simulator",
      "effects/part-reverb/grid/TQF Hall",
      "effects/part-reverb/grid/TQF Room",
      "effects/part-reverb/grid/TQF Stage",
      "effects/part-reverb/reverb-hall",
      "effects/part-reverb/reverb-room",
      "effects/voice-chorus/flanger",
      "effects/voice-chorus/phaser-mono",
      "effects/voice-chorus/phaser-stereo",
      "effects/voice-insertion/compressor",
      "effects/voice-insertion/equalizer",
      "effects/voice-insertion/flanger",
      "effects/voice-insertion/phaser-mono",
      "effects/voice-insertion/phaser-stereo",
      "effects/voice-insertion/wah-auto",
      "effects/voice-insertion/wah-pedal",
      "effects/voice-insertion/wah-touch",
      "effects/voice-reverb/reverb-hall",
      "effects/voice-reverb/reverb-room"},
     ":/img/editor/kolq_bak_efc_detail_mul_com.png frame (0,13 129x180)",
     "bare",
     kEffectColumnReason},
    {{"multi/EffectSuperClass", "multi/audio-input/EffectSuperClass", "multi/drum/EffectSuperClass",
      "multi/normal/EffectSuperClass", "voice/audio-input/EffectSuperClass",
      "voice/drum/EffectSuperClass", "voice/normal/EffectSuperClass"},
     ":/img/editor/kolq_bak_efc_detail_mul_com.png frame (6,354 129x180)",
     "bare",
     kEffectColumnReason},
    // A dialog is a panel of the main window's size; its controls stand where the design sets
    // them, and the rest of the panel is left empty, as on the instrument's own set-up pages.
    {{"about/1/about"},
     ":/img/kolq_vst_standalone_bak_about.png frame (60,50 894x560)",
     "bare",
     "the design gives the about box the main window's size and, in the standalone host, its "
     "title, version and rights notice only"},
    {{"about/1/about"},
     ":/img/kolq_bak_about.png frame (60,50 894x560)",
     "bare",
     "the design gives the about box the main window's size with its title, version, rights "
     "notice and trademark line only"},
    {{"import_store/1/import"},
     ":/img/kolq_bak_import.png frame (60,50 894x560)",
     "bare",
     kDialogPanelReason},
    {{"import_store/4/storeSuperClass"},
     ":/img/kolq_bak_store.png frame (60,50 530x560)",
     "bare",
     kDialogPanelReason},
    {{"import_store/4/storeSuperClass", "import_store/4/storeSuperClass/destination"},
     ":/img/kolq_bak_store.png outside its frames (590,0 424x655)",
     "bare",
     "the design gives the store dialog the main window's size with its name field, Store button "
     "and bank list at its left, to x 555: its panel is framed round them, and the window's ground "
     "beside the panel is the dialog's margin"},
    {{"sync/1/initMixing"},
     ":/img/kolq_bak_mix_init.png frame (60,50 894x560)",
     "bare",
     kDialogPanelReason},
    {{"sync/2/initPart", "sync/2/initPart/drum", "sync/2/initPart/voice"},
     ":/img/kolq_bak_voi_mul_init.png frame (60,50 894x560)",
     "bare",
     kDialogPanelReason},
    {{"sync/3/setup", "sync/3/setup/hbus", "sync/3/setup/usb-detail"},
     ":/img/kolq_bak_setup.png frame (60,50 894x560)",
     "bare",
     kDialogPanelReason},
    {{"sync/3/setup", "sync/3/setup/hbus", "sync/3/setup/usb-detail"},
     ":/img/kolq_bak_setup.png frame (219,255 573x140)",
     "bare",
     "the design's Auto Sync Setting rows keep their switches at the left and the directions "
     "in the middle, with Auto Start alone at the right"},
    {{"sync/3/setup/hbus", "sync/3/setup/usb-detail"},
     ":/img/kolq_bak_setup.png frame (219,129 573x127)",
     "bare",
     "the design's Data Port frame holds the port page the chosen port type shows, one or two "
     "rows of popups, and the device number at the right"},
    {{"sync/4/utility"},
     ":/img/kolq_bak_hard_utility.png frame (60,50 894x560)",
     "bare",
     kDialogPanelReason},
    {{"sync/5/setupVSTi"},
     ":/img/kolq_bak_set_vsti.png frame (60,50 894x560)",
     "bare",
     kDialogPanelReason},
    {{"sync/5/setupVSTi"},
     ":/img/kolq_bak_set_vsti.png frame (80,120 261x385)",
     "bare",
     "the design's tall KORAL-RACK QX box holds only KORAL-RACK QX OUT with its arrow into the "
     "return ports"},
    {{"sync/5/setupVSTi"},
     ":/img/kolq_bak_set_vsti.png frame (700,120 220x385)",
     "bare",
     "the design's DAW box lists the plug-in's eight outputs, each at the end of its row's line"},
    {{"sync/6/bulkDialog"},
     ":/img/kolq_bak_bulk.png frame (60,50 894x560)",
     "bare",
     kDialogPanelReason},
    {{"sync/6/bulkDialog"},
     ":/img/kolq_bak_bulk.png frame (200,160 600x200)",
     "bare",
     "the design's data sync frame holds the two directions at its left and the data choices at "
     "its right"},
    {{"sync/7/syncDialog"},
     ":/img/kolq_bak_sync.png frame (60,50 894x560)",
     "bare",
     kDialogPanelReason},
    {{"sync/7/syncDialog"},
     ":/img/kolq_bak_sync.png frame (219,255 573x140)",
     "bare",
     "the design's Auto Sync Setting rows, as in the setup dialog"},
    // The port and sync-direction panel, in both hosts: the design's rows stand their switches at
    // the left and their direction groups in the middle, and a DAW host's port pages have no
    // keyboard-input row.
    {{"sync/3/setup", "sync/3/setup/hbus", "sync/3/setup/usb-detail", "sync/7/syncDialog"},
     ":/img/kolq_bak_set_and_sync.png outside its frames (142,124 88x124)",
     "bare",
     "the design stands each sync row's on/off switch at 101 and its direction group at 231: the "
     "ground between them stays empty in every row"},
    {{"sync/3/setup", "sync/3/setup/hbus", "sync/3/setup/usb-detail", "sync/7/syncDialog"},
     ":/img/kolq_vst_bak_set_and_sync.png outside its frames (142,124 88x124)",
     "bare",
     "the design stands each sync row's on/off switch at 101 and its direction group at 231: the "
     "ground between them stays empty in every row"},
    {{"sync/3/setup", "sync/7/syncDialog"},
     ":/img/kolq_vst_bak_usb.png outside its frames (0,0 329x66)",
     "bare",
     "in a DAW host the design's USB page has no keyboard-input row: its one popup stands at 76 "
     "and the page above it stays empty"},
    {{"sync/3/setup/usb-detail"},
     ":/img/kolq_vst_bak_usb_detail.png outside its frames (0,0 199x66)",
     "bare",
     "in a DAW host the design's detailed USB page has no keyboard-input row: its output popup "
     "stands at the right at 34, its input popup at the left at 76, and the left above it stays "
     "empty"},
    {{"sync/3/setup/hbus"},
     ":/img/kolq_vst_bak_hbusasync.png outside its frames (0,0 199x66)",
     "bare",
     "in a DAW host the design's hBus page has no keyboard-input row: its MIDI Out popup stands at "
     "the right at 34, its device popup at the left at 76, and the left above it stays empty"},
    // The DAW column names each audio return's host port at the end of its row's line: each
    // reads as the far end of its line, not as a group.
    {{"sync/5/setupVSTi"},
     "\"RACK QX 1\" of :/img/kolq_bak_set_vsti.png",
     "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {{"sync/5/setupVSTi"},
     "\"RACK QX 2\" of :/img/kolq_bak_set_vsti.png",
     "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {{"sync/5/setupVSTi"},
     "\"RACK QX 3\" of :/img/kolq_bak_set_vsti.png",
     "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {{"sync/5/setupVSTi"},
     "\"RACK QX 4\" of :/img/kolq_bak_set_vsti.png",
     "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {{"sync/5/setupVSTi"},
     "\"RACK QX 5\" of :/img/kolq_bak_set_vsti.png",
     "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {{"sync/5/setupVSTi"},
     "\"RACK QX 6\" of :/img/kolq_bak_set_vsti.png",
     "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {{"sync/5/setupVSTi"},
     "\"RACK QX 7\" of :/img/kolq_bak_set_vsti.png",
     "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    {{"sync/5/setupVSTi"},
     "\"RACK QX 8\" of :/img/kolq_bak_set_vsti.png",
     "heading",
     "the design writes each audio return's host port in the DAW column at the end of its "
     "row's line"},
    // The start-up picture and the audio-input tree hold no controls but their own.
    {{"startup"},
     ":/img/common/kolq_startup.png outside its frames (0,346 1014x333), (0,0 1014x321)",
     "bare",
     "the design shows the start-up picture, the editor's name on its field, only until the first "
     "editor window opens: it holds no controls"},
    {{"multi/audio-input/tree", "voice/audio-input/tree"},
     ":/img/center/kolq_bak_inf_ad_hbus.png outside its frames (0,60 202x359)",
     "bare",
     "the design's audio-input tree has one page, the effect page, beside its tab: the pane under "
     "that one entry stays empty"},
    // The wah panels are wider than their controls.
    {{"effects/part-insertion/wah-auto", "effects/part-insertion/wah-auto/top-below-bottom",
      "effects/voice-insertion/wah-auto"},
     ":/img/zwah_bak_ato.png outside its frames (213,0 99x166)",
     "bare",
     "the design gives the auto wah's panel 312 by 166 pixels and sets its knobs, switches, "
     "sliders and values left of x 228: the panel's right stays empty"},
    {{"effects/part-insertion/wah-pedal", "effects/part-insertion/wah-pedal/top-below-bottom",
      "effects/voice-insertion/wah-pedal"},
     ":/img/zwah_bak_pdl.png outside its frames (215,0 97x166)",
     "bare",
     "the design gives the pedal wah's panel 312 by 166 pixels and sets its knobs, switches, "
     "sliders and values left of x 228: the panel's right stays empty"},
    {{"effects/part-insertion/wah-touch", "effects/part-insertion/wah-touch/top-below-bottom",
      "effects/voice-insertion/wah-touch"},
     ":/img/zwah_bak_tch.png outside its frames (215,0 97x166)",
     "bare",
     "the design gives the touch wah's panel 312 by 166 pixels and sets its knobs, switches, "
     "sliders and values left of x 228: the panel's right stays empty"},
    // The Bottom slider's caption stands under it: the Top slider fills the place over it, and
    // the type switch's position words, each where its click selects it, the place left of it.
    {{"effects/part-insertion/wah-auto", "effects/part-insertion/wah-auto/top-below-bottom",
      "effects/voice-insertion/wah-auto", "effects/part-insertion/wah-touch",
      "effects/part-insertion/wah-touch/top-below-bottom", "effects/voice-insertion/wah-touch"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YKnobSlider:1",
     "caption",
     kWahBottomReason},
    {{"effects/part-insertion/wah-pedal", "effects/part-insertion/wah-pedal/top-below-bottom",
      "effects/voice-insertion/wah-pedal"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YKnobSlider:0",
     "caption",
     kWahBottomReason},
    // The pedal wah's direction switch stands left, under the pedal-control lamp and lower than
    // the knobs beside it: its caption stands over the switch, not on the knobs' line.
    {{"effects/part-insertion/wah-pedal", "effects/part-insertion/wah-pedal/top-below-bottom",
      "effects/voice-insertion/wah-pedal"},
     "\"DIRECTION\" of :/img/zwah_bak_pdl.png",
     "row",
     "the design sets the pedal wah's direction switch at (49, 77), under the pedal-control lamp "
     "and 14 pixels lower than the Over Drive and Output knobs: its caption stands right over "
     "it, where its UP and DOWN marks are, and reads with the switch, not with the knobs"},
    // The equaliser's rows are labelled at the panel's left edge; the low band has no Q.
    {{"effects/part-insertion/equalizer", "effects/voice-insertion/equalizer"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YAnimDial:2",
     "caption",
     kEqualiserQRowReason},
    {{"effects/part-insertion/equalizer", "effects/voice-insertion/equalizer"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YAnimDial:5",
     "caption",
     kEqualiserQRowReason},
    {{"effects/part-insertion/equalizer", "effects/voice-insertion/equalizer"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YAnimDial:8",
     "caption",
     kEqualiserQRowReason},
    {{"effects/part-insertion/equalizer", "effects/voice-insertion/equalizer"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YDrawTextEdit:2",
     "caption",
     kEqualiserQRowReason},
    {{"effects/part-insertion/equalizer", "effects/voice-insertion/equalizer"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YDrawTextEdit:5",
     "caption",
     kEqualiserQRowReason},
    {{"effects/part-insertion/equalizer", "effects/voice-insertion/equalizer"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YDrawTextEdit:8",
     "caption",
     kEqualiserQRowReason},
    // Texts drawn fainter than small text needs, in the colours the design gives them.
    {{"effects/part-chorus/phaser-mono", "effects/part-chorus/phaser-stereo",
      "effects/part-insertion/phaser-mono", "effects/part-insertion/phaser-stereo",
      "effects/voice-chorus/phaser-mono", "effects/voice-chorus/phaser-stereo",
      "effects/voice-insertion/phaser-mono", "effects/voice-insertion/phaser-stereo",
      "multi/EffectSuperClass", "multi/audio-input/EffectSuperClass"},
     "\"COLOR\" of :/img/phas_bak_col_mo.png",
     "contrast",
     kDisabledLookReason},
    {{"effects/part-chorus/phaser-mono", "effects/part-chorus/phaser-stereo",
      "effects/part-insertion/phaser-mono", "effects/part-insertion/phaser-stereo",
      "effects/voice-chorus/phaser-mono", "effects/voice-chorus/phaser-stereo",
      "effects/voice-insertion/phaser-mono", "effects/voice-insertion/phaser-stereo"},
     "stackParamAddOn/effectAddOnBackground/ZlmEditor/YDrawTextEdit:6",
     "contrast",
     kDisabledLookReason},
    {{"effects/part-chorus/flanger", "effects/voice-chorus/flanger"},
     "\"MIX\" of :/img/flng_bak_mix.png",
     "contrast",
     kDisabledLookReason},
    {{"multi/EffectSuperClass", "multi/audio-input/EffectSuperClass"},
     "stackEffectParam/EffectParamSuperClass/stackParamAddOn/effectAddOnBackground/ZlmEditor/"
     "YDrawTextEdit:6",
     "contrast",
     kDisabledLookReason},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "labelCtrlSet1",
     "contrast",
     kControllerSetLabelReason},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "labelCtrlSet2",
     "contrast",
     kControllerSetLabelReason},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "labelCtrlSet3",
     "contrast",
     kControllerSetLabelReason},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "labelCtrlSet4",
     "contrast",
     kControllerSetLabelReason},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "labelCtrlSet6",
     "contrast",
     kControllerSetLabelReason},
    {{"multi/keyboard", "multi/keyboard/drum", "voice/keyboard", "voice/keyboard/drum"},
     "labelCtrlSet5",
     "contrast",
     kControllerSetLabelReason},
    {{"about/1/about"}, "aboutBackground/labelVersion", "contrast", kAboutLinesReason},
    {{"about/1/about"}, "aboutBackground/labelCopyright", "contrast", kAboutLinesReason},
};

} // namespace

// The only access to the table, whose own name is private to this file. The span is a pointer and
// a length, not a copy: the entries have static storage, so a caller may keep the view without
// owning or freeing anything, and the const element type stops it from changing an entry. Every
// call gives the same entries in the table's order, which groups them by subject and not by form
// or rule, so a caller looking for one form has to go through the whole list.
std::span<const Allowance> allowances() {
    // The array converts to the span and brings its own length with it, so an entry added to or
    // removed from the table is counted without any number to keep in step. This works only while
    // kAllowances is a real array: a bare pointer would carry no length and would not convert.
    return kAllowances;
}

} // namespace form_check
