#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// What tells the three wahs apart: their parameter, program, index and bitmap tables and where
// their controls lie. One layout, one widget and one DSP core serve all three from these rows.

// A program row holds a value for each of the widest wah's parameters; a wah reads as many as it
// has.
inline constexpr std::int64_t kWahMaxParameters = 10;
using WahProgramRow = HPX_ProgramRow<kWahMaxParameters>;

// A knob and the value field under it, both with the knob's tag.
struct WahKnob {
    std::int64_t tag;
    YRect rect;
    YRect field;
};

// The two-position slide switch (direction or LFO wave); click rectangles select 0 and 1.
struct WahSlideSwitch {
    std::int64_t tag;
    YRect rect;
    YRect mouse;
    YRect click[2];
};

struct WahModel {
    const HPX_ParamRow* params;
    std::int64_t parameters;
    const WahProgramRow* programs;
    std::int64_t programCount;
    const HPX_J5VIndexInfo* indexInfo;
    const HPX_J5VBitmapInfo* bitmapInfo;
    const WahKnob* knobs;
    std::int64_t knobCount;
    std::int64_t typeTag;
    WahSlideSwitch slideSwitch;
    std::int64_t topTag;
    std::int64_t bottomTag;
    YRect meter;
    // The parameter that selects the MIDI controller the DSP core follows.
    std::int64_t midiIndex;
};

extern const WahModel kWahTouch;
extern const WahModel kWahAuto;
extern const WahModel kWahPedal;

// Resource ids of the wah images.
enum WahBitmap : std::int64_t {
    kWahKnobStrip = 150,
    kWahTypeSwitch = 160,
    kWahSliderKnob = 170,
    kWahSliderKnobDisabled = 171,
    kWahSlideSwitch = 180,
    kWahLed = 200,
    kWahTopBackDisabled = 210,
    kWahPanel = 500,
};
