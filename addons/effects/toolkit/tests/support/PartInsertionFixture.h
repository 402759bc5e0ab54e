#pragma once

#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"

#include <QString>
#include <QStringList>

namespace effect_test {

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
    // The instrument's message that sets kParameter(index + 1) of that block.
    static console_test::Bytes parameterChange(int index, unsigned char value) {
        return console_test::SimulatedInstrument::parameterChange(
            0x40, 0x03, static_cast<unsigned char>(0x03 + 2 * index), {0x00, value});
    }
    std::vector<console_test::Bytes> parameterChanges() { return parameterChangesAt(0x40, 0x03); }
    // Sets memory-API index as the instrument would and waits until it reaches the effect.
    void instrumentSets(ZlmEditor* window, int index, int value) {
        instrumentSends(window, parameterChange(index, static_cast<unsigned char>(value)), index,
                        value);
    }
    int parameterMin(int index) {
        return api->MAPI_getIndParamMin(kVoiceInsertionA, 6 + index, 0, nullptr);
    }
    int parameterMax(int index) {
        return api->MAPI_getIndParamMax(kVoiceInsertionA, 6 + index, 0, nullptr);
    }
};

} // namespace effect_test
