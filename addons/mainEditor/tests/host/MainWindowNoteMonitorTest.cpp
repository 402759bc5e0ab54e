// The note monitor: notes the simulated instrument sends over the real MIDI transport light the
// lamps of the parts listening on their channel, in the real editor host.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"

#include <QTest>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace main_editor_test;
using namespace EditorValues;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;
using console_test::Bytes;
constexpr short kMultiPart = 47;
constexpr short kReceiveChannel = 2;

class MainWindowNoteMonitor : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(3);
        // Parts 1 and 4 listen on channel 1, the others on channel 6.
        for (short part = 0; part < 16; ++part)
            write(kMultiPart, kReceiveChannel, part, part == 0 || part == 3 ? 0 : 5);
        window->setNoteMonitor(true);
    }
    void write(short element, short param, short channel, int v) {
        api->MAPI_setIndParam(element, param, channel, v, ~0u, IMemAPI::kPostNotify);
    }
    CMixerPartSelect* large(int part) const {
        return window->largePartMixer()->partSelectButton(part);
    }
    CMixerPartSelect* small(int part) const {
        return window->smallPartMixer()->partSelectButton(part);
    }
    // The parts whose lamps hold notes on both mixers.
    std::vector<int> held() const {
        std::vector<int> parts;
        for (int part = 0; part < 16; ++part)
            if (large(part)->heldNotes() > 0 && small(part)->heldNotes() > 0)
                parts.push_back(part);
        return parts;
    }
    // Lights part 2 (which hears channel 6), sends the messages with the monitor switched as
    // asked, then part 2's note-off: once part 2 is dark again, the window has handled
    // everything sent before it. Note-offs always arrive, whatever the monitor.
    void play(std::initializer_list<Bytes> messages, bool monitor = true) {
        window->setNoteMonitor(true);
        instrument.transmit(Bytes{0x95, 64, 90});
        ASSERT_TRUE(QTest::qWaitFor([&] { return large(1)->heldNotes() > 0; }, 5000));
        window->setNoteMonitor(monitor);
        for (const Bytes& message : messages)
            instrument.transmit(message);
        instrument.transmit(Bytes{0x85, 64, 0});
        ASSERT_TRUE(QTest::qWaitFor([&] { return large(1)->heldNotes() == 0; }, 5000));
    }

    Window* window = nullptr;
};

TEST_F(MainWindowNoteMonitor, ANoteLightsEveryPartOnItsChannelAndItsNoteOffStartsTheLampDelay) {
    play({{0x90, 60, 100}});
    EXPECT_EQ(held(), (std::vector<int>{0, 3}));
    EXPECT_TRUE(large(0)->noteLamp());
    play({{0x80, 60, 64}});
    EXPECT_TRUE(held().empty());
    // The lamp goes out 100 ms after the last note.
    EXPECT_TRUE(large(3)->noteOffTimer().isActive());
    EXPECT_EQ(large(3)->noteOffTimer().interval(), 100);

    // Velocity 0 is a note-off.
    play({{0x90, 62, 100}, {0x90, 62, 0}});
    EXPECT_TRUE(held().empty());
}

TEST_F(MainWindowNoteMonitor, NotesOffTheKeyboardAndNoteOnsWithTheMonitorOffLightNothing) {
    play({{0x90, 20, 100}, {0x90, 109, 100}});
    EXPECT_TRUE(held().empty());

    play({{0x90, 60, 100}}, false);
    EXPECT_TRUE(held().empty());
    // Note-offs still arrive: a lamp lit before the monitor went off goes out.
    play({{0x90, 60, 100}});
    ASSERT_EQ(held(), (std::vector<int>{0, 3}));
    play({{0x80, 60, 0}}, false);
    EXPECT_TRUE(held().empty());
}

TEST_F(MainWindowNoteMonitor, ANoteOffReachesThePartOnTheChannelItsNoteCameOn) {
    play({{0x90, 60, 100}});
    write(kMultiPart, kReceiveChannel, 3, 7);
    play({{0x80, 60, 0}});
    EXPECT_EQ(large(3)->heldNotes(), 0);
}

TEST_F(MainWindowNoteMonitor, InVoiceModeAnOmniReceiverLightsTheVoiceLampForAnyChannel) {
    setEditorValue(kEditorState, kMode, 0);
    QCoreApplication::processEvents();
    goOnline();
    ASSERT_TRUE(window->isVoiceMode());
    write(1, 5, 0, 16);
    CMixerPartSelect* voiceLarge = window->largeVoiceMixer()->voiceSelect();
    CMixerPartSelect* voiceSmall = window->smallVoiceMixer()->voiceSelect();
    instrument.transmit(Bytes{0x9B, 60, 100});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return voiceLarge->heldNotes() + voiceSmall->heldNotes() > 0; }, 5000));
    instrument.transmit(Bytes{0x8B, 60, 0});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return voiceLarge->heldNotes() + voiceSmall->heldNotes() == 0; }, 5000));
}

// The overlays suspend note reception and put every lamp out: a note still queued for the
// window then is handled before the lamps go out, not after, when its note-off no longer comes.
TEST_F(MainWindowNoteMonitor, AllNotesOffFirstHandlesTheNotesStillQueued) {
    std::thread([&] { api->receiveNoteOn(0, 60, 100); }).join();
    api->MAPI_stopRecieveNoteOn(true);
    QCoreApplication::processEvents();
    for (int part : {0, 3}) {
        EXPECT_EQ(large(part)->heldNotes(), 0);
        EXPECT_EQ(small(part)->heldNotes(), 0);
    }
    api->MAPI_stopRecieveNoteOn(false);
}

// Notes arrive on the receive thread while the mode changes and while the window closes.
TEST_F(MainWindowNoteMonitor, NotesStreamingWhileTheModeChangesAndTheWindowClosesAreSafe) {
    std::atomic<bool> stop{false};
    std::thread stream([&] {
        for (int i = 0; !stop; ++i) {
            const auto note = static_cast<unsigned char>(21 + i % 88);
            instrument.transmit(Bytes{0x90, note, 100});
            instrument.transmit(Bytes{0x80, note, 0});
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 6; ++round) {
        setEditorValue(kEditorState, kMode, round % 2 == 0 ? 0 : 5);
        QCoreApplication::processEvents();
    }
    ui->CS_closeEditor(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    stop = true;
    stream.join();
    QCoreApplication::processEvents();
    window = nullptr;
}

} // namespace
