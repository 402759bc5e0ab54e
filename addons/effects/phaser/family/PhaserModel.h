#pragma once

#include <cstdint>

#include "addons/effects/common/PanelControls.h"
#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The tables of the two phasers and where their controls lie; the stereo phaser has SPREAD, four
// stages and two modes, the mono phaser six stages and three modes.
namespace phaser {

enum Tag : std::int64_t {
    kSpeed = 0,
    kManual = 1,
    kDepth = 2,
    kFeedback = 3,
    kStage = 4,
    kMode = 5,
    kColor = 6,
    kSpread = 7,
};

enum Bitmap : std::int64_t {
    kKnobStrip = 150,
    kKnobDisabledStrip = 151,
    kStageSwitch = 160,
    kModeSwitch = 170,
    kColorBackDisabled = 180,
    kPanel = 500,
};

inline constexpr int kMaxParameters = 8;
inline constexpr int kMaxStages = 6;
inline constexpr int kMaxModes = 3;

using Knob = PanelKnobPlace;

struct PhaserModel {
    const char* name;
    std::int64_t parameters;
    const HPX_ParamRow* params;
    const HPX_ProgramRow<kMaxParameters>* programs;
    const HPX_J5VIndexInfo* indexInfo;
    const HPX_J5VBitmapInfo* bitmapInfo;
    // The knobs but COLOR, in the order they are made.
    const Knob* knobs;
    std::int64_t knobCount;
    std::int64_t stages;
    std::int64_t stageMaxDegree;
    std::int64_t modes;
    // Whether COLOR applies, by stage item and mode item: stage × modes + mode.
    const std::uint8_t* colorEnable;
    YRect modeRect;
    YRect modeKnob;
    YRect modeMouse;
    YRect modeCanvas;
    YRect modeClicks[kMaxModes];
};

inline constexpr Knob kColorKnob{kColor, {219, 89, 243, 113}, {216, 117, 246, 127}};
inline constexpr YRect kColorArea{214, 80, 248, 127};
inline constexpr YRect kStageRect{62, 99, 105, 139};
// Relative to the switch, one per stage in item order.
inline constexpr YRect kStageClicks[kMaxStages] = {{2, 36, 11, 43}, {-6, 28, 2, 35},
                                                   {-8, 15, 0, 22}, {-8, 3, 1, 10},
                                                   {2, -6, 11, 1},  {14, -8, 23, -1}};

extern const PhaserModel kPhaserStereo;
extern const PhaserModel kPhaserMono;

} // namespace phaser
