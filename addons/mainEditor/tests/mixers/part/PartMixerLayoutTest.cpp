// The part mixers' forms and layouts: where the strips, selects, mute column and tab lie, what
// the large mixer's medium layout shows, and when a large strip shows its send dials.
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

namespace {

// There is no SetUp here on purpose of use: the form test reads geometry from a mixer that was
// never bound or shown, so a test that checks isVisible must call bindAndShow itself first.
template <class Mixer> class PartMixerLayoutTest : public MixerFixture<Mixer> {};

using Mixers = ::testing::Types<MixerPartS, MixerPartL>;
TYPED_TEST_SUITE(PartMixerLayoutTest, Mixers);

// The mixer is not shown here, so isVisible would be false for each of its children whatever the
// form says. The checks on the library markers and the mask therefore use isHidden, which reads
// the widget's own flag.
TYPED_TEST(PartMixerLayoutTest, TheFormPlacesStripsSelectsMutesAndTab) {
    auto& m = *this->mixer;
    EXPECT_EQ(m.size(), QSize(805, 522));
    const struct {
        const char* what;
        QRect actual, expected;
    } places[] = {
        {"select group", m.mixerPartSelectGroup->geometry(), {0, 0, 805, 507}},
        {"multi strip", m.frameMultiCommon->geometry(), {2, 18, 801, 27}},
        {"common select", m.commonSelect()->geometry(), {3, 24, 26, 20}},
        {"common twin", m.commonCompareSelect()->geometry(), {3, 24, 26, 20}},
        {"mute all", m.buttonMuteAll->geometry(), {37, 52, 13, 13}},
        {"mutes", m.buttonsMute->geometry(), {36, 70, 15, 432}},
        {"tab", m.selectADhBus->geometry(), {147, 507, 658, 15}},
        {"name", m.labelMultiName->geometry(), {46, 11, 98, 10}},
        {"name click area", m.labelMultiLibrary->geometry(), {35, 10, 114, 11}},
    };
    // The expected values are absolute, so moving one control in the form fails just its own
    // entry, named by its text.
    for (const auto& p : places)
        EXPECT_EQ(p.actual, p.expected) << p.what;
    for (int i = 0; i < 16; ++i) {
        // Rows are 27 high and start at y 70. Strip 15 lies at 70 + 27 * 15 = 475 and ends at 502,
        // which is also where the mute column ends: 70 + 432, with 432 = 16 * 27. Changing the row
        // height means changing the strips, selects and mute column together.
        EXPECT_EQ(m.strip(i)->geometry(), QRect(2, 70 + 27 * i, 801, 27)) << i;
        EXPECT_EQ(m.partSelectButton(i)->geometry(), QRect(3, 76 + 27 * i, 26, 20)) << i;
        // The twin must cover its select exactly, because during a mixing compare it stands in for
        // the select at the same place.
        EXPECT_EQ(m.comparePartSelect(i)->geometry(), m.partSelectButton(i)->geometry()) << i;
        EXPECT_EQ(m.partSelectButton(i)->caption(), QString::number(i + 1));
        // Rows 5 to 26 take the click, the full width of the strip and down to its last row (5 +
        // 22 = 27). The rows above stay free for the strip's other controls.
        EXPECT_EQ(m.partSelectButton(i)->stripClickArea()->geometry(), QRect(0, 5, 801, 22));
        EXPECT_TRUE(m.strip(i)->openVoiceLibrary->isHidden()) << i;
    }
    EXPECT_TRUE(m.compareMask()->isHidden());
}

// Markers are switched per part: opening part index 5 must leave its neighbour 4 dark. The marker
// of the multi library is separate and has its own slot.
TYPED_TEST(PartMixerLayoutTest, LibraryMarkersShowAndHide) {
    this->bindAndShow();
    this->mixer->voiceLibraryOpen(5, true);
    EXPECT_TRUE(this->mixer->strip(5)->openVoiceLibrary->isVisible());
    EXPECT_FALSE(this->mixer->strip(4)->openVoiceLibrary->isVisible());
    this->mixer->voiceLibraryOpen(5, false);
    EXPECT_FALSE(this->mixer->strip(5)->openVoiceLibrary->isVisible());
    this->mixer->multiLibraryOpen(true);
    EXPECT_TRUE(this->mixer->openMultiLibrary->isVisible());
    this->mixer->multiLibraryOpen(false);
    EXPECT_FALSE(this->mixer->openMultiLibrary->isVisible());
}

class SmallPartMixerLayoutTest : public MixerFixture<MixerPartS> {};

// The small mixer starts in the narrow layout, the large one in the wide. The S widgets belong to
// the narrow layout and the OP widgets to the wide one, and a layout change has to swap the
// background and the current highlight together.
TEST_F(SmallPartMixerLayoutTest, TheNarrowAndWideLayoutsSwapBackgroundsAndHighlights) {
    bindAndShow();
    EXPECT_FALSE(mixer->isStretched());
    EXPECT_FALSE(mixer->backgroundOP->isVisible());
    EXPECT_TRUE(mixer->backgroundS->isVisible());
    // The common highlight is made current before stretching, so the swap from selectS to selectOP
    // is tested on a selection that already exists.
    mixer->setMultiCommon();
    EXPECT_TRUE(mixer->selectS->isVisible());
    mixer->stretch(true);
    EXPECT_TRUE(mixer->backgroundOP->isVisible());
    EXPECT_FALSE(mixer->backgroundS->isVisible());
    EXPECT_TRUE(mixer->selectOP->isVisible());
    EXPECT_FALSE(mixer->selectS->isVisible());
    // Part 3 is chosen while the mixer is wide, so its strip starts with selectOP. Narrowing must
    // then bring up selectS without a second setPart.
    mixer->setPart(3);
    EXPECT_TRUE(mixer->strip(3)->selectOP->isVisible());
    mixer->stretch(false);
    EXPECT_TRUE(mixer->strip(3)->selectS->isVisible());
    EXPECT_FALSE(mixer->strip(3)->selectOP->isVisible());
}

class LargePartMixerLayoutTest : public MixerFixture<MixerPartL> {
protected:
    void SetUp() override { bindAndShow(); }
};

TEST_F(LargePartMixerLayoutTest, TheMediumLayoutPutsTheMasterEffectInTheChorusPlace) {
    EXPECT_TRUE(mixer->isStretched());
    EXPECT_FALSE(mixer->buttonMasterEffectM->isVisible());
    EXPECT_FALSE(mixer->masterEffectTypeM->isVisible());
    // Geometry can be compared while the widgets are hidden. Both layouts use the same place, so a
    // move of the chorus type or button in the form must move its master effect counterpart too.
    EXPECT_EQ(mixer->masterEffectTypeM->geometry(), mixer->chorusType->geometry());
    EXPECT_EQ(mixer->buttonMasterEffectM->geometry(), mixer->buttonChorus->geometry());
    mixer->stretch(false);
    EXPECT_TRUE(mixer->buttonMasterEffectM->isVisible());
    EXPECT_TRUE(mixer->masterEffectTypeM->isVisible());
    EXPECT_TRUE(mixer->backgroundM->isVisible());
    EXPECT_FALSE(mixer->backgroundL->isVisible());
    // The mixer's own list is walked, so a control added to wideControls is covered here without a
    // change to the test. The object name tells which one stayed visible.
    for (QWidget* wide : mixer->wideControls())
        EXPECT_FALSE(wide->isVisible()) << wide->objectName().toStdString();
    // The EQ gains are not tied to the wide layout and must survive the change. The casts give the
    // braced list a single element type.
    for (QWidget* eq :
         {static_cast<QWidget*>(mixer->dialEQGain1), static_cast<QWidget*>(mixer->dialEQGain5)})
        EXPECT_TRUE(eq->isVisible());
    // The same layout again does nothing: a control shown meanwhile stays shown.
    mixer->sliderLevel->show();
    mixer->stretch(false);
    EXPECT_TRUE(mixer->sliderLevel->isVisible());
}

TEST_F(LargePartMixerLayoutTest, SendsShowOnTheMainOutputsInTheWideLayoutOnly) {
    auto* strip = mixer->strip(3);
    // Each row gives the voice type, the output and the layout, then whether the sends show.
    // Output 0 shows them for both voice types, 25 is tested as a main output for a drum voice,
    // and 1 and 24 hide them for a normal voice. In the narrower layout they are hidden even on
    // those outputs.
    const struct {
        bool drum;
        int output;
        bool stretched;
        bool sends;
    } cases[] = {
        {false, 0, true, true},   {false, 1, true, false}, {false, 24, true, false},
        {true, 25, true, true},   {true, 0, true, true},   {false, 0, false, false},
        {true, 25, false, false},
    };
    // The strip keeps its state from one case to the next, so each pass sets all three inputs. For
    // instance {true, 0, true, true} follows output 25 and must not depend on it.
    for (const auto& c : cases) {
        change("03kVoiceCommon/kType", c.drum ? 1 : 0);
        change("03kMultiPartParam8/kOutputSelect", c.output);
        mixer->stretch(c.stretched);
        EXPECT_EQ(strip->dialChorusSend->isVisible(), c.sends) << c.output << " " << c.stretched;
        EXPECT_EQ(strip->dialReverbSend->isVisible(), c.sends) << c.output << " " << c.stretched;
        // Pan and the output select follow the layout alone; neither voice type nor output may
        // hide them.
        EXPECT_EQ(strip->dialPan->isVisible(), c.stretched);
        EXPECT_EQ(strip->popupOutputSelect->isVisible(), c.stretched);
    }
}

// The output select's entries are the memory API's for the part's voice type: a change of the
// type has the popup read them again.
TEST_F(LargePartMixerLayoutTest, AChangeOfVoiceTypeRereadsTheOutputSelect) {
    auto* strip = mixer->strip(5);
    // The output is set once and stays at 25 through all the type changes below, so whatever
    // differs in the popup's text comes from the voice type.
    change("05kMultiPartParam8/kOutputSelect", 25);
    // Asks the API for the text of value 25 on part index 5 at the moment of the call, so the
    // expectation follows the type now in the model instead of a fixed string.
    const auto shown = [&] {
        QString text;
        const Address a = address("05kMultiPartParam8/kOutputSelect");
        api->MAPI_getDisplayStringForValue(5, 0, &text, nullptr, 25, 0, a.element, a.param);
        return text;
    };
    // The sequence goes from 1 to 0 and back to 1, so the entries are reread in both directions.
    for (int type : {1, 0, 1}) {
        change("05kVoiceCommon/kType", type);
        EXPECT_EQ(strip->isDrumVoice(), type != 0);
        EXPECT_EQ(strip->popupOutputSelect->value(), 25);
        // Just the first three characters of the shown text are compared, as the start of the
        // API's string; the endings may differ.
        EXPECT_TRUE(shown().startsWith(strip->popupOutputSelect->shownText().left(3)));
    }
}

TEST_F(LargePartMixerLayoutTest, EffectSwitchesAreLitWhileNotBypassed) {
    // The parameter is a bypass, so its sense is inverted: 0 lights the button and 1 puts it out.
    change("00kEfBypassSwitchParam8/kChorus", 0);
    EXPECT_TRUE(mixer->buttonChorus->isChecked());
    change("00kEfBypassSwitchParam8/kChorus", 1);
    EXPECT_FALSE(mixer->buttonChorus->isChecked());
    // Forgets what the two changes above wrote, so a non-empty list afterwards comes from the
    // click. The click starts at bypass 1 and must store 0, not the button's new checked state of
    // 1.
    api->written.clear();
    QTest::mouseClick(mixer->buttonChorus, Qt::LeftButton, Qt::NoModifier, QPoint(7, 7));
    EXPECT_EQ(value("00kEfBypassSwitchParam8/kChorus"), 0);
    EXPECT_FALSE(api->written.empty());
}

TEST_F(LargePartMixerLayoutTest, EffectTypePopupsListCategoryAndType) {
    for (CVPopup* popup : {mixer->chorusType, mixer->masterEffectTypeL, mixer->masterEffectTypeM}) {
        const QStringList labels = popup->labels().split(QLatin1Char(';'));
        // Splitting an empty string still gives one empty label, so a size above 1 is what proves
        // that the popup was filled.
        ASSERT_GT(labels.size(), 1) << popup->objectName().toStdString();
        // One label per value: a range of 0 to 9, say, needs 9 - 0 + 1 = 10 labels, or the values
        // would no longer match their entries.
        EXPECT_EQ(labels.size(), popup->maximum() - popup->minimum() + 1);
        for (const QString& label : labels)
            EXPECT_EQ(label.count(QLatin1Char(':')), 1) << label.toStdString();
    }
}

} // namespace
