#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The equaliser's parameter, program, index and bitmap tables and where its knobs lie.
namespace eq733 {

inline constexpr std::int64_t kParameters = 14;
inline constexpr std::int64_t kOutput = 13;

enum Bitmap : std::int64_t {
    kQStrip = 150,
    kFreqStrip = 160,
    kGainStrip = 170,
    kOutputStrip = 200,
    kPanel = 500,
};

extern const HPX_ParamRow kParams[kParameters];
extern const HPX_ProgramRow<kParameters> kPrograms[1];
extern const HPX_J5VIndexInfo kIndexInfoList[];
extern const HPX_J5VBitmapInfo kBitmapInfoList[];

// A knob, its strip and its value field.
struct Knob {
    std::int64_t tag;
    std::int64_t strip;
    YRect rect;
    YRect field;
};
inline constexpr Knob kKnobs[kParameters] = {
    {2, kQStrip, {94, 30, 120, 54}, {81, 55, 130, 65}},
    {5, kQStrip, {146, 30, 172, 54}, {133, 55, 182, 65}},
    {8, kQStrip, {198, 30, 224, 54}, {185, 55, 234, 65}},
    {0, kFreqStrip, {42, 74, 68, 98}, {29, 99, 78, 109}},
    {3, kFreqStrip, {94, 74, 120, 98}, {81, 99, 130, 109}},
    {6, kFreqStrip, {146, 74, 172, 98}, {133, 99, 182, 109}},
    {9, kFreqStrip, {198, 74, 224, 98}, {185, 99, 234, 109}},
    {11, kFreqStrip, {250, 74, 276, 98}, {237, 99, 286, 109}},
    {1, kGainStrip, {42, 118, 68, 142}, {29, 143, 78, 153}},
    {4, kGainStrip, {94, 118, 120, 142}, {81, 143, 130, 153}},
    {7, kGainStrip, {146, 118, 172, 142}, {133, 143, 182, 153}},
    {10, kGainStrip, {198, 118, 224, 142}, {185, 143, 234, 153}},
    {12, kGainStrip, {250, 118, 276, 142}, {237, 143, 286, 153}},
    {kOutput, kOutputStrip, {254, 25, 278, 49}, {242, 50, 291, 60}},
};

} // namespace eq733
