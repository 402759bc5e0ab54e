// A spin button bound by the device memory API to a part's volume, drawn from the editor's
// inc/dec picture (2 columns x 3 rows of 17 x 17): the halves step, holding repeats by the
// intervals of its timers (fired by the test, never waited out), keys and the wheel step, and
// the memory API's inc/dec mode turns it round.
#include "widgets/spin/CSpinButton.h"
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/tests/support/Pictures.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

// One point in each half of the 17 x 17 control, both in its middle column.
const QPoint kUpper(8, 4);
const QPoint kLower(8, 14);

class SpinButtonTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        // A failed assertion here ends SetUp() and gtest then skips the test body, so no test runs
        // on a picture of another layout. The cells are 34 / 2 = 17 wide and 51 / 3 = 17 high.
        ASSERT_EQ(strip.size(), QSize(34, 51));
        spin = &add<CSpinButton>(kVolume, QRect(30, 30, 17, 17));
        spin->setCombinedImage(strip);
        spin->setnImageCategories(2);
        bindToPart();
        // An assertion failing inside bindToPart() only leaves that function, so the binding is
        // checked here again.
        ASSERT_TRUE(spin->connected);
    }
    // Finds a timer by its object name. The result is dereferenced unchecked, so the name must
    // match the one the control gives its timer.
    QTimer& timer(const char* name) const { return *spin->findChild<QTimer*>(QLatin1String(name)); }
    // Emits the timer's signal directly. This needs no waiting and works on a stopped timer too,
    // and it neither stops nor restarts the timer; only the connected handler can do that.
    static void fire(QTimer& t) { QMetaObject::invokeMethod(&t, "timeout"); }
    // Compares the whole control with one cell of the picture. The column is the image chosen by
    // setCurrentImage(); row 0 is the resting state, 1 the upper half lit and 2 the lower half
    // lit.
    bool shows(int column, int row) const {
        return pictures::samePixels(pictures::rendered(*spin),
                                    pictures::cell(strip, 2, 3, column, row));
    }

    QPixmap strip = pictures::artwork(":/img/common/kolq_nsw_incdec.png");
    CSpinButton* spin = nullptr;
};

TEST_F(SpinButtonTest, TheHalvesStepAndTheStepsLeaveAsParameterChanges) {
    setValue(*spin, 64);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, kUpper);
    EXPECT_EQ(value(*spin), 65);
    EXPECT_TRUE(shows(0, 1)); // the up row while the highlight lasts
    EXPECT_EQ(timer("clickTimer").interval(), 100);
    fire(timer("clickTimer"));
    EXPECT_TRUE(shows(0, 0));
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, kLower);
    EXPECT_EQ(value(*spin), 64);
    EXPECT_TRUE(shows(0, 2));
    spin->setCurrentImage(1);
    // The highlight timer has not been fired since the second click, so the lower row is still lit
    // in the other column.
    EXPECT_TRUE(shows(1, 2));
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 65),
                                          partChange(SX::MLT::MP_VOLUME, 64)));
}

TEST_F(SpinButtonTest, TheInstrumentsChangeIsShownWithItsTextAndNoEcho) {
    QSignalSpy texts(spin, qOverload<const QString&>(&CSpinButton::valueChanged));
    receive(partChange(SX::MLT::MP_VOLUME, 100));
    // The new value reaches the control through the event loop, so events are run until it
    // arrives.
    ASSERT_TRUE(runEventsUntil([&] { return spin->value() == 100; }));
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_FALSE(texts.last().first().toString().isEmpty());
    EXPECT_TRUE(api->written.empty());
}

TEST_F(SpinButtonTest, HoldingRepeatsAfter300MsThenEvery100MsAndStopsAtTheMaximumEvenWithLoop) {
    spin->setLoop(true);
    setValue(*spin, 125);
    QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, kUpper);
    EXPECT_EQ(value(*spin), 126); // a step at once
    QTimer& repeat = timer("repeatTimer");
    ASSERT_TRUE(repeat.isActive());
    EXPECT_EQ(repeat.interval(), 300);
    fire(repeat);
    EXPECT_EQ(value(*spin), 127);
    EXPECT_EQ(repeat.interval(), 100);
    // At 127 with loop on, a single key press would go to 0; the repetition stays at 127 and drops
    // the highlight.
    fire(repeat);
    EXPECT_EQ(value(*spin), 127); // the repetition never wraps
    EXPECT_EQ(spin->highlight(), CSpinButton::kNormal);
    QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, kUpper);
    // One more tick after the release must find the button up, stop the timer and change nothing.
    fire(repeat);
    EXPECT_FALSE(repeat.isActive());
    // Exactly two messages: neither the tick at the maximum nor the one after the release sends
    // anything.
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 126),
                                          partChange(SX::MLT::MP_VOLUME, 127)));
}

TEST_F(SpinButtonTest, DraggingIntoTheOtherHalfReversesTheRepetition) {
    setValue(*spin, 64);
    QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, kUpper);
    EXPECT_EQ(value(*spin), 65);
    QTest::mouseMove(spin, kLower);
    EXPECT_EQ(spin->pressedPart(), CSpinButton::kLowerPart);
    fire(timer("repeatTimer"));
    fire(timer("repeatTimer"));
    // The press gave 65 and the two ticks take off one each, so the move into the lower half makes
    // no step of its own.
    EXPECT_EQ(value(*spin), 63);
    QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, kLower);
}

TEST_F(SpinButtonTest, LoopWrapsOneUpKeyButNotAnAutoRepeatedOne) {
    struct Case {
        const char* name;
        bool loop;
        bool autoRepeat;
        int after;
    } cases[] = {{"with loop", true, false, 0},
                 {"with loop, repeated", true, true, 127},
                 {"without loop", false, false, 127}};
    for (const Case& c : cases) {
        spin->setLoop(c.loop);
        setValue(*spin, 127);
        // Built by hand because QTest::keyClick cannot mark a key press as auto-repeated.
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), c.autoRepeat);
        QApplication::sendEvent(spin, &up);
        EXPECT_EQ(value(*spin), c.after) << c.name;
    }
}

TEST_F(SpinButtonTest, IncDecModes2And3DecrementOnTheUpperHalfAndSwapTheRows) {
    struct Case {
        int mode;
        int change;
        int row; // the row drawn after a click on the upper half
    } cases[] = {{0, 1, 1}, {1, 1, 1}, {2, -1, 1}, {3, -1, 1}};
    for (const Case& c : cases) {
        setPreference(kPrefIncDecMode, c.mode);
        setValue(*spin, 64);
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, kUpper);
        EXPECT_EQ(value(*spin), 64 + c.change) << c.mode;
        EXPECT_TRUE(shows(0, c.row)) << c.mode;
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, kLower);
        // Turns row 1 into row 2, the lower half's.
        EXPECT_TRUE(shows(0, 3 - c.row)) << c.mode;
    }
}

TEST_F(SpinButtonTest, OneWheelStepPerEventBelowTheTopRowsAndRightOfTheLeftColumn) {
    struct Case {
        QPoint at;
        int delta;
        int change;
    } cases[] = {{QPoint(8, 8), 360, 1},
                 {QPoint(8, 8), -30, -1},
                 {QPoint(8, 2), 120, 0},
                 {QPoint(0, 8), 120, 0},
                 {QPoint(16, 16), 120, 1}};
    for (const Case& c : cases) {
        setValue(*spin, 64);
        QWheelEvent wheel(c.at, spin->mapToGlobal(QPointF(c.at)), QPoint(), QPoint(0, c.delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin, &wheel);
        EXPECT_EQ(value(*spin), 64 + c.change) << c.at.x() << "," << c.at.y();
    }
}

} // namespace
