/*
 * Holds the constant data that separates the room reverb from the hall and hands it out through
 * two ReverbModel objects. Each macro is expanded once per reverb, so a change to a shared row or
 * picture reaches both. A row's position is the parameter's index: the Tag values, the numbers in
 * each program and the index list all count in the same order, so moving one row means moving them
 * all.
 */
#include "addons/effects/reverb/family/ReverbModel.h"

#include "addons/effects/reverb/family/ReverbTexts.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"

namespace reverb {

namespace {

// The two reverbs' rows differ only in their reverb-time texts.
#define KRQX_REVERB_ROWS(timeConv)                                                                 \
    {                                                                                              \
        {0, 0, 69, 0, "Reverb Time", "s", &timeConv, nullptr, 0},                                  \
            {0, 0, 10, 0, "Diffusion", "", &ValueConv, nullptr, 0},                                \
            {0, 0, 127, 0, "Initial Delay", "ms", &InitialDelayConv, nullptr, 0},                  \
            {0, 0, 52, 0, "HPF", "Hz", &FilterConv, nullptr, 0},                                   \
            {0, 34, 60, 0, "LPF", "Hz", &FilterConv, nullptr, 0},                                  \
            {0, 0, 31, 0, "Room Size", "", &ValueConv, nullptr, 0},                                \
            {0, 1, 10, 0, "High Ratio", "", &RatioConv, nullptr, 0},                               \
            {0, 1, 14, 0, "Low Ratio", "", &RatioConv, nullptr, 0},                                \
            {0, 0, 63, 0, "Decay", "", &ValueConv, nullptr, 0}, {                                  \
            1, 0, 0, 0, "Graph Select", "", &NormalConv, SelSw, 0                                  \
        }                                                                                          \
    }

// The LPF row's 34 and 60 are indexes into kFrequencies, 1.0k and 20.0k; the HPF row's 52 is 8.0k.
const HPX_ParamRow kRoomParams[kParameters] = KRQX_REVERB_ROWS(RoomReverbTimeConv);
const HPX_ParamRow kHallParams[kParameters] = KRQX_REVERB_ROWS(HallReverbTimeConv);
#undef KRQX_REVERB_ROWS

// Values stand in row order and are indexes or raw numbers, not units: 2 reads 0.5s, HPF 8 reads
// 50Hz, LPF 50 reads 6.3kHz and High Ratio 7 reads 0.7.
const HPX_ProgramRow<kParameters> kRoomPrograms[1] = {
    {"Init1", {2, 9, 0, 8, 50, 19, 7, 10, 26, 0}}};
// Through the hall's own time texts, 26 reads 2.9s; LPF 43 reads 2.8kHz and Low Ratio 12 reads
// 1.2.
const HPX_ProgramRow<kParameters> kHallPrograms[1] = {
    {"Init1", {26, 10, 0, 0, 43, 30, 8, 12, 51, 0}}};

#define KRQX_REVERB_BITMAPS(typeName)                                                              \
    {                                                                                              \
        {kFont, ":/img/zrev_fon.png"}, {kTypeName, typeName}, {kDot, ":/img/zrev_led.png"},        \
            {kSliderKnob, ":/img/zrev_sld.png"}, {kNameStrip, ":/img/zrev_txt.png"},               \
            {kPanel, ":/img/zrev_bak.png"}, {                                                      \
            0, nullptr                                                                             \
        }                                                                                          \
    }

// Only the kTypeName picture differs between the two lists. ReverbModel keeps a bare pointer
// without a length, so the closing entry with id 0 and a null path has to stay last.
const HPX_J5VBitmapInfo kRoomBitmaps[] = KRQX_REVERB_BITMAPS(":/img/zrev_bak_rom.png");
const HPX_J5VBitmapInfo kHallBitmaps[] = KRQX_REVERB_BITMAPS(":/img/zrev_bak_hal.png");
#undef KRQX_REVERB_BITMAPS

} // namespace

// The editor keeps a reference to this object, which itself points into the static tables above;
// all of them live as long as the program.
const ReverbModel kRoom{kRoomParams, kRoomPrograms, kRoomBitmaps, kRoomStartParam, 1010};
const ReverbModel kHall{kHallParams, kHallPrograms, kHallBitmaps, kHallStartParam, 1009};

// Graph Select lives only in the editor.
const HPX_J5VIndexInfo kIndexInfoList[] = {
    {kReverbTime, 0, 0},   {kDiffusion, 1, 0}, {kInitialDelay, 2, 0},
    {kHpf, 3, 0},          {kLpf, 4, 0},       {kRoomSize, 5, 0},
    {kHighRatio, 6, 0},    {kLowRatio, 7, 0},  {kDecay, 8, 0},
    {kGraphSelect, -1, 0}, {-2, -1, 0}};

} // namespace reverb
