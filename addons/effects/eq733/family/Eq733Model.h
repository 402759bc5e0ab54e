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
// The five bands in columns 48 apart, clear of the rows' captions, their Q, frequency and gain
// in rows; the output knob right of the bands, raised above the Q row, in a column of its own.
// Five columns 52 apart with 49-pixel fields reach x 286, and the 26 pixels left cannot hold the
// output's value beside the high band's: at 52 the output's knob would stand over the high
// band's column (which has no Q) and read as its Q. The band fields are as wide as their column
// step allows (four pixels of ground between them); the output's keeps the full 49.
inline constexpr Knob kKnobs[kParameters] = {
    {2, kQStrip, {88, 30, 114, 54}, {79, 55, 123, 65}},
    {5, kQStrip, {136, 30, 162, 54}, {127, 55, 171, 65}},
    {8, kQStrip, {184, 30, 210, 54}, {175, 55, 219, 65}},
    {0, kFreqStrip, {40, 74, 66, 98}, {31, 99, 75, 109}},
    {3, kFreqStrip, {88, 74, 114, 98}, {79, 99, 123, 109}},
    {6, kFreqStrip, {136, 74, 162, 98}, {127, 99, 171, 109}},
    {9, kFreqStrip, {184, 74, 210, 98}, {175, 99, 219, 109}},
    {11, kFreqStrip, {232, 74, 258, 98}, {223, 99, 267, 109}},
    {1, kGainStrip, {40, 118, 66, 142}, {31, 143, 75, 153}},
    {4, kGainStrip, {88, 118, 114, 142}, {79, 143, 123, 153}},
    {7, kGainStrip, {136, 118, 162, 142}, {127, 143, 171, 153}},
    {10, kGainStrip, {184, 118, 210, 142}, {175, 143, 219, 153}},
    {12, kGainStrip, {232, 118, 258, 142}, {223, 143, 267, 153}},
    {kOutput, kOutputStrip, {274, 25, 298, 49}, {262, 50, 311, 60}},
};

} // namespace eq733
