// The mixers' part-select button: held notes counted, the note lamp out 100 ms after the last
// note-off (checked by firing the timer), the compare image, and the lamps it paints.
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/buttons/COnOffButton.h"

#include <QFrame>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

class CMixerPartSelectTest : public ::testing::Test {
protected:
    ~CMixerPartSelectTest() override { server->release(); }
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    QFrame strip;
    CMixerPartSelect* select = [this] {
        strip.resize(801, 27);
        return new CMixerPartSelect(&strip, &strip, QStringLiteral("5"),
                                    QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_s.png"), 1, 6);
    }();
    void fireTimer() {
        ASSERT_TRUE(select->noteOffTimer().isActive());
        QMetaObject::invokeMethod(const_cast<QTimer*>(&select->noteOffTimer()), "timeout",
                                  Qt::DirectConnection);
    }
};

TEST_F(CMixerPartSelectTest, TheLampStaysWhileNotesAreHeldAndGoesOutAfterTheLast) {
    EXPECT_EQ(select->noteOffTimer().interval(), 100);
    EXPECT_TRUE(select->noteOffTimer().isSingleShot());
    select->setNoteOn(true);
    select->setNoteOn(true);
    EXPECT_TRUE(select->noteLamp());
    EXPECT_EQ(select->heldNotes(), 2);
    select->setNoteOn(false);
    EXPECT_FALSE(select->noteOffTimer().isActive());
    select->setNoteOn(false);
    EXPECT_EQ(select->heldNotes(), 0);
    EXPECT_TRUE(select->noteLamp()); // until the timer fires
    // A note-on while the timer runs cancels it.
    select->setNoteOn(true);
    EXPECT_FALSE(select->noteOffTimer().isActive());
    select->setNoteOn(false);
    fireTimer();
    EXPECT_FALSE(select->noteLamp());
    // A note-off with no held note restarts the timer and keeps the count at 0.
    select->setNoteOn(false);
    EXPECT_EQ(select->heldNotes(), 0);
    EXPECT_TRUE(select->noteOffTimer().isActive());

    select->setNoteOn(true);
    select->noteStatusClear();
    EXPECT_FALSE(select->noteLamp());
    EXPECT_EQ(select->heldNotes(), 0);
}

// Each step: '+' a note-on, '-' a note-off, 't' 100 ms passing (the timer fires if it runs).
TEST_F(CMixerPartSelectTest, NoteLampAfterNoteSequences) {
    struct Case {
        const char* steps;
        bool lit;
        bool timerRuns;
    };
    for (const Case c :
         {Case{"++-", true, false}, Case{"++--", true, true}, Case{"++--t", false, false},
          Case{"+-+t", true, false}, Case{"+-+t-t", false, false}, Case{"-t", false, false},
          Case{"+-t+", true, false}}) {
        SCOPED_TRACE(c.steps);
        select->noteStatusClear();
        const_cast<QTimer&>(select->noteOffTimer()).stop();
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == 't') {
                if (select->noteOffTimer().isActive()) {
                    fireTimer();
                    const_cast<QTimer&>(select->noteOffTimer()).stop();
                }
            } else {
                select->setNoteOn(*step == '+');
            }
        }
        EXPECT_EQ(select->noteLamp(), c.lit);
        EXPECT_EQ(select->noteOffTimer().isActive(), c.timerRuns);
    }
}

// Notes from the receive thread: the timer is only ever driven on the Qt thread (Qt warns of a
// timer started elsewhere), and the Qt thread's own calls keep their place behind posted ones.
TEST_F(CMixerPartSelectTest, NotesFromAnotherThreadDriveTheTimerOnTheQtThreadInOrder) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    std::thread receiver([this] {
        for (int i = 0; i < 200; ++i) {
            select->setNoteOn(true);
            select->setNoteOn(false);
        }
        // Held at the end: the last posted call is a stop.
        select->setNoteOn(true);
        select->setNoteOn(false);
        select->setNoteOn(true);
    });
    receiver.join();
    EXPECT_FALSE(select->noteOffTimer().isActive()); // nothing ran on the receive thread
    QCoreApplication::processEvents();
    EXPECT_FALSE(select->noteOffTimer().isActive());
    EXPECT_TRUE(select->noteLamp());

    // A note-off posted from the receive thread, then a note-on on the Qt thread before the
    // posted start is delivered: the note is held, so no timer may run and the lamp stays lit.
    std::thread([this] { select->setNoteOn(false); }).join();
    select->setNoteOn(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(select->noteOffTimer().isActive());
    EXPECT_TRUE(select->noteLamp());
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CMixerPartSelectTest, SizeAndStripClickAreaFollowImageAndStrip) {
    EXPECT_EQ(select->geometry(), QRect(1, 6, 26, 20));
    COnOffButton* area = select->stripClickArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->geometry(), QRect(0, 5, 801, 22));
    EXPECT_FALSE(area->isCheckable());
    EXPECT_EQ(strip.children().indexOf(area), 0); // beneath the strip's other children
    CMixerPartSelect bare(&strip, nullptr, QStringLiteral("G"),
                          QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_s.png"), 0, 0);
    EXPECT_EQ(bare.stripClickArea(), nullptr);
}

TEST_F(CMixerPartSelectTest, PaintsCaptionLampsAndTheCompareImage) {
    select->setEditFlagType(CMixerPartSelect::VoiceEditFlag);
    strip.show();
    const QImage plain = select->grab().toImage();
    select->setEditFlag(true);
    select->setNoteOn(true);
    const QImage lit = select->grab().toImage();
    const QPixmap led(QStringLiteral(":/img/mixer/kolq_led_editflag_v_s.png"));
    const QPixmap note(QStringLiteral(":/img/mixer/kolq_led_midi.png"));
    ASSERT_FALSE(led.isNull());
    ASSERT_FALSE(note.isNull());
    const QPoint ledAt(select->width() - 1 - led.width() + led.width() / 2, 1 + led.height() / 2);
    const QPoint noteAt(2 + note.width() / 2,
                        (select->height() - note.height()) / 2 + note.height() / 2);
    EXPECT_NE(lit.pixelColor(ledAt), plain.pixelColor(ledAt));
    EXPECT_NE(lit.pixelColor(noteAt), plain.pixelColor(noteAt));
    // The caption is drawn in white in the middle; a button without one has none there.
    CMixerPartSelect blank(&strip, nullptr, QString(),
                           QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_s.png"), 40, 6);
    blank.show();
    const auto whiteInMiddle = [](const QImage& image) {
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
                white += image.pixelColor(x, y) == QColor(255, 255, 255);
        return white;
    };
    EXPECT_GT(whiteInMiddle(plain), 3);
    EXPECT_EQ(whiteInMiddle(blank.grab().toImage()), 0);

    // Outside compare the button draws no image of its own; in compare its state's row.
    const QImage image = QImage(QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_s.png"));
    select->setEditFlag(false);
    select->noteStatusClear();
    select->compareMode(true);
    EXPECT_TRUE(select->isCompareMode());
    select->setChecked(true);
    select->updateErasePixmap();
    const QImage compared = select->grab().toImage();
    const QPoint corner(select->width() - 3, select->height() - 2);
    EXPECT_EQ(compared.pixelColor(corner), image.pixelColor(corner.x(), corner.y() + 20));
    select->compareMode(false);
    EXPECT_EQ(select->grab().toImage().pixelColor(corner), plain.pixelColor(corner));
}

} // namespace
