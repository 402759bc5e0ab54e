/*
 * Checks the LFO and EQ form set up on a bare frame, without a page or a parameter store behind
 * it. A table in creation order holds the class, parent, place and bound parameters of the
 * controls, and the first test walks it against the live object tree. The other tests check
 * settings the table has no column for: the curve's ranges and marker image, text formats, fonts
 * and names.
 */
#include "addons/mainEditor/editors/element/ElementLFOEQ.h"
#include "addons/mainEditor/tests/support/FormControls.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One expected control. The parent is given by object name, and geometry is relative to that
// parent, so a wave button at x = 22 is not 22 pixels from the page's edge.
struct Row {
    const char* name;
    const char* className;
    const char* parent;
    QRect geometry;
    const char* address; // parameters of kVoiceElementParam8, ";"-joined; empty: unbound
};

// These must equal the object names the form sets, because the test compares them with the name of
// each control's parent.
constexpr const char* kPage = "ElementLFOEQ";
constexpr const char* kLfo = "LFOFrame";
constexpr const char* kWaves = "lfoWaveButtonGroup";

// Every control of the form in creation order.
const Row kRows[] = {
    {"LFOFrame", "CBgFrame", kPage, {0, 0, 515, 230}, ""},
    {"lfoGraph", "CCommonLFO", kLfo, {207, 39, 301, 80}, "kLfoKeyOnDelayTime;kLfoFadeInTime"},
    {"lfoWaveButtonGroup", "QFrame", kLfo, {17, 73, 92, 19}, ""},
    {"lfoButton1", "CRadioButton", kWaves, {0, 0, 19, 19}, "kLfoWave"},
    {"lfoButton2", "CRadioButton", kWaves, {22, 0, 19, 19}, "kLfoWave"},
    {"lfoButton3", "CRadioButton", kWaves, {44, 0, 19, 19}, "kLfoWave"},
    {"lfoSync", "COnOffButton", kLfo, {11, 137, 28, 11}, "kLfoKeyOnSync"},
    {"lfoPMod", "CPopupDial", kLfo, {11, 169, 23, 23}, "kLfoPmodDepth"},
    {"textPMod", "CTextSlider", kLfo, {32, 170, 34, 10}, "kLfoPmodDepth"},
    {"lfoFMod", "CPopupDial", kLfo, {73, 169, 23, 23}, "kLfoFmodDepth"},
    {"textFMod", "CTextSlider", kLfo, {94, 170, 34, 10}, "kLfoFmodDepth"},
    {"lfoAMod", "CPopupDial", kLfo, {135, 169, 23, 23}, "kLfoAmodDepth"},
    {"textAMod", "CTextSlider", kLfo, {156, 170, 34, 10}, "kLfoAmodDepth"},
    {"lfoDelay", "CPopupDial", kLfo, {236, 131, 23, 23}, "kLfoKeyOnDelayTime"},
    {"textLfoDelay", "CTextSlider", kLfo, {257, 132, 34, 10}, "kLfoKeyOnDelayTime"},
    {"lfoFadein", "CPopupDial", kLfo, {298, 131, 23, 23}, "kLfoFadeInTime"},
    {"textFadein", "CTextSlider", kLfo, {319, 132, 34, 10}, "kLfoFadeInTime"},
    {"lfoSpeed", "CPopupDial", kLfo, {135, 46, 23, 23}, "kLfoSpeed"},
    {"textLFOSpeed", "CTextSlider", kLfo, {156, 47, 34, 10}, "kLfoSpeed"},
    {"lfoWave", "CVPopup", kLfo, {8, 43, 94, 17}, "kLfoWave"},
    {"eqType", "CVPopup", kPage, {8, 261, 94, 17}, "kEqType"},
    {"band2Equalizer",
     "C2BandEqCurve",
     kPage,
     {267, 256, 242, 103},
     "kEqResonance;kEq1Frequency;kEq1Gain;kEq2Frequency;kEq2Gain"},
    {"lowFreq", "CPopupDial", kPage, {294, 373, 31, 31}, "kEq1Frequency"},
    {"textLowFreq", "CTextSlider", kPage, {323, 374, 39, 10}, "kEq1Frequency"},
    {"lowGain", "CPopupDial", kPage, {294, 424, 31, 31}, "kEq1Gain"},
    {"textLowGain", "CTextSlider", kPage, {323, 425, 39, 10}, "kEq1Gain"},
    {"resonance", "CPopupDial", kPage, {294, 475, 31, 31}, "kEqResonance"},
    {"textResonance", "CTextSlider", kPage, {323, 476, 39, 10}, "kEqResonance"},
    {"highFreq", "CPopupDial", kPage, {436, 373, 31, 31}, "kEq2Frequency"},
    {"textHighFreq", "CTextSlider", kPage, {465, 374, 39, 10}, "kEq2Frequency"},
    {"highGain", "CPopupDial", kPage, {436, 424, 31, 31}, "kEq2Gain"},
    {"textHighGain", "CTextSlider", kPage, {465, 425, 39, 10}, "kEq2Gain"},
};

// Puts the group name before each parameter: "kEq1Gain" becomes "FCkVoiceElementParam8/kEq1Gain".
// An empty string has no parts and gives an empty list, which is what an unbound control reports.
std::string addressList(const char* parameters) {
    std::string list;
    for (const QString& p : QString::fromLatin1(parameters).split(u';', Qt::SkipEmptyParts))
        list += (list.empty() ? "" : ";") + std::string("FCkVoiceElementParam8/") + p.toStdString();
    return list;
}

// The address a control binds, or the list a graph splits into its notifiers.
std::string boundAddresses(QObject* control) {
    // Notifiers that are direct children mean the control splits its binding over several
    // parameters; without them its own namedAddress property is read. A control that lacks the
    // property gives an empty string.
    const auto parts = control->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly);
    if (parts.isEmpty())
        return control->property("namedAddress").toString().toStdString();
    QStringList list;
    for (const CSimpleNotifier* n : parts)
        list << n->namedAddress();
    return list.join(u';').toStdString();
}

class LfoEqFormTest : public ::testing::Test {
protected:
    // Runs after the members below are initialised in their declared order. The application has to
    // stay ahead of the frame, because a QWidget cannot be made before a QApplication exists.
    LfoEqFormTest() { form.setupUi(&frame); }
    QApplication& application = testApplication();
    CBgFrame_vst_rack_qx frame;
    Ui::ElementLFOEQ form;
};

TEST_F(LfoEqFormTest, EveryControlIsMadeInOrderWhereTheFormPlacesIt) {
    // The table runs over all parents in one sequence, but Qt keeps a child list per parent.
    // Sorting the names by parent gives three sequences that can be compared with the real child
    // lists.
    std::vector<std::string> order[3]; // children of the frame, of LFOFrame, of the wave group
    const QObject* parents[3] = {&frame, form.LFOFrame, form.lfoWaveButtonGroup};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // The search is recursive and returns the first match, so object names have to be unique
        // within the form.
        QObject* control = frame.findChild<QObject*>(QLatin1String(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(control->parent()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(geometryOf(control), row.geometry);
        EXPECT_EQ(boundAddresses(control), addressList(row.address));
        for (int p = 0; p < 3; ++p)
            if (control->parent() == parents[p])
                order[p].push_back(row.name);
    }
    // The number of rows found for a parent is passed along with it, and the names must then agree
    // in order as well.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(childOrder(parents[p], order[p].size()), order[p]);
    // Pins the table's length, so that a row cannot be dropped unnoticed.
    EXPECT_EQ(std::size(kRows), 32u);
    // Checks the nesting as a whole: the group's corner (17, 73) plus the button's (22, 0) gives
    // (39, 73) in LFOFrame.
    EXPECT_EQ(form.lfoButton2->mapTo(form.LFOFrame, QPoint(0, 0)), QPoint(39, 73));
}

TEST_F(LfoEqFormTest, TheCurveIsFoundByItsObjectNameAndCarriesItsRanges) {
    // The form's member and the widget's object name differ here. A lookup by name has to use
    // "band2Equalizer", and the member's name must find nothing.
    EXPECT_EQ(frame.findChild<C2BandEqCurve*>(QStringLiteral("band2Equalizer")),
              form.c2BandEqCurve);
    EXPECT_EQ(frame.findChild<QObject*>(QStringLiteral("c2BandEqCurve")), nullptr);
    const C2BandEqCurve& curve = *form.c2BandEqCurve;
    EXPECT_EQ(curve.bandCount, 2);
    EXPECT_EQ(curve.gainMin, -64);
    EXPECT_EQ(curve.gainMax, 64);
    EXPECT_EQ(curve.realgainMin, -32);
    EXPECT_EQ(curve.realgainMax, 32);
    EXPECT_EQ(curve.graphArea, QRect(18, 10, 210, 79));
    EXPECT_DOUBLE_EQ(curve.ratioValue, 0.9);
    EXPECT_EQ(curve.nHandleImages, 2);
    EXPECT_EQ(curve.crossCursorPixmapCount, 16);
    // Four rows of the marker image: band 0, band 0 lit, band 1, band 1 lit.
    const QPixmap handles(QStringLiteral(":/img/editor/kolq_mkr_eq_2.png"));
    ASSERT_FALSE(handles.isNull());
    EXPECT_EQ(curve.handles().toImage(), handles.toImage());
    // With two handle images there are 2 * 2 = 4 rows, so the image height must divide by 4 for
    // the rows to be equally high.
    EXPECT_EQ(handles.height() % (2 * curve.nHandleImages), 0);
}

TEST_F(LfoEqFormTest, TheValueTextsFormatAndTrimAsTheirParametersNeed) {
    const struct {
        CTextSlider* text;
        const char* format;
        const char* trimmed;
        // True for the two frequency texts, which show thousands with a k.
        bool kilo;
    } texts[] = {
        {form.textLowFreq, "%g", "Hz$", true},    {form.textHighFreq, "%g", "Hz$", true},
        {form.textLowGain, "%.2f", "dB$", false}, {form.textHighGain, "%.2f", "dB$", false},
        {form.textResonance, "%.1f", "", false},  {form.textLfoDelay, "%.0f", "", false},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text->objectName().toStdString());
        EXPECT_EQ(t.text->formatLabel(), QLatin1String(t.format));
        EXPECT_EQ(t.text->replaceBefore(), QLatin1String(t.trimmed));
        EXPECT_EQ(t.text->convertK(), t.kilo);
    }
    // The dials carry a trim pattern of their own, so it is checked separately from that of the
    // texts beside them.
    EXPECT_EQ(form.lowFreq->replaceBefore(), QLatin1String("Hz$"));
    EXPECT_EQ(form.highGain->replaceBefore(), QLatin1String("dB$"));
    EXPECT_TRUE(form.resonance->replaceBefore().isEmpty());
    // On values count from 0 while the names count from 1: button 3 stands for wave value 2.
    EXPECT_EQ(form.lfoButton3->onValue(), 2);
    EXPECT_EQ(form.lfoGraph->handles(), CCommonLFO::k2Handle);
    EXPECT_EQ(form.lowGain->font().family(), QLatin1String("KORAL QX font 7 Bold"));
    EXPECT_EQ(frame.font().family(), QLatin1String("KORAL QX font 8"));
    EXPECT_EQ(frame.objectName(), QLatin1String("ElementLFOEQ"));
    EXPECT_EQ(frame.size(), QSize(515, 540));
}

TEST(LfoEqFormNames, OnlyAnUnnamedFrameTakesTheFormsName) {
    // There is no fixture here to create the application, and the frames below need one.
    testApplication();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((nameAfterSetup<Ui::ElementLFOEQ, CBgFrame_vst_rack_qx>(QStringLiteral("kept"))),
              QLatin1String("kept"));
    EXPECT_EQ((nameAfterSetup<Ui::ElementLFOEQ, CBgFrame_vst_rack_qx>(QString())),
              QLatin1String("ElementLFOEQ"));
}

} // namespace
