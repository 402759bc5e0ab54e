/*
 * Ties the compressor's parameters to its panel: the ids name parameters and images, and the
 * rectangles place the controls. The tables, the layout code and the window share these ids, so a
 * changed value affects them all.
 */
#pragma once

#include <cstdint>

#include "addons/effects/common/PanelControls.h"
#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The compressor's parameter, program, index and bitmap tables and where its controls lie.
namespace comp418 {

// The values double as positions in kParams and in a program's value list. kParameters sizes both,
// so it stays one above the highest tag, and kMidi has to equal ZLM_Comp418::kMidiIndex.
enum Tag : std::int64_t {
    kInput = 0,
    kOutput = 1,
    kRatio = 2,
    kAttack = 3,
    kRelease = 4,
    kMeter = 5,
    kMidi = 6,
    kParameters = 7,
};

enum Bitmap : std::int64_t {
    kKnobStrip = 140,
    kRatioSwitch = 150,
    kMeterToggle = 160,
    kNeedleStrip = 170,
    kPanel = 500,
};

extern const HPX_ParamRow kParams[kParameters];
extern const HPX_ProgramRow<kParameters> kPrograms[1];
extern const HPX_J5VIndexInfo kIndexInfoList[];
extern const HPX_J5VBitmapInfo kBitmapInfoList[];

using Knob = PanelKnobPlace;
// Knobs are 23 pixels square, the frame height CreateDial passes, and each field starts 3 pixels
// below its knob (75 to 78).
inline constexpr Knob kKnobs[] = {
    {kInput, {42, 52, 65, 75}, {26, 78, 81, 88}},
    {kOutput, {42, 108, 65, 131}, {26, 134, 81, 144}},
    {kAttack, {144, 52, 167, 75}, {128, 78, 183, 88}},
    {kRelease, {144, 108, 167, 131}, {128, 134, 183, 144}},
};
inline constexpr YRect kRatioRect{93, 80, 116, 103};
// Relative to the switch: "2", "4", "8", "12", "20" around it.
inline constexpr YRect kRatioClicks[] = {
    {-6, 15, 0, 23}, {-6, 0, 0, 8}, {9, -8, 15, 0}, {22, 0, 31, 8}, {22, 15, 33, 23}};
inline constexpr YRect kMeterToggleRect{211, 21, 271, 39};
// Indexed by level channel; the height of 34 (49 to 83) is the frame height given to the needle
// strip.
inline constexpr YRect kNeedles[] = {{200, 49, 282, 83}, {200, 102, 282, 136}};

} // namespace comp418
