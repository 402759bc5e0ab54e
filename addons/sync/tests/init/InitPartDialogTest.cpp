// The Initialise Part Voice dialog in the real host: the panel of the part's voice type, the
// switches that show Wave and Start, the drum keys it sounds on the instrument over the real
// transport (or through the plug-in in a DAW), and the voice initialisation it starts.
#include "addons/sync/tests/support/InitDialogFixture.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CDrumKeyboard.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/tests/keyboards/PanelKeyboard.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace sync_test;

namespace {

// The voice type is set through this block, the common values that the initialisation test
// compares through kVoiceCommonParam8.
constexpr short kVoiceCommon = 58;
constexpr short kVoiceType = 2;
constexpr short kVoiceCommonParam8 = 59;
// Counts channels from zero: with 2 here a note-on leaves as 0x92.
constexpr short kReceiveChannel = 2;

class InitPartDialog : public InitDialogFixture {
protected:
    // Writes the model directly, so it also works under an open dialog, as the voice type test
    // needs. The part is an index from zero.
    void drumVoice(int part, bool drum) {
        setEditorValue(kVoiceCommon, kVoiceType, drum ? 1 : 0, part);
    }
    // The channel messages the instrument got (system-exclusive traffic left out).
    std::vector<Bytes> notesGot(std::size_t count) {
        // Rebuilt from nothing at each poll, so a message is not counted twice. The count is only
        // the least to wait for: more may come back, and after the time limit fewer, so callers
        // compare the whole list.
        std::vector<Bytes> notes;
        runEventsUntil(
            [&] {
                notes.clear();
                for (const Bytes& m : instrument.messages())
                    if (!m.empty() && m[0] != 0xF0)
                        notes.push_back(m);
                return notes.size() >= count;
            },
            3000);
        return notes;
    }
    // Compares as QImage, whose equality looks at the pixels; the two pixmaps are separate
    // objects.
    static bool shows(const CBgFrame* frame, const char* image) {
        return frame->backgroundPixmap().toImage() == QPixmap(QLatin1String(image)).toImage();
    }
};

TEST_F(InitPartDialog, ThePanelAndBackgroundFollowTheVoiceTypeAndTheMode) {
    struct Case {
        int mode;
        bool drum;
        const char* background;
    };
    // Mode and voice type change together, so the drum flag alone names the failing case in the
    // trace.
    for (const Case c : {Case{0, false, ":/img/kolq_bak_voi_voi_init.png"},
                         Case{5, true, ":/img/kolq_bak_voi_mul_init.png"}}) {
        SCOPED_TRACE(c.drum);
        setEditorValue(kEditorState, kMode, c.mode);
        // The selected part and the one given the voice type must be the same, index 2, or the
        // panel would follow another part's voice.
        select(0, true, 2);
        drumVoice(2, c.drum);
        InitPartWindow* dialog = openPart();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(shows(dialog->setupBackground, c.background));
        EXPECT_EQ(dialog->drumkeyBackground->isVisible(), c.drum);
        EXPECT_EQ(dialog->elementBackground->isVisible(), !c.drum);
        // No switch is touched in either round: the choices the dialog opens with are enough to
        // show both.
        EXPECT_TRUE(dialog->btnWave->isVisible());
        EXPECT_TRUE(dialog->btnStart->isVisible());
        closeAndDelete(dialog);
    }
}

TEST_F(InitPartDialog, WaveShowsOnlyWithAChosenKeyAndStartWithCommonOrAKey) {
    select(0, true, 0);
    drumVoice(0, true);
    // Opened as the user does, from its menu entry's shortcut.
    ASSERT_TRUE(pressKey(main, Qt::Key_Backspace));
    InitPartWindow* dialog = opened<InitPartWindow>(2);
    ASSERT_NE(dialog, nullptr);
    // Takes away the choices made at opening, so that each switch below acts alone.
    dialog->btnClear->click();
    EXPECT_FALSE(dialog->btnWave->isVisible());
    EXPECT_FALSE(dialog->btnStart->isVisible());
    EXPECT_FALSE(dialog->frameEnter->isVisible());
    dialog->btnCommon->click();
    EXPECT_TRUE(dialog->btnStart->isVisible());
    EXPECT_FALSE(dialog->btnWave->isVisible());
    // The second click switches Common off again, so that Start showing next is due to the key
    // alone.
    dialog->btnCommon->click();
    // The keyboard's elements count from note 24, so note 36 is element 12.
    dialog->drumkeySelectKeyboard->setElementOnOff(36 - 24, true);
    EXPECT_TRUE(dialog->btnWave->isVisible());
    EXPECT_TRUE(dialog->btnStart->isVisible());
    // The Wave switch alone starts nothing.
    dialog->drumkeySelectKeyboard->setElementOnOff(36 - 24, false);
    // Common and the keys are all off by now, which leaves Wave as the only switch on.
    dialog->btnWave->setChecked(true);
    EXPECT_FALSE(dialog->btnStart->isVisible());
}

TEST_F(InitPartDialog, AVoiceTypeChangeWhileOpenHidesStartUntilItChangesBack) {
    select(0, true, 1);
    drumVoice(1, false);
    InitPartWindow* dialog = openPart();
    ASSERT_NE(dialog, nullptr);
    // The dialog was opened for a normal voice and now has a drum voice under it, without being
    // reopened.
    drumVoice(1, true);
    EXPECT_FALSE(dialog->btnStart->isVisible());
    // Return must follow the hidden Start: the same window has to be still open afterwards.
    EXPECT_TRUE(pressKey(dialog, Qt::Key_Return));
    EXPECT_EQ(opened<InitPartWindow>(2), dialog);
    // Going back to the first type is enough; the dialog does not have to be opened again.
    drumVoice(1, false);
    EXPECT_TRUE(dialog->btnStart->isVisible());
}

TEST_F(InitPartDialog, AMouseClickOnTheKeyboardSoundsTheKeyAndOnlyDrumKeysAreChosen) {
    select(0, true, 2);
    drumVoice(2, true);
    // The value 2 becomes the low half of the status bytes expected below, 0x92 and 0x82.
    setEditorValue(kMultiPartParam8, kReceiveChannel, 2, 2);
    InitPartWindow* dialog = openPart();
    ASSERT_NE(dialog, nullptr);
    // With nothing chosen, the keys found on at the end can come only from the clicks.
    dialog->btnClear->click();
    CDrumKeyboard* keys = dialog->drumkeySelectKeyboard;
    // The velocity of a mouse click is not fixed in the test, so it is read from the second
    // argument of this signal.
    QSignalSpy played(keys, &CKeyboard::keyOn);
    instrument.forget();
    std::vector<Bytes> expected;
    int step = 0;
    // All three notes must sound, but only 36 is choosable: it is element 12, while 22 would be
    // element -2.
    for (int note : {22, 36, 100}) {
        const QPoint at = panel_keyboard::at(panel_keyboard::inside(*keys, note));
        QTest::mousePress(keys, Qt::LeftButton, Qt::NoModifier, at);
        // Ends the test if no signal came, since last() needs an entry to read.
        ASSERT_EQ(played.count(), ++step);
        const auto velocity = static_cast<unsigned char>(played.last().at(1).toInt());
        QTest::mouseRelease(keys, Qt::LeftButton, Qt::NoModifier, at);
        expected.push_back({0x92, static_cast<unsigned char>(note), velocity});
        // The release carries the velocity of the press, as the test expects the same number in
        // both messages.
        expected.push_back({0x82, static_cast<unsigned char>(note), velocity});
    }
    EXPECT_EQ(notesGot(expected.size()), expected);
    InitPart::KeepState state;
    dialog->saveState(state);
    // Goes through all the drum keys, so a key chosen by mistake fails as much as a missing one.
    for (int i = 0; i < InitPart::kDrumKeys; ++i)
        EXPECT_EQ(state.drumKeys[static_cast<std::size_t>(i)], i == 36 - 24) << i;
}

// What a sequence of key presses and releases sends.
struct Audition {
    const char* name;
    // The value as the model holds it, from zero; 16 lies one above the highest MIDI channel.
    int receiveChannel;
    int fixedVelocity; // 0: the keyboard's
    // A plain function pointer, so the lambdas in the cases cannot capture anything.
    void (*play)(InitPart&);
    std::vector<Bytes> sent;
};

class InitPartAuditions : public InitPartDialog, public ::testing::WithParamInterface<Audition> {};

TEST_P(InitPartAuditions, SendTheirNotesOnThePartsReceiveChannel) {
    const Audition& a = GetParam();
    select(0, true, 2);
    drumVoice(2, true);
    setEditorValue(kMultiPartParam8, kReceiveChannel, a.receiveChannel, 2);
    // Read back because the case with 16 would show nothing if the model had not taken that value.
    ASSERT_EQ(editorValue(kMultiPartParam8, kReceiveChannel, 2), a.receiveChannel);
    // Both preferences are set before the dialog opens: 530 switches the fixed velocity on and 531
    // holds it.
    prefs()->setProperty(530, a.fixedVelocity != 0 ? 1 : 0);
    prefs()->setProperty(531, a.fixedVelocity);
    InitPartWindow* dialog = openPart();
    ASSERT_NE(dialog, nullptr);
    // Comes after the opening, so that only what play() causes is compared.
    instrument.forget();
    a.play(*dialog);
    EXPECT_EQ(notesGot(a.sent.size()), a.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InitPartAuditions,
    ::testing::Values(Audition{"PressAndRelease",
                               2,
                               0,
                               [](InitPart& d) {
                                   // Press and release have different velocities, to show that the
                                   // release sends its own 50 and not the 64 of the press.
                                   d.keyboardOn(36, 64);
                                   d.keyboardOff(36, 50);
                               },
                               {{0x92, 36, 64}, {0x82, 36, 50}}},
                      Audition{"FixedVelocity",
                               2,
                               100,
                               [](InitPart& d) {
                                   // The fixed 100 replaces both numbers, the 64 of the press and
                                   // the 50 of the release.
                                   d.keyboardOn(36, 64);
                                   d.keyboardOff(36, 50);
                               },
                               {{0x92, 36, 100}, {0x82, 36, 100}}},
                      Audition{"ASecondKeyEndsTheFirstWithItsVelocity",
                               2,
                               0,
                               [](InitPart& d) {
                                   // One key sounds at a time. The second press first ends note
                                   // 36, with the new key's velocity 90, and only then starts 38.
                                   d.keyboardOn(36, 64);
                                   d.keyboardOn(38, 90);
                               },
                               {{0x92, 36, 64}, {0x82, 36, 90}, {0x92, 38, 90}}},
                      Audition{"ClosingWithAKeyHeldEndsIt",
                               2,
                               0,
                               [](InitPart& d) {
                                   // No release follows, so closing has to send the note-off
                                   // itself, with velocity 0 and on the same channel; otherwise
                                   // the note would go on sounding.
                                   d.keyboardOn(40, 70);
                                   d.close();
                               },
                               {{0x92, 40, 70}, {0x82, 40, 0}}},
                      Audition{"TheChannelIsCutToFourBits",
                               16,
                               0,
                               [](InitPart& d) {
                                   // 16 is 0x10, whose low four bits are 0, so the notes leave as
                                   // 0x90 and 0x80. Uncut, the channel would spill into the upper
                                   // half of the status byte.
                                   d.keyboardOn(36, 64);
                                   d.keyboardOff(36, 64);
                               },
                               {{0x90, 36, 64}, {0x80, 36, 64}}}),
    [](const ::testing::TestParamInfo<Audition>& info) { return std::string(info.param.name); });

TEST_F(InitPartDialog, InADawTheNotesLeaveThroughThePlugIn) {
    console_test::RecordingPluginSide daw(VSTHostType::kHostTypeDAW);
    // From here on the notes must go to this object and not to the instrument.
    api->MAPI_setVSTConnectInterface(&daw);
    select(0, true, 0);
    drumVoice(0, true);
    setEditorValue(kMultiPartParam8, kReceiveChannel, 0, 0);
    InitPartWindow* dialog = openPart();
    ASSERT_NE(dialog, nullptr);
    instrument.forget();
    dialog->keyboardOn(36, 64);
    dialog->keyboardOff(36, 64);
    // The API was given the address of a local object, so it has to let go before the test ends.
    // What the object recorded can still be read.
    api->MAPI_setVSTConnectInterface(nullptr);
    EXPECT_EQ(daw.midi, (std::vector<std::vector<unsigned char>>{{0x90, 36, 64}, {0x80, 36, 64}}));
    // Nothing is expected, so this waits out the whole time limit before it finds the list empty.
    EXPECT_TRUE(notesGot(1).empty());
}

TEST_F(InitPartDialog, StartInitialisesThePartsVoiceAndSendsItToTheInstrument) {
    // Parts 3 and 4 (indexes 3, 4) with the same voice, its common values moved; Start on
    // part 3 gives what the memory API's own initialisation gives part 4, and part 5 keeps its
    // values.
    const auto common = [&](int part) {
        // Takes parameters 1 to 89 as one list, so that whole parts can be compared at once.
        std::vector<int> values;
        for (short param = 1; param < 90; ++param)
            values.push_back(editorValue(kVoiceCommonParam8, param, static_cast<short>(part)));
        return values;
    };
    for (bool drum : {false, true}) {
        SCOPED_TRACE(drum);
        // Each index has its own role: 3 is initialised by the dialog, 4 by the direct call as the
        // reference, and 5 by nothing.
        for (int part : {3, 4, 5}) {
            drumVoice(part, drum);
            for (short param = 1; param < 90; ++param)
                setEditorValue(kVoiceCommonParam8, param,
                               editorValue(kVoiceCommonParam8, param, part) + 1, part);
        }
        // Read back from the model, and anew in each round, so the later checks compare with what
        // the model really held.
        const std::vector<int> moved = common(5);
        select(0, true, 3);
        InitPartWindow* dialog = openPart();
        ASSERT_NE(dialog, nullptr);
        // Leaves Common as the one switch on, to match the reference calls below, which get no key
        // or element.
        dialog->clearClicked();
        dialog->btnCommon->setChecked(true);
        instrument.forget();
        EXPECT_TRUE(pressKey(dialog, Qt::Key_Return));
        // The bulk and the closing are both awaited, as they happen while events run; only then
        // are the parts compared.
        EXPECT_TRUE(runEventsUntil([&] { return !bulkDumps().empty(); }));
        EXPECT_TRUE(runEventsUntil([&] { return opened<InitPartWindow>(2) == nullptr; }));
        // All false: neither reference call is given anything to initialise from this list.
        bool none[InitPart::kDrumKeys] = {};
        if (drum)
            api->MAPI_voiceInitDrum(4, false, false, true, none);
        else
            api->MAPI_voiceInitNormal(4, false, false, true, none);
        // Equal to the reference and different from the moved values: the first alone would also
        // hold if neither initialisation had changed anything.
        EXPECT_EQ(common(3), common(4));
        EXPECT_NE(common(3), moved);
        EXPECT_EQ(common(5), moved);
    }
}

TEST_F(InitPartDialog, TheChoicesOfBothPanelsAreKeptForTheNextOpening) {
    select(0, true, 0);
    drumVoice(0, false);
    InitPartWindow* dialog = openPart();
    ASSERT_NE(dialog, nullptr);
    dialog->clearClicked();
    dialog->btnsElement->setOn(true, 2);
    // Set while the element panel is the one showing, to see that the hidden panel's choice is
    // kept too.
    dialog->drumkeySelectKeyboard->setElementOnOff(5, true);
    dialog->btnWave->setChecked(true);
    // Closed without Start, so the keeping cannot depend on an initialisation.
    closeAndDelete(dialog);
    // The part has a drum voice now: the drum panel shows its own kept keys.
    drumVoice(0, true);
    // The old window is deleted, so the pointer is replaced before it is used again.
    dialog = openPart();
    ASSERT_NE(dialog, nullptr);
    // The saved state covers both panels, so the elements can be checked although the drum panel
    // is showing.
    InitPart::KeepState state;
    dialog->saveState(state);
    EXPECT_FALSE(state.common);
    EXPECT_TRUE(state.wave);
    for (int i = 0; i < InitPart::kElements; ++i)
        EXPECT_EQ(state.elements[static_cast<std::size_t>(i)], i == 2) << i;
    for (int i = 0; i < InitPart::kDrumKeys; ++i)
        EXPECT_EQ(state.drumKeys[static_cast<std::size_t>(i)], i == 5) << i;
    EXPECT_TRUE(dialog->drumkeyBackground->isVisible());
    // Common is off, so it is the kept key 5 that lets Start show.
    EXPECT_TRUE(dialog->btnStart->isVisible());
}

} // namespace
