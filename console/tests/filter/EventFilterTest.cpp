#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/EditableView.h"
#include "console/tests/support/RecordingApiFixture.h"
#include "console/tests/support/RecordingPluginSide.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace EditorValues;
using console_test::EditableView;
using console_test::RecordingApiFixture;
using console_test::RecordingPluginSide;

// A bound knob of part 2's volume: the binding installs the memory API's event filter on it.
class EventFilterTest : public RecordingApiFixture {
protected:
    static constexpr short kPart = 2;

    EventFilterTest() {
        view.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
        EXPECT_EQ(api->MAPI_assignServerPart(&view, kPart), S_OK);
        view.setValue(60);
    }

    bool send(QEvent& event) { return QApplication::sendEvent(&view, &event); }
    bool click(Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               QEvent::Type type = QEvent::MouseButtonPress) {
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        return send(event);
    }
    void release() {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        send(event);
    }
    void drag(Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, buttons,
                          Qt::NoModifier);
        send(event);
    }
    void keyUp() {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        send(event);
    }
    void wheel() {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        send(event);
    }
    int undoSteps() {
        int steps = 0;
        while (api->MAPI_performUndoRedo(true) == S_OK)
            ++steps;
        return steps;
    }

    EditableView view{nullptr, -1, -1, -1};
};

// Control-clicks reset a view that has defaults and are plain clicks on one that has none.
TEST_F(EventFilterTest, ControlClicksResetToTheDefaults) {
    const int standard =
        api->MAPI_getIndParamDefault(kMultiPartParam8, kVolume, kPart, false, nullptr);
    const int minimum = api->MAPI_getIndParamMin(kMultiPartParam8, kVolume, kPart, nullptr);
    ASSERT_NE(standard, 60);
    // A plain click steps the knob by ten; so does the double click it then gets.
    struct Case {
        int defaultKinds;
        Qt::KeyboardModifiers modifiers;
        bool reset;
        int value;
    };
    const Case cases[] = {
        {1, Qt::ControlModifier, true, standard},
        {1, Qt::ControlModifier | Qt::ShiftModifier, true, minimum},
        {2, Qt::ControlModifier, true, standard},
        {0, Qt::ControlModifier, false, 70},
        {1, Qt::NoModifier, false, 70},
    };
    for (const Case& c : cases) {
        view.setValue(60);
        view.setNumDefaultKind(c.defaultKinds);
        const int kinds = c.defaultKinds;
        const int modifiers = c.modifiers.toInt();
        const bool consumed = click(c.modifiers);
        EXPECT_EQ(view.value(), c.value) << kinds << ' ' << modifiers;
        // The second click of a reset does nothing more.
        const bool doubleConsumed = click(c.modifiers, QEvent::MouseButtonDblClick);
        release();
        if (c.reset) {
            EXPECT_TRUE(consumed && doubleConsumed) << kinds << ' ' << modifiers;
            EXPECT_EQ(view.value(), c.value) << kinds << ' ' << modifiers;
        } else {
            EXPECT_EQ(view.value(), c.value + 10) << kinds << ' ' << modifiers;
        }
    }
    // A reset is one step, undone to the value before it.
    api->MAPI_flushUndoBuffers();
    view.setValue(60);
    view.setNumDefaultKind(1);
    click(Qt::ControlModifier);
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(view.value(), 60);
}

// A press and drag make one step whose undo sends the instrument the value from before.
TEST_F(EventFilterTest, AClickAndDragIsOneStepAndItsUndoIsSent) {
    click();
    drag(Qt::LeftButton);
    drag(Qt::LeftButton);
    release();
    EXPECT_EQ(view.value(), 72);
    api->written.clear();
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(view.value(), 60);
    EXPECT_EQ(api->lastSentValue(), 60);
    EXPECT_EQ(api->MAPI_canUndoRedo(true), E_FAIL);
}

// An undo during a drag: the drag's later movement is a step of its own from the undone value.
TEST_F(EventFilterTest, ADragGoesOnAsANewStepAfterAnUndo) {
    click();
    drag(Qt::LeftButton);
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(view.value(), 60);
    drag(Qt::LeftButton);
    release();
    EXPECT_EQ(view.value(), 61);
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(view.value(), 60);
}

// Key presses and wheel turns on one view are one step until the undo timer runs out.
TEST_F(EventFilterTest, KeysAndWheelMergeUntilTheUndoTimerRunsOut) {
    keyUp();
    keyUp();
    wheel();
    EXPECT_EQ(view.value(), 63);
    QTimer* timer = api->qself()->undoTimer();
    ASSERT_NE(timer, nullptr);
    bool ranOut = false;
    QObject::connect(timer, &QTimer::timeout, [&] { ranOut = true; });
    ASSERT_TRUE(runEventsUntil([&] { return ranOut; }));
    keyUp();
    EXPECT_EQ(view.value(), 64);
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(view.value(), 60);
}

// A view without undo is edited as usual and makes no step; a disabled view is not filtered.
TEST_F(EventFilterTest, ViewsWithoutUndoMakeNoStep) {
    view.setUndoEnable(false);
    keyUp();
    click();
    EXPECT_EQ(view.value(), 71);
    EXPECT_EQ(api->MAPI_canUndoRedo(true), E_FAIL);

    view.setUndoEnable(true);
    view.setDisabledUI(true);
    view.setNumDefaultKind(1);
    EXPECT_FALSE(api->eventFilter(&view, nullptr));
    click(Qt::ControlModifier);
    EXPECT_EQ(view.value(), 81);
    EXPECT_EQ(api->MAPI_canUndoRedo(true), E_FAIL);
}

// The plug-in side hears of press, drag and release of the host parameter, not of a hover.
TEST_F(EventFilterTest, TheHostHearsWhichParameterIsTouched) {
    RecordingPluginSide plugin(VSTHostType::kHostTypeDAW);
    api->MAPI_setVSTConnectInterface(&plugin);
    int code = E_FAIL;
    const unsigned int id = api->MAPI_getVSTParamID(kMultiPartParam8, kVolume, kPart, &code);
    ASSERT_EQ(code, S_OK);
    drag(Qt::NoButton);
    EXPECT_TRUE(plugin.gestures.empty());
    click();
    drag(Qt::LeftButton);
    release();
    const std::vector<std::pair<int, unsigned int>> expected{{2, id}, {5, id}, {3, id}};
    EXPECT_EQ(plugin.gestures, expected);
    api->MAPI_setVSTConnectInterface(nullptr);
}

} // namespace
