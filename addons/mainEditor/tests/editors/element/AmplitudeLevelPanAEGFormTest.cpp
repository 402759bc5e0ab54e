/*
 * Builds the amplitude, level and pan form on a bare frame and compares the result with a table of
 * expected controls. Each row of the table gives a control's object name, class, parent, geometry
 * and parameter, in the order of creation, and the first test hands the table to the shared row
 * checks. The second test covers what the table has no column for: fonts, graph colours,
 * notifiers, fader directions and the half-damper switch. No page or memory API takes part, so
 * this is the state of the form straight after setupUi(). A control that is added, moved or
 * renamed needs its row changed too.
 */
#include "addons/mainEditor/tests/editors/element/FormRows.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "ui_ElementAmplitudeLevelPanAEG.h"

namespace {

// Every control of the form in creation order.
const FormRow kRows[] = {
    {"ampElementLevel",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {16, 67, 31, 31},
     "kElementLevel"},
    {"textAmpElementLevel",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {44, 68, 29, 10},
     "kElementLevel"},
    {"ampVelocitySense",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {78, 67, 31, 31},
     "kLevelVelocitySnesitivity"},
    {"textAmpVelocitySense",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {106, 68, 29, 10},
     "kLevelVelocitySnesitivity"},
    {"ampVelocityCurve",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {140, 67, 31, 31},
     "kLevelSensKeyCurve"},
    {"pixmapAmpCurve",
     "CPixmapSlider",
     "ElementAmplitudeLevelPanAEG",
     {202, 67, 59, 31},
     "kLevelSensKeyCurve"},
    {"textAmpVelocityCurve",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {168, 68, 29, 10},
     "kLevelSensKeyCurve"},
    {"ampOffset",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {264, 67, 31, 31},
     "kLevelVelocityOffset"},
    {"textAmpOffset",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {292, 68, 29, 10},
     "kLevelVelocityOffset"},
    {"ampPan", "CPopupDial", "ElementAmplitudeLevelPanAEG", {45, 134, 31, 31}, "kPan"},
    {"textAmpPan", "CTextSlider", "ElementAmplitudeLevelPanAEG", {73, 135, 29, 10}, "kPan"},
    {"ampAlternatePan",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {107, 134, 31, 31},
     "kAlternatePanDepth"},
    {"textAmpAlternatePan",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {135, 135, 29, 10},
     "kAlternatePanDepth"},
    {"ampRandomPan",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {169, 134, 31, 31},
     "kRandomPanDepth"},
    {"textAmpRandomPan",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {197, 135, 29, 10},
     "kRandomPanDepth"},
    {"ampScallingPan",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {231, 134, 31, 31},
     "kScalingPanDepth"},
    {"textAmpScallingPan",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {259, 135, 29, 10},
     "kScalingPanDepth"},
    {"levelkeyFollowGraph", "CFollow", "ElementAmplitudeLevelPanAEG", {362, 39, 113, 76}, ""},
    {"levelKeyFollowSens",
     "CFader",
     "ElementAmplitudeLevelPanAEG",
     {477, 30, 17, 95},
     "kLevelKeyFollowSensitivity"},
    {"textLevelKeyFollowSensitivity",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {424, 149, 52, 10},
     "kLevelKeyFollowSensitivity"},
    {"filterEG",
     "CEnvelopeEdit",
     "ElementAmplitudeLevelPanAEG",
     {17, 257, 301, 80},
     "kFegHoldTime"},
    {"pitchEG", "CEnvelopeEdit", "ElementAmplitudeLevelPanAEG", {17, 257, 301, 80}, "kPegHoldTime"},
    {"voiceAmplitude",
     "CEnvelopeEdit",
     "ElementAmplitudeLevelPanAEG",
     {17, 257, 301, 80},
     "kAegInitLevel"},
    {"aegAttackTime",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {78, 368, 31, 31},
     "kAegAttackTime"},
    {"textAttackTime",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {106, 369, 29, 10},
     "kAegAttackTime"},
    {"aegDecay1Time",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {140, 368, 31, 31},
     "kAegDecay1Time"},
    {"textDecay1Time",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {168, 369, 29, 10},
     "kAegDecay1Time"},
    {"aegDecay2Time",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {202, 368, 31, 31},
     "kAegDecay2Time"},
    {"textDecay2Time",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {230, 369, 29, 10},
     "kAegDecay2Time"},
    {"aegReleaseTime",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {264, 368, 31, 31},
     "kAegReleaseTime"},
    {"textReleaseTime",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {292, 369, 29, 10},
     "kAegReleaseTime"},
    {"aegInitLevel",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {16, 435, 31, 31},
     "kAegInitLevel"},
    {"textAegInitLevel",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {44, 436, 29, 10},
     "kAegInitLevel"},
    {"aegAttackLevel",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {78, 435, 31, 31},
     "kAegAttackLevel"},
    {"textAegAttackLevel",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {106, 436, 29, 10},
     "kAegAttackLevel"},
    {"aegDecay1Level",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {140, 435, 31, 31},
     "kAegDecay1Level"},
    {"textAegDecay1Level",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {168, 436, 29, 10},
     "kAegDecay1Level"},
    {"aegDecay2Level",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {202, 435, 31, 31},
     "kAegDecay2Level"},
    {"textAegDecay2Level",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {230, 436, 29, 10},
     "kAegDecay2Level"},
    {"halfDamper",
     "COnOffButton",
     "ElementAmplitudeLevelPanAEG",
     {214, 497, 28, 11},
     "kHalfDamperSwitch"},
    {"aegSustainTime",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {264, 487, 31, 31},
     "kAegSustainTime"},
    {"textAegSustainTime",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {292, 488, 29, 10},
     "kAegSustainTime"},
    {"aegTimeVeloSense",
     "CPopupDial",
     "ElementAmplitudeLevelPanAEG",
     {45, 487, 31, 31},
     "kAegTimeVelocitySensitivity"},
    {"textAegTimeVeloSense",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {73, 488, 29, 10},
     "kAegTimeVelocitySensitivity"},
    {"aegTimeVelocitySegment",
     "CVPopup",
     "ElementAmplitudeLevelPanAEG",
     {104, 494, 94, 17},
     "kAegTimeVelocitySegment"},
    {"timeKeyFollowGraph", "CFollow", "ElementAmplitudeLevelPanAEG", {362, 257, 113, 76}, ""},
    {"timeCenterKey",
     "CFader",
     "ElementAmplitudeLevelPanAEG",
     {353, 336, 131, 17},
     "kAegTimeKeyFollowCenterNote"},
    {"timeKeyFollowSens",
     "CFader",
     "ElementAmplitudeLevelPanAEG",
     {477, 248, 17, 95},
     "kAegTimeKeyFollowSensitivity"},
    {"textTimeKeyFollowCenterNote",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {362, 380, 52, 10},
     "kAegTimeKeyFollowCenterNote"},
    {"textTimeKeyFollowSensitivity",
     "CTextSlider",
     "ElementAmplitudeLevelPanAEG",
     {425, 380, 52, 10},
     "kAegTimeKeyFollowSensitivity"},
};

// Sets up a fresh form for each test, so nothing a test changes carries over to the next. The
// members are built in the order they are declared, and that order matters: the application first,
// then the frame, then the form.
class AmplitudeLevelPanAEGForm : public ::testing::Test {
protected:
    // The constructor body runs after all members exist, so the frame is complete when the form
    // places its controls on it.
    AmplitudeLevelPanAEGForm() { form.setupUi(&frame); }
    // Qt allows no widget before the application object, so this must stay above the frame.
    QApplication& application = testApplication();
    // The parent of the controls. It owns them and deletes them when the test ends; the form just
    // holds pointers to them.
    CBgFrame_vst_rack_qx frame;
    Ui::ElementAmplitudeLevelPanAEG form;
};

TEST_F(AmplitudeLevelPanAEGForm, EveryControlIsMadeInOrderWhereTheFormPlacesIt) {
    // The order of the rows counts, not just their content: a control created earlier or later
    // than before needs its row moved to the same place.
    expectFormRows(&frame, kRows);
    expectOnlyTheseControls(&frame, kRows);
    // The table has 50 rows, and this counts those that name a parameter by looking at the first
    // character of the name. A new control with a parameter raises the figure by one, and one that
    // merely draws leaves it as it is. Several controls may share a parameter, as a dial and its
    // text do, so this is not the number of different parameters.
    EXPECT_EQ(std::count_if(std::begin(kRows), std::end(kRows),
                            [](const FormRow& row) { return *row.parameter != 0; }),
              48);
}

TEST_F(AmplitudeLevelPanAEGForm, TheFrameGraphsAndTextsAreSetUpAsThePageNeedsThem) {
    // The same name stands in the parent column of every row, so renaming the form means changing
    // the whole table.
    EXPECT_EQ(frame.objectName(), QLatin1String("ElementAmplitudeLevelPanAEG"));
    // All controls fit inside: the rightmost faders end at 477 + 17 = 494 of 515, and the lowest
    // dials at 487 + 31 = 518 of 540.
    EXPECT_EQ(frame.size(), QSize(515, 540));
    // One dial and one text stand for their kinds, which use different fonts. family() returns the
    // name that was asked for, so the check does not depend on the font being installed.
    EXPECT_EQ(form.ampElementLevel->font().family(), QLatin1String("KORAL QX font 7 Bold"));
    EXPECT_EQ(form.textAmpPan->font().family(), QLatin1String("KORAL QX font 8"));

    // The three envelopes at one place; the amplitude one on top, opaque and filled.
    for (CEnvelopeEdit* graph : {form.filterEG, form.pitchEG, form.voiceAmplitude})
        EXPECT_EQ(graph->graphRect, QRect(17, 257, 301, 77)) << graph->objectName().toStdString();
    // The drawing rectangle checked above is in the frame's coordinates, not the graph's own: it
    // starts at (17, 257) like the widget itself. It is 77 high where the widget is 80, which
    // leaves three pixels free at the bottom.
    EXPECT_EQ(form.voiceAmplitude->alpha, 100);
    // The fourth number is the opacity out of 255, and QColor's comparison includes it. The filter
    // and pitch curves below have 150, about 59 percent, so they are fainter than the amplitude
    // curve.
    EXPECT_EQ(form.voiceAmplitude->lineColour(), QColor(255, 0, 0, 255));
    EXPECT_TRUE(form.voiceAmplitude->handlesShown());
    EXPECT_EQ(form.filterEG->lineColour(), QColor(234, 113, 0, 150));
    EXPECT_EQ(form.pitchEG->lineColour(), QColor(0, 255, 0, 150));
    // Stops the test here if there is no notifier, since the next check reads through the pointer.
    ASSERT_NE(form.voiceAmplitude->kindNotifier(), nullptr);
    // The amplitude graph listens to the parameter that the halfDamper button sets, so pressing
    // the button concerns the graph as well. A change of that parameter's name has to be made here
    // and in the button's row.
    EXPECT_EQ(form.voiceAmplitude->kindNotifier()->namedAddress(),
              QLatin1String("FCkVoiceElementParam8/kHalfDamperSwitch"));
    // The number of further notifiers on the amplitude graph; giving it one more or one fewer
    // changes this figure.
    EXPECT_EQ(form.voiceAmplitude->getSimpleNotifireList().size(), 9);

    // The level graph has its centre fixed by the form at 53 and draws no line there, as the table
    // has no centre note control for the level. The time graph starts at 0 and draws the line; its
    // centre note has the timeCenterKey fader and a text.
    EXPECT_EQ(form.levelkeyFollowGraph->centerPosition(), 53);
    EXPECT_FALSE(form.levelkeyFollowGraph->drawsCenterline());
    EXPECT_EQ(form.timeKeyFollowGraph->centerPosition(), 0);
    EXPECT_TRUE(form.timeKeyFollowGraph->drawsCenterline());
    // Both sensitivity faders stand upright, 17 wide and 95 high, and run with their values
    // flipped.
    EXPECT_TRUE(form.levelKeyFollowSens->flipValues());
    EXPECT_TRUE(form.timeKeyFollowSens->flipValues());
    // This one lies along the lower edge of the time graph, 131 wide and 17 high.
    EXPECT_EQ(form.timeCenterKey->orientation(), Qt::Horizontal);

    // The half-damper switch: on and off by a press, no focus, recorded for undo.
    EXPECT_TRUE(form.halfDamper->isUndoEnable());
    EXPECT_EQ(form.halfDamper->focusPolicy(), Qt::NoFocus);
    // Both directions use the same trigger, so one press switches it on and the next press off.
    EXPECT_EQ(form.halfDamper->onStateTrigger(), COnOffButton::buttonPush);
    EXPECT_EQ(form.halfDamper->offStateTrigger(), COnOffButton::buttonPush);

    // The texts are given by object name, so these strings must match the names in the table's
    // first column.
    expectValueTexts(&frame, {"textTimeKeyFollowCenterNote"},
                     {"textAmpPan", "textAmpAlternatePan"});
}

} // namespace
