// The three forms of the part-common pages, built on a bare frame: object names as spelled,
// classes, parents, geometry and the named addresses their retranslate step sets, the LFO's
// wave buttons and graph addresses, and which value texts take typed entry.
#include "addons/mainEditor/editors/partcommon/EffectOutput.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "ui_PartCommonControlSet.h"
#include "ui_PartCommonLFO.h"

#include <gtest/gtest.h>

#include <QTranslator>

namespace {

// One control as the form should build it. The name finds it, and class, parent name, geometry and
// address are then compared. An empty address stands for a control that has neither notifiers nor
// a named address of its own, such as a plain frame.
struct Row {
    const char* name;
    const char* className;
    const char* parent;
    QRect geometry;
    QString address;
};

// Joins the addresses of one parameter for elements 0 to 7 with semicolons. The element number is
// padded to two decimal digits, so element 2 of kControlBox1Sw gives
// FE02kVoiceElementParam8/kControlBox1Sw and the last entry starts with FE07.
QString elementList(const char* parameter) {
    QStringList entries;
    for (int e = 0; e < 8; ++e)
        entries << QStringLiteral("FE%1kVoiceElementParam8/%2")
                       .arg(e, 2, 10, QLatin1Char('0'))
                       .arg(QLatin1String(parameter));
    return entries.join(u';');
}

// A control's named address: the list its notifiers follow for a control of several parameters.
QString addressOf(const QWidget* w) {
    // Only direct children count. controlSetFrame holds the element switch rows, which own
    // notifiers, and a recursive search would give the frame their addresses, where its row
    // expects none.
    const auto notifiers = w->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly);
    // Without notifiers the address is the widget's dynamic property. A widget that lacks the
    // property yields an invalid variant, whose string is empty, which is what the rows with empty
    // braces compare against.
    if (notifiers.isEmpty())
        return w->property("namedAddress").toString();
    QStringList list;
    // Children come in the order they were added, so the joined text checks the order of the
    // parameters as well as their presence.
    for (const CSimpleNotifier* n : notifiers)
        list << n->namedAddress();
    return list.join(u';');
}

// Checks the rows in turn. The assertion on a missing control returns from this helper alone: the
// rows after it go unchecked, while the calling test carries on with its own expectations.
void expectRows(const QWidget& form, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The search goes through the whole tree below the form, so a control is found in
        // whichever frame it sits; the parent comparison below is what ties it to the right one.
        auto* w = form.findChild<QWidget*>(QLatin1String(r.name));
        ASSERT_NE(w, nullptr);
        // The class name comes from the meta object, so it names the class actually built, and a
        // base class put in its place would fail here.
        EXPECT_STREQ(w->metaObject()->className(), r.className);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(r.parent));
        // Geometry is relative to the parent widget, not to the page.
        EXPECT_EQ(w->geometry(), r.geometry);
        EXPECT_EQ(addressOf(w).toStdString(), r.address.toStdString());
    }
}

// The application must exist before any widget is made, and members are built in the order they
// are declared, so app has to stay above page. Each test gets a fresh page without an object name.
class PartCommonFormTest : public ::testing::Test {
protected:
    QApplication& app = testApplication();
    CBgFrame_vst_rack_qx page;
};

TEST_F(PartCommonFormTest, TheControllerSetFormPlacesAndAddressesItsControls) {
    Ui::PartCommonControlSet form;
    form.setupUi(&page);
    EXPECT_EQ(page.objectName(), QStringLiteral("PartCommonControlSet"));
    EXPECT_EQ(page.size(), QSize(515, 540));
    // The two containers are nested, so positions in the second are offset by its own corner (25,
    // 130). The depth dial of set 3 at (194, 65) therefore stands at (219, 195) on the page.
    const char* rcv = "partCommonRCVControlSet";
    const char* sets = "controlSetFrame";
    expectRows(
        page,
        {
            {"partCommonRCVControlSet", "QFrame", "PartCommonControlSet", {0, 0, 515, 540}, {}},
            {"controlSetFrame", "QFrame", rcv, {25, 130, 490, 410}, {}},
            {"programChangebtn",
             "COnOffButton",
             rcv,
             {28, 60, 21, 9},
             "FEkMultiPartParam8/kReceiveProgramChange"},
            {"voluceBtn",
             "COnOffButton",
             rcv,
             {244, 60, 21, 9},
             "FEkMultiPartParam8/kReceiveVolumeExpression"},
            {"sustainBtn",
             "COnOffButton",
             rcv,
             {283, 86, 21, 9},
             "FEkMultiPartParam8/kReceiveSustainSostenute"},
            {"bcBtn", "COnOffButton", rcv, {478, 60, 21, 9}, "FEkMultiPartParam8/kReceiveBc"},
            {"controlSource1",
             "CVPopup",
             sets,
             {0, 0, 94, 17},
             "FEkVoiceCommonParam8/kControllerSet1Source"},
            {"controllerSetDestination6",
             "CVPopup",
             sets,
             {96, 155, 94, 17},
             "FEkVoiceCommonParam8/kControllerSet6Destination"},
            {"controllerSetDepth3",
             "CPopupDial",
             sets,
             {194, 65, 23, 23},
             "FEkVoiceCommonParam8/kControllerSet3Depth"},
            {"textControllerSetDepth2",
             "CTextSlider",
             sets,
             {215, 35, 34, 10},
             "FEkVoiceCommonParam8/kControllerSet2Depth"},
            {"elementSW1",
             "CPluralButtons",
             sets,
             {268, 1, 208, 15},
             elementList("kControlBox1Sw")},
            {"elementSW6",
             "CPluralButtons",
             sets,
             {268, 156, 208, 15},
             elementList("kControlBox6Sw")},
            {"depthGraph1", "CDepth", sets, {18, 201, 113, 76}, {}},
            {"depthGraph5", "CDepth", sets, {181, 304, 113, 76}, {}},
            {"controllerSetDepthSlider6",
             "CFader",
             sets,
             {459, 295, 17, 95},
             "FEkVoiceCommonParam8/kControllerSet6Depth"},
            {"depthLabelFrame3", "QFrame", sets, {335, 281, 124, 8}, {}},
            {"depthLabelCenter3", "CLabelDisplay", "depthLabelFrame3", {53, 0, 24, 8}, {}},
            {"depthLabelRight4", "CLabelDisplay", "depthLabelFrame4", {100, 0, 24, 8}, {}},
        });
    EXPECT_EQ(form.depthLabelLeft1->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Alignments are compared as whole flag sets. The centre and right labels carry AlignLeft
    // beside their own horizontal flag, and dropping that extra flag would fail the test.
    EXPECT_EQ(form.depthLabelCenter1->alignment(),
              Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(form.depthLabelRight1->alignment(),
              Qt::AlignLeft | Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(form.depthGraph2->lineColor, QColor(0, 255, 0));
    EXPECT_EQ(form.textControllerSetDepth4->formatLabel(), QStringLiteral("%.0f"));
}

TEST_F(PartCommonFormTest, TheLfoFormPlacesAndAddressesItsControls) {
    Ui::PartCommonLFO form;
    form.setupUi(&page);
    const char* all = "partCommonLFODrum";
    const QString common = QStringLiteral("FEkVoiceCommonParam8/");
    // The sixteen step addresses in step order. The slider row must list them all in this order,
    // and the last one doubles as the address of the sixteenth value text.
    QStringList steps;
    for (int k = 1; k <= 16; ++k)
        steps << common + QStringLiteral("kUserWaveStepValue%1").arg(k);
    expectRows(
        page,
        {
            {"partCommonLFODrum", "QFrame", "PartCommonLFO", {0, 0, 515, 540}, {}},
            {"lfoGraph",
             "CCommonLFO",
             all,
             {207, 39, 301, 77},
             common + "kLfoDelayTime;" + common + "kLfoFadeInTime;" + common + "kLfoHoldTime;" +
                 common + "kLfoFadeOutTime"},
            {"tempoSpeed", "CVPopup", all, {99, 128, 94, 17}, common + "kLfoTempoSpeed"},
            {"lfoSync", "COnOffButton", all, {10, 131, 28, 11}, common + "kLfoTempoSync"},
            {"textHold", "CTextSlider", all, {381, 132, 34, 10}, common + "kLfoHoldTime"},
            // The per-element fields stand one pixel inside their 26-pixel columns, 24 wide,
            // so that two pixels of ground part each field from the next (27-pixel fields at
            // that step overlapped and ran into one black band).
            {"textPhaseOffset8",
             "CTextSlider",
             all,
             {476, 170, 24, 10},
             "FE07kVoiceElementParam8/kCommonLfoPhaseOffset"},
            // Wide enough for the destinations' names (an insertion's parameter with its
            // block), not the M-size field that cut them.
            {"lfoBox3Destination",
             "CVPopup",
             all,
             {79, 280, 124, 17},
             common + "kLfoBox3Destination"},
            // Tall enough for the depth ratios under the switches (16 + 10 pixels): a 25-pixel
            // frame cut their fields' last row.
            {"frameLFO2ElementSwMod", "QFrame", all, {293, 243, 208, 26}, {}},
            {"lfoBox2SwGroupButtons",
             "CPluralButtons",
             "frameLFO2ElementSwMod",
             {0, 0, 208, 15},
             elementList("kLfoBox2Sw")},
            {"textLfoBox3DepthRatio8",
             "CTextSlider",
             "frameLFO3ElementSwMod",
             {183, 16, 24, 10},
             "FE07kVoiceElementParam8/kCommonLfoBox3DepthRatio"},
            {"templateOddstep", "COnOffButton", all, {433, 343, 32, 17}, {}},
            {"templateEvenstep", "COnOffButton", all, {398, 343, 32, 17}, {}},
            {"lfoTotalStep", "CVPopup", all, {17, 343, 72, 17}, common + "kUserWaveTotalStep"},
            {"userLfo", "CPluralSliders", all, {34, 368, 465, 133}, steps.join(u';')},
            // Two pixels under the step numbers, which stand two pixels clear of the step
            // sliders: at 510 the numbers touched the sliders' ends and the values.
            {"textUserLFO16", "CTextSlider", all, {470, 512, 27, 10}, steps.last()},
            {"squ34Radio", "CRadioButton", "radioGroup", {0, 22, 19, 19}, common + "kLfoWave"},
            {"userRadio", "CRadioButton", "radioGroup", {132, 22, 41, 19}, common + "kLfoWave"},
        });
    // Four handles go with the four time addresses the graph's row lists: delay, fade in, hold and
    // fade out.
    EXPECT_EQ(form.lfoGraph->handles(), CCommonLFO::k4Handle);

    // The position in this array is the value the button must stand for: triRadio is 0, squ34Radio
    // is 8 and userRadio is 12. Reordering the entries changes what is expected.
    const CRadioButton* waves[] = {
        form.triRadio,    form.triPlusRadio, form.sawupRadio, form.sawdownRadio, form.squ14Radio,
        form.squ132Radio, form.squRadio,     form.squ23Radio, form.squ34Radio,   form.trpzdRadio,
        form.sh1Radio,    form.sh2Radio,     form.userRadio};
    for (int v = 0; v < 13; ++v)
        EXPECT_EQ(waves[v]->onValue(), v) << waves[v]->objectName().toStdString();

    // Typed entry and the number format everywhere but on the hold time.
    const auto texts = page.findChildren<CTextSlider*>();
    // The count keeps the loop below from passing on an empty or shortened list; it has to change
    // when the form gains or loses a value text.
    EXPECT_EQ(texts.size(), 58);
    for (const CTextSlider* t : texts) {
        const bool hold = t == form.textHold;
        EXPECT_EQ(t->editable(), !hold) << t->objectName().toStdString();
        // A null string equals an empty one in Qt, so the hold text passes when no format was set
        // at all.
        EXPECT_EQ(t->formatLabel(), hold ? QString() : QStringLiteral("%.0f"))
            << t->objectName().toStdString();
    }
}

// setupUi names the page only when it has no name yet. The first form test covers the unnamed
// case, this one the named case.
TEST_F(PartCommonFormTest, AnAlreadyNamedPageKeepsItsName) {
    page.setObjectName(QStringLiteral("kept"));
    Ui::PartCommonControlSet form;
    form.setupUi(&page);
    EXPECT_EQ(page.objectName(), QStringLiteral("kept"));
}

// Every address goes through the translation call in the form's own context.
class RecordingTranslator : public QTranslator {
public:
    // Notes the context of each lookup and swaps a single address for another. A null result makes
    // Qt fall back to the source text, so the remaining addresses come through unchanged.
    QString translate(const char* context, const char* source, const char*, int) const override {
        contexts.insert(QString::fromUtf8(context));
        // The view compares characters; comparing the bare pointers would depend on where the
        // literals are stored.
        if (QByteArrayView(source) == "FEkMultiAudioInputPartParam8/kDryLevel")
            return QStringLiteral("FEkMultiAudioInputPartParam8/kMode");
        return {};
    }
    // The base class counts as empty because no translation file was loaded, so the override
    // states that this translator does have something to give.
    bool isEmpty() const override { return false; }
    // Mutable because translate is const and still has to record.
    mutable QSet<QString> contexts;
};

TEST_F(PartCommonFormTest, TheOutputBlockIsPlacedAndTranslatedInItsContext) {
    RecordingTranslator translator;
    // The translator is installed only while the block is constructed, so the recorded contexts
    // and the swapped address come from that construction. Creating the block before this line
    // would leave both untouched.
    QCoreApplication::installTranslator(&translator);
    EffectOutput block;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(translator.contexts.contains(QStringLiteral("EffectOutput")));
    EXPECT_FALSE(translator.contexts.contains(QStringLiteral("EffectSuperClass")));
    EXPECT_EQ(block.size(), QSize(75, 221));
    EXPECT_STREQ(block.metaObject()->className(), "EffectOutput");
    // The cast by name succeeds only if the block's meta object knows the form class as one of its
    // bases.
    EXPECT_NE(block.qt_metacast("Ui::EffectOutput"), nullptr);
    const char* b = "EffectOutput";
    const QString input = QStringLiteral("FEkMultiAudioInputPartParam8/");
    // The dry level dial and its text expect kMode, the address the translator gives in place of
    // kDryLevel. That proves their addresses pass through the translation call; the output
    // selection keeps its own, as it has no replacement.
    expectRows(block, {
                          {"outputSelect", "CVPopup", b, {1, 50, 72, 17}, input + "kOutputSelect"},
                          {"dialDryLevel", "CPopupDial", b, {6, 81, 23, 23}, input + "kMode"},
                          {"textDryLevel", "CTextSlider", b, {27, 82, 25, 10}, input + "kMode"},
                          {"monoStereo", "CVPopup", b, {1, 123, 72, 17}, input + "kMode"},
                      });
    EXPECT_EQ(block.outputSelect->property("popupItems").toInt(), 13);
}

} // namespace
