#pragma once

#include <cstdint>

#include "addons/effects/common/PanelControls.h"
#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The flanger's parameter, program, index and bitmap tables and where its controls lie.
namespace flanger {

enum Tag : std::int64_t {
    kSpeed = 0,
    kManual = 1,
    kDepth = 2,
    kFeedback = 3,
    kType = 4,
    kSpread = 5,
    kMix = 6,
    kParameters = 7,
};

enum Bitmap : std::int64_t {
    kKnobStrip = 150,
    // The MIX knob greyed where the block has no MIX (the chorus block), as the phasers grey
    // COLOR.
    kKnobDisabledStrip = 151,
    kTypeSwitch = 160,
    kMixBackDisabled = 170,
    kPanel = 500,
};

extern const HPX_ParamRow kParams[kParameters];
extern const HPX_ProgramRow<kParameters> kPrograms[1];
extern const HPX_J5VIndexInfo kIndexInfoList[];
extern const HPX_J5VBitmapInfo kBitmapInfoList[];

// The knobs and their value fields, in the order they are made; MIX last.
using Knob = PanelKnobPlace;
inline constexpr Knob kKnobs[] = {
    {kSpeed, {69, 33, 93, 57}, {57, 61, 106, 71}},
    {kManual, {119, 33, 143, 57}, {116, 61, 146, 71}},
    {kDepth, {169, 33, 193, 57}, {166, 61, 196, 71}},
    {kFeedback, {219, 33, 243, 57}, {216, 61, 246, 71}},
    {kSpread, {169, 89, 193, 113}, {166, 117, 196, 127}},
    {kMix, {219, 89, 243, 113}, {216, 117, 246, 127}},
};
inline constexpr YRect kMixArea{216, 80, 248, 127};
inline constexpr YRect kTypeRect{62, 99, 105, 139};
// Relative to the switch: "1", "2", "3".
inline constexpr YRect kTypeClicks[] = {{-2, 0, 6, 7}, {15, -9, 23, -2}, {32, 0, 40, 7}};

} // namespace flanger
