// The keyboard panel: the notes its keys write, the controls it shows for the part, voice,
// mode and tempo source, its compare masks and the drum-key initialisation.
#include "addons/mainEditor/tests/keyboard/KeyboardPanelFixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

namespace {

using namespace EditorValues;
// Exercises an initialised panel in two directions: key calls, clicks and key events are checked
// against the recorded MIDI, while parameter writes and mode calls are checked against what the
// panel then hides, shows or lights. Tests that click or ask which widget lies at a point first
// show the panel and wait until it is exposed. Before a step whose notes matter, the record is
// emptied with a bare notes() call. The constants here are element and parameter numbers for the
// fixture's set().
constexpr short kSystemParam8 = 1;
constexpr short kBasicReceiveChannel = 5;
constexpr short kReceiveChannel = 2;

class KeyboardPanel : public KeyboardPanelFixture {};

TEST_F(KeyboardPanel, NotesGoOutOnTheChannelOfTheModeAndPart) {
    struct Case {
        const char* what;
        bool voiceMode;
        int receive;
        int basic;
        int status;
    };
    // Channel values count from 0 and are added to the note-on status: 2 gives 0x92 and 9 gives
    // 0x99. Each row sets both channels to different values, so taking the wrong one for the mode
    // shows up. The value 16 is no channel and falls back to the first, 0x90.
    const Case cases[] = {{"multi, part 3 on channel 3", false, 2, 9, 0x92},
                          {"voice mode, basic channel 10", true, 2, 9, 0x99},
                          {"part receive channel off or omni", false, 16, 9, 0x90},
                          {"basic receive channel omni", true, 2, 16, 0x90}};
    set(kEditorState, kSelectPart, 0, 3);
    for (const Case& c : cases) {
        set(kMultiPartParam8, kReceiveChannel, 3, c.receive);
        set(kSystemParam8, kBasicReceiveChannel, 0, c.basic);
        panel->voiceMode(c.voiceMode);
        notes();
        panel->keyboardOn(60, 77);
        panel->keyboardOff(60, 40);
        // A note-off status is the note-on status less 0x10, so 0x92 is answered by 0x82, and the
        // release velocity 40 is passed through.
        EXPECT_EQ(notes(),
                  (std::vector<Bytes>{{static_cast<unsigned char>(c.status), 60, 77},
                                      {static_cast<unsigned char>(c.status - 0x10), 60, 40}}))
            << c.what;
    }
}

TEST_F(KeyboardPanel, AHeldNoteIsReleasedBeforeTheNextAndOnItsOwnChannel) {
    set(kEditorState, kSelectPart, 0, 0);
    set(kMultiPartParam8, kReceiveChannel, 0, 4);
    notes();
    panel->keyboardOn(60, 90);
    // The channel changes while the key is held: its note-off keeps the note-on's channel.
    set(kMultiPartParam8, kReceiveChannel, 0, 6);
    // Pressing 62 while 60 is held first sends the note-off for 60, on the old channel 4 and with
    // the new key's velocity 70, and then the note-on on channel 6.
    panel->keyboardOn(62, 70);
    // Releasing 64 while 62 is held sends two note-offs: 62 with velocity 0, then 64 with the
    // given 30.
    panel->keyboardOff(64, 30);
    EXPECT_EQ(notes(),
              (std::vector<Bytes>{
                  {0x94, 60, 90}, {0x84, 60, 70}, {0x96, 62, 70}, {0x86, 62, 0}, {0x86, 64, 30}}));
    EXPECT_FALSE(panel->isNoteHeld());
}

TEST_F(KeyboardPanel, FixedVelocityReplacesTheClickOnEveryNoteWithinTheDataRange) {
    session.prefs.setProperty(530, 1);
    // With property 530 at 1 the value of property 531 is limited to 0 to 127 before it is sent:
    // 300 becomes 127 and -5 becomes 0. The key velocities 12 and 5 match none of the results, so
    // a velocity passed through would be noticed.
    for (const auto& [fixed, sent] : {std::pair{100, 100}, {300, 127}, {-5, 0}}) {
        session.prefs.setProperty(531, fixed);
        notes();
        panel->keyboardOn(60, 12);
        panel->keyboardOff(60, 5);
        const std::vector<Bytes> written = notes();
        ASSERT_EQ(written.size(), 2u);
        EXPECT_EQ(written[0][2], sent) << fixed;
        EXPECT_EQ(written[1][2], sent) << fixed;
    }
    // Property 531 still holds -5 here, so getting 12 back shows that the switch alone decides.
    session.prefs.setProperty(530, 0);
    notes();
    panel->keyboardOn(60, 12);
    EXPECT_EQ(notes().at(0)[2], 12);
}

TEST_F(KeyboardPanel, AClickOnTheKeysPlaysAndAPanelGoingWithAKeyHeldReleasesIt) {
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    notes();
    CKeyboard* keys = panel->keyboardInstrument;
    QRect upper, lower;
    ASSERT_TRUE(keys->getKeyRectangles(60, upper, lower));
    // The expected velocity below is calculated for the click position less (1, 3), so the click
    // is shifted by the same amount to land on the centre of the key's lower part.
    const QPoint point = lower.center() + QPoint(1, 3);
    QTest::mousePress(keys, Qt::LeftButton, {}, point);
    const std::vector<Bytes> pressed = notes();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0][1], 60);
    EXPECT_EQ(pressed[0][2], keys->calculationVelocity(point - QPoint(1, 3)));
    // The session owns the recorder and outlives the panel, so the note-off sent during
    // destruction can still be read.
    panel.reset();
    EXPECT_EQ(notes(), (std::vector<Bytes>{{0x80, 60, 0}}));
}

TEST_F(KeyboardPanel, ChorusAndReverbSendsShowOnlyForTheLROutputs) {
    // The neighbours 1 and 24 are tried beside 0 and 25 because the values that show the sends
    // form no continuous range.
    for (const auto& [output, shown] : {std::pair{0, true}, {25, true}, {1, false}, {24, false}}) {
        set("00kMultiPartParam8/kOutputSelect", 0, output);
        // The panel is not shown in this test, so isVisible() would be false for every child.
        // isHidden() reports the control's own state whatever its parents do.
        for (QWidget* send :
             {static_cast<QWidget*>(panel->dialChorus), static_cast<QWidget*>(panel->textChorus),
              static_cast<QWidget*>(panel->dialReverb), static_cast<QWidget*>(panel->textReverb)})
            EXPECT_EQ(!send->isHidden(), shown) << output;
    }
}

TEST_F(KeyboardPanel, ADrumVoiceHidesTheEnvelopeKnobsAndTurnsTheKeysIntoDrumKeys) {
    const std::array<QWidget*, 9> normalOnly = {
        panel->dialDepth,      panel->textDepth,     panel->dialPortamento,
        panel->textPortamento, panel->btnPortamento, panel->dialSustain,
        panel->textSustain,    panel->dialRelease,   panel->textRelease};
    // Drum comes first and normal second, so the second pass also proves that the hidden controls
    // return and the info message is emptied.
    for (bool drum : {true, false}) {
        setDrumVoice(0, drum);
        EXPECT_EQ(panel->isDrumVoice(), drum);
        EXPECT_EQ(panel->keyboardInstrument->drumMode(), drum);
        for (QWidget* control : normalOnly)
            EXPECT_EQ(control->isHidden(), drum) << control->objectName().toStdString();
        // The caption stays although its dial and text field are hidden with the drum voice.
        EXPECT_FALSE(panel->labelDepth->isHidden());
        EXPECT_EQ(window->infoMessage(panel->keyboardInstrument),
                  drum ? "Drum Key Select -> Click \nDrum Key On/Off -> Shift+Click" : "");
    }
    // Another part's voice type is not the panel's.
    setDrumVoice(5, true);
    EXPECT_FALSE(panel->isDrumVoice());
    // Changing the part has to read the new part's voice type again; no parameter is written after
    // this call. Parts count from 0 but are labelled from 1, so part 5 reads "6".
    panel->setPart(5);
    EXPECT_TRUE(panel->isDrumVoice());
    EXPECT_EQ(panel->labelPart->text(), "6");
}

TEST_F(KeyboardPanel, ModeTempoSourceAndKnobFunctionChooseWhatShows) {
    panel->voiceMode(true);
    EXPECT_TRUE(panel->frmLayer4Parts->isHidden());
    panel->voiceMode(false);
    EXPECT_FALSE(panel->frmLayer4Parts->isHidden());

    struct Tempo {
        int online;
        int sync;
        int internalExternal;
        bool external;
    };
    // The tempo counts as external while online is 2 and sync is either 1, or 2 with the
    // internal/external value at 1. The fourth row shows that this value has no effect at sync 0,
    // the last that being offline overrides everything.
    for (const Tempo& t : {Tempo{2, 1, 0, true}, Tempo{2, 2, 1, true}, Tempo{2, 2, 0, false},
                           Tempo{2, 0, 1, false}, Tempo{0, 1, 1, false}}) {
        set("00kSystemSeqParam8/kMidiSync", 0, t.sync);
        set(kEditorState, kTempoInternalExternal, 0, t.internalExternal);
        setOnline(t.online);
        EXPECT_EQ(panel->isTempoExternal(), t.external) << t.online << t.sync;
        EXPECT_EQ(panel->labelTempoExternal->isHidden(), !t.external);
        EXPECT_EQ(panel->dialTempo->isHidden(), t.external);
        EXPECT_EQ(panel->btnAudition->isHidden(), t.online != 2);
    }

    const std::array<QFrame*, 4> pages = {panel->tone1Background, panel->tone2Background,
                                          panel->eqBackground, panel->asgnBackground};
    // The parameter value is the index into pages. The order 3, 0, 2, 1 makes each step jump to a
    // different page, so the previous one has to be hidden as well.
    for (int function : {3, 0, 2, 1}) {
        set("00kMultiCommonParam8/kKnobFunctionSelect", 0, function);
        for (int page = 0; page < 4; ++page)
            EXPECT_EQ(!pages.at(page)->isHidden(), page == function) << function;
    }
}

TEST_F(KeyboardPanel, CompareMasksCoverTheControlsInTheCompareColour) {
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    for (const auto& [kind, colour] :
         {std::pair{0, QColor(255, 255, 255, 128)}, std::pair{1, QColor(125, 170, 255, 128)}}) {
        window->compareKind = kind;
        // Compare mode is not left between the two passes, so the second call has to recolour
        // masks that are already showing.
        panel->compareMode(true);
        // The masks meet at x = 312, since 260 + 52 is 312. Mask 0 ends at y = 47, where the keys
        // begin, and everything left of x = 260 stays uncovered.
        EXPECT_EQ(panel->compareMask(0)->geometry(), QRect(312, 0, 754, 47));
        EXPECT_EQ(panel->compareMask(1)->geometry(), QRect(260, 0, 52, 109));
        for (int mask : {0, 1}) {
            ASSERT_FALSE(panel->compareMask(mask)->isHidden());
            const QImage fill = panel->compareMask(mask)->pixmap().toImage();
            const QColor seen = fill.pixelColor(3, 3);
            EXPECT_EQ(seen.alpha(), 128);
            // The pixmap keeps its colour premultiplied, which rounds each channel.
            for (auto [a, b] : {std::pair{seen.red(), colour.red()},
                                {seen.green(), colour.green()},
                                {seen.blue(), colour.blue()}})
                EXPECT_NEAR(a, b, 2) << kind;
        }
        EXPECT_TRUE(panel->keyboardInstrument->compareFlag);
    }
    // The controls under the masks get no click; the keys still play.
    const auto under = [&](QWidget* control) {
        // childAt() gives the topmost visible child at a point in panel coordinates, so a mask
        // lying over a control is returned in its place.
        return panel->childAt(control->mapTo(panel.get(), control->rect().center()));
    };
    EXPECT_EQ(under(panel->btnFuncSelAsgn), panel->compareMask(1));
    EXPECT_EQ(under(panel->btnQuickSetup1), panel->btnQuickSetup1);
    EXPECT_EQ(under(panel->dialVolume), panel->compareMask(0));
    EXPECT_EQ(under(panel->keyboardInstrument), panel->keyboardInstrument);
    notes();
    QRect upper, lower;
    ASSERT_TRUE(panel->keyboardInstrument->getKeyRectangles(64, upper, lower));
    QTest::mouseClick(panel->keyboardInstrument, Qt::LeftButton, {}, lower.center());
    // One click is a press and a release, hence a note-on and a note-off.
    EXPECT_EQ(notes().size(), 2u);
    // Keys typed into a control under a mask are swallowed.
    const int volume = panel->dialVolume->value();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // sendEvent() delivers straight to the dial regardless of focus and of the mask above it, so
    // covering the dial is not enough: the key event itself has to be stopped.
    QCoreApplication::sendEvent(panel->dialVolume, &press);
    EXPECT_EQ(panel->dialVolume->value(), volume);

    panel->compareMode(false);
    EXPECT_TRUE(panel->compareMask(0)->isHidden());
    EXPECT_TRUE(panel->compareMask(1)->isHidden());
    EXPECT_FALSE(panel->keyboardInstrument->compareFlag);
    EXPECT_EQ(under(panel->btnFuncSelAsgn), panel->btnFuncSelAsgn);
}

TEST_F(KeyboardPanel, ReceivedNotesLightTheirKeysUntilTheirNoteOffOnTheSameChannel) {
    panel->noteOnReceive(3, 60, 100);
    EXPECT_TRUE(panel->keyboardInstrument->isNoteOn(60));
    // The same note number on channel 4 must not darken a key that was lit from channel 3.
    panel->noteOffReceive(4, 60, 0);
    EXPECT_TRUE(panel->keyboardInstrument->isNoteOn(60));
    panel->noteOffReceive(3, 60, 0);
    EXPECT_FALSE(panel->keyboardInstrument->isNoteOn(60));
    panel->noteOnReceive(3, 61, 100);
    panel->allNoteOff();
    EXPECT_FALSE(panel->keyboardInstrument->isNoteOn(61));
    // Numbers that are no notes are left alone.
    panel->noteOnReceive(0, 200, 100);
    panel->noteOffReceive(0, -1, 0);
}

TEST_F(KeyboardPanel, TheMonitorSwitchIsKeptAsOneByteAndTellsItsState) {
    KeepState state;
    panel->saveState(state);
    // The constructor takes a count and a fill value: one byte, 1 for on.
    EXPECT_EQ(state, KeepState(1, '\1'));
    EXPECT_EQ(window->infoMessage(panel->midiMonitorSw), "Midi Monitor\n  on");
    panel->loadState(KeepState(1, '\0'));
    EXPECT_FALSE(panel->midiMonitorSw->isChecked());
    EXPECT_EQ(window->infoMessage(panel->midiMonitorSw), "Midi Monitor\n  off");
    panel->saveState(state);
    EXPECT_EQ(state, KeepState(1, '\0'));
    // An empty state leaves the switch as it was. It is off at this point, so a fall back to on
    // would be noticed.
    panel->loadState(KeepState());
    EXPECT_FALSE(panel->midiMonitorSw->isChecked());
}

TEST_F(KeyboardPanel, OutsideTheStandaloneHostTheThruSwitchIsHidden) {
    EXPECT_TRUE(panel->midiThruSw->isHidden());
    EXPECT_TRUE(panel->labelMidiThru->isHidden());
}

TEST_F(KeyboardPanel, OnlyTheSelectedDrumKeyIsInitialised) {
    constexpr int kPart = 2;
    constexpr int kKey = 12;
    panel->setPart(kPart);
    setDrumVoice(kPart, true);
    ASSERT_TRUE(panel->isDrumVoice());
    const std::pair<short, short> output = address(*api, "00kVoiceElementParam8/kOutputSelect");
    const short element = output.first;
    const short param = output.second;
    // Each drum key has an element of its own, counted up from the one the address names: key 12
    // is at element + 12.
    const auto at = [&](int key) {
        return api->MAPI_getIndParam(static_cast<short>(element + key), param, kPart, false,
                                     nullptr);
    };
    const int initial = api->MAPI_getIndParamDefault(static_cast<short>(element + kKey), param,
                                                     kPart, false, nullptr);
    // The selected key and its neighbour are both moved off the default, so the neighbour's
    // remaining initial + 1 proves that the reset reached one key.
    for (int key : {kKey, kKey + 1})
        set(static_cast<short>(element + key), param, kPart, initial + 1);
    const int drumKeyMin = panel->keyboardInstrument->drumKeyMin;
    // The selection is held as a note number, so the key index is added to the lowest drum note;
    // converting it back must give 12 again before the reset is tried.
    panel->keyboardInstrument->setSelectElementValue(drumKeyMin + kKey);
    ASSERT_EQ(panel->keyboardInstrument->convertNoteToElement(
                  panel->keyboardInstrument->getSelectElementValue()),
              kKey);
    panel->doDrumInitializekey();
    EXPECT_EQ(at(kKey), initial);
    EXPECT_EQ(at(kKey + 1), initial + 1);
}

} // namespace
