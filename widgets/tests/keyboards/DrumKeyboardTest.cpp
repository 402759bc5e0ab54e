// The drum-key chooser of the initialise dialog, unbound: a click switches the key's element
// and plays the note, a drag paints that state over the keys it crosses, reporting each key
// switched once; the plain keyboard's own element states behave the same way in code.
#include "testsupport/QtTestApplication.h"
#include "widgets/keyboards/CDrumKeyboard.h"
#include "widgets/tests/keyboards/PanelKeyboard.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace panel_keyboard;

// Sends synthetic mouse events to a drum keyboard and checks the result through three signal
// spies, the element state of each note and a rendered picture. Mouse input and state queries use
// note numbers while setElementOnOff takes an element index, and the two differ by 24, so note 36
// is element 12. The spies count from construction, so a test that prepares element states clears
// them before it acts.
class DrumKeyboardTest : public ::testing::Test {
protected:
    DrumKeyboardTest() {
        configure(*keys);
        keys->elementOnKeyColor = QColor(0, 255, 255);
        keys->elementOnKeyColorAlpha = 255;
        // configure made the push colour the same cyan as the element colour above; a different
        // one here means that cyan in a picture can only come from a switched element.
        keys->pushKeyColor = QColor(255, 128, 255);
        window.setGeometry(0, 0, 700, 80);
        window.show();
    }
    // Collects the notes whose state is exactly 1, so a note without an element, which reports -1,
    // is left out just like one that is off.
    std::vector<int> onKeys(int from, int to) const {
        std::vector<int> on;
        for (int note = from; note <= to; ++note)
            if (keys->getElementOnOffStateValue(note) == 1)
                on.push_back(note);
        return on;
    }
    // This is a key point: mouse events need it shifted by at(), while pixel lookups use it
    // directly.
    QPoint on(int note) const { return inside(*keys, note); }

    // Members are built in declaration order, and a QWidget needs the application to exist first.
    QApplication& application = testApplication();
    QWidget window;
    CDrumKeyboard* keys = new CDrumKeyboard(&window);
    QSignalSpy changed{keys, &CKeyboard::elementOnOffChanged};
    QSignalSpy played{keys, &CKeyboard::keyOn};
    QSignalSpy released{keys, &CKeyboard::keyOff};
};

TEST_F(DrumKeyboardTest, AClickSwitchesAnOffKeyOnAndPlaysIt) {
    QTest::mousePress(keys, Qt::LeftButton, Qt::NoModifier, at(on(36)));
    EXPECT_EQ(onKeys(24, 96), std::vector<int>{36});
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(played.count(), 1);
    EXPECT_EQ(played.at(0).at(0).toInt(), 36);
    QTest::mouseRelease(keys, Qt::LeftButton, Qt::NoModifier, at(on(36)));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 36);
    const QImage shown = picture(*keys);
    EXPECT_EQ(shown.pixelColor(on(36)), QColor(0, 255, 255));
    EXPECT_EQ(shown.pixelColor(on(38)).alpha(), 0);
}

// One move jumps from 36 to 41, so the keys between are switched without a mouse event of their
// own. They do not sound: only 36 and 41 are played, and each is released.
TEST_F(DrumKeyboardTest, ADragFromAnOnKeySwitchesOffTheOnKeysItCrosses) {
    for (int note : {36, 38, 40, 41, 50})
        keys->setElementOnOff(note - 24, true);
    changed.clear();
    QTest::mousePress(keys, Qt::LeftButton, Qt::NoModifier, at(on(36)));
    QTest::mouseMove(keys, at(on(41)));
    QTest::mouseRelease(keys, Qt::LeftButton, Qt::NoModifier, at(on(41)));
    EXPECT_EQ(onKeys(24, 96), std::vector<int>{50});
    EXPECT_EQ(changed.count(), 4); // 36, 38, 40, 41; the keys already off change nothing
    // The sounding note followed the mouse and ended with the release.
    EXPECT_EQ(played.count(), 2);
    EXPECT_EQ(released.count(), 2);
    EXPECT_FALSE(keys->isNoteOn(41));
}

TEST_F(DrumKeyboardTest, AClickBelowTheKeysTogglesItsColumn) {
    // Row 56 lies below the last key row, 54, so only the x position can pick the key.
    QTest::mouseClick(keys, Qt::LeftButton, Qt::NoModifier, at(QPoint(on(36).x(), 56)));
    EXPECT_EQ(onKeys(24, 96), std::vector<int>{36});
    QTest::mouseClick(keys, Qt::LeftButton, Qt::NoModifier, at(QPoint(on(36).x(), 56)));
    EXPECT_TRUE(onKeys(24, 96).empty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(DrumKeyboardTest, AKeyBelowTheDrumKeysPlaysButSwitchesNothing) {
    QTest::mouseClick(keys, Qt::LeftButton, Qt::NoModifier, at(on(23)));
    EXPECT_EQ(played.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(keys->getElementOnOffStateValue(23), -1);
    EXPECT_EQ(keys->convertNoteToElement(23), -1);
    // The conversion is a plain subtraction without clamping: 21 - 24 = -3.
    EXPECT_EQ(keys->convertNoteToElement(21), -3);
}

TEST_F(DrumKeyboardTest, ElementStatesInCodeReportEachChangeOnce) {
    CKeyboard plain;
    QSignalSpy plainChanged(&plain, &CKeyboard::elementOnOffChanged);
    plain.setElementOnOff(5, true);
    plain.setElementOnOff(5, true);
    EXPECT_EQ(plain.getElementOnOffStateValue(24 + 5), 1);
    EXPECT_EQ(plainChanged.count(), 1);
    plain.allOnOff(true);
    // Element 5 was already on and reported, so allOnOff adds kElements - 1 reports to that first
    // one.
    EXPECT_EQ(plainChanged.count(), CKeyboard::kElements);
    plain.allOnOff(true);
    EXPECT_EQ(plainChanged.count(), CKeyboard::kElements);
    plain.setElementOnOff(CKeyboard::kElements, false); // past the last element
    EXPECT_EQ(plainChanged.count(), CKeyboard::kElements);
    EXPECT_EQ(plain.getSelectElementValue(), -1);
}

} // namespace
