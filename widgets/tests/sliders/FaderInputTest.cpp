// A horizontal fader on a part's volume, bound by the device memory API and driven with
// simulated mouse, keys and wheel in each slider mode of the editor's preferences: 0..127 over
// 254 pixels of travel, so one value every 2 pixels.
#include "widgets/sliders/CFader.h"
#include "widgets/tests/sliders/DeviceFormFixture.h"

#include <QApplication>
#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace sliders_test;
using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

class FaderInputTest : public DeviceFormFixture {
protected:
    // The knob (7 wide) travels 254 pixels: x = 2 × value.
    static constexpr int kWidth = 261;
    static constexpr int kY = 8; // 5 once the pointer correction is applied: inside the knob

    void SetUp() override {
        fader = add<CFader>(kVolumeAddress, QRect(10, 10, kWidth, 11));
        fader->setOrientation(Qt::Horizontal);
        fader->setThumbImage(pictures::artwork(":/img/common/kolq_skb_s.png"));
        bindToPart();
        ASSERT_TRUE(fader->connected);
        setVolume(64);
    }
    void setVolume(int v) {
        setValue(kVolume, v);
        ASSERT_EQ(fader->value(), v);
    }
    // The widget's x that lands on the knob's pixel k once corrected by one pixel left.
    static QPoint at(int k) { return QPoint(k + 1, kY); }
    // The middle of the knob that shows v.
    static QPoint onKnob(int v) { return at(2 * v + 3); }
    void press(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mousePress(fader, Qt::LeftButton, m, p);
    }
    void move(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mouseMove(fader, p);
        // QTest's move carries no modifiers: send the move with them.
        if (m != Qt::NoModifier) {
            QMouseEvent e(QEvent::MouseMove, p, fader->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                          m);
            QApplication::sendEvent(fader, &e);
        }
    }
    void release(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mouseRelease(fader, Qt::LeftButton, m, p);
    }
    QTimer* timer(const char* name) const { return fader->findChild<QTimer*>(name); }

    CFader* fader = nullptr;
};

TEST_F(FaderInputTest, FollowsTheInstrumentWithoutAnEchoAndWritesTheUsersDrag) {
    EXPECT_EQ(fader->minValue(), 0);
    EXPECT_EQ(fader->maxValue(), 127);
    receive(SX::MLT::MP_VOLUME, 90);
    EXPECT_EQ(fader->value(), 90);
    EXPECT_EQ(fader->knobPosition(), 180);
    EXPECT_TRUE(api->written.empty());

    setSliderMode(CSlider::kTouch);
    press(onKnob(90));
    move(onKnob(90) + QPoint(20, 0));
    release(onKnob(90) + QPoint(20, 0));
    EXPECT_EQ(value(kVolume), 100);
    EXPECT_EQ(api->written.back(), partChange(SX::MLT::MP_VOLUME, 100));
}

TEST_F(FaderInputTest, APressBesideTheKnobFollowsTheSliderMode) {
    // Each mode pressed at pixel 50 (value 25) of a knob at 64, then dragged 10 pixels right.
    struct Case {
        int mode;
        int afterPress;
        int afterDrag;
    } cases[] = {
        {CSlider::kTouch, 64, 64},    // only the knob itself is dragged
        {CSlider::kJump, 24, 29},     // the knob's centre jumps to the press and drags on
        {CSlider::kRelative, 64, 69}, // the drag moves the knob from where it stood
    };
    for (const Case& c : cases) {
        setVolume(64);
        setSliderMode(c.mode);
        press(at(50));
        EXPECT_EQ(value(kVolume), c.afterPress) << c.mode;
        if (c.mode == CSlider::kRelative) {
            // The cursor was put at the centre: the pointer moves from there.
            const QPoint centre = fader->mapFromGlobal(QCursor::pos());
            move(centre + QPoint(10, 0));
        } else {
            move(at(60));
        }
        EXPECT_EQ(value(kVolume), c.afterDrag) << c.mode;
        release(at(60));
    }
}

TEST_F(FaderInputTest, RelativeModeHidesTheCursorHoldsItAtTheCentreAndPutsItBack) {
    setSliderMode(CSlider::kRelative);
    const QPoint pressed = at(50);
    press(pressed);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    const QPoint centre = fader->globalCenterPos();
    EXPECT_EQ(centre, fader->mapToGlobal(QPoint((kWidth - 1) / 2, 5)));
    EXPECT_EQ(QCursor::pos(), centre);
    move(fader->mapFromGlobal(centre) + QPoint(6, 0));
    EXPECT_EQ(QCursor::pos(), centre); // held at the centre while dragging
    move(fader->mapFromGlobal(centre) + QPoint(6, 0));
    EXPECT_EQ(value(kVolume), 70); // two moves of 6 pixels
    release(fader->mapFromGlobal(centre));
    EXPECT_EQ(QCursor::pos(), fader->mapToGlobal(pressed));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FaderInputTest, RampModeStepsAtOnceThenAfterHalfASecondThenEvery30Ms) {
    setSliderMode(CSlider::kRamp);
    press(at(200)); // beyond the knob at 128
    EXPECT_EQ(value(kVolume), 65);
    EXPECT_TRUE(fader->isRamping());
    QTimer* step = timer("rampTimer");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->interval(), 500);
    fire(step);
    EXPECT_EQ(value(kVolume), 66);
    EXPECT_EQ(step->interval(), 30);
    for (int i = 0; i < 5; ++i)
        fire(step);
    EXPECT_EQ(value(kVolume), 71);
    // The mouse falls behind the knob's reference point (knob position + 3): the ramp ends.
    move(at(100));
    EXPECT_FALSE(fader->isRamping());
    release(at(100));
    EXPECT_EQ(value(kVolume), 71);
}

TEST_F(FaderInputTest, TheRampEndsWhereTheKnobReachesTheTarget) {
    setSliderMode(CSlider::kRamp);
    setVolume(60); // reference point 123
    press(at(129));
    QTimer* step = timer("rampTimer");
    while (step && step->isActive())
        fire(step);
    EXPECT_FALSE(step->isActive());
    EXPECT_EQ(fader->getRealPosition(), 129);
    EXPECT_EQ(value(kVolume), 63);
    release(at(129));
}

TEST_F(FaderInputTest, ShiftDragsFourTimesFinerAndPinsPastTheEnds) {
    setSliderMode(CSlider::kTouch);
    press(onKnob(64), Qt::ShiftModifier);
    move(onKnob(64), Qt::ShiftModifier); // enters the fine drag
    move(onKnob(64) + QPoint(8, 0), Qt::ShiftModifier);
    EXPECT_EQ(value(kVolume), 65);
    move(onKnob(64) + QPoint(16, 0), Qt::ShiftModifier);
    EXPECT_EQ(value(kVolume), 66);
    release(onKnob(64) + QPoint(16, 0), Qt::ShiftModifier);
    EXPECT_EQ(value(kVolume), 66);

    // A new drag starts from the value it finds, not from the last drag's fine value.
    setVolume(120);
    press(onKnob(120), Qt::ShiftModifier);
    move(onKnob(120), Qt::ShiftModifier);
    EXPECT_EQ(value(kVolume), 120);
    release(onKnob(120), Qt::ShiftModifier);

    // From 120, the maximum lies 56 pixels to the right of the press (7 values × 8 pixels).
    setVolume(120);
    const QPoint start = onKnob(120);
    const int hi = start.x() + 56;
    press(start, Qt::ShiftModifier);
    move(start, Qt::ShiftModifier);
    move(QPoint(hi + 100, kY), Qt::ShiftModifier);
    EXPECT_EQ(value(kVolume), 127);
    move(QPoint(hi + 50, kY), Qt::ShiftModifier);
    EXPECT_EQ(value(kVolume), 127); // pinned until the mouse is back at the prediction
    move(QPoint(hi, kY), Qt::ShiftModifier);
    EXPECT_EQ(value(kVolume), 127);
    move(QPoint(hi - 8, kY), Qt::ShiftModifier);
    EXPECT_EQ(value(kVolume), 126);
    release(QPoint(hi - 8, kY), Qt::ShiftModifier);
}

TEST_F(FaderInputTest, ReleasingShiftOrControlEndsTheFineDragAndKeepsTheFineValue) {
    setSliderMode(CSlider::kTouch);
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control}) {
        setVolume(64);
        press(onKnob(64), Qt::ShiftModifier);
        move(onKnob(64), Qt::ShiftModifier);
        move(onKnob(64) + QPoint(12, 0), Qt::ShiftModifier); // 1.5 values
        EXPECT_TRUE(fader->fineMode());
        QTest::keyRelease(fader, key);
        EXPECT_FALSE(fader->fineMode()) << key;
        release(onKnob(64) + QPoint(12, 0));
        EXPECT_EQ(value(kVolume), 65) << key;
    }
}

TEST_F(FaderInputTest, KeysStepByLinesAndPagesAndGoToTheEnds) {
    struct Case {
        Qt::Key key;
        int from;
        int to;
    } cases[] = {{Qt::Key_Home, 64, 0},    {Qt::Key_End, 64, 127},  {Qt::Key_Up, 64, 65},
                 {Qt::Key_Right, 64, 65},  {Qt::Key_Down, 64, 63},  {Qt::Key_Left, 64, 63},
                 {Qt::Key_PageUp, 64, 74}, {Qt::Key_PageDown, 5, 0}};
    for (const Case& c : cases) {
        setVolume(c.from);
        QTest::keyClick(fader, c.key);
        EXPECT_EQ(value(kVolume), c.to) << c.key;
    }
    EXPECT_EQ(fader->state(), CSlider::kIdle);
}

TEST_F(FaderInputTest, WheelNotchesStepByThePageAndHandTheFocusToTheEditorWindow) {
    struct Case {
        Qt::Orientation orientation;
        int delta;
        int change;
    } cases[] = {{Qt::Horizontal, 240, 20},
                 {Qt::Horizontal, 60, 0},
                 {Qt::Horizontal, -120, -10},
                 {Qt::Vertical, 240, -20}};
    for (const Case& c : cases) {
        fader->setOrientation(c.orientation);
        fader->setHorDir(c.orientation == Qt::Horizontal);
        setVolume(64);
        QWheelEvent wheel(QPointF(20, 8), fader->mapToGlobal(QPointF(20, 8)), QPoint(),
                          QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(fader, &wheel);
        EXPECT_EQ(value(kVolume), 64 + c.change) << c.delta;
    }
    EXPECT_EQ(form.focusWidget(), &form);
}

// A slider of no parameter, with the style's geometry: presses beside its knob page.
class PlainSlider : public CSlider {
public:
    using CSlider::CSlider;
    int applyFlipedTransformation(int v, int, int) const override { return v; }
    int tableId() const override { return 0; }
    void repaintScreenPrimitive(QPainter&) override {}
};

TEST_F(FaderInputTest, APagePressOnAPlainSliderPagesAtOnceAfter300MsThenEvery100Ms) {
    PlainSlider slider(0, 127, 10, 0, Qt::Horizontal, &form);
    slider.setGeometry(10, 40, 261, 20);
    slider.show();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(slider.state(), CSlider::kPagingUp);
    auto* repeat = slider.findChild<QTimer*>("repeatTimer");
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->interval(), 300);
    EXPECT_TRUE(repeat->isSingleShot());
    fire(repeat);
    EXPECT_EQ(slider.value(), 10); // the delay over, the repeating starts
    EXPECT_EQ(repeat->interval(), 100);
    EXPECT_FALSE(repeat->isSingleShot());
    fire(repeat);
    fire(repeat);
    EXPECT_EQ(slider.value(), 30);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    EXPECT_FALSE(repeat->isActive());
    EXPECT_EQ(slider.state(), CSlider::kIdle);
}

} // namespace
