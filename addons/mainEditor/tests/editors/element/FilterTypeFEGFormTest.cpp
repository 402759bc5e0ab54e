/*
 * Builds the filter page's form on a bare frame and compares what setupUi made with expected
 * values. One table lists the controls, and the shared row helpers use it to check the object tree
 * both ways, so a control that is missing, added or made in another order fails. A second test
 * reads settings a row can't hold, such as fonts, line colours, address lists and fader
 * directions. The last test does without the fixture and checks that a frame name set beforehand
 * survives. No page object takes part, so what is judged is the state straight after setupUi.
 */
#include "addons/mainEditor/tests/editors/element/FormRows.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "ui_ElementAmplitudeLevelPanAEG.h"
#include "ui_ElementFilterTypeFEG.h"

namespace {

// Every control of the form in creation order.
const FormRow kRows[] = {
    {"filterGraph", "CFilterEdit", "ElementFilterTypeFEG", {17, 39, 301, 77}, "kFilterResonance"},
    {"filterType", "CVPopup", "ElementFilterTypeFEG", {13, 127, 94, 17}, "kFilterType"},
    {"filterCutoff",
     "CPopupDial",
     "ElementFilterTypeFEG",
     {16, 155, 31, 31},
     "kFilterCutoffFrequency"},
    {"textCutoffFrequency",
     "CTextSlider",
     "ElementFilterTypeFEG",
     {44, 156, 29, 10},
     "kFilterCutoffFrequency"},
    {"filterCutoffVeloSense",
     "CPopupDial",
     "ElementFilterTypeFEG",
     {45, 190, 31, 31},
     "kFilterCutoffVelocitySensitivity"},
    {"filterDistance", "CPopupDial", "ElementFilterTypeFEG", {107, 190, 31, 31}, "kDistance"},
    {"resonanseWidth", "CLabelDisplay", "ElementFilterTypeFEG", {172, 145, 46, 8}, ""},
    {"filterResonance",
     "CPopupDial",
     "ElementFilterTypeFEG",
     {169, 155, 31, 31},
     "kFilterResonance"},
    {"filterResonanceVeloSensitivity",
     "CPopupDial",
     "ElementFilterTypeFEG",
     {198, 190, 31, 31},
     "kFilterResonanceVelocitySensitivity"},
    {"filterGain", "CPopupDial", "ElementFilterTypeFEG", {264, 155, 31, 31}, "kFilterGain"},
    {"textFilterCutoffVelocitySensitivity",
     "CTextSlider",
     "ElementFilterTypeFEG",
     {72, 191, 31, 10},
     "kFilterCutoffVelocitySensitivity"},
    {"textFilterDistance", "CTextSlider", "ElementFilterTypeFEG", {134, 191, 29, 10}, "kDistance"},
    {"textFilterResonance",
     "CTextSlider",
     "ElementFilterTypeFEG",
     {197, 156, 29, 10},
     "kFilterResonance"},
    {"textFilterResonanceVeloSensitivity",
     "CTextSlider",
     "ElementFilterTypeFEG",
     {225, 191, 29, 10},
     "kFilterResonanceVelocitySensitivity"},
    {"textFilterGain", "CTextSlider", "ElementFilterTypeFEG", {292, 156, 29, 10}, "kFilterGain"},
    {"hpfCutoffFrequency",
     "CPopupDial",
     "ElementFilterTypeFEG",
     {361, 190, 31, 31},
     "kHpfCutoffFrequency"},
    {"textHpfCutoff",
     "CTextSlider",
     "ElementFilterTypeFEG",
     {389, 191, 29, 10},
     "kHpfCutoffFrequency"},
    {"cutoffkeyFollowGraph", "CFollow", "ElementFilterTypeFEG", {362, 39, 113, 76}, ""},
    {"cutoffKeyFollowSens",
     "CFader",
     "ElementFilterTypeFEG",
     {477, 30, 17, 95},
     "kFilterCutoffKeyFollowSensitivity"},
    {"hpfkeyFollowGraph", "CFollow", "ElementFilterTypeFEG", {362, 39, 113, 76}, ""},
    {"hpfkeyFollow",
     "CFader",
     "ElementFilterTypeFEG",
     {494, 30, 17, 95},
     "kHpfCutoffKeyFollowSensitivity"},
    {"textCutoffKeyFollowSensitivity",
     "CTextSlider",
     "ElementFilterTypeFEG",
     {425, 149, 52, 10},
     "kFilterCutoffKeyFollowSensitivity"},
    {"textHpfCutoffKeyFollowSensitivity",
     "CTextSlider",
     "ElementFilterTypeFEG",
     {425, 191, 52, 10},
     "kHpfCutoffKeyFollowSensitivity"},
    {"FEGFrame", "CBgFrame", "ElementFilterTypeFEG", {0, 235, 515, 297}, ""},
    {"voiceAmplitude", "CEnvelopeEdit", "FEGFrame", {17, 22, 301, 80}, "kAegInitLevel"},
    {"pitchEG", "CEnvelopeEdit", "FEGFrame", {17, 22, 301, 80}, "kPegHoldTime"},
    {"filterEG", "CEnvelopeEdit", "FEGFrame", {17, 22, 301, 80}, "kFegHoldTime"},
    {"fegHoldTime", "CPopupDial", "FEGFrame", {16, 133, 31, 31}, "kFegHoldTime"},
    {"textHoldTime", "CTextSlider", "FEGFrame", {44, 134, 29, 10}, "kFegHoldTime"},
    {"fegAttackTime", "CPopupDial", "FEGFrame", {78, 133, 31, 31}, "kFegAttackTime"},
    {"textAttackTime", "CTextSlider", "FEGFrame", {106, 134, 29, 10}, "kFegAttackTime"},
    {"fegDecay1Time", "CPopupDial", "FEGFrame", {140, 133, 31, 31}, "kFegDecay1Time"},
    {"textDecay1Time", "CTextSlider", "FEGFrame", {168, 134, 29, 10}, "kFegDecay1Time"},
    {"fegDecay2Time", "CPopupDial", "FEGFrame", {202, 133, 31, 31}, "kFegDecay2Time"},
    {"textDecay2Time", "CTextSlider", "FEGFrame", {230, 134, 29, 10}, "kFegDecay2Time"},
    {"fegReleaseTime", "CPopupDial", "FEGFrame", {264, 133, 31, 31}, "kFegReleaseTime"},
    {"textReleaseTime", "CTextSlider", "FEGFrame", {292, 134, 29, 10}, "kFegReleaseTime"},
    {"fegHoldLevel", "CPopupDial", "FEGFrame", {16, 200, 31, 31}, "kFegHoldLevel"},
    {"textFegHoldLevel", "CTextSlider", "FEGFrame", {44, 201, 29, 10}, "kFegHoldLevel"},
    {"fegAttackLevel", "CPopupDial", "FEGFrame", {78, 200, 31, 31}, "kFegAttackLevel"},
    {"textFegAttackLevel", "CTextSlider", "FEGFrame", {106, 201, 29, 10}, "kFegAttackLevel"},
    {"fegDecay1Level", "CPopupDial", "FEGFrame", {140, 200, 31, 31}, "kFegDecay1Level"},
    {"textFegDecay1Level", "CTextSlider", "FEGFrame", {168, 201, 29, 10}, "kFegDecay1Level"},
    {"fegDecay2Level", "CPopupDial", "FEGFrame", {202, 200, 31, 31}, "kFegDecay2Level"},
    {"textFegDecay2Level", "CTextSlider", "FEGFrame", {230, 201, 29, 10}, "kFegDecay2Level"},
    {"fegReleaseLevel", "CPopupDial", "FEGFrame", {264, 200, 31, 31}, "kFegReleaseLevel"},
    {"textFegReleaseLevel", "CTextSlider", "FEGFrame", {292, 201, 29, 10}, "kFegReleaseLevel"},
    {"timeVelocitySensitivity",
     "CPopupDial",
     "FEGFrame",
     {45, 252, 31, 31},
     "kFegTimeVelocitySensitivity"},
    {"textTimeVelocitySensitivity",
     "CTextSlider",
     "FEGFrame",
     {73, 253, 29, 10},
     "kFegTimeVelocitySensitivity"},
    {"fegDepth", "CPopupDial", "FEGFrame", {231, 252, 31, 31}, "kFegDepth"},
    {"textFegDepth", "CTextSlider", "FEGFrame", {259, 253, 29, 10}, "kFegDepth"},
    {"fegLevelVelocitySensitivity",
     "CPopupDial",
     "FEGFrame",
     {293, 252, 31, 31},
     "kFegLevelVelocitySensitivity"},
    {"textFegLevelVelocitySensitivity",
     "CTextSlider",
     "FEGFrame",
     {321, 253, 29, 10},
     "kFegLevelVelocitySensitivity"},
    {"fegLevelSensVelocityCurve",
     "CPopupDial",
     "FEGFrame",
     {355, 252, 31, 31},
     "kFegLevelVelocityCurbe"},
    {"pixmapFegLevelVelocityCurve",
     "CPixmapSlider",
     "FEGFrame",
     {417, 252, 59, 31},
     "kFegLevelVelocityCurbe"},
    {"textFegLevelSensVelocityCurve",
     "CTextSlider",
     "FEGFrame",
     {383, 253, 29, 10},
     "kFegLevelVelocityCurbe"},
    {"timeFollowGraph", "CFollow", "FEGFrame", {362, 22, 113, 76}, ""},
    {"timeCenterKey", "CFader", "FEGFrame", {353, 101, 131, 17}, "kFegTimeKeyFollowCenterNote"},
    {"timeKeyFollowSens", "CFader", "FEGFrame", {477, 13, 17, 95}, "kFegTimeKeyFollowSensitivity"},
    {"textTimeKeyFollowCenterNote",
     "CTextSlider",
     "FEGFrame",
     {362, 145, 52, 10},
     "kFegTimeKeyFollowCenterNote"},
    {"textTimeKeyFollowSensitivity",
     "CTextSlider",
     "FEGFrame",
     {425, 145, 52, 10},
     "kFegTimeKeyFollowSensitivity"},
    {"fegSegment", "CVPopup", "FEGFrame", {104, 259, 94, 17}, "kFegTimeVelocitySegment"},
};

// Gives each test a fresh frame with the form already set up on it. Members are made in
// declaration order, and application has to stay first: Qt aborts the program when a widget is
// created before a QApplication exists.
class FilterTypeFEGForm : public ::testing::Test {
protected:
    // Runs once the members below exist. The controls become children of frame, or of FEGFrame
    // inside it, as the parent column of kRows states, so they live as long as frame does and form
    // merely gives access to them.
    FilterTypeFEGForm() { form.setupUi(&frame); }
    QApplication& application = testApplication();
    CBgFrame_vst_rack_qx frame;
    Ui::ElementFilterTypeFEG form;
};

// The rows must stay in creation order under each parent, because expectFormRows compares the
// names it collected per parent with that parent's list of children. Swapping two dials of
// FEGFrame in the table fails even when every rectangle is right. Lookup goes through the whole
// tree, so controls inside FEGFrame are found from frame too.
TEST_F(FilterTypeFEGForm, EveryControlIsMadeInOrderWhereTheFormPlacesIt) {
    // A control that can't be found ends just this helper, since its ASSERT returns from the
    // helper and not from the test. The two checks after it still run and report.
    expectFormRows(&frame, kRows);
    // The names are compared as sets in both directions, and the form's side holds widgets only. A
    // new named widget in the form therefore needs a row, and a row for a named object that is not
    // a widget would fail here.
    expectOnlyTheseControls(&frame, kRows);
    // Of the 62 rows, five have an empty parameter: resonanseWidth, FEGFrame and the three CFollow
    // graphs. That leaves 57 bound ones. The row check takes an empty parameter to mean unbound,
    // so a binding dropped from both the form and its row would pass there and is caught by this
    // count. A new bound row raises the number.
    EXPECT_EQ(std::count_if(std::begin(kRows), std::end(kRows),
                            [](const FormRow& row) { return *row.parameter != 0; }),
              57);
}

// Covers settings that FormRow has no column for. No page drives the form here, so nothing below
// may depend on a filter type having been chosen.
TEST_F(FilterTypeFEGForm, TheFrameGraphsAndTextsAreSetUpAsThePageNeedsThem) {
    // The frame came in without a name, so setupUi gave it this one. The parent column of kRows
    // relies on it for every control placed directly on the frame.
    EXPECT_EQ(frame.objectName(), QLatin1String("ElementFilterTypeFEG"));
    // FEGFrame starts at 235 and is 297 high, so it ends at 532 and leaves 8 of the 540 pixels
    // below it.
    EXPECT_EQ(frame.size(), QSize(515, 540));
    EXPECT_EQ(frame.font().family(), QLatin1String("KORAL QX font 8"));
    EXPECT_EQ(form.filterCutoff->font().family(), QLatin1String("KORAL QX font 7 Bold"));
    EXPECT_EQ(form.textFilterGain->font().family(), QLatin1String("KORAL QX font 8"));

    // The response graph: handles always shown, opaque, no handle before a filter type, its
    // list bound resonance, cutoff, distance.
    EXPECT_EQ(form.filterGraph->graphRect, QRect(17, 39, 301, 77));
    EXPECT_FALSE(form.filterGraph->isShowHideHandleMode());
    EXPECT_EQ(form.filterGraph->lineColour(), QColor(0, 255, 0, 255));
    // This is the state before a type arrives; the page tests check that points appear once
    // filterType changes.
    EXPECT_TRUE(form.filterGraph->points().empty());
    // The helper reads the notifiers that are direct children of the graph and keeps what follows
    // the slash, so the order compared is that of the graph's child list. The first name must also
    // match the graph's row, because the row check compares the first entry of the address list.
    EXPECT_EQ(notifiedParameters(form.filterGraph),
              QStringList({QStringLiteral("kFilterResonance"),
                           QStringLiteral("kFilterCutoffFrequency"), QStringLiteral("kDistance")}));

    // The three envelopes in the envelope area; the amplitude one had its type before its list.
    for (CEnvelopeEdit* graph : {form.voiceAmplitude, form.pitchEG, form.filterEG})
        EXPECT_EQ(graph->graphRect, QRect(17, 22, 301, 77)) << graph->objectName().toStdString();
    // This alpha is a setting apart from the one inside lineColour: it is 50 here and 0 for
    // pitchEG, while both of their lines have 150.
    EXPECT_EQ(form.voiceAmplitude->alpha, 50);
    EXPECT_EQ(form.pitchEG->alpha, 0);
    // An ASSERT, because the next line dereferences the notifier.
    ASSERT_NE(form.voiceAmplitude->kindNotifier(), nullptr);
    EXPECT_EQ(form.voiceAmplitude->kindNotifier()->namedAddress(),
              QLatin1String("FCkVoiceElementParam8/kHalfDamperSwitch"));
    // The row check knows just the first address of this graph by name, so the length of its list
    // is pinned here.
    EXPECT_EQ(form.voiceAmplitude->getSimpleNotifireList().size(), 9);
    EXPECT_EQ(form.filterEG->envelopeType(), CEnvelopeEdit::kFilter);
    EXPECT_EQ(form.pitchEG->envelopeType(), CEnvelopeEdit::kPitch);
    // Under the filter envelope the other two are drawn half transparent.
    EXPECT_EQ(form.voiceAmplitude->lineColour(), QColor(255, 0, 0, 150));
    // 150 of 255 is about 59 percent opacity. OnlyTheFilterEnvelopeIsDrawnOpaque expects the same
    // 150 in the painted pixels, so the two tests have to change together.
    EXPECT_EQ(form.pitchEG->lineColour(), QColor(0, 255, 0, 150));
    EXPECT_EQ(form.filterEG->lineColour(), QColor(234, 113, 0, 255));
    EXPECT_TRUE(form.filterEG->handlesShown());

    // Both graphs have the rectangle {362, 39, 113, 76} in kRows and so lie on top of each other;
    // neither may draw a centre line, unlike timeFollowGraph.
    for (CFollow* graph : {form.cutoffkeyFollowGraph, form.hpfkeyFollowGraph}) {
        EXPECT_EQ(graph->centerPosition(), 53);
        EXPECT_FALSE(graph->drawsCenterline());
    }
    EXPECT_EQ(form.hpfkeyFollowGraph->lineColor(), QColor(255, 0, 0));
    EXPECT_TRUE(form.timeFollowGraph->drawsCenterline());
    // The flipped faders are the upright ones, 17 by 95 in kRows. timeCenterKey is 131 by 17, lies
    // flat and keeps its values unflipped.
    for (CFader* fader : {form.cutoffKeyFollowSens, form.hpfkeyFollow, form.timeKeyFollowSens})
        EXPECT_TRUE(fader->flipValues()) << fader->objectName().toStdString();
    EXPECT_EQ(form.timeCenterKey->orientation(), Qt::Horizontal);
    EXPECT_FALSE(form.timeCenterKey->flipValues());

    // The form leaves this label blank; the page writes Resonance or Width into it according to
    // the filter type.
    EXPECT_TRUE(form.resonanseWidth->text().isEmpty());
    // The centre note is the one text that takes note names. The empty second list means no text
    // may carry the pan offset of -64, so each one, the note text included, must use its table id
    // with an offset of 0.
    expectValueTexts(&frame, {"textTimeKeyFollowCenterNote"}, {});
}

// setupUi names a frame only when it has no name yet; the fixture's frame shows the unnamed case.
// The names are therefore set before setupUi runs, and that order is the point of the test.
TEST(FilterAndAmplitudeFormNames, AFrameThatHasANameKeepsIt) {
    // There is no fixture here to do it, so the application has to exist before the first widget
    // is made.
    testApplication();
    // Two frames, because each setupUi fills the one it is given with its own controls.
    CBgFrame_vst_rack_qx filter, amplitude;
    filter.setObjectName(QStringLiteral("kept"));
    amplitude.setObjectName(QStringLiteral("also kept"));
    Ui::ElementFilterTypeFEG filterForm;
    filterForm.setupUi(&filter);
    Ui::ElementAmplitudeLevelPanAEG amplitudeForm;
    amplitudeForm.setupUi(&amplitude);
    EXPECT_EQ(filter.objectName(), QLatin1String("kept"));
    EXPECT_EQ(amplitude.objectName(), QLatin1String("also kept"));
}

} // namespace
