/*
 * Checks the oscillator and pitch form set up on a bare frame. The table lists the controls in
 * creation order with class, parent, place and one bound address, and a shared helper compares it
 * with the frame's object tree. What one address per row cannot express is checked by hand
 * afterwards: the second address of a twin slider, the full list behind an envelope, and the
 * values of the radio buttons. A last test covers a frame that was named before setup.
 */
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/tests/editors/element/FormRows.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

// Every control of the form in creation order.
const FormRow kRows[] = {
    {"openWaveLibrary", "CExpress", "ElementOscillatorPitch", {10, 43, 343, 11}, ""},
    {"labelWaveBank", "CExpress", "ElementOscillatorPitch", {21, 44, 78, 10}, ""},
    {"labelCategory", "CExpress", "ElementOscillatorPitch", {108, 44, 52, 10}, ""},
    {"labelWaveNumber", "CExpress", "ElementOscillatorPitch", {169, 44, 52, 10}, ""},
    {"labelWaveName", "CExpress", "ElementOscillatorPitch", {230, 44, 120, 10}, ""},
    {"labelWaveLibrary", "CLabelDisplay", "ElementOscillatorPitch", {10, 43, 343, 11}, ""},
    {"saModePopup", "CVPopup", "ElementOscillatorPitch", {354, 40, 94, 17}, "kSaMode"},
    {"elmGroup", "CVPopup", "ElementOscillatorPitch", {451, 40, 54, 17}, "kElementGroupNumber"},
    {"pixmapTempo",
     "CPixmapSlider",
     "ElementOscillatorPitch",
     {229, 71, 59, 31},
     "kKeyOnDelayTempo"},
    {"tempoSyncButton",
     "COnOffButton",
     "ElementOscillatorPitch",
     {90, 81, 28, 11},
     "kKeyOnDelayTempoSync"},
    {"velocityLimit",
     "CTwinSlider",
     "ElementOscillatorPitch",
     {79, 120, 123, 17},
     "kVelocityLimitLow"},
    {"textLowVelocityLimit",
     "CTextSlider",
     "ElementOscillatorPitch",
     {83, 144, 52, 10},
     "kVelocityLimitLow"},
    {"textHighVelocityLimit",
     "CTextSlider",
     "ElementOscillatorPitch",
     {145, 144, 52, 10},
     "kVelocityLimitHigh"},
    {"tempoPopup", "CVPopup", "ElementOscillatorPitch", {132, 78, 94, 17}, "kKeyOnDelayTempo"},
    {"noteLimit", "CTwinSlider", "ElementOscillatorPitch", {203, 120, 123, 17}, "kNoteLimitLow"},
    {"textLowNoteLimit",
     "CTextSlider",
     "ElementOscillatorPitch",
     {207, 144, 52, 10},
     "kNoteLimitLow"},
    {"textHighNoteLimit",
     "CTextSlider",
     "ElementOscillatorPitch",
     {269, 144, 52, 10},
     "kNoteLimitHigh"},
    {"keyOnDelay", "CPopupDial", "ElementOscillatorPitch", {16, 71, 31, 31}, "kKeyOnDelay"},
    {"textKeyonDelay", "CTextSlider", "ElementOscillatorPitch", {44, 72, 29, 10}, "kKeyOnDelay"},
    {"textVeloCrossFade",
     "CTextSlider",
     "ElementOscillatorPitch",
     {44, 121, 29, 10},
     "kVelocityCrossFade"},
    {"velocityCrossFade",
     "CPopupDial",
     "ElementOscillatorPitch",
     {16, 120, 31, 31},
     "kVelocityCrossFade"},
    {"assignMode", "CVPopup", "ElementOscillatorPitch", {9, 78, 72, 17}, "kKeyAssignMode"},
    {"receiveNoteOffButton",
     "COnOffButton",
     "ElementOscillatorPitch",
     {160, 81, 28, 11},
     "kReciveNoteOff"},
    {"alternateGroup",
     "CPopupDial",
     "ElementOscillatorPitch",
     {231, 71, 31, 31},
     "kAlternateGroup"},
    {"textAlternateGroup",
     "CTextSlider",
     "ElementOscillatorPitch",
     {259, 72, 29, 10},
     "kAlternateGroup"},
    {"elementOutBtnGroup", "QFrame", "ElementOscillatorPitch", {13, 131, 47, 15}, ""},
    {"btnElementOutA",
     "CRadioButton",
     "elementOutBtnGroup",
     {2, 1, 11, 13},
     "kInsertionEffectSwitch"},
    {"btnElementOutB",
     "CRadioButton",
     "elementOutBtnGroup",
     {16, 1, 11, 13},
     "kInsertionEffectSwitch"},
    {"btnElementOutThru",
     "CRadioButton",
     "elementOutBtnGroup",
     {30, 1, 11, 13},
     "kInsertionEffectSwitch"},
    {"dialChorusSend",
     "CPopupDial",
     "ElementOscillatorPitch",
     {107, 123, 31, 31},
     "kChorusSendLevel"},
    {"textChorusSend",
     "CTextSlider",
     "ElementOscillatorPitch",
     {135, 124, 29, 10},
     "kChorusSendLevel"},
    {"dialReverbSend",
     "CPopupDial",
     "ElementOscillatorPitch",
     {169, 123, 31, 31},
     "kReverbSendLevel"},
    {"textReverbSend",
     "CTextSlider",
     "ElementOscillatorPitch",
     {197, 124, 29, 10},
     "kReverbSendLevel"},
    {"outputSelect", "CVPopup", "ElementOscillatorPitch", {229, 130, 72, 17}, "kOutputSelect"},
    {"coarseTune", "CPopupDial", "ElementOscillatorPitch", {16, 190, 31, 31}, "kCoarseTune"},
    {"fineTune", "CPopupDial", "ElementOscillatorPitch", {78, 190, 31, 31}, "kFineTune"},
    {"velocitySensitivity",
     "CPopupDial",
     "ElementOscillatorPitch",
     {140, 190, 31, 31},
     "kPitchVelocitySensitivity"},
    {"fineScalingSensitivity",
     "CPopupDial",
     "ElementOscillatorPitch",
     {202, 190, 31, 31},
     "kPitchFineScalingSensitivity"},
    {"randomPitchDepth",
     "CPopupDial",
     "ElementOscillatorPitch",
     {264, 190, 31, 31},
     "kRandomPitchDepth"},
    {"textCoarseTune", "CTextSlider", "ElementOscillatorPitch", {44, 191, 29, 10}, "kCoarseTune"},
    {"textFineTune", "CTextSlider", "ElementOscillatorPitch", {106, 191, 29, 10}, "kFineTune"},
    {"textVeloSenseTune",
     "CTextSlider",
     "ElementOscillatorPitch",
     {168, 191, 29, 10},
     "kPitchVelocitySensitivity"},
    {"textFineScalingTune",
     "CTextSlider",
     "ElementOscillatorPitch",
     {230, 191, 29, 10},
     "kPitchFineScalingSensitivity"},
    {"textRandomTune",
     "CTextSlider",
     "ElementOscillatorPitch",
     {292, 191, 29, 10},
     "kRandomPitchDepth"},
    {"pitchFollowGraph", "CFollow", "ElementOscillatorPitch", {362, 79, 113, 76}, ""},
    {"pitchCenterKey",
     "CFader",
     "ElementOscillatorPitch",
     {353, 158, 131, 17},
     "kPitchKeyFollowCenterNote"},
    {"pitchKeyFollowSens",
     "CFader",
     "ElementOscillatorPitch",
     {477, 70, 17, 95},
     "kPitchKeyFollowSensitivity"},
    {"textCenterKey",
     "CTextSlider",
     "ElementOscillatorPitch",
     {362, 202, 52, 10},
     "kPitchKeyFollowCenterNote"},
    {"textKeyFollow",
     "CTextSlider",
     "ElementOscillatorPitch",
     {425, 202, 52, 10},
     "kPitchKeyFollowSensitivity"},
    {"PEGFrame", "CBgFrame", "ElementOscillatorPitch", {0, 235, 515, 297}, ""},
    {"filterEG", "CEnvelopeEdit", "PEGFrame", {17, 22, 301, 80}, "kFegHoldTime"},
    {"voiceAmplitude", "CEnvelopeEdit", "PEGFrame", {17, 22, 301, 80}, "kAegInitLevel"},
    {"pitchEG", "CEnvelopeEdit", "PEGFrame", {17, 22, 301, 80}, "kPegHoldTime"},
    {"pegHoldTime", "CPopupDial", "PEGFrame", {16, 133, 31, 31}, "kPegHoldTime"},
    {"textHoldTime", "CTextSlider", "PEGFrame", {44, 134, 29, 10}, "kPegHoldTime"},
    {"pegAttackTime", "CPopupDial", "PEGFrame", {78, 133, 31, 31}, "kPegAttackTime"},
    {"textAttackTime", "CTextSlider", "PEGFrame", {106, 134, 29, 10}, "kPegAttackTime"},
    {"pegDecay1Time", "CPopupDial", "PEGFrame", {140, 133, 31, 31}, "kPegDecay1Time"},
    {"textDecay1Time", "CTextSlider", "PEGFrame", {168, 134, 29, 10}, "kPegDecay1Time"},
    {"pegDecay2Time", "CPopupDial", "PEGFrame", {202, 133, 31, 31}, "kPegDecay2Time"},
    {"textDecay2Time", "CTextSlider", "PEGFrame", {230, 134, 29, 10}, "kPegDecay2Time"},
    {"pegReleaseTime", "CPopupDial", "PEGFrame", {264, 133, 31, 31}, "kPegReleaseTime"},
    {"textReleaseTime", "CTextSlider", "PEGFrame", {292, 134, 29, 10}, "kPegReleaseTime"},
    {"pegHoldLevel", "CPopupDial", "PEGFrame", {16, 200, 31, 31}, "kPegHoldLevel"},
    {"textPegHoldLevel", "CTextSlider", "PEGFrame", {44, 201, 29, 10}, "kPegHoldLevel"},
    {"pegAttackLevel", "CPopupDial", "PEGFrame", {78, 200, 31, 31}, "kPegAttackLevel"},
    {"textPegAttackLevel", "CTextSlider", "PEGFrame", {106, 201, 29, 10}, "kPegAttackLevel"},
    {"pegDecay1Level", "CPopupDial", "PEGFrame", {140, 200, 31, 31}, "kPegDecay1Level"},
    {"textPegDecay1Level", "CTextSlider", "PEGFrame", {168, 201, 29, 10}, "kPegDecay1Level"},
    {"pegDecay2Level", "CPopupDial", "PEGFrame", {202, 200, 31, 31}, "kPegDecay2Level"},
    {"textPegDecay2Level", "CTextSlider", "PEGFrame", {230, 201, 29, 10}, "kPegDecay2Level"},
    {"pegReleaseLevel", "CPopupDial", "PEGFrame", {264, 200, 31, 31}, "kPegReleaseLevel"},
    {"textPegReleaseLevel", "CTextSlider", "PEGFrame", {292, 201, 29, 10}, "kPegReleaseLevel"},
    {"timeVelocitySensitivity",
     "CPopupDial",
     "PEGFrame",
     {45, 252, 31, 31},
     "kPegTimeVelocitySensitivity"},
    {"textTimeVelocitySensitivity",
     "CTextSlider",
     "PEGFrame",
     {73, 253, 29, 10},
     "kPegTimeVelocitySensitivity"},
    {"pegDepth", "CPopupDial", "PEGFrame", {231, 252, 31, 31}, "kPegDepth"},
    {"textPegDepth", "CTextSlider", "PEGFrame", {259, 253, 29, 10}, "kPegDepth"},
    {"pegLevelVelocitySensitivity",
     "CPopupDial",
     "PEGFrame",
     {293, 252, 31, 31},
     "kPegLevelVelocitySensitivity"},
    {"textPegLevelVelocitySensitivity",
     "CTextSlider",
     "PEGFrame",
     {321, 253, 29, 10},
     "kPegLevelVelocitySensitivity"},
    {"pegLevelSensVelocityCurve",
     "CPopupDial",
     "PEGFrame",
     {355, 252, 31, 31},
     "kPegLevelSensVelocityCurve"},
    {"textPegLevelSensVelocityCurve",
     "CTextSlider",
     "PEGFrame",
     {383, 253, 29, 10},
     "kPegLevelSensVelocityCurve"},
    {"pixmapPegLevelSensVelocityCurve",
     "CPixmapSlider",
     "PEGFrame",
     {417, 252, 59, 31},
     "kPegLevelSensVelocityCurve"},
    {"timeFollowGraph", "CFollow", "PEGFrame", {362, 22, 113, 76}, ""},
    {"timeCenterKey", "CFader", "PEGFrame", {353, 101, 131, 17}, "kPegTimeKeyFollowCenterNote"},
    {"timeKeyFollowSens", "CFader", "PEGFrame", {477, 13, 17, 95}, "kPegTimeKeyFollowSensitivity"},
    {"textTimeKeyFollowCenterNote",
     "CTextSlider",
     "PEGFrame",
     {362, 145, 52, 10},
     "kPegTimeKeyFollowCenterNote"},
    {"segment", "CVPopup", "PEGFrame", {104, 259, 94, 17}, "kPegTimeVelocitySegment"},
    {"textTimeKeyFollowSensitivity",
     "CTextSlider",
     "PEGFrame",
     {425, 145, 52, 10},
     "kPegTimeKeyFollowSensitivity"},
};

// Builds a fresh form for each test, since the test framework makes a new fixture object every
// time. No page is involved, so only what setupUi itself sets can be checked here, not what
// depends on a voice or an element.
class OscillatorPitchFormTest : public ::testing::Test {
protected:
    // The body runs once the members below exist, although it is written above them. setupUi needs
    // the finished frame, as the controls are created beneath it.
    OscillatorPitchFormTest() { form.setupUi(&frame); }
    // Must stay the first member. Members are initialised in the order they are declared, and
    // making a widget without a QApplication ends the program.
    QApplication& application = testApplication();
    // Root of the object tree. As their Qt parent it deletes the controls with itself, so the
    // form's pointers may not be used after the frame is gone.
    CBgFrame_vst_rack_qx frame;
    Ui::ElementOscillatorPitch form;
};

// Several controls share a place, so geometry alone cannot tell them apart: filterEG,
// voiceAmplitude and pitchEG all fill (17, 22, 301, 80) in PEGFrame, and keyOnDelay overlaps
// assignMode. Name, class and order in the table identify them. A new control has to get its row
// at the point where it is created, not where it appears on the page.
TEST_F(OscillatorPitchFormTest, EveryControlIsMadeInOrderWhereTheFormPlacesIt) {
    // Places are relative to the parent named in the row. pegHoldTime at (16, 133) inside
    // PEGFrame, which starts at y = 235, lies at y = 368 on the page; btnElementOutB at (16, 1)
    // inside the group at (13, 131) lies at (29, 132).
    expectFormRows(&frame, kRows);
    // Pins the number of rows, so a row lost in an edit shows up here. Adding a control to the
    // form means changing this number along with the table.
    EXPECT_EQ(std::size(kRows), 88u);
}

// Covers settings that have no column in the table. A wrong one would leave the table test
// passing, since class, place and first address would still agree.
TEST_F(OscillatorPitchFormTest, TheFrameAndTheSettingsThePageReliesOn) {
    // The frame had no name before setup, so it takes the form's. The rows of the table rely on
    // this, as they give this name as the parent.
    EXPECT_EQ(frame.objectName(), QLatin1String("ElementOscillatorPitch"));
    // PEGFrame spans the full width of 515 and ends at y = 235 + 297 = 532, so it fits within the
    // height of 540.
    EXPECT_EQ(frame.size(), QSize(515, 540));
    EXPECT_EQ(frame.font().family(), QLatin1String("KORAL QX font 8"));
    // The dial has a font of its own and does not inherit the frame's, so both have to be checked.
    EXPECT_EQ(form.keyOnDelay->font().family(), QLatin1String("KORAL QX font 7 Bold"));
    // The element-out radios: through, A, B stand for 0, 1, 2; through has no image of its own.
    EXPECT_EQ(form.btnElementOutThru->onValue(), 0);
    // The value does not follow from the creation order. The buttons are made as A, B, through,
    // yet through stands for 0, so the on values must be set one by one.
    EXPECT_EQ(form.btnElementOutA->onValue(), 1);
    EXPECT_EQ(form.btnElementOutB->onValue(), 2);
    EXPECT_TRUE(form.btnElementOutThru->combinedImage().isNull());
    // The counterpart to the check before it: a button that has an image must really have loaded
    // it, otherwise a missing resource would look the same as an intended blank.
    EXPECT_FALSE(form.btnElementOutA->combinedImage().isNull());
    // The amplitude envelope had its type before its list: the last address chooses its kind.
    EXPECT_EQ(form.voiceAmplitude->envelopeType(), CEnvelopeEdit::kAmplitude);
    // Collects the parameter names without their group: section(u'/', 1) turns
    // "FCkVoiceElementParam8/kHalfDamperSwitch" into "kHalfDamperSwitch". Only direct children are
    // taken, so notifiers deeper in the tree would not be counted.
    QStringList notified;
    for (CSimpleNotifier* n :
         form.voiceAmplitude->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly))
        notified << n->namedAddress().section(u'/', 1);
    // The switch must be bound exactly once; a count of 0 would mean that it was dropped from the
    // list, and 2 that the list was applied twice.
    EXPECT_EQ(notified.count(QStringLiteral("kHalfDamperSwitch")), 1);
    // The half-damper switch is one of these ten, which leaves nine other addresses.
    EXPECT_EQ(notified.size(), 10);
    // The three envelope editors have the same class, parent and place, so the type is what sets
    // them apart besides their addresses.
    EXPECT_EQ(form.pitchEG->envelopeType(), CEnvelopeEdit::kPitch);
    EXPECT_EQ(form.filterEG->envelopeType(), CEnvelopeEdit::kFilter);
    // A row in the table holds one address, and for the twin sliders that is the low one. Both
    // ends are read here, because a wrong high address would not show in the table test.
    EXPECT_EQ(form.noteLimit->lowAddress(), QLatin1String("FCkVoiceElementParam8/kNoteLimitLow"));
    EXPECT_EQ(form.noteLimit->highAddress(), QLatin1String("FCkVoiceElementParam8/kNoteLimitHigh"));
    // The doubled backslash is C++ escaping; the form holds a single one. Read as a regular
    // expression, the rule accepts text such as "C#-2" or "G8" and rejects "H3".
    EXPECT_EQ(form.textCenterKey->editStrRule(), QLatin1String("[A-G# \\-0-8]*"));
    // This text has a unit to replace, and the empty replacement checked next means that nothing
    // is put in its place.
    EXPECT_EQ(form.textCoarseTune->replaceBefore(), QLatin1String("semi$"));
    EXPECT_TRUE(form.textCoarseTune->replaceAfter().isEmpty());
    // Set on this vertical fader in particular; without the check a change would go unseen, as the
    // table compares only its place and binding.
    EXPECT_TRUE(form.timeKeyFollowSens->flipValues());
    // Addresses are compared as text, so the parameter's spelling must stay the same here, in the
    // table and in the form.
    EXPECT_EQ(form.receiveNoteOffButton->namedAddress(),
              QLatin1String("FCkVoiceElementParam8/kReciveNoteOff"));
}

// The opposite case to the fixture's unnamed frame: a name set by the owner must survive setup, so
// that a lookup by that name still works.
TEST(OscillatorPitchFormNames, AFrameThatHasANameKeepsIt) {
    // Stands in for the fixture's application member, since this test has no fixture and still
    // makes a widget.
    testApplication();
    CBgFrame_vst_rack_qx frame;
    // Has to come before setupUi, as the test is about what setup does with a name that is already
    // there.
    frame.setObjectName(QStringLiteral("kept"));
    Ui::ElementOscillatorPitch form;
    form.setupUi(&frame);
    EXPECT_EQ(frame.objectName(), QLatin1String("kept"));
}

} // namespace
