// One step of the wheel or an arrow key, and ten of a Page key, on a continuous control of every
// shipped effect editor, in the real editor host over the MIDI transport to the simulated
// instrument: each moves the instrument's value by as many whole units up as down.
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"

#include <QCursor>
#include <QKeyEvent>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

using namespace effect_test;
using console_test::Bytes;
using console_test::SimulatedInstrument;

namespace {

// Where a window edits: the block's element and the high and middle bytes of its addresses, the
// editor index that opens the window there, and whether a part must be assigned first.
struct Placement {
    short element;
    unsigned char high;
    unsigned char middle;
    int editorIndex;
    bool onPart;
};
constexpr Placement kPartInsertion{61, 0x40, 0x03, 1, true};
constexpr Placement kMaster{44, 0x36, 0x11, 3, false};
constexpr Placement kReverb{39, 0x36, 0x01, 1, false};

struct Editor {
    const char* name;
    const char* guidText;
    Placement placement;
    int effectType; // the block's effect type that selects the editor
    YRect control;  // a knob, or a reverb slider
    int index;      // the control's memory-API index
};

const Editor kEditors[] = {
    {"touch wah Over Drive",
     "{6ff672dd-60b1-4c8c-90db-bb79c1a33738}",
     kPartInsertion,
     36,
     {139, 63, 161, 85},
     6},
    {"auto wah Speed",
     "{92cfd0b7-155c-4524-8ebc-0384bca441a8}",
     kPartInsertion,
     35,
     {61, 63, 83, 85},
     0},
    {"pedal wah Reso.",
     "{6f3d7a35-134b-4086-93ba-5fb9e9c0b658}",
     kPartInsertion,
     37,
     {191, 112, 213, 134},
     3},
    {"compressor Input", "{571ac43b-f1e4-483f-b516-3dbb619a467f}", kMaster, 2, {42, 52, 65, 75}, 0},
    {"room reverb Reverb Time",
     "{fe6de772-986c-4181-aec5-9773aa39ea08}",
     kReverb,
     4,
     {95, 83, 159, 97},
     0},
    {"hall reverb Decay",
     "{b0c4803f-a6d3-4503-b7ed-5ea18b21ea4a}",
     kReverb,
     1,
     {227, 139, 291, 153},
     8},
    {"stereo phaser MANUAL",
     "{d577377b-3003-49bb-b0ec-5c01694fbda7}",
     kPartInsertion,
     22,
     {119, 33, 143, 57},
     1},
    {"mono phaser SPEED",
     "{0b6364f7-5001-444b-a9dd-8cc020e12a3b}",
     kPartInsertion,
     21,
     {69, 33, 93, 57},
     0},
    {"flanger FEEDBACK",
     "{0642d776-aa2e-4a3a-95d3-9f619a81186e}",
     kPartInsertion,
     17,
     {219, 33, 243, 57},
     3},
    {"equaliser EQ2 G",
     "{6cf6426e-4b07-453c-af0d-f36444049e2f}",
     kPartInsertion,
     48,
     {94, 118, 120, 142},
     4},
};

class EffectKnobSteps : public EffectHostFixture {
protected:
    EffectKnobSteps()
        : EffectHostFixture(
              {QStringLiteral(KRQX_WAH_TOUCH_ADDON), QStringLiteral(KRQX_WAH_AUTO_ADDON),
               QStringLiteral(KRQX_WAH_PEDAL_ADDON), QStringLiteral(KRQX_COMP418_ADDON),
               QStringLiteral(KRQX_REVERB_ROOM_ADDON), QStringLiteral(KRQX_REVERB_HALL_ADDON),
               QStringLiteral(KRQX_PHASER_STEREO_ADDON), QStringLiteral(KRQX_PHASER_MONO_ADDON),
               QStringLiteral(KRQX_FLANGER_ADDON), QStringLiteral(KRQX_EQ733_ADDON)}) {}

    ZlmEditor* openAt(const Editor& e) {
        const Placement& p = e.placement;
        setEditorValue(p.element, kTypeIndex, e.effectType);
        ZlmEditor* window = open(e.guidText, p.editorIndex);
        if (window != nullptr && p.onPart)
            api->MAPI_assignServer(window, 0, 0, -1);
        return window;
    }
    // The instrument's message that sets the block's kParameter(index + 1): the value in two
    // 7-bit bytes, high first.
    static Bytes parameterChange(const Placement& p, int index, int value) {
        return SimulatedInstrument::parameterChange(
            p.high, p.middle, static_cast<unsigned char>(0x03 + 2 * index),
            {static_cast<unsigned char>((value >> 7) & 0x7F),
             static_cast<unsigned char>(value & 0x7F)});
    }
    int limit(const Editor& e, bool max) {
        const short param = static_cast<short>(kFirstParam + e.index);
        return max ? api->MAPI_getIndParamMax(e.placement.element, param, 0, nullptr)
                   : api->MAPI_getIndParamMin(e.placement.element, param, 0, nullptr);
    }
    // Waits until the instrument's last change of the block is the control's parameter at value.
    bool instrumentGets(const Editor& e, int value) {
        const Bytes expected = parameterChange(e.placement, e.index, value);
        return runEventsUntil([&] {
            const std::vector<Bytes> changes =
                parameterChangesAt(e.placement.high, e.placement.middle);
            return !changes.empty() && changes.back() == expected;
        });
    }
    static void wheel(ZlmEditor* window, const QPoint& at, int notches) {
        QWheelEvent event(QPointF(at), window->mapToGlobal(QPointF(at)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(window, &event);
    }
    static void press(ZlmEditor* window, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }

    static constexpr short kTypeIndex = 3;
    static constexpr short kFirstParam = 6;
};

TEST_F(EffectKnobSteps, WheelArrowsAndPageKeysMoveByWholeUnitsBothWays) {
    struct Step {
        const char* name;
        std::function<void(ZlmEditor*, const QPoint&)> perform;
        int by;
    };
    const Step steps[] = {
        {"wheel up", [](ZlmEditor* w, const QPoint& at) { wheel(w, at, 1); }, 1},
        {"wheel down", [](ZlmEditor* w, const QPoint& at) { wheel(w, at, -1); }, -1},
        {"Up", [](ZlmEditor* w, const QPoint&) { press(w, Qt::Key_Up); }, 1},
        {"Down", [](ZlmEditor* w, const QPoint&) { press(w, Qt::Key_Down); }, -1},
        {"Right", [](ZlmEditor* w, const QPoint&) { press(w, Qt::Key_Right); }, 1},
        {"Left", [](ZlmEditor* w, const QPoint&) { press(w, Qt::Key_Left); }, -1},
        {"Page Up", [](ZlmEditor* w, const QPoint&) { press(w, Qt::Key_PageUp); }, 10},
        {"Page Down", [](ZlmEditor* w, const QPoint&) { press(w, Qt::Key_PageDown); }, -10},
    };
    for (const Editor& e : kEditors) {
        SCOPED_TRACE(e.name);
        ZlmEditor* window = openAt(e);
        ASSERT_NE(window, nullptr);
        const int low = limit(e, false), high = limit(e, true);
        ASSERT_GE(high - low, 20);
        int value = (low + high) / 2;
        instrumentSends(window, parameterChange(e.placement, e.index, value), e.index, value);
        // The pointer rests on the control: the next tick makes it the pane under the pointer,
        // which takes the wheel; the wheel makes it the one the keys act on.
        const QPoint at = centreOf(e.control);
        QCursor::setPos(window->mapToGlobal(at));
        tick(window);
        instrument.forget();
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            s.perform(window, at);
            // The widget writes through the notifier at once; the instrument hears it later.
            const int now = window->notifier(e.index)->getValue();
            EXPECT_EQ(now, value + s.by);
            if (now == value + s.by)
                EXPECT_TRUE(instrumentGets(e, now));
            value = now;
            tick(window);
        }
        window->close();
    }
}

} // namespace
