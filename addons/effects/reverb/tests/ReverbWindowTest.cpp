// The reverb windows on the reverb block in the real editor host, over the MIDI transport to
// the simulated instrument: each slider's parameter, and the display that names what the user
// drags, on a stepped clock.
#include "addons/effects/reverb/family/ReverbModel.h"
#include "addons/effects/reverb/family/YZLM_ReverbEditor.h"
#include "addons/effects/reverb/family/YZLM_ReverbGraph.h"
#include "addons/effects/reverb/family/ZlmReverbEditor.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"

#include <gtest/gtest.h>

using namespace effect_test;
using console_test::Bytes;
using console_test::SimulatedInstrument;

namespace {

constexpr const char* kRoomGuid = "{fe6de772-986c-4181-aec5-9773aa39ea08}";
constexpr const char* kHallGuid = "{b0c4803f-a6d3-4503-b7ed-5ea18b21ea4a}";
// The reverb block and its effect type.
constexpr short kReverbEffect = 39;
constexpr short kTypeIndex = 3;
constexpr int kHallType = 1;
constexpr int kRoomType = 4;
constexpr unsigned char kHigh = 0x36;
constexpr unsigned char kMiddle = 0x01;

Bytes parameterChange(std::int64_t index, unsigned char value) {
    return SimulatedInstrument::parameterChange(
        kHigh, kMiddle, static_cast<unsigned char>(0x03 + 2 * index), {0x00, value});
}

class ReverbWindow : public EffectHostFixture {
protected:
    ReverbWindow()
        : EffectHostFixture(
              {QStringLiteral(KRQX_REVERB_ROOM_ADDON), QStringLiteral(KRQX_REVERB_HALL_ADDON)}) {}

    ZlmReverbEditor* openReverb(bool hall) {
        setEditorValue(kReverbEffect, kTypeIndex, hall ? kHallType : kRoomType);
        auto* window = dynamic_cast<ZlmReverbEditor*>(open(hall ? kHallGuid : kRoomGuid, 1));
        if (window != nullptr)
            window->setClock(&clock);
        instrument.forget();
        return window;
    }
    void instrumentSets(ZlmReverbEditor* window, std::int64_t index, int value) {
        instrumentSends(window, parameterChange(index, static_cast<unsigned char>(value)),
                        static_cast<int>(index), value);
    }
    static QPoint sliderPoint(std::int64_t tag) {
        for (const reverb::SliderPlace& s : reverb::kSliders)
            if (s.tag == tag)
                return {static_cast<int>(s.at.x) + 32, static_cast<int>(s.at.y) + 7};
        return {};
    }
    // A drag on the slider from its middle to the right.
    static void dragSlider(ZlmReverbEditor* window, std::int64_t tag, int by = 12) {
        const QPoint c = sliderPoint(tag);
        drag(window, c, {c + QPoint(by / 2, 0), c + QPoint(by, 0)});
    }
    // What the display shows: the parameter whose name and value are up, or -2 for the type's
    // name; checked against the panes' own visibility.
    static std::int64_t shown(ZlmReverbEditor* window) {
        const YZLM_ReverbEditor* layout = window->layout();
        std::int64_t index = -2;
        for (std::int64_t k = 0; k < reverb::kGraphSelect; ++k) {
            const bool name = layout->names().GetObjectByIndex(k)->IsShow();
            const bool value = layout->values().GetObjectByIndex(k)->IsShow();
            EXPECT_EQ(name, value) << k;
            if (name) {
                EXPECT_EQ(index, -2) << "two parameters shown";
                index = k;
            }
        }
        EXPECT_EQ(layout->idleName()->IsShow(), index == -2);
        return index;
    }
    void stepTo(ZlmReverbEditor* window, std::uint64_t ms) {
        clock.now = ms;
        tick(window);
    }

    SteppedClock clock;
};

TEST_F(ReverbWindow, EachSliderSendsItsOwnParameterOfTheReverbBlock) {
    for (const bool hall : {false, true}) {
        SCOPED_TRACE(hall ? "hall" : "room");
        ZlmReverbEditor* window = openReverb(hall);
        ASSERT_NE(window, nullptr);
        for (const reverb::SliderPlace& s : reverb::kSliders) {
            SCOPED_TRACE(s.tag);
            const int index = window->storage()->HPXIndexToJ5VIndex(s.tag);
            ASSERT_EQ(index, s.tag);
            const int low = api->MAPI_getIndParamMin(kReverbEffect, 6 + index, 0, nullptr);
            const int high = api->MAPI_getIndParamMax(kReverbEffect, 6 + index, 0, nullptr);
            ASSERT_LT(low, high);
            instrumentSets(window, index, (low + high) / 2);
            tick(window);
            instrument.forget();
            dragSlider(window, s.tag);
            const int value = window->notifier(index)->getValue();
            EXPECT_NE(value, (low + high) / 2);
            ASSERT_TRUE(runEventsUntil([&] {
                const auto changes = parameterChangesAt(kHigh, kMiddle);
                return !changes.empty() && changes.back() == parameterChange(index, value);
            }));
            for (const Bytes& m : parameterChangesAt(kHigh, kMiddle))
                EXPECT_EQ(m[7], 0x03 + 2 * index) << "another parameter written";
        }
        EXPECT_EQ(window->storage()->HPXIndexToJ5VIndex(reverb::kGraphSelect), -1);
        window->close();
    }
}

TEST_F(ReverbWindow, TheDisplayNamesTheDraggedParameterUntilOneAndAHalfSecondsAfterTheLastDrag) {
    ZlmReverbEditor* window = openReverb(true);
    ASSERT_NE(window, nullptr);
    // The clock starts at 0: an edit then falls back as any other.
    stepTo(window, 0);
    EXPECT_EQ(shown(window), -2);
    dragSlider(window, reverb::kDecay);
    stepTo(window, 0);
    EXPECT_EQ(shown(window), reverb::kDecay);
    stepTo(window, 1501);
    EXPECT_EQ(shown(window), -2);

    // Decay, then Room Size within the period: the display switches at the next tick.
    stepTo(window, 10000);
    dragSlider(window, reverb::kDecay);
    stepTo(window, 10030);
    EXPECT_EQ(shown(window), reverb::kDecay);
    dragSlider(window, reverb::kRoomSize);
    stepTo(window, 11000);
    EXPECT_EQ(shown(window), reverb::kRoomSize);
    // A second drag of the parameter shown renews the period.
    dragSlider(window, reverb::kRoomSize, -12);
    stepTo(window, 12000);
    stepTo(window, 13400);
    EXPECT_EQ(shown(window), reverb::kRoomSize) << "1.4 s after the last drag";
    stepTo(window, 13501);
    EXPECT_EQ(shown(window), -2) << "1.5 s after the last drag";

    // The instrument's own change moves the slider and the graph but opens no display.
    const float decayBefore = window->layout()->graph()->envelope().k4();
    instrumentSets(window, reverb::kDecay, 20);
    stepTo(window, 14000);
    stepTo(window, 20000);
    EXPECT_EQ(shown(window), -2);
    EXPECT_NE(window->layout()->graph()->envelope().k4(), decayBefore);
}

} // namespace
