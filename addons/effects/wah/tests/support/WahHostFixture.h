#pragma once

#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"
#include "addons/effects/wah/family/YZLM_WahEditor.h"
#include "addons/effects/wah/family/ZlmWahEditor.h"

namespace wah_test {

// The first voice-insertion block of part 1 and its effect type.
inline constexpr short kVoiceInsertionA = 61;
inline constexpr short kTypeIndex = 3;

// One wah as its tests see it: its add-on's class id and its model.
struct Wah {
    const char* name;
    const char* guidText;
    const WahModel* model;
    // The block's effect type that selects the wah.
    int type;
};

inline const Wah kWahs[] = {
    {"touch", "{6ff672dd-60b1-4c8c-90db-bb79c1a33738}", &kWahTouch, 36},
    {"auto", "{92cfd0b7-155c-4524-8ebc-0384bca441a8}", &kWahAuto, 35},
    {"pedal", "{6f3d7a35-134b-4086-93ba-5fb9e9c0b658}", &kWahPedal, 37},
};

// The editor host with the three wah add-ons installed, on the MIDI transport to the simulated
// instrument.
class WahHostFixture : public effect_test::EffectHostFixture {
protected:
    WahHostFixture()
        : EffectHostFixture({QStringLiteral(KRQX_WAH_TOUCH_ADDON),
                             QStringLiteral(KRQX_WAH_AUTO_ADDON),
                             QStringLiteral(KRQX_WAH_PEDAL_ADDON)}) {}

    // The wah's voice-insertion window on part 1's first insertion block, with the block's
    // effect type set to the wah as the main editor's effect page sets it before it opens one.
    ZlmWahEditor* openOnPart(const Wah& wah) {
        setEditorValue(kVoiceInsertionA, kTypeIndex, wah.type);
        auto* window = dynamic_cast<ZlmWahEditor*>(open(wah.guidText, 1));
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
    void instrumentSets(ZlmWahEditor* window, int index, int value) {
        instrumentSends(window, parameterChange(index, static_cast<unsigned char>(value)), index,
                        value);
    }
};

} // namespace wah_test
