// Notes played by the instrument light their keys: marked at once on the thread that receives
// them, drawn by one repaint on the Qt thread however many arrive meanwhile, and, in drum mode,
// the last one selects its drum key a moment later.
#include "testsupport/QtTestApplication.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/tests/keyboards/PanelKeyboard.h"

#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace panel_keyboard;

// Feeds notes to the keyboard as the instrument would and separates what happens at once from what
// waits for the event loop. A received note is marked immediately and may emit a repaint request;
// processEvents serves that request, after which a new note can ask again. The fixture replaces
// the keyboard's clock with its own field, so the tests step through the waiting time without
// sleeping.
class KeyboardReceivedNotesTest : public ::testing::Test {
protected:
    KeyboardReceivedNotesTest() {
        configure(*keyboard);
        keyboard->setClock([this] { return clock; });
        window.setGeometry(0, 0, 700, 80);
        window.show();
    }

    QApplication& application = testApplication();
    QWidget window;
    CKeyboard* keyboard = new CKeyboard(&window);
    QSignalSpy repaintsAsked{keyboard, &CKeyboard::emitRecieveNoteOn};
    QSignalSpy releasesAsked{keyboard, &CKeyboard::emitRecieveNoteOff};
    std::int64_t clock = 10000;
};

TEST_F(KeyboardReceivedNotesTest, NotesArrivingBeforeTheRepaintAreDrawnByOne) {
    keyboard->receiveNoteOn(0, 60, 100);
    // The request made at 10000 is still waiting at 10400, within the 500 ms, so note 64 is marked
    // without a second one.
    clock += 400;
    keyboard->receiveNoteOn(0, 64, 100);
    keyboard->receiveNoteOn(0, 64, 100); // already sounding
    keyboard->receiveNoteOn(0, 20, 100); // below the keyboard
    EXPECT_EQ(repaintsAsked.count(), 1);
    EXPECT_TRUE(keyboard->isNoteOn(60));
    EXPECT_TRUE(keyboard->isNoteOn(64));
    EXPECT_FALSE(keyboard->isNoteOn(20));
    // Note 20 arrived last but lies outside 21 to 108, so it does not replace 64 here.
    EXPECT_EQ(keyboard->lastReceivedNote(), 64);
    QCoreApplication::processEvents();
    const QImage shown = picture(*keyboard);
    EXPECT_EQ(shown.pixelColor(inside(*keyboard, 60)), kPush);
    EXPECT_EQ(shown.pixelColor(inside(*keyboard, 64)), kPush);
    EXPECT_EQ(shown.pixelColor(inside(*keyboard, 62)).alpha(), 0);

    // Served, the next note asks again at once; a request left waiting is asked again after
    // more than 500 ms.
    keyboard->receiveNoteOn(0, 67, 100);
    EXPECT_EQ(repaintsAsked.count(), 2);
    // Note 67 asked at 10400. At 10900 exactly 500 ms have passed and nothing is asked; at 10901
    // the limit is exceeded and note 71 asks again.
    clock += 500;
    keyboard->receiveNoteOn(0, 69, 100);
    EXPECT_EQ(repaintsAsked.count(), 2);
    clock += 1;
    keyboard->receiveNoteOn(0, 71, 100);
    EXPECT_EQ(repaintsAsked.count(), 3);
}

TEST_F(KeyboardReceivedNotesTest, NoteOffsUnmarkAndAllNoteOffClearsWithoutSignals) {
    for (int note : {60, 62, 64})
        keyboard->receiveNoteOn(0, note, 100);
    QCoreApplication::processEvents();
    keyboard->receiveNoteOff(0, 62, 0);
    keyboard->receiveNoteOff(0, 62, 0); // not sounding any more
    keyboard->receiveNoteOff(0, 64, 0);
    // The second off for 62 changes nothing, and the one for 64 finds the first request still
    // waiting, so one request covers both releases.
    EXPECT_EQ(releasesAsked.count(), 1);
    EXPECT_FALSE(keyboard->isNoteOn(62));
    QCoreApplication::processEvents();
    EXPECT_EQ(picture(*keyboard).pixelColor(inside(*keyboard, 62)).alpha(), 0);

    QSignalSpy off(keyboard, &CKeyboard::keyOff);
    keyboard->allNoteOff();
    EXPECT_FALSE(keyboard->isNoteOn(60));
    EXPECT_EQ(off.count(), 0);
    // No events are processed after allNoteOff: the picture is drawn straight from the marks,
    // which are already cleared.
    EXPECT_EQ(picture(*keyboard).pixelColor(inside(*keyboard, 60)).alpha(), 0);
}

TEST_F(KeyboardReceivedNotesTest, ANoteBeforeTheFirstShowIsKept) {
    CKeyboard hidden;
    configure(hidden);
    hidden.receiveNoteOn(0, 60, 100);
    // Note 127 is above the highest key and never sounded; its release must leave note 60 alone.
    hidden.receiveNoteOff(0, 127, 0);
    EXPECT_TRUE(hidden.isNoteOn(60));
    hidden.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(picture(hidden).pixelColor(inside(hidden, 60)), kPush);
}

TEST_F(KeyboardReceivedNotesTest, TheReceptionThreadMarksNotesWhileTheQtThreadPaints) {
    // Drum mode makes received notes start the selection timer as well, and a QTimer can only be
    // started from the thread it lives in.
    keyboard->setDrumMode(true);
    QThread* qtThread = QThread::currentThread();
    std::atomic<int> offQtThread{0};
    int served = 0;
    // With the keyboard as context object, an emission from the reception thread is queued to the
    // keyboard's own thread instead of running the lambda in place.
    QObject::connect(keyboard, &CKeyboard::emitRecieveNoteOn, keyboard, [&] {
        ++served;
        if (QThread::currentThread() != qtThread)
            ++offQtThread;
    });
    std::atomic<bool> done{false};
    std::thread reception([&] {
        for (int round = 0; round < 200; ++round)
            for (int note = 21; note <= 108; ++note) {
                keyboard->receiveNoteOn(0, note, 100);
                // The last round skips the note-offs, so all 88 keys end up sounding for the
                // checks below.
                if (round < 199)
                    keyboard->receiveNoteOff(0, note, 0);
            }
        done = true;
    });
    while (!done) {
        keyboard->repaint();
        QCoreApplication::processEvents();
    }
    // The thread uses locals of this test by reference, and destroying a std::thread that is still
    // joinable ends the program, so the join comes before any ASSERT can return.
    reception.join();
    // Serves requests queued after the loop's last pass.
    QCoreApplication::processEvents();
    EXPECT_GT(served, 0);
    EXPECT_EQ(offQtThread.load(), 0);
    // The repaint and the drum key's selection timer ran on the Qt thread.
    EXPECT_TRUE(keyboard->selectionTimer()->isActive());
    EXPECT_EQ(keyboard->selectionTimer()->interval(), CKeyboard::kSelectDelayMs);
    const QImage shown = picture(*keyboard);
    for (int note = 21; note <= 108; ++note) {
        ASSERT_TRUE(keyboard->isNoteOn(note)) << note;
        ASSERT_EQ(shown.pixelColor(inside(*keyboard, note)), kPush) << note;
    }
}

} // namespace
