// Selecting on the voice mixers: "G" and "V" tell the window which row the user chose and its
// answer moves the highlight; the voice name selects the voice row before the library opens;
// the looks swap the highlights and the large mixer's controls; the compare masks leave the
// select buttons usable only during a mixing compare; the note lamp is the voice row's.
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"

namespace {

using Call = CommandWindow::Call;

// Gives both mixers one vocabulary, so that a single test body can check highlights that are named
// differently in each class.
template <class Mixer> class VoiceMixerSelectionTest : public MixerFixture<Mixer> {
protected:
    // Also the look each mixer starts in: the large one starts wide, the small one narrow.
    static constexpr bool kLarge = std::is_same_v<Mixer, MixerVoiceL>;
    void SetUp() override { this->bindAndShow(); }
    // The choice must be `if constexpr`: the members of the other branch do not exist in this
    // Mixer, and an ordinary `if` would not compile.
    CExpress* voiceWide() const {
        if constexpr (kLarge)
            return this->mixer->selectVoiceL;
        else
            return this->mixer->selectVoiceOP;
    }
    CExpress* voiceNarrow() const {
        if constexpr (kLarge)
            return this->mixer->selectVoiceM;
        else
            return this->mixer->selectVoiceS;
    }
    CExpress* commonWide() const {
        if constexpr (kLarge)
            return this->mixer->selectMultiL;
        else
            return this->mixer->selectMultiOP;
    }
    CExpress* commonNarrow() const {
        if constexpr (kLarge)
            return this->mixer->selectMultiM;
        else
            return this->mixer->selectMultiS;
    }
    // Which highlights show: common wide, common narrow, voice wide, voice narrow.
    std::array<bool, 4> highlights() const {
        // isHidden() reads each highlight's own state, so the result does not depend on whether
        // its parents are on screen.
        return {!commonWide()->isHidden(), !commonNarrow()->isHidden(), !voiceWide()->isHidden(),
                !voiceNarrow()->isHidden()};
    }
};

using Mixers = ::testing::Types<MixerVoiceS, MixerVoiceL>;
TYPED_TEST_SUITE(VoiceMixerSelectionTest, Mixers);

TYPED_TEST(VoiceMixerSelectionTest, TheButtonsAskTheWindowAndItsAnswerMovesTheHighlight) {
    CMixerPartSelect* g = this->mixer->commonSelect();
    CMixerPartSelect* v = this->mixer->voiceSelect();
    EXPECT_EQ(g->caption(), QStringLiteral("G"));
    EXPECT_EQ(v->caption(), QStringLiteral("V"));
    EXPECT_EQ(g->geometry(), QRect(3, 24, 26, 20));
    EXPECT_EQ(v->geometry(), QRect(3, 76, 26, 20));
    // Expected arrays are written in terms of this flag. For the small mixer {wide, !wide, false,
    // false} becomes {false, true, false, false}: the narrow common highlight alone.
    const bool wide = this->kLarge;
    // The first look's common highlight shows before anything is chosen.
    EXPECT_EQ(this->highlights(), (std::array<bool, 4>{wide, !wide, false, false}));

    // The click reports the chosen row to the window. The test then gives the window's answer
    // itself by calling setVoicePart(), and the highlight is checked after that.
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_FALSE(this->window->calls.empty());
    EXPECT_EQ(this->window->calls.back(), (Call{"selectVoicePart", {0}}));
    this->mixer->setVoicePart();
    EXPECT_EQ(this->highlights(), (std::array<bool, 4>{false, false, wide, !wide}));

    // At the press "G" is not checked yet: the voice row is reported again.
    this->window->calls.clear();
    // Press and release are sent separately because they report different rows: the press still
    // finds "V" checked, and the release reports the multi common once "G" has become the checked
    // button.
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(this->window->calls.size(), 1u);
    EXPECT_EQ(this->window->calls.back(), (Call{"selectVoicePart", {0}}));
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(this->window->calls.back(), (Call{"selectMultiCommon", {0}}));
    EXPECT_EQ(this->highlights(), (std::array<bool, 4>{wide, !wide, false, false}));
}

TYPED_TEST(VoiceMixerSelectionTest, TheVoiceNameSelectsTheVoiceRowThenAsksForTheLibrary) {
    this->window->calls.clear();
    QTest::mouseClick(this->mixer->labelVoiceLibrary, Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 5));
    // Two calls or more make the first and last distinct entries. The order matters: the library
    // is requested only after the voice row has been selected.
    ASSERT_GE(this->window->calls.size(), 2u);
    EXPECT_EQ(this->window->calls.front(), (Call{"selectVoicePart", {0}}));
    EXPECT_EQ(this->window->calls.back(), (Call{"voiceLibrary", {}}));
    EXPECT_TRUE(this->mixer->voiceSelect()->isChecked());

    // The open marker follows voiceLibraryOpen() alone; the click above, which only asks for the
    // library, leaves it hidden.
    EXPECT_TRUE(this->mixer->openVoiceLibrary->isHidden());
    this->mixer->voiceLibraryOpen(true);
    EXPECT_FALSE(this->mixer->openVoiceLibrary->isHidden());
    this->mixer->voiceLibraryOpen(false);
    EXPECT_TRUE(this->mixer->openVoiceLibrary->isHidden());
}

TYPED_TEST(VoiceMixerSelectionTest, ASelectedRowSwapsItsHighlightWithTheLook) {
    // The voice row is selected before the look changes, so the test covers a highlight that has
    // to move between its two widgets.
    this->mixer->setVoicePart();
    const bool wide = this->kLarge;
    this->mixer->stretch(wide); // the look it has: nothing changes
    EXPECT_EQ(this->highlights(), (std::array<bool, 4>{false, false, wide, !wide}));
    // For the large mixer this is stretch(false): the wide voice highlight hides and the narrow
    // one shows. The row stays selected.
    this->mixer->stretch(!wide);
    EXPECT_EQ(this->mixer->isStretched(), !wide);
    EXPECT_EQ(this->highlights(), (std::array<bool, 4>{false, false, !wide, wide}));
    // A selection made after the change uses the highlight of the current look, not that of the
    // look the mixer started in.
    this->mixer->setMultiCommon();
    EXPECT_EQ(this->highlights(), (std::array<bool, 4>{!wide, wide, false, false}));
}

TYPED_TEST(VoiceMixerSelectionTest, OnlyTheMixingCompareLeavesTheButtonsClickable) {
    CMixerPartSelect* g = this->mixer->commonSelect();
    CMixerPartSelect* v = this->mixer->voiceSelect();
    // A point in the mixer's coordinates, used with childAt() to find which widget would receive a
    // click there.
    const QPoint onV = v->geometry().center();
    this->mixer->multiCompareMode(true);
    EXPECT_TRUE(this->mixer->compareMask()->isVisible());
    EXPECT_EQ(this->mixer->compareMask()->geometry(), QRect(0, 0, 805, 522));
    EXPECT_TRUE(g->isCompareMode());
    // The mask covers the whole form, yet the button lies above it. The second point, at the
    // height of the voice row but away from the buttons, hits the mask.
    EXPECT_EQ(this->mixer->childAt(onV), v);
    EXPECT_EQ(this->mixer->childAt(QPoint(400, 80)), this->mixer->compareMask());
    this->window->calls.clear();
    // QTest delivers the click to the button directly, whatever lies over it; the childAt() check
    // above is what shows that a user could reach it.
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(this->window->calls.empty());
    this->mixer->multiCompareMode(false);
    EXPECT_FALSE(this->mixer->compareMask()->isVisible());
    EXPECT_FALSE(g->isCompareMode());

    // In a voice compare the mask lies over the buttons as well, and "V" does not take on the
    // compare state.
    this->mixer->voiceCompareMode(true);
    EXPECT_TRUE(this->mixer->compareMask()->isVisible());
    EXPECT_FALSE(v->isCompareMode());
    EXPECT_EQ(this->mixer->childAt(onV), this->mixer->compareMask());
    this->mixer->voiceCompareMode(false);
    EXPECT_FALSE(this->mixer->compareMask()->isVisible());
}

TYPED_TEST(VoiceMixerSelectionTest, NotesLightTheVoiceButtonOnly) {
    this->mixer->updateNoteOn(true);
    EXPECT_TRUE(this->mixer->voiceSelect()->noteLamp());
    EXPECT_FALSE(this->mixer->commonSelect()->noteLamp());
    // Clearing resets the lamp and the count of held notes together, so no note is still counted
    // as held afterwards.
    this->mixer->noteStatusClear();
    EXPECT_FALSE(this->mixer->voiceSelect()->noteLamp());
    EXPECT_EQ(this->mixer->voiceSelect()->heldNotes(), 0);
}

TYPED_TEST(VoiceMixerSelectionTest, TheEditFlagsLightTheirButtons) {
    // The two flags are independent: kAll lights "G" and kVoice lights "V". Setting one first
    // shows that the other button does not react to it.
    this->change("00kEditFlag/kAll", 1);
    EXPECT_TRUE(this->mixer->commonSelect()->editFlag());
    EXPECT_FALSE(this->mixer->voiceSelect()->editFlag());
    this->change("00kEditFlag/kVoice", 1);
    EXPECT_TRUE(this->mixer->voiceSelect()->editFlag());
    // Goes back to 0 while the voice flag is still set, so the common button has to follow its own
    // flag.
    this->change("00kEditFlag/kAll", 0);
    EXPECT_FALSE(this->mixer->commonSelect()->editFlag());
}

// Takes the large mixer only, since the controls compared here belong to its wide and medium
// looks.
class LargeVoiceMixerLookTest : public VoiceMixerSelectionTest<MixerVoiceL> {};

// The medium look puts the master effect in the chorus place and hides the wide look's fifteen.
TEST_F(LargeVoiceMixerLookTest, TheMediumLookShowsTheMasterEffectInTheChorusPlace) {
    EXPECT_FALSE(mixer->buttonMasterEffectM->isVisible());
    EXPECT_FALSE(mixer->masterEffectTypeM->isVisible());
    // The form starts wide, so this is the first change to the medium look.
    mixer->stretch(false);
    EXPECT_TRUE(mixer->buttonMasterEffectM->isVisible());
    EXPECT_TRUE(mixer->masterEffectTypeM->isVisible());
    // The master effect controls take exactly the place of the chorus controls, so both pairs must
    // not show at once.
    EXPECT_EQ(mixer->buttonMasterEffectM->geometry(), mixer->buttonChorus->geometry());
    EXPECT_EQ(mixer->masterEffectTypeM->geometry(), mixer->chorusType->geometry());
    for (QWidget* control : mixer->wideControls())
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    // These two stay visible in the medium look and must not be among the wide controls. The casts
    // give the list a single element type, which the loop needs to deduce it.
    for (QWidget* kept :
         {static_cast<QWidget*>(mixer->dialEQGain1), static_cast<QWidget*>(mixer->dialEQLowGain)})
        EXPECT_TRUE(kept->isVisible()) << kept->objectName().toStdString();
    EXPECT_FALSE(mixer->backgroundL->isVisible());
    EXPECT_TRUE(mixer->backgroundM->isVisible());
    // Going back must restore each wide control and hide the medium effect popup again, so the
    // change of look leaves nothing behind.
    mixer->stretch(true);
    for (QWidget* control : mixer->wideControls())
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_FALSE(mixer->masterEffectTypeM->isVisible());
}

} // namespace
