/*
 * Compares two part pages, as their forms build them, with tables of the controls they should
 * hold. expectForm walks a table, finds each control by object name and checks class, parent,
 * rectangle, address and order of creation; expectFrame checks what both pages have in common. The
 * style tests then read single values the tables do not carry, such as colours, patterns and popup
 * rectangles. Only the test of the curve initialises its page, since it asks for the notifiers
 * behind the addresses. The last test runs the generated setup on plain frames, without the page
 * classes.
 */
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/editors/partcommon/PartCommonGeneral.h"
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <QFont>
#include <QLabel>
#include <QRect>

#include <vector>

namespace {

// One expected control. The order of the rows matters as well as their content, because expectForm
// also compares the order in which neighbours were created; a new control has to be entered at the
// place where the form makes it.
struct Row {
    // The object name, which findChild looks for. It can differ from the page's member: the member
    // c3BandEqCurve carries the name band3Equalizer.
    const char* name;
    // Compared with the meta object's name, so it is the control's exact class. A row that names a
    // base class would fail even though the control derives from it.
    const char* className;
    // Only the direct parent counts. A control inside a frame names that frame, as btnArp3 names
    // selectArpBackground, and the frame has a row of its own.
    const char* parent; // "" for the page
    // Relative to the direct parent, not to the page: dialVeloRate at 1, 48 inside sfBackground at
    // 10, 248 stands at 11, 296 on the page.
    QRect geometry;
    // A class without a namedAddress property, such as a plain QFrame, reads as an empty string
    // and so fits an empty entry. A control with several addresses lists them separated by
    // semicolons, the one it reports itself first.
    const char* address; // "" for a control without a binding
};

// Every control of the general page in creation order.
const Row GeneralRows[] = {
    {"voiceNameEdit", "CNameEditor", "", {80, 16, 206, 15}, "FEkVoiceCommon/kName"},
    {"category1", "CVPopup", "", {30, 42, 124, 17}, "FEkVoiceCommonParam8/kVoiceCategory1Main"},
    {"subCategory1", "CVPopup", "", {160, 42, 94, 17}, "FEkVoiceCommonParam8/kVoiceCategory1Sub"},
    {"category2", "CVPopup", "", {30, 70, 124, 17}, "FEkVoiceCommonParam8/kVoiceCategory2Main"},
    {"subCategory2", "CVPopup", "", {160, 70, 94, 17}, "FEkVoiceCommonParam8/kVoiceCategory2Sub"},
    {"partMode", "CVPopup", "", {328, 42, 54, 17}, "FEkMultiPartParam8/kPartMode"},
    {"keyAssign", "CVPopup", "", {390, 42, 54, 17}, "FEkVoiceCommonParam8/kKeyAssignMode"},
    {"rcvChannel", "CVPopup", "", {266, 42, 54, 17}, "FEkMultiPartParam8/kReceiveChannel"},
    {"voiceToArpTypeSwitch",
     "COnOffButton",
     "",
     {467, 45, 28, 11},
     "FEkMultiPartParam8/kVoiceToArpTypeSwitch"},
    {"microTuning", "CVPopup", "", {266, 70, 54, 17}, "FEkVoiceCommonParam8/kMicroTuningScale"},
    {"labelMicroTuningName", "CLabelDisplay", "", {334, 74, 114, 10}, ""},
    {"microTuningRoot", "CVPopup", "", {455, 70, 54, 17}, "FEkVoiceCommonParam8/kMicroTuningRoot"},
    {"detune", "CPopupDial", "", {73, 125, 31, 31}, "FEkMultiPartParam8/kDetune"},
    {"textDetune", "CTextSlider", "", {102, 126, 28, 10}, "FEkMultiPartParam8/kDetune"},
    {"noteShift", "CPopupDial", "", {11, 125, 31, 31}, "FEkMultiPartParam8/kNoteShift"},
    {"textNoteShift", "CTextSlider", "", {40, 126, 28, 10}, "FEkMultiPartParam8/kNoteShift"},
    {"pitchBend",
     "CTwinSlider",
     "",
     {134, 122, 123, 17},
     "FEkMultiPartParam8/kPitchBendRangeUpper"},
    {"textPitchBendLower",
     "CTextSlider",
     "",
     {138, 150, 52, 10},
     "FEkMultiPartParam8/kPitchBendRangeLower"},
    {"textPitchBendUpper",
     "CTextSlider",
     "",
     {200, 150, 52, 10},
     "FEkMultiPartParam8/kPitchBendRangeUpper"},
    {"band3Equalizer",
     "C3BandEqCurve",
     "",
     {267, 195, 242, 103},
     "FEkMultiPartEqParam8/kEqMidResonance;FEkMultiPartEqParam8/"
     "kEqLowFrequency;FEkMultiPartEqParam8/kEqLowGain;FEkMultiPartEqParam8/"
     "kEqMidFrequency;FEkMultiPartEqParam8/kEqMidGain;FEkMultiPartEqParam8/"
     "kEqHighFrequency;FEkMultiPartEqParam8/kEqHighGain"},
    {"dialLowFreq", "CPopupDial", "", {294, 312, 31, 31}, "FEkMultiPartEqParam8/kEqLowFrequency"},
    {"textLowFreq", "CTextSlider", "", {323, 313, 39, 10}, "FEkMultiPartEqParam8/kEqLowFrequency"},
    {"dialMidFreq", "CPopupDial", "", {365, 312, 31, 31}, "FEkMultiPartEqParam8/kEqMidFrequency"},
    {"textMidFreq", "CTextSlider", "", {394, 313, 39, 10}, "FEkMultiPartEqParam8/kEqMidFrequency"},
    {"dialHighFreq", "CPopupDial", "", {436, 312, 31, 31}, "FEkMultiPartEqParam8/kEqHighFrequency"},
    {"textHighFreq",
     "CTextSlider",
     "",
     {465, 313, 39, 10},
     "FEkMultiPartEqParam8/kEqHighFrequency"},
    {"dialLowGain", "CPopupDial", "", {294, 363, 31, 31}, "FEkMultiPartEqParam8/kEqLowGain"},
    {"textLowGain", "CTextSlider", "", {323, 364, 39, 10}, "FEkMultiPartEqParam8/kEqLowGain"},
    {"dialMidGain", "CPopupDial", "", {365, 363, 31, 31}, "FEkMultiPartEqParam8/kEqMidGain"},
    {"textMidGain", "CTextSlider", "", {394, 364, 39, 10}, "FEkMultiPartEqParam8/kEqMidGain"},
    {"dialHighGain", "CPopupDial", "", {436, 363, 31, 31}, "FEkMultiPartEqParam8/kEqHighGain"},
    {"textHighGain", "CTextSlider", "", {465, 364, 39, 10}, "FEkMultiPartEqParam8/kEqHighGain"},
    {"dialMidQ", "CPopupDial", "", {365, 414, 31, 31}, "FEkMultiPartEqParam8/kEqMidResonance"},
    {"textMidQ", "CTextSlider", "", {394, 415, 39, 10}, "FEkMultiPartEqParam8/kEqMidResonance"},
    {"noteVelocityLimit", "QFrame", "", {6, 175, 252, 138}, ""},
    {"velocitySenseGraph", "CVelocitySense", "noteVelocityLimit", {11, 30, 73, 68}, ""},
    {"senseDepthSlider",
     "CFader",
     "noteVelocityLimit",
     {86, 21, 17, 86},
     "FEkMultiPartParam8/kVelocitySenseDepth"},
    {"senseOffsetSlider",
     "CFader",
     "noteVelocityLimit",
     {103, 21, 17, 86},
     "FEkMultiPartParam8/kVelocitySenseOffset"},
    {"textSenseDepth",
     "CTextSlider",
     "noteVelocityLimit",
     {7, 120, 52, 10},
     "FEkMultiPartParam8/kVelocitySenseDepth"},
    {"textSenseOffset",
     "CTextSlider",
     "noteVelocityLimit",
     {69, 120, 52, 10},
     "FEkMultiPartParam8/kVelocitySenseOffset"},
    {"noteLimit",
     "CTwinSlider",
     "noteVelocityLimit",
     {128, 26, 123, 17},
     "FEkMultiPartParam8/kNoteLimitHigh"},
    {"textNoteLimitLower",
     "CTextSlider",
     "noteVelocityLimit",
     {132, 58, 52, 10},
     "FEkMultiPartParam8/kNoteLimitLow"},
    {"textNoteLimitUpper",
     "CTextSlider",
     "noteVelocityLimit",
     {194, 58, 52, 10},
     "FEkMultiPartParam8/kNoteLimitHigh"},
    {"velocityLimit",
     "CTwinSlider",
     "noteVelocityLimit",
     {128, 88, 123, 17},
     "FEkMultiPartParam8/kVelocityLimitHigh"},
    {"textVelocityLimitHigh",
     "CTextSlider",
     "noteVelocityLimit",
     {132, 120, 52, 10},
     "FEkMultiPartParam8/kVelocityLimitLow"},
    {"textVelocityLimitLow",
     "CTextSlider",
     "noteVelocityLimit",
     {194, 120, 52, 10},
     "FEkMultiPartParam8/kVelocityLimitHigh"},
    {"portamentSwitch",
     "COnOffButton",
     "",
     {267, 120, 28, 11},
     "FEkMultiPartParam8/kPortamentoSwitch"},
    {"portamentMode", "CVPopup", "", {264, 150, 94, 17}, "FEkMultiPartParam8/kPortamentoMode"},
    {"portamentoTime", "CPopupDial", "", {391, 125, 31, 31}, "FEkMultiPartParam8/kPortamentoTime"},
    {"textPortamentoTime",
     "CTextSlider",
     "",
     {420, 126, 28, 10},
     "FEkMultiPartParam8/kPortamentoTime"},
    {"portamentTimeMode",
     "CVPopup",
     "",
     {328, 122, 54, 17},
     "FEkVoiceCommonParam8/kPortamentoTimeMode"},
    {"portamentTimeSlopeDial",
     "CPopupDial",
     "",
     {453, 125, 31, 31},
     "FEkVoiceCommonParam8/kLegatoSlope"},
    {"portamentTimeSlopeText",
     "CTextSlider",
     "",
     {482, 126, 28, 10},
     "FEkVoiceCommonParam8/kLegatoSlope"},
    {"aegAttackTime", "CPopupDial", "", {11, 346, 31, 31}, "FEkMultiPartParam8/kAegAttackTime"},
    {"textAegAttackTime",
     "CTextSlider",
     "",
     {40, 347, 28, 10},
     "FEkMultiPartParam8/kAegAttackTime"},
    {"aegDecay", "CPopupDial", "", {73, 346, 31, 31}, "FEkMultiPartParam8/kAegDecayTime"},
    {"textAegDecay", "CTextSlider", "", {102, 347, 28, 10}, "FEkMultiPartParam8/kAegDecayTime"},
    {"aegSustainLevel",
     "CPopupDial",
     "",
     {135, 346, 31, 31},
     "FEkMultiPartParam8/kAegSustainLevel"},
    {"textAegSustainLevel",
     "CTextSlider",
     "",
     {164, 347, 28, 10},
     "FEkMultiPartParam8/kAegSustainLevel"},
    {"aegRelease", "CPopupDial", "", {197, 346, 31, 31}, "FEkMultiPartParam8/kAegReleaseTime"},
    {"textAegRelease", "CTextSlider", "", {226, 347, 28, 10}, "FEkMultiPartParam8/kAegReleaseTime"},
    {"filterAttackTime", "CPopupDial", "", {11, 425, 31, 31}, "FEkMultiPartParam8/kFegAttackTime"},
    {"textFilterAttackTime",
     "CTextSlider",
     "",
     {40, 426, 28, 10},
     "FEkMultiPartParam8/kFegAttackTime"},
    {"filterDecay", "CPopupDial", "", {73, 425, 31, 31}, "FEkMultiPartParam8/kFegDecayTime"},
    {"textFilterDecay", "CTextSlider", "", {102, 426, 28, 10}, "FEkMultiPartParam8/kFegDecayTime"},
    {"filterSustainLevel",
     "CPopupDial",
     "",
     {135, 425, 31, 31},
     "FEkMultiPartParam8/kFegSustainLevel"},
    {"textFilterSustainLevel",
     "CTextSlider",
     "",
     {164, 426, 28, 10},
     "FEkMultiPartParam8/kFegSustainLevel"},
    {"filterRelease", "CPopupDial", "", {197, 425, 31, 31}, "FEkMultiPartParam8/kFegReleaseTime"},
    {"textFilterRelease",
     "CTextSlider",
     "",
     {226, 426, 28, 10},
     "FEkMultiPartParam8/kFegReleaseTime"},
    {"filterCutoff",
     "CPopupDial",
     "",
     {11, 487, 31, 31},
     "FEkMultiPartParam8/kFilterCutoffFrequency"},
    {"textFilterCutoff",
     "CTextSlider",
     "",
     {40, 488, 28, 10},
     "FEkMultiPartParam8/kFilterCutoffFrequency"},
    {"filterResonance",
     "CPopupDial",
     "",
     {73, 487, 31, 31},
     "FEkMultiPartParam8/kFilterResonanceWidth"},
    {"textFilterResonance",
     "CTextSlider",
     "",
     {102, 488, 28, 10},
     "FEkMultiPartParam8/kFilterResonanceWidth"},
    {"filterDepth", "CPopupDial", "", {135, 487, 31, 31}, "FEkMultiPartParam8/kFegDepth"},
    {"textFilterDepth", "CTextSlider", "", {164, 488, 28, 10}, "FEkMultiPartParam8/kFegDepth"},
    {"outputSelect", "CVPopup", "", {329, 472, 72, 17}, "FEkMultiPartParam8/kOutputSelect"},
    {"voiceELPan", "COnOffButton", "", {476, 475, 28, 11}, "FEkMultiPartParam8/kVoicePanOnOff"},
    {"volume", "CPopupDial", "", {267, 505, 23, 23}, "FEkVoiceCommonParam8/kVolume"},
    {"textVolume", "CTextSlider", "", {288, 505, 28, 10}, "FEkVoiceCommonParam8/kVolume"},
    {"dryLevel", "CPopupDial", "", {329, 505, 23, 23}, "FEkMultiPartParam8/kDryLevel"},
    {"textDryLevel", "CTextSlider", "", {350, 505, 28, 10}, "FEkMultiPartParam8/kDryLevel"},
    {"choSend", "CPopupDial", "", {391, 505, 23, 23}, "FEkMultiPartParam8/kChorusSend"},
    {"textChoSend", "CTextSlider", "", {412, 505, 28, 10}, "FEkMultiPartParam8/kChorusSend"},
    {"revSend", "CPopupDial", "", {453, 505, 23, 23}, "FEkMultiPartParam8/kReverbSend"},
    {"textRevSend", "CTextSlider", "", {474, 505, 28, 10}, "FEkMultiPartParam8/kReverbSend"},
};

// Every control of the arpeggiator page in creation order.
const Row ArpeggiatorRows[] = {
    {"selectArpBackground", "CBgFrame", "", {215, 219, 294, 15}, ""},
    {"btnArp3",
     "CRadioButton",
     "selectArpBackground",
     {120, 0, 58, 15},
     "00kArpeggioCommonParam8/kIndex"},
    {"btnArp4",
     "CRadioButton",
     "selectArpBackground",
     {178, 0, 58, 15},
     "00kArpeggioCommonParam8/kIndex"},
    {"btnArp5",
     "CRadioButton",
     "selectArpBackground",
     {236, 0, 58, 15},
     "00kArpeggioCommonParam8/kIndex"},
    {"btnArp2",
     "CRadioButton",
     "selectArpBackground",
     {62, 0, 58, 15},
     "00kArpeggioCommonParam8/kIndex"},
    {"btnArp1",
     "CRadioButton",
     "selectArpBackground",
     {0, 0, 62, 15},
     "00kArpeggioCommonParam8/kIndex"},
    {"listChangeTiming", "CVPopup", "", {70, 114, 94, 17}, "FEkArpeggioPartParam8/kChangeTiming"},
    {"listHold", "CVPopup", "", {70, 53, 94, 17}, "FEkArpeggioPartParam8/kHold"},
    {"textTempo", "CTextSlider", "", {39, 108, 29, 10}, "00kArpeggioCommonParam16/kTempo"},
    {"onoffArpSw", "COnOffButton", "", {11, 56, 28, 11}, "FEkArpeggioPartParam8/kSwitch"},
    {"onoffArpToVoiceSw",
     "COnOffButton",
     "",
     {11, 176, 28, 11},
     "FEkMultiPartParam8/kArpTypeToVoiceSwitch"},
    {"velocityLimit",
     "CTwinSlider",
     "",
     {194, 43, 123, 17},
     "FEkArpeggioPartParam8/kVelocityLimitLow"},
    {"noteLimit", "CTwinSlider", "", {318, 43, 123, 17}, "FEkArpeggioPartParam8/kNoteLimitLow"},
    {"textVeloLimitLow",
     "CTextSlider",
     "",
     {198, 75, 52, 10},
     "FEkArpeggioPartParam8/kVelocityLimitLow"},
    {"textVeloLimitHigh",
     "CTextSlider",
     "",
     {261, 75, 52, 10},
     "FEkArpeggioPartParam8/kVelocityLimitHigh"},
    {"textNoteLimitLow",
     "CTextSlider",
     "",
     {322, 75, 52, 10},
     "FEkArpeggioPartParam8/kNoteLimitLow"},
    {"textNoteLimitHigh",
     "CTextSlider",
     "",
     {384, 75, 52, 10},
     "FEkArpeggioPartParam8/kNoteLimitHigh"},
    {"dialTempo", "CPopupDial", "", {11, 107, 31, 31}, "00kArpeggioCommonParam16/kTempo"},
    {"dialOutputOctaveShift",
     "CPopupDial",
     "",
     {440, 107, 31, 31},
     "FEkArpeggioPartParam8/kOutputOctaveShift"},
    {"textOutputOctaveShift",
     "CTextSlider",
     "",
     {467, 108, 29, 10},
     "FEkArpeggioPartParam8/kOutputOctaveShift"},
    {"onoffArpCommonSw", "COnOffButton", "", {323, 176, 28, 11}, "00kArpeggioCommonParam8/kSwitch"},
    {"listSyncQuantizeValue",
     "CVPopup",
     "",
     {410, 173, 72, 17},
     "00kArpeggioCommonParam8/kSynchroQuantizeValue"},
    {"dialStrength",
     "CPopupDial",
     "",
     {315, 387, 31, 31},
     "FEkArpeggioPartParam8/kQuantizeStrength"},
    {"textStrength",
     "CTextSlider",
     "",
     {342, 388, 29, 10},
     "FEkArpeggioPartParam8/kQuantizeStrength"},
    {"dialOctaveRange", "CPopupDial", "", {440, 448, 31, 31}, "FEkArpeggioPartParam8/kOctaveRange"},
    {"textOctaveRange",
     "CTextSlider",
     "",
     {467, 449, 29, 10},
     "FEkArpeggioPartParam8/kOctaveRange"},
    {"dialUnitMultiply",
     "CPopupDial",
     "",
     {164, 387, 31, 31},
     "FEkArpeggioPartParam8/kUnitMultiply"},
    {"textUnitMultiply",
     "CTextSlider",
     "",
     {192, 388, 29, 10},
     "FEkArpeggioPartParam8/kUnitMultiply"},
    {"dialVelocity", "CPopupDial", "", {11, 387, 31, 31}, "FEkArpeggioPartParam8/kVelocityRate"},
    {"textVelocity", "CTextSlider", "", {39, 388, 29, 10}, "FEkArpeggioPartParam8/kVelocityRate"},
    {"dialGateOffset", "CPopupDial", "", {73, 387, 31, 31}, "FEkArpeggioPartParam8/kGateTimeRate"},
    {"textGateOffset",
     "CTextSlider",
     "",
     {100, 388, 29, 10},
     "FEkArpeggioPartParam8/kGateTimeRate"},
    {"dialSwing", "CPopupDial", "", {440, 387, 31, 31}, "FEkArpeggioPartParam8/kSwing"},
    {"textSwing", "CTextSlider", "", {467, 388, 29, 10}, "FEkArpeggioPartParam8/kSwing"},
    {"dialAccentVeloThreshold",
     "CPopupDial",
     "",
     {243, 448, 31, 31},
     "FEkArpeggioPartParam8/kAccentVelocityThreashold"},
    {"textAccenVeloThreshold",
     "CTextSlider",
     "",
     {271, 449, 29, 10},
     "FEkArpeggioPartParam8/kAccentVelocityThreashold"},
    {"onoffKeyOnControl",
     "COnOffButton",
     "",
     {165, 489, 28, 11},
     "FEkArpeggioPartParam8/kRandomSfxKeyonControl"},
    {"dialVeloOffset",
     "CPopupDial",
     "",
     {73, 487, 31, 31},
     "FEkArpeggioPartParam8/kRandomSfxVelocityOffset"},
    {"textVeloOffset",
     "CTextSlider",
     "",
     {100, 488, 29, 10},
     "FEkArpeggioPartParam8/kRandomSfxVelocityOffset"},
    {"listVelocityMode", "CVPopup", "", {194, 114, 94, 17}, "FEkArpeggioPartParam8/kVelocityMode"},
    {"sfBackground", "QFrame", "", {10, 248, 497, 82}, ""},
    {"textVeloRate",
     "CTextSlider",
     "sfBackground",
     {27, 49, 31, 10},
     "FEkArpeggioPartParam8/kAssignVelocityRateOffsetSf1"},
    {"textGateTime",
     "CTextSlider",
     "sfBackground",
     {89, 49, 31, 10},
     "FEkArpeggioPartParam8/kAssignGateTimeRateOffsetSf1"},
    {"dialVeloRate",
     "CPopupDial",
     "sfBackground",
     {1, 48, 31, 31},
     "FEkArpeggioPartParam8/kAssignVelocityRateOffsetSf1"},
    {"dialGateTime",
     "CPopupDial",
     "sfBackground",
     {63, 48, 31, 31},
     "FEkArpeggioPartParam8/kAssignGateTimeRateOffsetSf1"},
    {"openArpLibrary", "CExpress", "sfBackground", {0, 6, 417, 11}, ""},
    {"labelCategory", "CExpress", "sfBackground", {98, 7, 76, 10}, ""},
    {"labelBank", "CExpress", "sfBackground", {11, 7, 78, 10}, ""},
    {"labelSubCategory", "CExpress", "sfBackground", {183, 7, 65, 10}, ""},
    {"labelNumber", "CExpress", "sfBackground", {257, 7, 46, 10}, ""},
    {"labelName", "CExpress", "sfBackground", {313, 7, 101, 10}, ""},
    {"labelArpLibrary", "CLabelDisplay", "sfBackground", {0, 6, 417, 11}, ""},
    {"onoffRandomSfx", "COnOffButton", "", {12, 489, 28, 11}, "FEkArpeggioPartParam8/kRandomSfx"},
    {"listTriggerMode", "CVPopup", "", {70, 455, 72, 17}, "FEkArpeggioPartParam8/kTriggerMode"},
    {"onoffLoop", "COnOffButton", "", {12, 450, 28, 11}, "FEkArpeggioPartParam8/kLoop"},
    {"onoffStartQuantize",
     "COnOffButton",
     "",
     {315, 450, 28, 11},
     "FEkArpeggioPartParam8/kAccentStartQuantize"},
    {"onoffMidiOut",
     "COnOffButton",
     "",
     {315, 489, 28, 11},
     "FEkArpeggioPartParam8/kMidiOutSwitch"},
    {"listKeyMode", "CVPopup", "", {318, 114, 94, 17}, "FEkArpeggioPartParam8/kKeyMode"},
    {"lstMidiOutCh", "CVPopup", "", {361, 487, 54, 17}, "FEkArpeggioPartParam8/kMidiOutChannel"},
    {"listValue", "CVPopup", "", {240, 394, 72, 17}, "FEkArpeggioPartParam8/kQuantizeValue"},
    {"labelVoiceName", "CLabelDisplay", "", {78, 177, 127, 10}, "FEkVoiceCommon/kName"},
    {"labelTempoExternal", "CLabelDisplay", "", {39, 108, 29, 10}, ""},
};

// The tables mix two kinds of control: widgets, and CExpress items such as labelBank, which are
// QObjects with a rectangle of their own. Both are found through findChild as QObject, so the kind
// is sorted out here.
QRect geometryOf(const QObject* control) {
    if (auto* widget = qobject_cast<const QWidget*>(control))
        return widget->geometry();
    // Reached only for what is no widget, and the cast is not tested: a control named in a table
    // must be a QWidget or a CExpress. A third kind would need its own branch above.
    return qobject_cast<const CExpress*>(control)->geometry();
}

// The rows' controls are where the form puts them, of their class, bound to their address,
// and made in table order among their siblings.
template <class Page, std::size_t N> void expectForm(Page& page, const Row (&rows)[N]) {
    // Holds the controls in table order, so that made[i] belongs to rows[i]; the second loop
    // relies on that when it names the row that failed.
    std::vector<const QObject*> made;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Searches the whole tree below the page, so controls inside frames are found too, and
        // asks for QObject because not every control is a widget. An object name used twice on a
        // page would give only one of the two.
        auto* control = page.template findChild<QObject*>(QLatin1String(row.name));
        // Leaves expectForm at the first missing control, so the rows after it and the order go
        // unchecked in that run. The calling test itself goes on with its next line.
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        const QObject* parent = control->parent();
        // The page has an object name of its own, PartCommonGeneral for one, so it is recognised
        // by its pointer and turned into the empty string that the tables use for it.
        EXPECT_EQ(parent == &page ? QString() : parent->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(geometryOf(control), row.geometry);
        // A plural control (the curve) reports the first address of its list.
        EXPECT_EQ(control->property("namedAddress").toString(),
                  QString::fromLatin1(row.address).section(QLatin1Char(';'), 0, 0));
        made.push_back(control);
    }
    // Looks at each row and the one before it. For btnArp3, btnArp4, btnArp5, btnArp2 and btnArp1
    // this proves that the tabs were made in just that order.
    for (std::size_t i = 1; i < made.size(); ++i) {
        // Positions in two different child lists cannot be compared, so a change of parent between
        // two rows starts a new run.
        if (made[i]->parent() != made[i - 1]->parent())
            continue;
        // Qt appends a new child at the end of its parent's list, so the position tells the order
        // of creation. For widgets it is the stacking order too: a later sibling lies on top,
        // which matters where two share a place, as textTempo and labelTempoExternal do.
        const QObjectList& siblings = made[i]->parent()->children();
        EXPECT_LT(siblings.indexOf(made[i - 1]), siblings.indexOf(made[i])) << rows[i].name;
    }
}

// What the two pages have in common: size, font and focus policy are fixed here, and only the
// background picture is handed in. A change to one page alone therefore needs a parameter here or
// a check of its own.
template <class Page> void expectFrame(Page& page, const char* background) {
    EXPECT_EQ(page.size(), QSize(515, 540));
    // QFont reports the family that was asked for, not the one the system found, so this holds on
    // a machine without the font.
    EXPECT_EQ(page.font().family(), QStringLiteral("KORAL QX font 8"));
    EXPECT_EQ(page.font().pointSize(), 6);
    EXPECT_EQ(page.focusPolicy(), Qt::ClickFocus);
    // QPixmap has no comparison of its contents, so both sides are turned into images, which
    // compare pixel by pixel.
    EXPECT_EQ(page.backgroundPixmap().toImage(), QPixmap(QLatin1String(background)).toImage());
}

// Reads a colour by property name, so one helper serves popups and graphs alike. A property that
// does not exist gives an invalid QColor, which equals none of the colours expected here, so a
// misspelt name fails.
QColor colour(const QObject* control, const char* property) {
    return control->property(property).template value<QColor>();
}

using GeneralForm = PageFixtureOf<PartCommonGeneral>;
using ArpeggiatorForm = PageFixtureOf<PartCommonArpeggiator>;

// The test calls no initialize, so the addresses compared are the ones the form gave the controls,
// before any memory API is connected through this test.
TEST_F(GeneralForm, EveryControlIsMadeInOrderWhereTheFormPlacesIt) {
    expectForm(*page, GeneralRows);
    EXPECT_EQ(page->objectName(), QStringLiteral("PartCommonGeneral"));
    expectFrame(*page, ":/img/editor/kolq_bak_general.png");
}

TEST_F(GeneralForm, TheStylesGiveTheirValues) {
    // Popups M, M5 and SM select in a darker orange than the others.
    for (auto [popup, select] : {std::pair{page->category1, QColor(255, 102, 0)},
                                 std::pair{page->subCategory1, QColor(225, 102, 0)},
                                 std::pair{page->portamentMode, QColor(225, 102, 0)},
                                 std::pair{page->outputSelect, QColor(225, 102, 0)},
                                 std::pair{page->partMode, QColor(255, 102, 0)},
                                 std::pair{page->rcvChannel, QColor(255, 102, 0)}}) {
        // The pairs hold popups from different places on the page, so the object name is what
        // tells them apart in a failure.
        SCOPED_TRACE(popup->objectName().toStdString());
        // The two oranges differ only in their red part, 255 against 225, so the pair decides for
        // each popup which of them it must have.
        EXPECT_EQ(colour(popup, "selectBackgroundColor"), select);
        EXPECT_EQ(colour(popup, "focusBackgroundColor"), QColor(3, 148, 208));
    }
    // The popup is 5 pixels wider than its control: 124 + 5 = 129 here and 54 + 5 = 59 for
    // partMode below. A control that changes its width in the table needs its popup changed with
    // it.
    EXPECT_EQ(page->category1->property("popupGeometry").toRect(), QRect(-2, -78, 129, 173));
    EXPECT_EQ(page->partMode->property("popupGeometry").toRect(), QRect(-2, -30, 59, 77));
    // The field covers 55 of the control's 72 pixels in width and leaves 72 - 55 = 17 at the
    // right; in height it covers 3 to 14 of 17.
    EXPECT_EQ(page->outputSelect->property("selectRect").toRect(), QRect(0, 3, 55, 11));
    EXPECT_EQ(page->category2->property("trimLabel").toString(), QString(QChar(0xFB02)));
    EXPECT_FALSE(page->rcvChannel->property("trim").toBool());

    EXPECT_EQ(page->dialMidGain->font().family(), QStringLiteral("KORAL QX font 7 Bold"));
    EXPECT_EQ(page->dialMidGain->property("nSubImages").toInt(), 121);
    EXPECT_EQ(page->dialMidGain->property("replaceBefore").toString(), QStringLiteral("dB$"));
    // The volume dial is one of the small ones, 23 by 23 in the table where most dials have 31,
    // and its picture has to be just as wide.
    EXPECT_EQ(page->volume->combinedImage().width(), 23);
    // %g drops trailing zeros, so 100 is written without decimals and 2.50 as 2.5.
    EXPECT_EQ(page->textLowFreq->formatLabel(), QStringLiteral("%g"));
    EXPECT_TRUE(page->textLowFreq->convertK());
    EXPECT_EQ(page->textDetune->replaceBefore(), QStringLiteral("Hz$"));
    // Read as a regular expression, this admits what note names are made of: letters A to G, the
    // sharp sign, a space, a minus and the digits 0 to 8. C#-1 fits, while H3 and G9 do not.
    EXPECT_EQ(page->textNoteLimitLower->editStrRule(), QStringLiteral("[A-G# \\-0-8]*"));
    // Matches the space that the rule above lets a user type.
    EXPECT_EQ(page->textNoteLimitUpper->evaluateRemove(), QStringLiteral("[ ]"));
    EXPECT_EQ(page->textNoteLimitUpper->editType(), CTextSlider::editString);
    // The switch takes no keyboard focus when it is clicked, although the page around it has
    // ClickFocus.
    EXPECT_EQ(page->voiceELPan->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(page->voiceELPan->isUndoEnable());
    EXPECT_EQ(page->voiceNameEdit->maxLength(), 20);
    EXPECT_EQ(page->voiceNameEdit->trancateMode(), CNameEditor::TrancateBothSpaces);
    EXPECT_TRUE(page->senseDepthSlider->flipValues());
    EXPECT_EQ(colour(page->velocitySenseGraph, "lineColor"), QColor(0, 255, 0));

    // The range sliders bind their own proxy to the high parameter.
    EXPECT_EQ(page->pitchBend->lowAddress(),
              QStringLiteral("FEkMultiPartParam8/kPitchBendRangeLower"));
    // For this slider the high address is also the one its own proxy reports, as its row in the
    // table shows; lowAddress is the one a slider holds in addition.
    EXPECT_EQ(page->velocityLimit->highAddress(),
              QStringLiteral("FEkMultiPartParam8/kVelocityLimitHigh"));
    // The left text under the velocity limit shows the low limit.
    EXPECT_EQ(page->textVelocityLimitHigh->namedAddress(),
              QStringLiteral("FEkMultiPartParam8/kVelocityLimitLow"));
}

TEST_F(GeneralForm, TheCurveTakesTheMidQThenEachBandsFrequencyAndGain) {
    // Ties the member to the table, where the curve has its row under this name.
    EXPECT_EQ(page->c3BandEqCurve->objectName(), QStringLiteral("band3Equalizer"));
    // The mid band's Q, then frequency and gain of the low, mid and high bands.
    const auto address = [](CSimpleNotifier_vst_rack_qx* n) {
        // A notifier the curve does not have becomes an empty address, so the comparison fails
        // with a readable text and the test does not crash on null.
        return n ? n->namedAddress() : QString();
    };
    // Comes before the questions to the curve below, which are about notifiers and not about the
    // address list the form stored.
    page->initialize(api);
    // The getters are used through the general curve class, which counts its bands from 0: low,
    // mid, high.
    CEqCurve* curve = page->c3BandEqCurve;
    // The curve takes seven addresses, one Q and three pairs of frequency and gain, and reports
    // the first of them as its own. The order of the list therefore matters: with a frequency in
    // front this address would change.
    EXPECT_EQ(curve->namedAddress(), QStringLiteral("FEkMultiPartEqParam8/kEqMidResonance"));
    // Band 1 is the mid band, the only one with a Q in the list.
    EXPECT_EQ(address(curve->getQIndex(1)), QStringLiteral("FEkMultiPartEqParam8/kEqMidResonance"));
    const char* bands[] = {"Low", "Mid", "High"};
    // Walks the three pairs, so two bands swapped in the list show up with the band's number in
    // the message.
    for (int b = 0; b < 3; ++b) {
        // For b = 1 this is FEkMultiPartEqParam8/kEqMid, to which Frequency and Gain are added
        // below.
        const QString block = QStringLiteral("FEkMultiPartEqParam8/kEq") + QLatin1String(bands[b]);
        EXPECT_EQ(address(curve->getFreqIndex(b)), block + QStringLiteral("Frequency")) << b;
        EXPECT_EQ(address(curve->getGainIndex(b)), block + QStringLiteral("Gain")) << b;
    }
    EXPECT_EQ(page->c3BandEqCurve->property("bandCount").toInt(), 3);
    // The drawing area lies inside the control's 242 by 103 pixels: it ends at 18 + 210 = 228 and
    // 10 + 79 = 89, which leaves 14 pixels at the right and at the bottom.
    EXPECT_EQ(page->c3BandEqCurve->property("graphArea").toRect(), QRect(18, 10, 210, 79));
    EXPECT_EQ(page->c3BandEqCurve->property("gainMin").toInt(), -64);
    EXPECT_EQ(page->c3BandEqCurve->property("realgainMax").toInt(), 32);
}

TEST_F(ArpeggiatorForm, EveryControlIsMadeInOrderWhereTheFormPlacesIt) {
    // The tabs are in this table in the order 3, 4, 5, 2, 1, since it follows their creation and
    // not their place on the strip.
    expectForm(*page, ArpeggiatorRows);
    EXPECT_EQ(page->objectName(), QStringLiteral("PartCommonArpeggiator"));
    expectFrame(*page, ":/img/editor/kolq_bak_arp.png");
    // The five tabs cover the strip.
    int width = 0;
    // The value the next tab has to stand for, counted from 0 like the slot index the tabs are
    // bound to.
    int slot = 0;
    // Goes by the tabs' numbers from left to right, so value and place are checked together and
    // apart from the order of creation.
    for (CRadioButton* tab :
         {page->btnArp1, page->btnArp2, page->btnArp3, page->btnArp4, page->btnArp5}) {
        // A tab writes this value into the index when it is chosen; two tabs with the same value
        // would select the same slot.
        EXPECT_EQ(tab->onValue(), slot++);
        width += tab->width();
    }
    // The first tab is 62 wide and the other four 58 each: 62 + 4 * 58 = 294, the width of the
    // strip. A tab made wider has to take the pixels from another.
    EXPECT_EQ(width, page->selectArpBackground->width());
}

TEST_F(ArpeggiatorForm, TheStylesGiveTheirValues) {
    EXPECT_EQ(page->listHold->undoNamedAddressList(),
              QStringLiteral("FEkArpeggioPartParam8/kHold"));
    // Unlike listHold, this list names no address for undo, so the two lines together fix that the
    // difference is part of the form.
    EXPECT_TRUE(page->lstMidiOutCh->undoNamedAddressList().isEmpty());
    EXPECT_EQ(page->listKeyMode->property("popupItems").toInt(), 13);
    // This popup has the brighter orange, although it is 94 by 17 like subCategory1 on the general
    // page, which has the darker one. The colour cannot be told from a popup's size.
    EXPECT_EQ(colour(page->listKeyMode, "selectBackgroundColor"), QColor(255, 102, 0));
    // Again 5 pixels wider than the control, 72 + 5 = 77.
    EXPECT_EQ(page->listTriggerMode->property("popupGeometry").toRect(), QRect(-2, -30, 77, 77));
    // The spin part stands flush with the control's right edge, 37 + 17 = 54, and takes its whole
    // height of 17.
    EXPECT_EQ(page->lstMidiOutCh->property("spinRect").toRect(), QRect(37, 0, 17, 17));
    // On this page the table binds the range sliders themselves to the low parameter, the other
    // way round from the general page. Code that uses a slider's own address gets the low end here
    // and the high end there.
    EXPECT_EQ(page->velocityLimit->lowAddress(),
              QStringLiteral("FEkArpeggioPartParam8/kVelocityLimitLow"));
    // The high end is not in the slider's own row of the table, so it is checked here.
    EXPECT_EQ(page->noteLimit->highAddress(),
              QStringLiteral("FEkArpeggioPartParam8/kNoteLimitHigh"));
    // A note limit is shown as a name such as C3 and not as a formatted number, so there is no
    // number format; its edit rule is the one the general page uses for its note limits.
    EXPECT_TRUE(page->textNoteLimitLow->formatLabel().isEmpty());
    EXPECT_EQ(page->textNoteLimitLow->editStrRule(), QStringLiteral("[A-G# \\-0-8]*"));
    // %.0f writes a number rounded and without decimals.
    EXPECT_EQ(page->textSwing->formatLabel(), QStringLiteral("%.0f"));
    EXPECT_EQ(page->labelTempoExternal->text(), QStringLiteral("Ext."));
    // Label and tempo text share one place, so just one of them may be shown at a time; the page
    // hides the text and the dial when the tempo comes from outside. Moving one of them means
    // moving the other.
    EXPECT_EQ(page->labelTempoExternal->geometry(), page->textTempo->geometry());
    EXPECT_EQ(page->labelName->foregroundColor(), QColor(255, 255, 255));
    // The frame only groups the slot's controls and draws no border of its own.
    EXPECT_EQ(page->sfBackground->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(page->dialVeloRate->popupLabelColor(), QColor(51, 254, 255));
    EXPECT_EQ(page->onoffLoop->property("nSubImages").toInt(), 2);
}

// setupUi may name a frame only when it has no name yet. The other tests see the default names
// PartCommonGeneral and PartCommonArpeggiator; here the frames bring their own, which code that
// looks objects up by name may depend on.
TEST(PartCommonForms, AFrameThatHasANameKeepsIt) {
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    // Plain frames are enough, because the generated setup classes need no page class around them.
    // The controls become children of the frames, which delete them at the end of the test; the
    // setup objects only point to them.
    CBgFrame generalFrame;
    CBgFrame arpeggiatorFrame;
    // Has to come before setupUi: a name set afterwards would replace any other and the checks
    // below would always hold.
    generalFrame.setObjectName(QStringLiteral("kept"));
    arpeggiatorFrame.setObjectName(QStringLiteral("kept"));
    Ui::PartCommonGeneral general;
    general.setupUi(&generalFrame);
    Ui::PartCommonArpeggiator arpeggiator;
    arpeggiator.setupUi(&arpeggiatorFrame);
    EXPECT_EQ(generalFrame.objectName(), QStringLiteral("kept"));
    EXPECT_EQ(arpeggiatorFrame.objectName(), QStringLiteral("kept"));
}

} // namespace
