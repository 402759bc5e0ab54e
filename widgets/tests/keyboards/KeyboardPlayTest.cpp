// Playing the panel's keyboard with the mouse: the key under the pointer sounds with a velocity
// from how far down it was pressed, sliding moves the note, and every note played ends with
// keyOff, also when Shift went down on the way.
#include "testsupport/QtTestApplication.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/tests/keyboards/PanelKeyboard.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace panel_keyboard;

class KeyboardPlayTest : public ::testing::Test {
protected:
    KeyboardPlayTest() {
        configure(*keyboard);
        window.setGeometry(0, 0, 700, 80);
        window.show();
    }
    // The (key, velocity) pairs a spy recorded.
    static std::vector<std::pair<int, int>> notes(const QSignalSpy& spy) {
        std::vector<std::pair<int, int>> pairs;
        for (const QList<QVariant>& args : spy)
            pairs.emplace_back(args.at(0).toInt(), args.at(1).toInt());
        return pairs;
    }
    using Notes = std::vector<std::pair<int, int>>;

    QApplication& application = testApplication();
    QWidget window;
    CKeyboard* keyboard = new CKeyboard(&window);
    QSignalSpy on{keyboard, &CKeyboard::keyOn};
    QSignalSpy off{keyboard, &CKeyboard::keyOff};
};

TEST_F(KeyboardPlayTest, APressPlaysTheKeyUnderThePointerAtItsDepth) {
    struct Case {
        QPoint key;
        int note;
        int velocity;
    };
    const Case cases[] = {
        {{10, 40}, 21, 127}, // A0 below the black keys: past row 31 is the loudest
        {{10, 20}, 22, 81},  // A#0: 20 rows of 127/31
        {{10, 0}, 22, 0},    // the top row
        {{120, 31}, 36, 127},
    };
    for (const Case& c : cases) {
        on.clear();
        off.clear();
        QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at(c.key));
        EXPECT_EQ(notes(on), (Notes{{c.note, c.velocity}})) << c.note;
        EXPECT_TRUE(keyboard->isNoteOn(c.note));
        QTest::mouseRelease(keyboard, Qt::LeftButton, Qt::NoModifier, at(c.key));
        EXPECT_EQ(notes(off), (Notes{{c.note, c.velocity}})) << c.note;
        EXPECT_FALSE(keyboard->isNoteOn(c.note));
        EXPECT_EQ(keyboard->pressedNote(), -1);
    }
}

TEST_F(KeyboardPlayTest, SlidingMovesTheNoteAndSlidingOffReleasesIt) {
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at({5, 40}));
    QTest::mouseMove(keyboard, at({7, 40})); // the same key: nothing
    QTest::mouseMove(keyboard, at({20, 40}));
    EXPECT_EQ(notes(on), (Notes{{21, 127}, {23, 127}}));
    EXPECT_EQ(notes(off), (Notes{{21, 127}}));
    QTest::mouseMove(keyboard, at({20, 56})); // below the keys
    EXPECT_EQ(notes(off), (Notes{{21, 127}, {23, 127}}));
    EXPECT_EQ(keyboard->pressedNote(), -1);
    QTest::mouseRelease(keyboard, Qt::LeftButton, Qt::NoModifier, at({20, 56}));
    EXPECT_EQ(off.count(), 2);
}

TEST_F(KeyboardPlayTest, PressingTheHeldKeyAgainStrikesItAgain) {
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at({10, 40}));
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at({5, 0}));
    EXPECT_EQ(notes(on), (Notes{{21, 127}, {21, 0}}));
    EXPECT_EQ(notes(off), (Notes{{21, 0}}));
    EXPECT_TRUE(keyboard->isNoteOn(21));
}

TEST_F(KeyboardPlayTest, APressBesideEveryKeyPlaysNothing) {
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at({10, 56}));
    QTest::mousePress(keyboard, Qt::RightButton, Qt::NoModifier, at({10, 40}));
    QTest::mouseRelease(keyboard, Qt::LeftButton, Qt::NoModifier, at({10, 56}));
    EXPECT_EQ(on.count(), 0);
    EXPECT_EQ(off.count(), 0);
}

TEST_F(KeyboardPlayTest, ANoteHeldWhenShiftGoesDownInDrumModeIsStillReleased) {
    keyboard->setDrumMode(true);
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at({120, 40}));
    QTest::keyPress(keyboard, Qt::Key_Shift);
    QTest::mouseRelease(keyboard, Qt::LeftButton, Qt::ShiftModifier, at({120, 40}));
    EXPECT_EQ(notes(off), (Notes{{36, 127}}));
    EXPECT_FALSE(keyboard->isNoteOn(36));
}

TEST_F(KeyboardPlayTest, ASoundingKeyIsFilledInsideItsOutline) {
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at({10, 40}));
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at({38, 20}));
    const QImage shown = picture(*keyboard);
    // C#1 (x 34 to 43, rows 0 to 31) is filled one pixel inside its outline.
    EXPECT_EQ(shown.pixelColor(35, 1), kPush);
    EXPECT_EQ(shown.pixelColor(42, 30), kPush);
    EXPECT_EQ(shown.pixelColor(34, 10).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(43, 10).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(38, 0).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(38, 31).alpha(), 0);
    // A0 was released: nothing drawn over it.
    EXPECT_EQ(shown.pixelColor(inside(*keyboard, 21)).alpha(), 0);
}

} // namespace
