// A dial bound to a part's volume in the served models, turned with simulated mouse, wheel and
// keys in every knob mode: each edit is in the model and reaches the instrument's bytes.
#include "widgets/dials/CDial.h"
#include "widgets/tests/support/EditorWindow.h"
#include "widgets/tests/support/WidgetFixture.h"

#include <QTest>

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

class DialInputTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        dial = &add<CDial>(kVolumeAddress, QRect(10, 10, 32, 32));
        bind();
        setVolume(0);
    }
    void setVolume(int v) {
        api->MAPI_setIndParam(dial->element(), dial->param(), dial->channel(), v,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        bridge.clear();
    }
    void move(QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseEvent(QTest::MouseMove, dial, Qt::NoButton, modifiers, to);
    }
    // The point at that angle from 12 o'clock, on a circle inside the dial.
    QPoint at(double degree) const {
        const double r = degree * std::numbers::pi / 180.0;
        return QPoint(16 + static_cast<int>(std::lround(12 * std::sin(r))),
                      16 - static_cast<int>(std::lround(12 * std::cos(r))));
    }

    CDial* dial = nullptr;
};

TEST_F(DialInputTest, TakesItsRangeAndValueFromTheModel) {
    EXPECT_EQ(dial->minimum(), 0);
    EXPECT_EQ(dial->maximum(), 127);
    receiveVolume(kPart, 90);
    EXPECT_EQ(dial->value(), 90);
    EXPECT_TRUE(bridge.messages().empty()); // shown, not written back
}

TEST_F(DialInputTest, AbsoluteModeSetsTheValueUnderThePointerAtOnce) {
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, at(0)); // 12 o'clock: the centre
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 64);
    EXPECT_THAT(bridge.messages(), ElementsAre(partVolumeChange(kPart, 64)));
    move(at(90));
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, at(90));
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 102); // 240 of 300 degrees
    EXPECT_EQ(bridge.messages().back(), partVolumeChange(kPart, 102));
}

TEST_F(DialInputTest, APressInTheGapSetsTheNearerEnd) {
    struct Case {
        QPoint point;
        int value;
    } cases[] = {{QPoint(10, 30), 0}, {QPoint(21, 30), 127}};
    for (const Case& c : cases) {
        setVolume(50);
        QTest::mouseClick(dial, Qt::LeftButton, Qt::NoModifier, c.point);
        EXPECT_EQ(modelValue(kPart, Words::kVolume), c.value) << c.point.x();
    }
}

TEST_F(DialInputTest, RelativeModeFollowsTheChangeOfAngleWithoutJumping) {
    api->knobMode = CDial::kRelative;
    setVolume(20);
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, at(0));
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 20);
    EXPECT_TRUE(bridge.messages().empty());
    move(at(30));
    move(at(60)); // 60 of 300 degrees: a fifth of the range
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, at(60));
    EXPECT_NEAR(modelValue(kPart, Words::kVolume), 20 + 127 / 5, 1);
}

TEST_F(DialInputTest, ShiftTurnsFourTimesSlowerAndReleasingItContinuesWithoutAJump) {
    for (int mode : {CDial::kAbsolute, CDial::kRelative}) {
        api->knobMode = mode;
        setVolume(64);
        QTest::mousePress(dial, Qt::LeftButton, Qt::ShiftModifier, at(0));
        move(at(30), Qt::ShiftModifier);
        move(at(60), Qt::ShiftModifier); // 60 degrees, a quarter of it counted
        EXPECT_NEAR(modelValue(kPart, Words::kVolume), 64 + 127 * 15 / 300, 1) << mode;
        QTest::mouseRelease(dial, Qt::LeftButton, Qt::ShiftModifier, at(60));
    }
    // Mode 1: the value goes on from where the fine turn left it.
    setVolume(64);
    QTest::mousePress(dial, Qt::LeftButton, Qt::ShiftModifier, at(0));
    move(at(60), Qt::ShiftModifier);
    const int fine = modelValue(kPart, Words::kVolume);
    move(at(62));
    EXPECT_NEAR(modelValue(kPart, Words::kVolume), fine, 1);
    move(at(92));
    EXPECT_NEAR(modelValue(kPart, Words::kVolume), fine + 127 * 30 / 300, 1);
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, at(92));
}

TEST_F(DialInputTest, LinearModeCountsPixelsRightAndUpAndStopsAtTheEnds) {
    api->knobMode = CDial::kLinear;
    const QPoint centre(15, 15); // (width - 1) / 2
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(QCursor::pos(), dial->mapToGlobal(centre)); // pinned to the centre
    move(centre + QPoint(50, 0));
    move(centre + QPoint(0, -30)); // the cursor was put back at the centre in between
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 80);
    move(centre + QPoint(100, 0)); // stops at the maximum...
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 127);
    move(centre + QPoint(-7, 0)); // ...and comes back from it at once
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 120);
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // With Shift a quarter of the distance counts.
    setVolume(0);
    QTest::mousePress(dial, Qt::LeftButton, Qt::ShiftModifier, centre);
    move(centre + QPoint(40, 0), Qt::ShiftModifier);
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::ShiftModifier, centre);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 10);
}

TEST_F(DialInputTest, WheelNotchesStepTheValueAndHandTheFocusToTheEditorWindow) {
    auto* window = new EditorWindow(form.get());
    window->setGeometry(0, 0, 100, 100);
    window->setFocusPolicy(Qt::StrongFocus);
    dial->setParent(window);
    dial->show();
    window->show();
    struct Case {
        int delta;
        int change;
    } cases[] = {{120, 1}, {60, 0}, {-240, -2}, {360, 3}};
    for (const Case& c : cases) {
        setVolume(64);
        QWheelEvent wheel(QPointF(16, 16), dial->mapToGlobal(QPointF(16, 16)), QPoint(),
                          QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(dial, &wheel);
        EXPECT_EQ(modelValue(kPart, Words::kVolume), 64 + c.change) << c.delta;
    }
    EXPECT_EQ(form->focusWidget(), window);
}

TEST_F(DialInputTest, ArrowAndPageKeysStepTheValue) {
    dial->setPageStep(10);
    struct Case {
        Qt::Key key;
        int change;
    } cases[] = {{Qt::Key_Up, 1},    {Qt::Key_Right, 1},   {Qt::Key_Down, -1},
                 {Qt::Key_Left, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
    for (const Case& c : cases) {
        setVolume(64);
        QTest::keyClick(dial, c.key);
        EXPECT_EQ(modelValue(kPart, Words::kVolume), 64 + c.change) << c.key;
    }
}

// A dial whose arc ends before its range (names that stop at 60): the pointer turns over 0 to 60
// while every value of the range stays the model's, shown at the end of the arc.
TEST_F(DialInputTest, AShorterTravelMovesThePointerOnlyAndKeepsTheRange) {
    dial->setTravelMaximum(60);
    EXPECT_EQ(dial->maximum(), 127);
    EXPECT_EQ(dial->travelMaximum(), 60);
    EXPECT_DOUBLE_EQ(dial->degreeFromValue(60), 300);
    receiveVolume(kPart, 100);
    EXPECT_EQ(dial->value(), 100);
    EXPECT_DOUBLE_EQ(dial->degreeFromValue(dial->value()), 300); // at the end, not wrapped
    EXPECT_TRUE(bridge.messages().empty());
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, at(0)); // the middle of the arc
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, at(0));
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 30);
    setVolume(60);
    QTest::keyClick(dial, Qt::Key_Up); // the keys step on through the range
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 61);
    // Outside the range the arc is the range's again.
    dial->setTravelMaximum(200);
    EXPECT_EQ(dial->travelMaximum(), 127);
    dial->clearTravelMaximum();
    EXPECT_DOUBLE_EQ(dial->degreeFromValue(64), 300.0 * 64 / 127);
}

} // namespace
