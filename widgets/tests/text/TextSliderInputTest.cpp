// Text sliders bound by the device memory API to a part, dragged with the cursor hidden and
// pinned, wheeled and stepped by keys: every edit is in the model and leaves as the instrument's
// parameter change, and a change the instrument sends is shown without an echo.
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/text/CTextSlider.h"

#include <QCursor>
#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

// Simulated mouse, wheel and key events go to a slider of 41 x 13 pixels, and the result is read
// from the slider, from the model behind it and from the messages in api->written. A drag depends
// on order: the press moves the cursor to the slider's centre, moves are measured from there, and
// the release puts the cursor back. Tests therefore aim moves at the centre, not at the point
// pressed.
class TextSliderInputTest : public DeviceFormFixture {
protected:
    CTextSlider& slider(const QString& address) {
        CTextSlider& s = add<CTextSlider>(address, QRect(20, 20, 41, 13));
        bindToPart();
        return s;
    }
    static QPoint centre(const QWidget& w) {
        // For 41 x 13 this gives (20, 6), the point the cursor checks below spell out.
        return QPoint((w.width() - 1) / 2, (w.height() - 1) / 2);
    }
    // A move with the left button held, the given pixels above the pinned cursor.
    static void dragUp(CTextSlider& s, int pixels, Qt::KeyboardModifiers modifiers = {}) {
        // The offset counts from the centre each time because the cursor is pinned there again
        // after a move, so successive calls add up: 20 and then -3 means 20 up, then 3 down.
        QTest::mouseEvent(QTest::MouseMove, &s, Qt::NoButton, modifiers,
                          centre(s) - QPoint(0, pixels));
    }
};

TEST_F(TextSliderInputTest, ADragMovesByTheStepOfTheRangeWidth) {
    // The expected end is from + pixels x step: 100 + 5 x 10 = 150 for the wide range, 4 + 8 x
    // 0.25 = 6 for the unbound range of 16.
    struct Case {
        const char* name;
        QString address;
        int range; // the unbound slider's, when there is no address
        int from;
        int pixels;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {"range 1: 8 pixels per value", kPortamentoMode, 0, 0, 8, {}, 1},
        {"range 127: 1 per pixel", kVolume, 0, 64, 5, {}, 69},
        {"range 16382: 10 per pixel", kWaveNumber, 0, 100, 5, {}, 150},
        {"range 16382 with Shift: 1 per pixel", kWaveNumber, 0, 100, 5, Qt::ShiftModifier, 105},
        {"unbound range 16: a quarter per pixel", QString(), 16, 4, 8, {}, 6},
        {"unbound range 32: a half per pixel", QString(), 32, 4, 8, {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTextSlider& s = slider(c.address);
        if (c.address.isEmpty())
            s.setRange(0, c.range);
        else
            ASSERT_TRUE(s.connected);
        if (c.address.isEmpty())
            s.setValue(c.from);
        else
            setValue(s, c.from);
        ASSERT_EQ(s.value(), c.from);
        // Pressed away from the centre on purpose: a drag measured from (3, 3) instead of the
        // pinned centre would give other distances.
        QTest::mousePress(&s, Qt::LeftButton, c.modifiers, QPoint(3, 3));
        dragUp(s, c.pixels, c.modifiers);
        QTest::mouseRelease(&s, Qt::LeftButton, c.modifiers, centre(s));
        EXPECT_EQ(s.value(), c.to);
        if (!c.address.isEmpty())
            EXPECT_EQ(value(s), c.to);
        // The next case adds a slider at the same place and binds the form again, so this one must
        // be gone first.
        delete &s;
    }
}

TEST_F(TextSliderInputTest, TheCursorIsHiddenAndPinnedWhileDraggingAndReturnsAfterwards) {
    CTextSlider& s = slider(kVolume);
    setValue(s, 120);
    const QPoint press(3, 4);
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, press);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    EXPECT_EQ(QCursor::pos(), s.mapToGlobal(QPoint(20, 6)));
    // 120 + 20 would be 140, which is held at 127. Were the overshoot kept, 3 pixels back would
    // give 137 and still show 127 instead of 124.
    dragUp(s, 20); // past the maximum...
    EXPECT_EQ(value(s), 127);
    EXPECT_EQ(QCursor::pos(), s.mapToGlobal(QPoint(20, 6)));
    dragUp(s, -3); // ...and back from it at once: the overshoot is not kept
    EXPECT_EQ(value(s), 124);
    QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, centre(s));
    // The override cursor belongs to the whole application, so one left behind would also hide the
    // pointer outside this slider.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QCursor::pos(), s.mapToGlobal(press));
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 127),
                                          partChange(SX::MLT::MP_VOLUME, 124)));
}

TEST_F(TextSliderInputTest, WheelNotchesStepBelowTheTopRowsAndRightOfTheLeftColumn) {
    CTextSlider& s = slider(kVolume);
    // A delta of 120 is one notch. Half a notch changes nothing, and the -240 after it still gives
    // exactly -2. The points (20, 2) and (0, 6) lie just outside the active area, (1, 3) is its
    // first corner.
    struct Case {
        QPoint at;
        int delta;
        int change;
    } cases[] = {{QPoint(20, 6), 120, 1}, {QPoint(20, 6), 60, 0}, {QPoint(20, 6), -240, -2},
                 {QPoint(20, 2), 120, 0}, {QPoint(0, 6), 120, 0}, {QPoint(40, 12), 120, 1},
                 {QPoint(1, 3), 120, 1}};
    for (const Case& c : cases) {
        setValue(s, 64);
        QWheelEvent wheel(c.at, s.mapToGlobal(QPointF(c.at)), QPoint(), QPoint(0, c.delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&s, &wheel);
        EXPECT_EQ(value(s), 64 + c.change) << c.at.x() << "," << c.at.y() << " " << c.delta;
    }
    // Wheeling must not leave the keyboard focus on the slider.
    EXPECT_EQ(form->focusWidget(), form.get());
}

TEST_F(TextSliderInputTest, ArrowAndPageKeysStepUnlessAnEntryIsOpen) {
    CTextSlider& s = slider(kVolume);
    s.setPageStep(10);
    struct Case {
        Qt::Key key;
        int change;
    } cases[] = {
        {Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
    for (const Case& c : cases) {
        setValue(s, 64);
        QTest::keyClick(&s, c.key);
        EXPECT_EQ(value(s), 64 + c.change) << c.key;
    }
    s.setEditable(true);
    setValue(s, 64);
    QTest::mouseDClick(&s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
    ASSERT_TRUE(s.isEditing());
    // Sent to the slider itself rather than to the entry box, so it is the slider's own key
    // handling that must ignore the arrow.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&s, &up);
    EXPECT_EQ(value(s), 64);
    s.abortEditing();
}

TEST_F(TextSliderInputTest, TheInstrumentsChangeIsShownWithoutAnEcho) {
    CTextSlider& s = slider(kVolume);
    receive(partChange(SX::MLT::MP_VOLUME, 99));
    // The change may arrive through the event loop, so events are run until the slider shows it.
    ASSERT_TRUE(runEventsUntil([&] { return s.value() == 99; }));
    QString expected;
    s.stringForValue(99, expected);
    EXPECT_EQ(s.currentText(), expected);
    // The expected text comes from the slider too, so without this check two empty strings would
    // pass as equal.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_TRUE(api->written.empty());
}

} // namespace
