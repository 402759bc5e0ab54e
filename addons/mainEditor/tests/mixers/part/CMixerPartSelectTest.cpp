// The mixers' part-select button: held notes counted, the note lamp out 100 ms after the last
// note-off (checked by firing the timer), the compare image, and the lamps it paints.
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/buttons/COnOffButton.h"

#include <QFrame>

#include <gtest/gtest.h>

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
