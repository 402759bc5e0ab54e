// The keyboard panel's form: every control of its kind, place, picture, address and text.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "testsupport/QtTestApplication.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Constructs a Keyboard panel with null for both constructor arguments and checks what
// construction alone leaves behind: how many controls of each class exist, where they sit, which
// parameter addresses and formats they carry, and whether their pictures loaded. Tables of
// expected values name controls by object name, and control() and geometryOf() turn those names
// into objects and rectangles; other checks read the panel's public members directly. No memory
// API is attached and the panel is not shown, so nothing here depends on parameter values or on a
// visible window.
class KeyboardForm : public ::testing::Test {
protected:
    // The controls of the form in creation order: widgets and the painted labels.
    QList<QObject*> controls() const {
        QList<QObject*> found;
        // findChildren searches recursively, so controls nested inside the page frames are counted
        // together with the panel's direct children.
        for (QObject* child : panel.findChildren<QObject*>()) {
            // inherits() compares class names along the whole base chain. A QLabel therefore
            // passes as a QFrame, which is why helper labels have to be dropped afterwards by
            // their empty name or by the name "caption".
            const bool control = child->inherits("CExpress") || child->inherits("QFrame") ||
                                 child->inherits("QAbstractButton") ||
                                 child->inherits("QAbstractSlider") || child->inherits("CKeyboard");
            // The compare masks and the captions that follow their controls are the panel's own
            // labels, not the form's.
            if (control && !child->objectName().isEmpty() && child->objectName() != "Keyboard" &&
                child->objectName() != "caption")
                found << child;
        }
        return found;
    }
    QObject* control(const char* name) const {
        return panel.findChild<QObject*>(QLatin1String(name));
    }
    // Rectangles are relative to the control's parent, not to the panel: btnPortamento's corner
    // (210, 27) counts from the corner of tone1Background. An unknown name gives a null QRect, so
    // a renamed control fails its comparison instead of crashing the test.
    QRect geometryOf(const char* name) const {
        QObject* found = control(name);
        if (auto* label = qobject_cast<CExpress*>(found))
            return label->geometry();
        if (auto* widget = qobject_cast<QWidget*>(found))
            return widget->geometry();
        return {};
    }

    // Members are initialised in declaration order, so this has to stay above panel: a QWidget
    // cannot be constructed before the QApplication exists.
    QApplication& application = testApplication();
    Keyboard panel{nullptr, nullptr};
};

TEST_F(KeyboardForm, HoldsTheControlsOfEachKindOnAPanelOfItsSize) {
    // Counts go by the exact class name, unlike the inherits() filter above. Comparing whole maps
    // makes an extra class fail as surely as a missing control; a control added to the form needs
    // its count raised here.
    QMap<QString, int> kinds;
    for (QObject* object : controls())
        kinds[QLatin1String(object->metaObject()->className())]++;
    const QMap<QString, int> expected = {
        {"CExpress", 39},     {"CPopupDial", 22},   {"CTextSlider", 22},
        {"COnOffButton", 14}, {"CRadioButton", 9},  {"QFrame", 6},
        {"CKeyboard", 1},     {"CLabelDisplay", 1}, {"CBgFrame", 1}};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(panel.size(), QSize(1014, 109));
    EXPECT_EQ(panel.objectName(), "Keyboard");
    // QFont::family() returns the requested name, so this holds even on a machine where the font
    // is not installed.
    EXPECT_EQ(panel.font().family(), "KORAL QX font 8");
    EXPECT_EQ(panel.font().pointSize(), 6);
    EXPECT_FALSE(panel.backgroundPixmap().isNull());
}

TEST_F(KeyboardForm, PlacesItsControlsWhereThePanelPictureExpectsThem) {
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {{"labelPart", {4, 14, 33, 14}},
                            {"functionSelectBackground", {262, 4, 48, 50}},
                            {"btnFuncSelAsgn", {0, 39, 48, 11}},
                            {"btnArpSw", {858, 2, 28, 11}},
                            {"arpSelectBackground", {827, 30, 152, 16}},
                            {"btnArp5", {124, 0, 28, 11}},
                            {"keyboardInstrument", {312, 47, 677, 59}},
                            {"eqBackground", {317, 4, 300, 38}},
                            {"labelEQMidF", {60, 0, 56, 13}},
                            {"dialEQMidF", {60, 14, 23, 23}},
                            {"textEQMidF", {81, 14, 34, 10}},
                            {"btnPortamento", {210, 27, 21, 9}},
                            {"labelTempoExternal", {261, 14, 34, 10}},
                            {"labelCtrlSet6", {209, 9, 26, 13}},
                            {"ledCtrlSet2", {96, 25, 6, 6}},
                            {"btnAudition", {684, 2, 28, 11}},
                            {"labelPhraseLibrary", {620, 22, 92, 11}},
                            {"textVelocityShift", {792, 18, 27, 10}},
                            {"btnQuickSetup3", {144, 53, 48, 11}},
                            {"btnAudioSetup3", {201, 87, 48, 11}},
                            {"btnLayer4Parts", {120, 0, 28, 11}},
                            {"btnAFunc2", {281, 87, 28, 11}},
                            {"midiMonitorSw", {991, 19, 17, 16}},
                            {"midiThruSw", {996, 63, 9, 9}}};
    for (const Place& place : places)
        EXPECT_EQ(geometryOf(place.name), place.rect) << place.name;
    // The four knob pages share one rectangle and lie on top of each other, so a page that is
    // moved or resized has to take the other three with it.
    for (const char* page : {"tone1Background", "tone2Background", "asgnBackground"})
        EXPECT_EQ(geometryOf(page), geometryOf("eqBackground")) << page;
    // A parent-relative rectangle says little without its parent. These checks also make sure that
    // a control disappears together with the page or frame it belongs to.
    EXPECT_EQ(panel.btnArp1->parentWidget(), panel.arpSelectBackground);
    EXPECT_EQ(panel.btnPortamento->parentWidget(), panel.tone1Background);
    EXPECT_EQ(panel.labelTempoExternal->parentWidget(), panel.asgnBackground);
}

TEST_F(KeyboardForm, BindsEachKnobToItsAddressWithItsLabelAndFormat) {
    struct Knob {
        const char* name;
        const char* label;
        const char* address;
        const char* format;
        const char* replaceBefore;
    };
    const Knob knobs[] = {
        {"Cutoff", "Cutoff", "FEkMultiPartParam8/kFilterCutoffFrequency", "%.0f", ""},
        {"Depth", "FEG Depth", "FEkMultiPartParam8/kFegDepth", "%.0f", ""},
        {"Pan", "Pan", "FEkMultiPartParam8/kPan", "%.0f", ""},
        {"EQLow", "EQ Low(dB)", "FEkMultiPartEqParam8/kEqLowGain", "%.2f", "dB$"},
        {"EQMidF", "EQ Mid F(Hz)", "FEkMultiPartEqParam8/kEqMidFrequency", "%g", "Hz$"},
        {"EQMidQ", "EQ Mid Q", "FEkMultiPartEqParam8/kEqMidResonance", "%.1f", ""},
        {"Assign2", "Assign 2", "00kMultiCommonParam8/kAssignableKnob2Value", "%.0f", ""},
        {"Tempo", "Tempo", "00kArpeggioCommonParam16/kTempo", "%.0f", ""}};
    for (const Knob& knob : knobs) {
        const QByteArray name(knob.name);
        // Each row's name is a suffix for three objects: "EQMidF" finds labelEQMidF, dialEQMidF
        // and textEQMidF. The joined QByteArray is a temporary that lives until the full
        // expression ends, so the pointer stays valid during the lookup.
        auto* label = qobject_cast<CExpress*>(control(("label" + name).constData()));
        auto* dial = qobject_cast<CPopupDial*>(control(("dial" + name).constData()));
        auto* text = qobject_cast<CTextSlider*>(control(("text" + name).constData()));
        // A missing control and one of the wrong class both leave a null pointer here, so the test
        // has to stop before the lines below dereference it.
        ASSERT_TRUE(label && dial && text) << knob.name;
        EXPECT_EQ(label->text(), knob.label);
        // Dial and text field must carry the same address, so that both stand for one parameter.
        EXPECT_EQ(dial->namedAddress(), knob.address);
        EXPECT_EQ(text->namedAddress(), knob.address);
        EXPECT_EQ(text->formatLabel(), knob.format) << knob.name;
        EXPECT_EQ(text->replaceBefore(), knob.replaceBefore) << knob.name;
        EXPECT_EQ(dial->nSubImages(), 121);
        EXPECT_EQ(dial->tableId(), 5);
    }
    EXPECT_TRUE(panel.textEQMidF->convertK());
    EXPECT_FALSE(panel.textEQMid->convertK());
    EXPECT_EQ(panel.textPan->rangeOffset(), -64);
    EXPECT_FALSE(panel.textVolume->useTableId());
}

TEST_F(KeyboardForm, BindsTheSwitchesAndSelectorsAndLoadsEveryPicture) {
    // On values count from zero in page order: Tone1 is 0 and Asgn is 3, the same numbers that the
    // knob function parameter uses to choose the visible page.
    EXPECT_EQ(panel.btnFuncSelTone1->onValue(), 0);
    EXPECT_EQ(panel.btnFuncSelAsgn->onValue(), 3);
    EXPECT_EQ(panel.btnArp1->onValue(), 0);
    EXPECT_EQ(panel.btnArp4->onValue(), 3);
    EXPECT_EQ(panel.btnArp4->namedAddress(), "00kArpeggioCommonParam8/kIndex");
    EXPECT_EQ(panel.btnLayer4Parts->namedAddress(), "00kSystemParam8/kLayer1to4PartsSwitch");
    EXPECT_EQ(panel.btnAFunc1->namedAddress(), "FEkAssignableSwitchParam8/kSw1");
    EXPECT_EQ(panel.keyboardInstrument->namedAddress(), "FCkVoiceElementParam8/kElementAssign");
    EXPECT_EQ(panel.keyboardInstrument->elementNamedAddress(), "00kEditorState/kSelectElement");
    // Notes 21 to 108 are the 88 keys of a full piano, 108 - 21 + 1.
    EXPECT_EQ(panel.keyboardInstrument->noteNumMin(), 21);
    EXPECT_EQ(panel.keyboardInstrument->noteNumMax(), 108);
    EXPECT_TRUE(panel.midiMonitorSw->namedAddress().isEmpty());
    EXPECT_FALSE(panel.btnQuickSetup1->isCheckable());
    EXPECT_EQ(panel.btnAudioSetup2->nImageCategories(), 2);
    EXPECT_EQ(panel.labelMidiThru->text(), "Thru");
    EXPECT_EQ(panel.labelTempoExternal->text(), "Ext.");
    // The thru switch's picture is named without the slash after the colon.
    EXPECT_FALSE(panel.midiThruSw->combinedImage().isNull());
    // Reading the picture as a property lets one loop cover the different button classes. A button
    // without that property yields an invalid QVariant, hence a null pixmap, and fails like one
    // whose picture did not load.
    for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
        const QVariant image = button->property("combinedImage");
        EXPECT_FALSE(image.value<QPixmap>().isNull()) << button->objectName().toStdString();
    }
    for (const CExpress* picture :
         {panel.ledCtrlSet1, panel.openPhraseLibrary, static_cast<CExpress*>(nullptr)})
        if (picture)
            EXPECT_FALSE(picture->backgroundPixmap().isNull());
}

} // namespace
