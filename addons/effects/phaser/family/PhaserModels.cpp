/*
 * Defines the constant data that makes one shared layout and widget into either the stereo or the
 * mono phaser. Each PhaserModel gathers parameter rows, a start program, index and bitmap lists,
 * knob places and switch geometry. Position carries meaning throughout: parameter rows and program
 * values follow the Tag numbers, and the COLOR table is read by stage and mode item. A new
 * parameter, stage or mode therefore has to be entered in several of these tables together, along
 * with the counts in the model.
 */
#include "addons/effects/phaser/family/PhaserModel.h"

#include "addons/effects/phaser/family/PhaserTexts.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"

namespace phaser {

namespace {

// The position in a switch list is the item number, so "10" is item 3 here. A null pointer ends
// each list, and the entries before it must equal the model's stages or modes count.
const char* const StereoStageSw[] = {"4", "6", "8", "10", nullptr};
const char* const StereoModeSw[] = {"1", "2", nullptr};
const char* const MonoStageSw[] = {"4", "6", "8", "10", "12", "16", nullptr};
const char* const MonoModeSw[] = {"1", "2", "3", nullptr};

// Rows common to both phasers are defined once, so their ranges cannot drift apart. The upper
// limit 252 is the value whose speed text is 10.00Hz.
constexpr HPX_ParamRow kSpeedRow{0, 0, 252, 0, "SPEED", "Hz", &SpeedConv, nullptr, 0};
constexpr HPX_ParamRow kManualRow{0, 0, 127, 0, "MANUAL", "", &ValueConv, nullptr, 0};
constexpr HPX_ParamRow kDepthRow{0, 0, 127, 0, "DEPTH", "", &ValueConv, nullptr, 0};
constexpr HPX_ParamRow kFeedbackRow{0, 0, 127, 0, "FEEDBACK", "", &ValueConv, nullptr, 0};
constexpr HPX_ParamRow kColorRow{0, 0, 127, 0, "COLOR", "", &ValueConv, nullptr, 0};

// Row n describes the parameter with Tag n. STAGE and MODE carry a text list in place of a numeric
// range.
const HPX_ParamRow kStereoParams[] = {
    kSpeedRow,
    kManualRow,
    kDepthRow,
    kFeedbackRow,
    {1, 0, 0, 0, "STAGE", "", &NormalConv, StereoStageSw, 0},
    {1, 0, 0, 0, "MODE", "", &NormalConv, StereoModeSw, 0},
    kColorRow,
    {0, 0, 127, 0, "SPREAD", "", &ValueConv, nullptr, 0},
};
// SPREAD has the highest tag, so the mono table can simply stop after COLOR and the other
// parameters keep their numbers.
const HPX_ParamRow kMonoParams[] = {
    kSpeedRow,
    kManualRow,
    kDepthRow,
    kFeedbackRow,
    {1, 0, 0, 0, "STAGE", "", &NormalConv, MonoStageSw, 0},
    {1, 0, 0, 0, "MODE", "", &NormalConv, MonoModeSw, 0},
    kColorRow,
};

// Values stand in Tag order: SPEED 126 reads 1.030Hz, and STAGE 0 and MODE 0 pick the first list
// items, "4" and "1".
const HPX_ProgramRow<kMaxParameters> kStereoPrograms[] = {
    {"Init1", {126, 63, 63, 63, 0, 0, 63, 63}}};
const HPX_ProgramRow<kMaxParameters> kMonoPrograms[] = {{"Init1", {126, 63, 63, 63, 0, 0, 63}}};

// Every parameter is the block's parameter of the same number.
const HPX_J5VIndexInfo kStereoIndexes[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0},  {4, 4, 0},
                                           {5, 5, 0}, {6, 6, 0}, {7, 7, 0}, {-2, -1, 0}};
const HPX_J5VIndexInfo kMonoIndexes[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0},
                                         {4, 4, 0}, {5, 5, 0}, {6, 6, 0}, {-2, -1, 0}};

// The ids are the same in both bitmap lists while some of the files differ, so the layout asks for
// kPanel or kModeSwitch without knowing which phaser it draws.
const HPX_J5VBitmapInfo kStereoBitmaps[] = {
    {kKnobStrip, ":/img/comn_knb_1.png"},
    {kKnobDisabledStrip, ":/img/comn_knb_dis.png"},
    {kStageSwitch, ":/img/comn_lsw_1.png"},
    {kModeSwitch, ":/img/phas_ssw_st.png"},
    {kColorBackDisabled, ":/img/phas_bak_col_st.png"},
    {kPanel, ":/img/phas_bak_st.png"},
    {0, nullptr},
};
const HPX_J5VBitmapInfo kMonoBitmaps[] = {
    {kKnobStrip, ":/img/comn_knb_1.png"},
    {kKnobDisabledStrip, ":/img/comn_knb_dis.png"},
    {kStageSwitch, ":/img/comn_lsw_1.png"},
    {kModeSwitch, ":/img/phas_ssw_mo.png"},
    {kColorBackDisabled, ":/img/phas_bak_col_mo.png"},
    {kPanel, ":/img/phas_bak_mo.png"},
    {0, nullptr},
};

// SPREAD comes last on purpose: the mono model uses this same array with a count of 4 and so
// leaves it out.
constexpr Knob kStereoKnobs[] = {
    {kSpeed, {69, 33, 93, 57}, {57, 61, 106, 71}},
    {kManual, {119, 33, 143, 57}, {116, 61, 146, 71}},
    {kDepth, {169, 33, 193, 57}, {166, 61, 196, 71}},
    {kFeedback, {219, 33, 243, 57}, {216, 61, 246, 71}},
    {kSpread, {169, 89, 193, 113}, {166, 117, 196, 127}},
};

// Rows: stage "4", "6", "8", "10" (and "12", "16" for the mono phaser); columns: the modes.
constexpr std::uint8_t kStereoColorEnable[] = {0, 0, 0, 1, 0, 1, 1, 0};
// Six rows of three. Stage "8" (item 2) with mode "3" (item 2) is entry 2 × 3 + 2 = 8, which is 1,
// so COLOR applies.
constexpr std::uint8_t kMonoColorEnable[] = {0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0};

} // namespace

// The initialiser is positional, so values must keep the member order of PhaserModel.
// stageMaxDegree is 30 per stage: 120 for four here, 180 for six in the mono model.
const PhaserModel kPhaserStereo{
    "stereo",
    8,
    kStereoParams,
    kStereoPrograms,
    kStereoIndexes,
    kStereoBitmaps,
    kStereoKnobs,
    5,
    4,
    120,
    2,
    kStereoColorEnable,
    {119, 99, 143, 109},
    {0, 0, 12, 10},
    {-3, -8, 27, 13},
    {0, 0, 27, 13},
    {{-1, -8, 4, -1}, {18, -8, 25, -1}},
};

// Three mode click rectangles are given here; the stereo model gives two, and its modes count
// keeps the third from being used.
const PhaserModel kPhaserMono{
    "mono",
    7,
    kMonoParams,
    kMonoPrograms,
    kMonoIndexes,
    kMonoBitmaps,
    kStereoKnobs,
    4,
    6,
    180,
    3,
    kMonoColorEnable,
    {115, 99, 147, 109},
    {0, 0, 10, 10},
    {-3, -8, 35, 13},
    {0, 0, 35, 13},
    {{-1, -8, 4, -1}, {12, -8, 19, -1}, {25, -8, 34, -1}},
};

} // namespace phaser
