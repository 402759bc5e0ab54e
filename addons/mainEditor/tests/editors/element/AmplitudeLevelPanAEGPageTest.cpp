#include "addons/mainEditor/editors/element/ElementAmplitudeLevelPanAEG.h"
#include "addons/mainEditor/tests/editors/element/GraphLines.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QLineEdit>
#include <QTest>

#include <initializer_list>
#include <set>
#include <string>

namespace {

constexpr int kPart = 2;
constexpr int kElement = 4;

class AmplitudePage : public PageFixtureOf<ElementAmplitudeLevelPanAEG> {
protected:
    AmplitudePage() {
        page->initialize(api);
        page->setPartElement(kPart, kElement);
    }
    CSimpleNotifier* panSwitch() { return notifier("FEkMultiPartParam8/kVoicePanOnOff"); }
    // The names of the page's controls that are not hidden.
    std::set<std::string> shownControls() {
        std::set<std::string> names;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->isHidden() && w != page->compareOverlay())
                names.insert(w->objectName().toStdString());
        return names;
    }
    // The envelope point lit while the mouse is over the control alone.
    int pointOf(QWidget* control) {
        hoverEnter(control);
        const int lit = page->voiceAmplitude->spotlightIndex();
        hoverLeave(control);
        return lit;
    }
};

struct AmplitudeCase {
    const char* name;
    int mode; // 0 voice mode
    bool drum;
    int panSwitch;
    int halfDamper;
    bool pan, scalingPan, sustain;
};

class AmplitudeLayoutTable : public AmplitudePage,
                             public ::testing::WithParamInterface<AmplitudeCase> {};

TEST_P(AmplitudeLayoutTable, ModeVoicePanAndHalfDamperChooseTheControls) {
    const AmplitudeCase& c = GetParam();
    setMode(c.mode);
    page->setVoiceType(c.drum);
    setParameter(*panSwitch(), c.panSwitch);
    setParameter(*page->halfDamper, c.halfDamper);
    for (QWidget* w : std::initializer_list<QWidget*>{
             page->ampPan, page->textAmpPan, page->ampAlternatePan, page->textAmpAlternatePan,
             page->ampRandomPan, page->textAmpRandomPan})
        EXPECT_EQ(!w->isHidden(), c.pan) << w->objectName().toStdString();
    EXPECT_EQ(!page->ampScallingPan->isHidden(), c.scalingPan);
    EXPECT_EQ(!page->textAmpScallingPan->isHidden(), c.scalingPan);
    EXPECT_EQ(!page->aegSustainTime->isHidden(), c.sustain);
    EXPECT_EQ(!page->textAegSustainTime->isHidden(), c.sustain);
    EXPECT_EQ(!page->halfDamper->isHidden(), !c.drum);
    EXPECT_EQ(!page->levelKeyFollowSens->isHidden(), !c.drum);
    EXPECT_EQ(!page->aegReleaseTime->isHidden(), !c.drum);
    EXPECT_FALSE(page->aegDecay2Time->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmplitudeLayoutTable,
    ::testing::Values(
        //            name                mode drum  sw hd  pan    scaling sustain
        AmplitudeCase{"MultiVoicePanOff", 1, false, 0, 0, false, false, false},
        AmplitudeCase{"MultiVoicePanOn", 1, false, 1, 0, true, true, false},
        AmplitudeCase{"MultiDrumVoicePanOn", 1, true, 1, 0, true, false, false},
        AmplitudeCase{"MultiDrumVoicePanOff", 1, true, 0, 0, false, false, false},
        AmplitudeCase{"VoiceModeVoicePanOff", 0, false, 0, 0, true, true, false},
        AmplitudeCase{"VoiceModeDrum", 0, true, 0, 0, true, false, false},
        AmplitudeCase{"HalfDamperOn", 1, false, 0, 1, false, false, true},
        AmplitudeCase{"HalfDamperOnInADrumVoice", 0, true, 1, 1, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmplitudePage, ADrumKeyShowsItsLevelPansAndThreeEnvelopeSegmentsOnly) {
    setMode(0);
    setParameter(*page->halfDamper, 1);
    page->setVoiceType(true);
    const std::set<std::string> expected{
        "ampElementLevel", "textAmpElementLevel", "ampVelocitySense", "textAmpVelocitySense",
        "ampPan",          "textAmpPan",          "ampAlternatePan",  "textAmpAlternatePan",
        "ampRandomPan",    "textAmpRandomPan",    "aegAttackTime",    "textAttackTime",
        "aegDecay1Time",   "textDecay1Time",      "aegDecay1Level",   "textAegDecay1Level",
        "aegDecay2Time",   "textDecay2Time",      "voiceAmplitude"};
    EXPECT_EQ(shownControls(), expected);
}

TEST_F(AmplitudePage, TheHalfDamperAddsTheSustainPointAndItsDial) {
    setParameter(*page->halfDamper, 0);
    EXPECT_EQ(page->voiceAmplitude->envelopeType(), CEnvelopeEdit::kAmplitude);
    const std::size_t points = page->voiceAmplitude->points().size();
    page->halfDamper->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->halfDamper->isChecked());
    EXPECT_FALSE(page->aegSustainTime->isHidden());
    EXPECT_EQ(page->voiceAmplitude->envelopeType(), CEnvelopeEdit::kAmplitudeHalfDamper);
    EXPECT_EQ(page->voiceAmplitude->points().size(), points + 1);
    EXPECT_EQ(pointOf(page->aegSustainTime), 5);
    EXPECT_EQ(pointOf(page->textAegSustainTime), 5);
}

// Every envelope control lights the same point before and after a drum voice, and its drum
// point in a drum voice.
TEST_F(AmplitudePage, NormalDrumNormalKeepsTheHandleTable) {
    setParameter(*page->halfDamper, 1);
    const struct {
        QWidget* control;
        int normal;
        int drum; // -1: hidden in a drum voice
    } controls[] = {
        {page->aegInitLevel, 0, -1},   {page->textAegInitLevel, 0, -1},
        {page->aegAttackTime, 1, 0},   {page->textAttackTime, 1, 0},
        {page->aegAttackLevel, 1, -1}, {page->textAegAttackLevel, 1, -1},
        {page->aegDecay1Time, 2, 1},   {page->textDecay1Time, 2, 1},
        {page->aegDecay1Level, 2, 1},  {page->textAegDecay1Level, 2, 1},
        {page->aegDecay2Time, 3, 2},   {page->textDecay2Time, 3, 2},
        {page->aegDecay2Level, 3, -1}, {page->textAegDecay2Level, 3, -1},
        {page->aegReleaseTime, 4, -1}, {page->textReleaseTime, 4, -1},
        {page->aegSustainTime, 5, -1}, {page->textAegSustainTime, 5, -1},
    };
    for (bool drum : {false, true, false}) {
        page->setVoiceType(drum);
        for (const auto& c : controls) {
            SCOPED_TRACE(c.control->objectName().toStdString() + (drum ? " drum" : " normal"));
            EXPECT_EQ(c.control->isHidden(), drum && c.drum < 0);
            if (!c.control->isHidden())
                EXPECT_EQ(pointOf(c.control), drum ? c.drum : c.normal);
        }
    }
}

TEST_F(AmplitudePage, ADrumKeysEnvelopeStandsAloneWhereTheOthersWere) {
    page->setVoiceType(true);
    EXPECT_EQ(page->voiceAmplitude->parentWidget(), page.get());
    EXPECT_EQ(page->voiceAmplitude->pos(), QPoint(17, 257));
    EXPECT_EQ(page->voiceAmplitude->envelopeType(), CEnvelopeEdit::kDrumAmplitude);
    EXPECT_EQ(page->voiceAmplitude->points().size(), 3u);
    EXPECT_TRUE(page->filterEG->isHidden());
    page->setVoiceType(false);
    EXPECT_EQ(page->voiceAmplitude->parentWidget(), page->pitchEG);
    EXPECT_EQ(page->pitchEG->parentWidget(), page->filterEG);
    EXPECT_EQ(page->voiceAmplitude->pos(), QPoint(0, 0));
    EXPECT_EQ(page->voiceAmplitude->mapTo(page.get(), QPoint(0, 0)), QPoint(17, 257));
    EXPECT_EQ(page->voiceAmplitude->envelopeType(), CEnvelopeEdit::kAmplitude);
}

// The envelope's red handles and line, counted in the page as the window paints it.
TEST_F(AmplitudePage, TheEnvelopeIsInViewAfterEachMove) {
    showPage();
    auto redPixels = [&] {
        QCoreApplication::processEvents();
        const QImage image = page->grab(QRect(17, 257, 301, 80)).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        return count;
    };
    const int first = redPixels();
    EXPECT_GT(first, 20);
    page->setVoiceType(true);
    EXPECT_TRUE(page->voiceAmplitude->isVisible());
    EXPECT_GT(redPixels(), 20);
    page->setVoiceType(false);
    EXPECT_TRUE(page->voiceAmplitude->isVisible());
    EXPECT_EQ(redPixels(), first);
}

TEST_F(AmplitudePage, OnlyTheAmplitudeEnvelopeIsDrawnOpaque) {
    showPage();
    QCoreApplication::processEvents();
    expectLine(sustainLine(page->voiceAmplitude), QColor(255, 0, 0), 255);
    expectLine(tailLine(page->pitchEG), QColor(0, 255, 0), 150);
    expectLine(tailLine(page->filterEG), QColor(234, 113, 0), 150);
}

TEST_F(AmplitudePage, AHoveredControlFollowsItsPointToTheOtherVoiceType) {
    hoverEnter(page->aegAttackTime);
    EXPECT_EQ(page->voiceAmplitude->spotlightIndex(), 1);
    page->setVoiceType(true);
    EXPECT_EQ(page->voiceAmplitude->spotlightIndex(), 0);
    page->setVoiceType(false);
    EXPECT_EQ(page->voiceAmplitude->spotlightIndex(), 1);
    // An open popup keeps its own point across the switch.
    emit page->aegDecay2Time->popupOpened(page->aegDecay2Time);
    EXPECT_EQ(page->voiceAmplitude->spotlightIndex(), 3);
    page->setVoiceType(true);
    EXPECT_EQ(page->voiceAmplitude->spotlightIndex(), 2);
    emit page->aegDecay2Time->popupClosed(page->aegDecay2Time);
    EXPECT_EQ(page->voiceAmplitude->spotlightIndex(), 0);
}

TEST_F(AmplitudePage, ACompareCoverStaysOverTheDrumEnvelope) {
    page->compareMode(true);
    page->setVoiceType(true);
    const QObjectList children = page->children();
    EXPECT_GT(children.indexOf(page->compareOverlay()), children.indexOf(page->voiceAmplitude));
    EXPECT_FALSE(page->compareOverlay()->isHidden());
}

TEST_F(AmplitudePage, ACopyLeavesThePartsVoicePanSwitchAlone) {
    ASSERT_NE(panSwitch(), nullptr);
    EXPECT_EQ(page->excludeCopyParameterList(), QStringList{panSwitch()->namedAddress()});
    EXPECT_TRUE(page->excludeDiffModeCopyParameterList().isEmpty());
    EXPECT_EQ(panSwitch()->channel(), kPart);
}

// The pan's lowest value is 1 (left 63), the alternate pan's 0.
TEST_F(AmplitudePage, APanTextTakesATypedNumberAsTheOffsetFromTheCentre) {
    const struct {
        const char* typed;
        int pan;
        int alternatePan;
    } cases[] = {{"0", 64, 64}, {"-64", 1, 0}, {"63", 127, 127}, {"-10", 54, 54}};
    for (const auto& c : cases)
        for (CTextSlider* text : {page->textAmpPan, page->textAmpAlternatePan}) {
            SCOPED_TRACE(text->objectName().toStdString() + " " + c.typed);
            QTest::mouseDClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
            ASSERT_TRUE(text->isEditing());
            auto* box = text->findChild<QLineEdit*>();
            ASSERT_NE(box, nullptr);
            box->setText(QLatin1String(c.typed));
            text->acceptEditing();
            EXPECT_EQ(text->value(), text == page->textAmpPan ? c.pan : c.alternatePan);
        }
    // A value text without the offset matches the typed number against its display texts.
    QTest::mouseDClick(page->textAmpRandomPan, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
    auto* box = page->textAmpRandomPan->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("-10"));
    page->textAmpRandomPan->acceptEditing();
    EXPECT_EQ(page->textAmpRandomPan->value(), 0);
}

} // namespace
