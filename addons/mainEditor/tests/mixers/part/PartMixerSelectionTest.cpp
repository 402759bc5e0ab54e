// Selecting on the part mixers: the select buttons, the strips' bottom rows and the rows beside
// the mute buttons tell the window which part (or the multi common) the user chose; the
// window's answer draws exactly one highlight. Solo, edit flags and note lamps follow the model.
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"

#include <QThread>

#include <thread>

namespace {

using Call = CommandWindow::Call;

template <class Mixer> class PartMixerSelectionTest : public MixerFixture<Mixer> {
protected:
    void SetUp() override { this->bindAndShow(); }
    // Clicks the mixer's topmost widget under p (mixer coordinates), as a user's click lands.
    void clickAt(QPoint p) {
        QWidget* target = this->mixer->childAt(p);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                          target->mapFrom(this->mixer.get(), p));
    }
    // Which strips show a highlight.
    std::vector<int> highlighted() const {
        std::vector<int> parts;
        for (int i = 0; i < 16; ++i)
            if (this->mixer->strip(i)->isSelected())
                parts.push_back(i);
        return parts;
    }
    static constexpr int kRowsBelowMute = std::is_same_v<Mixer, MixerPartL> ? 3 : 2;
};

using Mixers = ::testing::Types<MixerPartS, MixerPartL>;
TYPED_TEST_SUITE(PartMixerSelectionTest, Mixers);

TYPED_TEST(PartMixerSelectionTest, ASelectButtonAsksTheWindowAndItsAnswerHighlightsOneStrip) {
    CMixerPartSelect* five = this->mixer->partSelectButton(4);
    EXPECT_EQ(five->caption(), QStringLiteral("5"));
    QTest::mouseClick(five, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_FALSE(this->window->calls.empty());
    EXPECT_EQ(this->window->calls.back(), (Call{"selectMultiPart", {4, 0, 0}}));
    this->mixer->setPart(4);
    EXPECT_EQ(this->highlighted(), std::vector<int>{4});

    this->window->calls.clear();
    CMixerPartSelect* common = this->mixer->commonSelect();
    EXPECT_EQ(common->caption(), QStringLiteral("G"));
    QTest::mouseClick(common, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_FALSE(this->window->calls.empty());
    EXPECT_EQ(this->window->calls.back(), (Call{"selectMultiCommon", {0}}));
    this->mixer->setMultiCommon();
    EXPECT_TRUE(this->highlighted().empty());

    // Parts outside 0-15 change nothing.
    this->mixer->setPart(16);
    this->mixer->setPart(-1);
    EXPECT_TRUE(common->isChecked());
}

// The window selects before the mixer is first shown: the highlights follow all the same.
TYPED_TEST(PartMixerSelectionTest, ASelectionBeforeShowingLeavesOneHighlight) {
    TypeParam hidden(this->window.get(), this->window.get());
    hidden.initialize(this->api);
    const auto commonHighlights = [&] {
        int n = 0;
        for (CExpress* h : hidden.frameMultiCommon->template findChildren<CExpress*>())
            if (h->objectName().startsWith(QLatin1String("select")) && !h->isHidden())
                ++n;
        return n;
    };
    hidden.setPart(4);
    EXPECT_EQ(commonHighlights(), 0);
    EXPECT_TRUE(hidden.strip(4)->isSelected());
    hidden.stretch(!hidden.isStretched());
    EXPECT_EQ(commonHighlights(), 0);
    hidden.setMultiCommon();
    EXPECT_EQ(commonHighlights(), 1);
    EXPECT_FALSE(hidden.strip(4)->isSelected());
}

TYPED_TEST(PartMixerSelectionTest, TheRowsBesideAMuteButtonSelectItsPartAndLeaveMuteAlone) {
    this->change("02kPartMuteParam8/kMuteSwitch", 0);
    const QRect mutes = this->mixer->buttonsMute->geometry();
    const int select = this->mixer->partSelectButton(2)->y(); // part 3
    // Rows of the mixer in the mute column: the select's first rows, then those after the
    // mute button (which covers select + 2 to select + 16).
    std::vector<int> rows = {select, select + 1};
    for (int r = 0; r < this->kRowsBelowMute; ++r)
        rows.push_back(select + 17 + r);
    for (int row : rows) {
        this->mixer->setPart(0);
        this->window->calls.clear();
        this->clickAt(QPoint(mutes.x() + 7, row));
        ASSERT_FALSE(this->window->calls.empty()) << "row " << row;
        EXPECT_EQ(this->window->calls.back(), (Call{"selectMultiPart", {2, 0, 0}})) << row;
        EXPECT_EQ(this->value("02kPartMuteParam8/kMuteSwitch"), 0) << row;
    }
    this->window->calls.clear();
    this->clickAt(QPoint(mutes.x() + 7, select + 9));
    EXPECT_TRUE(this->window->calls.empty());
    EXPECT_EQ(this->value("02kPartMuteParam8/kMuteSwitch"), 1);
}

TYPED_TEST(PartMixerSelectionTest, TheBottomRowsOfAStripSelectItsPart) {
    auto* strip = this->mixer->strip(9);
    // The area's first and last rows, where nothing else of the strip lies.
    for (const QPoint inStrip : {QPoint(300, 5), QPoint(300, 26)}) {
        this->mixer->setPart(0);
        this->window->calls.clear();
        this->clickAt(strip->mapTo(this->mixer.get(), inStrip));
        ASSERT_FALSE(this->window->calls.empty()) << inStrip.y();
        EXPECT_EQ(this->window->calls.back(), (Call{"selectMultiPart", {9, 0, 0}}));
        EXPECT_TRUE(this->mixer->partSelectButton(9)->hasFocus());
    }
    // Above those rows, in the voice name, the click area is not reached.
    this->window->calls.clear();
    QWidget* above = strip->childAt(QPoint(300, 2));
    EXPECT_EQ(above, nullptr);
}

TYPED_TEST(PartMixerSelectionTest, TheVoiceNameSelectsItsPartThenAsksForTheVoiceLibrary) {
    QTest::mouseClick(this->mixer->strip(6)->labelVoiceLibrary, Qt::LeftButton, Qt::NoModifier,
                      QPoint(30, 5));
    ASSERT_GE(this->window->calls.size(), 2u);
    EXPECT_EQ(this->window->calls.front(), (Call{"selectMultiPart", {6, 0, 0}}));
    EXPECT_EQ(this->window->calls.back(), (Call{"voiceLibrary", {}}));
}

TYPED_TEST(PartMixerSelectionTest, SoloShowsOnTheCurrentPartOnly) {
    this->change("00kPartSoloParam8/kCurrentSelectPart", 2);
    this->change("00kPartSoloParam8/kSoloSwitch", 1);
    for (int i = 0; i < 16; ++i) {
        COnOffButton* solo = this->mixer->strip(i)->buttonSolo;
        EXPECT_EQ(solo->isChecked(), i == 2) << i;
        const QString info = this->window->infoMessage(solo);
        EXPECT_TRUE(info.startsWith(QStringLiteral("Part%1\nSolo Switch\n  ").arg(i + 1))) << i;
        EXPECT_TRUE(info.endsWith(i == 2 ? QStringLiteral("on") : QStringLiteral("off"))) << i;
    }
    this->change("00kPartSoloParam8/kSoloSwitch", 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(this->mixer->strip(i)->buttonSolo->isChecked()) << i;
        EXPECT_TRUE(this->window->infoMessage(this->mixer->strip(i)->buttonSolo).endsWith("off"));
    }
    // A click on a solo button is the window's command.
    this->window->calls.clear();
    QTest::mouseClick(this->mixer->strip(6)->buttonSolo, Qt::LeftButton, Qt::NoModifier,
                      QPoint(7, 7));
    ASSERT_FALSE(this->window->calls.empty());
    EXPECT_EQ(this->window->calls.back(), (Call{"soloChange", {6, 1}}));
}

TYPED_TEST(PartMixerSelectionTest, EditFlagLampsFollowTheFileAndTheVoiceFlags) {
    this->change("00kEditFlag/kAll", 1);
    EXPECT_TRUE(this->mixer->commonSelect()->editFlag());
    EXPECT_TRUE(this->mixer->commonCompareSelect()->editFlag());
    this->change("00kEditFlag/kAll", 0);
    EXPECT_FALSE(this->mixer->commonSelect()->editFlag());

    this->change("04kEditFlag/kVoice", 1);
    EXPECT_TRUE(this->mixer->partSelectButton(4)->editFlag());
    EXPECT_FALSE(this->mixer->partSelectButton(5)->editFlag());
    EXPECT_FALSE(this->mixer->comparePartSelect(4)->editFlag());
}

TYPED_TEST(PartMixerSelectionTest, NotesLightTheVisibleSelectOfTheirPart) {
    CMixerPartSelect* select = this->mixer->partSelectButton(6);
    CMixerPartSelect* twin = this->mixer->comparePartSelect(6);
    // From the MIDI receive thread: the lamp lights, its timer starts on the Qt thread.
    std::thread receiver([&] {
        this->mixer->updateNoteOn(6, true);
        this->mixer->updateNoteOn(6, false);
    });
    receiver.join();
    EXPECT_TRUE(select->noteLamp());
    ASSERT_TRUE(runEventsUntil([&] { return select->noteOffTimer().isActive(); }));
    EXPECT_EQ(select->noteOffTimer().thread(), QThread::currentThread());

    this->mixer->noteStatusClear(6);
    EXPECT_FALSE(select->noteLamp());
    this->mixer->multiCompareMode(true);
    this->mixer->updateNoteOn(6, true);
    EXPECT_TRUE(twin->noteLamp());
    EXPECT_FALSE(select->noteLamp());
}

TYPED_TEST(PartMixerSelectionTest, BeforeBindingNoLampChanges) {
    TypeParam unbound(this->window.get(), this->window.get());
    unbound.updateNoteOn(3, true);
    unbound.updateVoiceEditFlag(3, true);
    EXPECT_FALSE(unbound.partSelectButton(3)->noteLamp());
    EXPECT_FALSE(unbound.partSelectButton(3)->editFlag());
    EXPECT_EQ(unbound.labelMultiName->text(), QString());
    unbound.updateMultiName();
    EXPECT_EQ(unbound.labelMultiName->text(), QStringLiteral("---"));
}

} // namespace
