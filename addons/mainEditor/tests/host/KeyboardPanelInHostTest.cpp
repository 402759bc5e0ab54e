// The keyboard panel in the real window and editor host: its keys play the selected part at the
// simulated instrument over the real MIDI transport (at the plug-in's MIDI output in a DAW), the
// instrument's notes light the keys while the monitor is on, the thru switch of the standalone
// host and the window's drum-key commands.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/support/RightClick.h"
#include "console/maps/EditorValues.h"
#include "genericeditor/IPrefsQuery.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;
using namespace EditorValues;

namespace {

using console_test::Bytes;
constexpr short kReceiveChannel = 2;

// Presses and releases key on the panel's keyboard as the mouse does, at the lower part of the
// key; answers the point pressed, in the keyboard's key coordinates.
QPoint pressAt(Keyboard* panel, int key) {
    QRect upper, lower;
    panel->keyboardInstrument->getKeyRectangles(key, upper, lower);
    return lower.center();
}

template <class Host> class KeyboardInHost : public Host {
protected:
    void SetUp() override {
        window = this->openWindow();
        ASSERT_NE(window, nullptr);
        panel = window->keyboardPanel();
        ASSERT_NE(panel, nullptr);
        window->selectMultiPart(3);
        this->api->MAPI_setIndParam(kMultiPartParam8, kReceiveChannel, 3, 2, ~0u,
                                    IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
        this->instrument.forget();
    }
    // The notes among what the instrument got once count messages had come.
    std::vector<Bytes> instrumentNotes(std::size_t count) {
        std::vector<Bytes> notes;
        for (const Bytes& message : this->instrumentGot(count))
            if (message.size() == 3 && (message[0] & 0xE0) == 0x80)
                notes.push_back(message);
        return notes;
    }
    void play(int key, const QPoint& point) {
        QTest::mousePress(panel->keyboardInstrument, Qt::LeftButton, {}, point + QPoint(1, 3));
        QTest::mouseRelease(panel->keyboardInstrument, Qt::LeftButton, {}, point + QPoint(1, 3));
        Q_UNUSED(key);
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    Keyboard* panel = nullptr;
};

using KeyboardInStandalone = KeyboardInHost<StandaloneHost>;
using KeyboardInDaw = KeyboardInHost<DawHost>;

TEST_F(KeyboardInStandalone, AKeyPlaysTheSelectedPartAtTheInstrument) {
    const QPoint point = pressAt(panel, 60);
    const int velocity = panel->keyboardInstrument->calculationVelocity(point);
    play(60, point);
    EXPECT_EQ(instrumentNotes(2),
              (std::vector<Bytes>{{0x92, 60, static_cast<unsigned char>(velocity)},
                                  {0x82, 60, static_cast<unsigned char>(velocity)}}));
    EXPECT_TRUE(plugIn.midi.empty());
}

TEST_F(KeyboardInStandalone, ClosingTheWindowWithAKeyHeldReleasesIt) {
    QTest::mousePress(panel->keyboardInstrument, Qt::LeftButton, {},
                      pressAt(panel, 62) + QPoint(1, 3));
    ui->CS_closeEditor(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = nullptr;
    const std::vector<Bytes> notes = instrumentNotes(2);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], (Bytes{0x82, 62, 0}));
}

TEST_F(KeyboardInDaw, AKeyPlaysAtThePlugInsMidiOutputAndNotAtTheInstrument) {
    play(64, pressAt(panel, 64));
    ASSERT_EQ(plugIn.midi.size(), 2u);
    EXPECT_EQ(plugIn.midi[0][0], 0x92);
    EXPECT_EQ(plugIn.midi[1][0], 0x82);
    EXPECT_EQ(plugIn.midi[1][1], 64);
    QCoreApplication::processEvents();
    for (const Bytes& message : instrument.messages())
        EXPECT_FALSE(message.size() == 3 && (message[0] & 0xE0) == 0x80);
}

TEST_F(KeyboardInStandalone, TheInstrumentsNotesLightTheKeysOnlyWhileTheMonitorIsOn) {
    CKeyboard* keys = panel->keyboardInstrument;
    instrument.transmit(Bytes{0x92, 67, 100});
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys->isNoteOn(67); }, 5000));
    // The key is painted in the pressed colour, and its own colour once released.
    const QPoint key = pressAt(panel, 67) + QPoint(1, 3);
    const auto lit = [&] { return keys->grab().toImage().pixelColor(key) == QColor(0, 255, 255); };
    EXPECT_TRUE(QTest::qWaitFor(lit, 5000));
    instrument.transmit(Bytes{0x82, 67, 0});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keys->isNoteOn(67); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lit(); }, 5000));

    // A saved state with the monitor off turns it off. Note-offs always arrive: the release of
    // a key lit before shows that everything sent before it has been handled.
    instrument.transmit(Bytes{0x92, 80, 100});
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys->isNoteOn(80); }, 5000));
    panel->loadState(KeepState(1, '\0'));
    EXPECT_FALSE(panel->midiMonitorSw->isChecked());
    instrument.transmit(Bytes{0x92, 69, 100});
    instrument.transmit(Bytes{0x82, 80, 0});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keys->isNoteOn(80); }, 5000));
    EXPECT_FALSE(keys->isNoteOn(69));
}

TEST_F(KeyboardInStandalone, InVoiceModeTheNotesOnTheBasicChannelLightTheKeys) {
    setEditorValue(kEditorState, kMode, 0);
    QCoreApplication::processEvents();
    goOnline();
    ASSERT_TRUE(window->isVoiceMode());
    this->api->MAPI_setIndParam(1, 5, 0, 9, ~0u, IMemAPI::kPostNotify);
    CKeyboard* keys = panel->keyboardInstrument;
    instrument.transmit(Bytes{0x92, 72, 100});
    instrument.transmit(Bytes{0x99, 74, 100});
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys->isNoteOn(74); }, 5000));
    EXPECT_FALSE(keys->isNoteOn(72));
    // A note-off on another channel leaves the key lit.
    instrument.transmit(Bytes{0x82, 74, 0});
    instrument.transmit(Bytes{0x89, 72, 0});
    instrument.transmit(Bytes{0x99, 76, 100});
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys->isNoteOn(76); }, 5000));
    EXPECT_TRUE(keys->isNoteOn(74));
}

TEST_F(KeyboardInStandalone, TheThruSwitchShowsAndStoresItsPreference) {
    EXPECT_FALSE(panel->midiThruSw->isHidden());
    IPrefsQuery* prefs = host->preferences();
    const bool before = prefs->getProperty(587).toInt() != 0;
    EXPECT_EQ(panel->midiThruSw->isChecked(), before);
    panel->midiThruSw->toggle();
    EXPECT_EQ(prefs->getProperty(587).toInt() != 0, !before);
    EXPECT_EQ(window->infoMessage(panel->midiThruSw),
              QStringLiteral("Midi Thru\n  ") + (before ? "off" : "on"));
}

TEST_F(KeyboardInDaw, TheThruSwitchAndItsLabelAreHidden) {
    EXPECT_TRUE(panel->midiThruSw->isHidden());
    EXPECT_TRUE(panel->labelMidiThru->isHidden());
}

TEST_F(KeyboardInStandalone, TheWindowAsksThePanelWhichDrumKeyMayBeInitialised) {
    this->api->MAPI_setIndParam(58, 2, 3, 1, ~0u, IMemAPI::kPostNotify);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isDrumVoice());
    CKeyboard* keys = panel->keyboardInstrument;
    const int key = keys->drumKeyMin + 12;
    const QPoint global = keys->mapToGlobal(pressAt(panel, key) + QPoint(1, 3));
    ASSERT_TRUE(window->canVoiceInitialize());
    EXPECT_TRUE(window->canDrumInitialize(global));
    EXPECT_EQ(keys->convertNoteToElement(keys->getSelectElementValue()), 12);
    // The initialised key goes to the instrument.
    instrument.forget();
    window->doDrumInitializekey();
    EXPECT_TRUE(instrument.waitForMessages(1));
    const QPoint below = keys->mapToGlobal(pressAt(panel, keys->drumKeyMin - 1) + QPoint(1, 3));
    EXPECT_FALSE(window->canDrumInitialize(below));
}

TEST_F(KeyboardInStandalone, TheKeysGiveTheDrumKeyMenuWhileADrumVoiceShows) {
    CKeyboard* keys = panel->keyboardInstrument;
    ASSERT_FALSE(panel->isDrumVoice());
    const auto rows = [&] { return rightClickRows(keys).join(QLatin1Char('|')); };
    // A normal voice: the keys are part of the panel, which shows the window's commands.
    EXPECT_FALSE(rows().contains(QStringLiteral("Initialize key")));
    this->api->MAPI_setIndParam(58, 2, 3, 1, ~0u, IMemAPI::kPostNotify);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isDrumVoice());
    EXPECT_TRUE(rows().contains(QStringLiteral("Initialize key(with Wave)")));
    this->api->MAPI_setIndParam(58, 2, 3, 0, ~0u, IMemAPI::kPostNotify);
    QCoreApplication::processEvents();
    ASSERT_FALSE(panel->isDrumVoice());
    EXPECT_FALSE(rows().contains(QStringLiteral("Initialize key")));
}

TEST_F(KeyboardInStandalone, NoDrumKeyIsInitialisedDuringACompare) {
    this->api->MAPI_setIndParam(58, 2, 3, 1, ~0u, IMemAPI::kPostNotify);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isDrumVoice());
    CKeyboard* keys = panel->keyboardInstrument;
    const QString entry = QStringLiteral("Initialize key");
    ASSERT_EQ(rightClickChoose(keys, entry), MenuEntry::Chosen);
    // The voice edit flag of part 3 offers the voice compare.
    this->api->MAPI_setIndParam(kEditFlag, kEditFlagVoice, 3, 1, ~0u, IMemAPI::kPostNotify);
    window->doVoiceCompare();
    ASSERT_TRUE(window->isVoiceCompareOn());
    EXPECT_EQ(rightClickChoose(keys, entry), MenuEntry::Disabled);
    EXPECT_EQ(rightClickChoose(keys, QStringLiteral("Initialize key(with Wave)")),
              MenuEntry::Disabled);
    window->cancelCompare();
    EXPECT_EQ(rightClickChoose(keys, entry), MenuEntry::Chosen);
}

} // namespace

namespace {

// A drum voice initialised as a whole has every key switched on, and the keys show it: a key the
// panel drew as off would tell the musician its key plays nothing.
TEST_F(KeyboardInStandalone, AnInitialisedDrumVoiceShowsEveryKeyOn) {
    window->selectMultiPart(0);
    ASSERT_EQ(this->api->MAPI_voiceInitDrum(0, true, true, true, nullptr), 0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isDrumVoice());
    CKeyboard* keys = panel->keyboardInstrument;
    QStringList off;
    for (int note = keys->drumKeyMin; note <= keys->drumKeyMax; ++note) {
        const int element = note - keys->drumKeyMin;
        if (keys->getElementOnOffStateValue(note) != 1)
            off << QString::number(element);
    }
    EXPECT_TRUE(off.isEmpty()) << "keys drawn off: " << off.join(u' ').toStdString();
}

} // namespace
