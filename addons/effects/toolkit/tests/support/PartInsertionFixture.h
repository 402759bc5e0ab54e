#pragma once

#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"

#include <QString>
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

namespace effect_test {

// The middle of a click rectangle given relative to its control.
inline QPoint centreOfClickRect(const YRect& control, const YRect& r) {
    return centreOf({control.left + r.left, control.top + r.top, control.left + r.right,
                     control.top + r.bottom});
}

// A knob dragged up by 20 pixels: a turn to the right with linear knobs.
inline void dragKnobUp(QWidget* window, const YRect& knob) {
    const QPoint c = centreOf(knob);
    drag(window, c, {c - QPoint(0, 5), c - QPoint(0, 20)});
}

// The editor host with effect add-ons installed, for windows on part 1's first insertion block
// over the MIDI transport to the simulated instrument.
class PartInsertionFixture : public EffectHostFixture {
protected:
    static constexpr short kVoiceInsertionA = 61;
    static constexpr short kTypeIndex = 3;

    explicit PartInsertionFixture(const QStringList& addOns) : EffectHostFixture(addOns) {}

    // The add-on's part-insertion window with the block's effect type set first, as the main
    // editor's effect page sets it before it opens one, and the window assigned to the block as
    // the page assigns it.
    template <class Window> Window* openOnPart(const char* guidText, int effectType) {
        setEditorValue(kVoiceInsertionA, kTypeIndex, effectType);
        auto* window = dynamic_cast<Window*>(open(guidText, 1));
        if (window != nullptr)
            api->MAPI_assignServer(window, 0, 0, -1);
        instrument.forget();
        api->MAPI_flushUndoBuffers();
        return window;
    }
    // The instrument's message that sets kParameter(index + 1) of that block: the value in two
    // 7-bit bytes, high first.
    static console_test::Bytes parameterChange(int index, int value) {
        return console_test::SimulatedInstrument::parameterChange(
            0x40, 0x03, static_cast<unsigned char>(0x03 + 2 * index),
            {static_cast<unsigned char>((value >> 7) & 0x7F),
             static_cast<unsigned char>(value & 0x7F)});
    }
    std::vector<console_test::Bytes> parameterChanges() { return parameterChangesAt(0x40, 0x03); }
    // Sets memory-API index as the instrument would and waits until it reaches the effect.
    void instrumentSets(ZlmEditor* window, int index, int value) {
        instrumentSends(window, parameterChange(index, value), index, value);
    }
    // From the instrument's middle value, the gesture on the control of toolkit parameter tag
    // sends that parameter's kParameter of the block with the control's new value, and no other.
    void expectGestureSends(ZlmEditor* window, std::int64_t tag,
                            const std::function<void()>& perform) {
        SCOPED_TRACE(tag);
        const int index = window->storage()->HPXIndexToJ5VIndex(tag);
        ASSERT_GE(index, 0);
        const int low = parameterMin(index);
        const int high = parameterMax(index);
        ASSERT_LT(low, high);
        instrumentSets(window, index, (low + high) / 2);
        tick(window);
        instrument.forget();
        perform();
        const int value = window->notifier(index)->getValue();
        EXPECT_NE(value, (low + high) / 2);
        ASSERT_TRUE(runEventsUntil([&] {
            return !parameterChanges().empty() &&
                   parameterChanges().back() == parameterChange(index, value);
        }));
        for (const console_test::Bytes& m : parameterChanges())
            EXPECT_EQ(m[7], 0x03 + 2 * index) << "another parameter written";
    }
    int parameterMin(int index) {
        return api->MAPI_getIndParamMin(kVoiceInsertionA, 6 + index, 0, nullptr);
    }
    int parameterMax(int index) {
        return api->MAPI_getIndParamMax(kVoiceInsertionA, 6 + index, 0, nullptr);
    }
};

} // namespace effect_test
