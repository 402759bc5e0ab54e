// Edits of an effect window in the real editor host, end to end over the MIDI transport to
// the simulated instrument: from the controls to the instrument and back, and the undo steps a
// gesture makes. The window is the master effect's, whose block needs no part to be chosen.
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace effect_test;
using namespace test_effect;
using console_test::Bytes;
using console_test::SimulatedInstrument;

namespace {

// The master effect block's kParameter1 at the instrument (element 44, parameter 6).
constexpr short kElement = 44;
constexpr short kParam = 6;
constexpr short kTypeIndex = 3;
// A master effect type whose first and third slots run 0..127, as the test effect's drive and
// level do: "Slice".
constexpr int kSliceType = 8;
Bytes driveChange(unsigned char value) {
    return SimulatedInstrument::parameterChange(0x36, 0x11, 0x03, {0x00, value});
}

class EffectEdits : public EffectHostFixture {
protected:
    EffectEdits() {
        setEditorValue(kElement, kTypeIndex, kSliceType);
        window = open(3);
        EXPECT_NE(window, nullptr);
        if (window)
            layout = layoutOf(window);
        instrument.forget();
        api->MAPI_flushUndoBuffers();
    }
    int drive() const { return window->notifier(0)->getValue(); }
    // Sets the instrument's value as the instrument would and waits for it to reach the
    // effect (the memory API holds it a little before the notifier's slot runs).
    void instrumentSets(unsigned char value) {
        instrument.transmit(driveChange(value));
        ASSERT_TRUE(runEventsUntil(
            [&] { return window->storage()->GetZKitValue(kDrive) == static_cast<float>(value); }));
    }
    void wheel(const QPoint& at, std::uint64_t time) {
        clock.now = time;
        QWheelEvent event(QPointF(at), window->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    }

    ZlmEditor* window = nullptr;
    TestEffectLayout* layout = nullptr;
    SteppedClock clock;
    const QPoint dial = centreOf(kDialRect);
};

TEST_F(EffectEdits, ADragSendsTheBoundParameterAndMakesOneUndoStep) {
    prefs.setProperty(517, 2); // linear knobs: a drag upwards turns right
    ASSERT_EQ(drive(), 0);
    drag(window, dial, {dial - QPoint(0, 5), dial - QPoint(0, 10), dial - QPoint(0, 20)});
    const int value = drive();
    ASSERT_GT(value, 0);
    const std::vector<Bytes> got = instrumentGot(1);
    EXPECT_EQ(got.back(), driveChange(static_cast<unsigned char>(value)));
    // Every change of the drag is at the block's kParameter1.
    Bytes address = driveChange(0);
    address.resize(8);
    for (const Bytes& m : got)
        EXPECT_EQ(Bytes(m.begin(), m.begin() + 8), address);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(drive(), 0);
}

TEST_F(EffectEdits, AnUnboundParameterStaysInTheEffectAndInstrumentUnitsAreWhole) {
    // The effect's own switch first: the instrument hears nothing of it.
    drag(window, centreOf(kSwitchRect), {centreOf(kSwitchRect) + QPoint(8, 0)});
    EXPECT_EQ(window->storage()->GetItemizedValue(kMode), 1);
    // The slider's linear units: 63.9 is 63 at the instrument.
    layout->SetEffectParameter(kLevel, 63.9f / 127.0f);
    EXPECT_EQ(instrumentGot(1).front(),
              SimulatedInstrument::parameterChange(0x36, 0x11, 0x07, {0x00, 63}));
    EXPECT_EQ(window->notifier(2)->getValue(), 63);
}

TEST_F(EffectEdits, TheInstrumentsValueMovesTheControlAtTheNextTickInTheInstrumentsRange) {
    // The memory API's range replaced the effect's 0..100.
    EXPECT_EQ(window->storage()->GetZKitMaxValue(kDrive),
              static_cast<float>(api->MAPI_getIndParamMax(kElement, kParam, 0, nullptr)));
    EXPECT_NE(window->storage()->GetZKitMaxValue(kDrive), kToolkitMax);
    // The value reaches the effect at once and its controls at the next idle pass: the tick's
    // (or a paint's, which runs one too).
    instrumentSets(32);
    tick(window);
    EXPECT_FLOAT_EQ(layout->dial->GetValue(), 32.0f / 127.0f);
    EXPECT_TRUE(instrument.messages().empty());
}

TEST_F(EffectEdits, ARangeTheMemoryApiChangesReachesTheControls) {
    // Another effect type of the block: kParameter1 then runs 0..5.
    setEditorValue(kElement, kTypeIndex, 6);
    ASSERT_EQ(api->MAPI_getIndParamMax(kElement, kParam, 0, nullptr), 5);
    instrumentSets(4);
    EXPECT_EQ(window->storage()->GetZKitMaxValue(kDrive), 5.0f);
    EXPECT_FLOAT_EQ(window->storage()->GetResolution(kDrive), 1.0f / 6.0f);
    tick(window);
    EXPECT_FLOAT_EQ(layout->dial->GetValue(), 4.0f / 5.0f);
    // An edit is in the new range: the top of the dial is 5.
    instrument.forget();
    layout->SetEffectParameter(kDrive, 1.0f);
    EXPECT_EQ(instrumentGot(1).back(), driveChange(5));
}

TEST_F(EffectEdits, ControlClickResetsABoundParameterInOneUndoStep) {
    instrumentSets(40);
    const int standard = api->MAPI_getIndParamDefault(kElement, kParam, 0, false, nullptr);
    ASSERT_NE(standard, 40);
    sendMouse(window, QEvent::MouseButtonPress, dial, Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier);
    sendMouse(window, QEvent::MouseButtonRelease, dial, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(drive(), standard);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(drive(), 40);

    // With Shift the value stays; the step is recorded all the same.
    api->MAPI_flushUndoBuffers();
    sendMouse(window, QEvent::MouseButtonPress, dial, Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier | Qt::ShiftModifier);
    sendMouse(window, QEvent::MouseButtonRelease, dial, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(drive(), 40);
    EXPECT_EQ(api->MAPI_canUndoRedo(true), S_OK);

    // On the effect's own switch the click is the switch's.
    api->MAPI_flushUndoBuffers();
    const std::int64_t mode = window->storage()->GetItemizedValue(kMode);
    const QPoint right = centreOf(kSwitchRect) + QPoint(8, 0);
    sendMouse(window, QEvent::MouseButtonPress, right, Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier);
    sendMouse(window, QEvent::MouseButtonRelease, right, Qt::LeftButton, Qt::NoButton);
    EXPECT_NE(window->storage()->GetItemizedValue(kMode), mode);
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
}

TEST_F(EffectEdits, WheelStepsWithinHalfTheCursorFlashTimeMakeOneUndoStep) {
    QApplication::setCursorFlashTime(1000);
    window->setClock(&clock);
    instrumentSets(40);
    // The pointer rests on the dial: the next tick shows the value and makes the dial the
    // pane under the pointer, which takes the wheel.
    QCursor::setPos(window->mapToGlobal(dial));
    tick(window);
    ASSERT_EQ(layout->GetPaneByMouseOver(), layout->dial);
    wheel(dial, 10000);
    wheel(dial, 10300);
    EXPECT_EQ(drive(), 42);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(drive(), 40);

    api->MAPI_flushUndoBuffers();
    tick(window);
    wheel(dial, 20000);
    wheel(dial, 20600);
    EXPECT_EQ(drive(), 42);
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(drive(), 40);
}

TEST_F(EffectEdits, KeysOnTheLastEditedControlShareTheWheelsUndoWindowAndAreAccepted) {
    QApplication::setCursorFlashTime(1000);
    window->setClock(&clock);
    instrumentSets(40);
    QCursor::setPos(window->mapToGlobal(dial));
    tick(window);
    wheel(dial, 10000);
    auto press = [&](std::uint64_t time) {
        clock.now = time;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &key);
        return key.isAccepted();
    };
    EXPECT_TRUE(press(10300));
    EXPECT_EQ(drive(), 42);
    EXPECT_TRUE(press(10900)); // after 10300 + 501: a step of its own
    EXPECT_EQ(drive(), 43);
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(drive(), 40);
}

TEST_F(EffectEdits, KnobAndSliderPreferencesReachTheEditModesAtTheNextPress) {
    struct Case {
        int knob;
        int slider;
        std::int64_t dialMode;
        std::int64_t sliderMode;
    };
    for (const Case c : {Case{2, 0, 2, 1}, Case{1, 3, 1, 0}, Case{0, 2, 0, 3}, Case{7, 9, 0, 0}}) {
        SCOPED_TRACE(c.knob);
        prefs.setProperty(517, c.knob);
        prefs.setProperty(518, c.slider);
        const QPoint nowhere(300, 150);
        sendMouse(window, QEvent::MouseButtonPress, nowhere, Qt::LeftButton, Qt::LeftButton);
        sendMouse(window, QEvent::MouseButtonRelease, nowhere, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(layout->dial->GetEditMode(), c.dialMode);
        EXPECT_EQ(layout->slider->GetEditMode(), c.sliderMode);
    }
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(window, &key);
    EXPECT_FALSE(key.isAccepted());
}

} // namespace
