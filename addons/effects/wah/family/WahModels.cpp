#include "addons/effects/wah/family/WahModel.h"

#include "addons/effects/common/CtrlChg.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"
#include "addons/effects/wah/family/WahTexts.h"

#include <array>
#include <iterator>

namespace {

const char* const DirectionSw[] = {"up", "down", nullptr};
const char* const TypeSw[] = {"Hi", "Mid", "Low", "Bass", nullptr};
const char* const LfoWaveSw[] = {"Sin", "Trp", nullptr};

// The rows the three wahs share, by name.
constexpr HPX_ParamRow kBottom{0, 0, 127, 0, "Bottom", "", &ValueConv, nullptr, 0};
constexpr HPX_ParamRow kTop{0, 0, 127, 0, "Top", "", &ValueConv, nullptr, 0};
constexpr HPX_ParamRow kReso{0, 40, 88, 0, "Reso.", "", &ResoConv, nullptr, 0};
constexpr HPX_ParamRow kDirection{1, 0, 0, 0, "Direction", "", &NormalConv, DirectionSw, 0};
constexpr HPX_ParamRow kType{1, 0, 0, 0, "Type", "", &NormalConv, TypeSw, 0};
constexpr HPX_ParamRow kOverDrive{0, 0, 80, 0, "Over Drive", "", &OverDriveConv, nullptr, 0};
constexpr HPX_ParamRow kOutput{0, 24, 84, 0, "Output", "", &OutputConv, nullptr, 0};
constexpr HPX_ParamRow kMidi{1, 0, 127, 0, "Midi", "", &NormalConv, CtrlChg, 0};

const HPX_ParamRow kTouchParams[] = {
    {0, 0, 127, 0, "Sens", "", &ValueConv, nullptr, 0},
    kBottom,
    kTop,
    kReso,
    kDirection,
    kType,
    kOverDrive,
    kOutput,
    {0, 59, 69, 0, "Attack", "", &AttackConv, nullptr, 0},
    kMidi,
};
const HPX_ParamRow kAutoParams[] = {
    {0, 0, 254, 0, "Speed", "Hz", &SpeedConv, nullptr, 0},
    kBottom,
    kTop,
    kReso,
    {1, 0, 0, 0, "LFO Wave", "", &NormalConv, LfoWaveSw, 0},
    kType,
    kOverDrive,
    kOutput,
    kMidi,
};
const HPX_ParamRow kPedalParams[] = {kBottom, kTop,       kReso,   kDirection,
                                     kType,   kOverDrive, kOutput, kMidi};

const WahProgramRow kTouchPrograms[] = {
    {"Bright", {61, 0, 127, 64, 0, 0, 2, 64, 64, 4}},
    {"Mild", {52, 0, 127, 64, 0, 1, 2, 64, 64, 4}},
    {"Overdrive", {61, 0, 127, 64, 0, 0, 11, 68, 64, 4}},
};
const WahProgramRow kAutoPrograms[] = {
    {"Bright", {145, 0, 127, 64, 1, 0, 1, 64, 4}},
    {"Mild", {126, 0, 127, 64, 1, 1, 1, 64, 4}},
    {"Wide", {63, 0, 127, 64, 0, 2, 1, 64, 4}},
    {"Overdrive", {137, 0, 127, 64, 1, 0, 11, 68, 4}},
};
const WahProgramRow kPedalPrograms[] = {
    {"Bright", {0, 127, 64, 0, 0, 1, 64, 4}},
    {"Mild", {0, 127, 64, 0, 1, 1, 64, 4}},
    {"Overdrive", {0, 127, 64, 0, 0, 11, 68, 4}},
};

// The "Midi" parameter lives only in the editor.
const HPX_J5VIndexInfo kTouchIndexInfo[] = {{0, 0, 0},  {1, 1, 0},  {2, 2, 0},  {3, 3, 0},
                                            {4, 4, 0},  {5, 5, 0},  {6, 6, 0},  {7, 7, 0},
                                            {8, 10, 0}, {9, -1, 0}, {-2, -1, 0}};
const HPX_J5VIndexInfo kAutoIndexInfo[] = {{0, 0, 0},  {1, 1, 0},  {2, 2, 0}, {3, 3, 0},
                                           {4, 4, 0},  {5, 5, 0},  {6, 6, 0}, {7, 7, 0},
                                           {8, -1, 0}, {-2, -1, 0}};
const HPX_J5VIndexInfo kPedalIndexInfo[] = {{0, 1, 0}, {1, 2, 0}, {2, 3, 0},  {3, 4, 0},  {4, 5, 0},
                                            {5, 6, 0}, {6, 7, 0}, {7, -1, 0}, {-2, -1, 0}};

// The images every wah shows, and its own panel.
constexpr std::array<HPX_J5VBitmapInfo, 9> wahBitmaps(const char* panel) {
    return {{{kWahKnobStrip, ":/img/zwah_knb.png"},
             {kWahTypeSwitch, ":/img/zwah_lsw.png"},
             {kWahSliderKnob, ":/img/zwah_sld.png"},
             {kWahSliderKnobDisabled, ":/img/zwah_sld_dis.png"},
             {kWahSlideSwitch, ":/img/zwah_ssw.png"},
             {kWahLed, ":/img/zwah_led.png"},
             {kWahTopBackDisabled, ":/img/zwah_bak_top.png"},
             {kWahPanel, panel},
             {0, nullptr}}};
}
constexpr auto kTouchBitmaps = wahBitmaps(":/img/zwah_bak_tch.png");
constexpr auto kAutoBitmaps = wahBitmaps(":/img/zwah_bak_ato.png");
constexpr auto kPedalBitmaps = wahBitmaps(":/img/zwah_bak_pdl.png");

const WahKnob kTouchKnobs[] = {
    {0, {35, 63, 57, 85}, {22, 87, 71, 97}},         {8, {87, 63, 109, 85}, {74, 87, 123, 97}},
    {6, {139, 63, 161, 85}, {126, 87, 175, 97}},     {7, {191, 63, 213, 85}, {178, 87, 227, 97}},
    {3, {191, 112, 213, 134}, {178, 136, 227, 146}},
};
const WahKnob kAutoKnobs[] = {
    {0, {61, 63, 83, 85}, {48, 87, 97, 97}},
    {6, {113, 63, 135, 85}, {100, 87, 149, 97}},
    {7, {165, 63, 187, 85}, {152, 87, 201, 97}},
    {3, {191, 112, 213, 134}, {178, 136, 227, 146}},
};
const WahKnob kPedalKnobs[] = {
    {5, {139, 63, 161, 85}, {126, 87, 175, 97}},
    {6, {191, 63, 213, 85}, {178, 87, 227, 97}},
    {2, {191, 112, 213, 134}, {178, 136, 227, 146}},
};

} // namespace

const WahModel kWahTouch{
    kTouchParams,
    std::size(kTouchParams),
    kTouchPrograms,
    std::size(kTouchPrograms),
    kTouchIndexInfo,
    kTouchBitmaps.data(),
    kTouchKnobs,
    std::size(kTouchKnobs),
    5,
    {4, {41, 32, 67, 42}, {-15, -2, 56, 12}, {{-15, -2, -2, 12}, {29, -2, 56, 12}}},
    2,
    1,
    {60, 64, 69, 73},
    9};
const WahModel kWahAuto{
    kAutoParams,
    std::size(kAutoParams),
    kAutoPrograms,
    std::size(kAutoPrograms),
    kAutoIndexInfo,
    kAutoBitmaps.data(),
    kAutoKnobs,
    std::size(kAutoKnobs),
    5,
    {4, {49, 32, 75, 42}, {-23, -2, 50, 12}, {{-23, -2, -2, 12}, {28, -2, 50, 12}}},
    2,
    1,
    {86, 64, 95, 73},
    8};
const WahModel kWahPedal{
    kPedalParams,
    std::size(kPedalParams),
    kPedalPrograms,
    std::size(kPedalPrograms),
    kPedalIndexInfo,
    kPedalBitmaps.data(),
    kPedalKnobs,
    std::size(kPedalKnobs),
    4,
    {3, {49, 77, 75, 87}, {-15, -2, 56, 12}, {{-15, -2, -2, 12}, {29, -2, 56, 12}}},
    1,
    0,
    {58, 48, 67, 57},
    7};
