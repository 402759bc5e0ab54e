#pragma once

#include "cma/send/addresses/TG.h"
#include "cma/send/addresses/TGInterfaceTable.h"

// Tone-generator interface tables of the system settings' own blocks.
namespace CMA_vst_rack_qx {

// Global settings: codes for the master volume, transpose and controller reset and for the
// output gains (each individual gain under its own code).
inline constexpr TGInterfaceTable<48> tgiSystemParam8Table = {
    0xF0000100u,
    {TG::S_MASTER_VOLUME, TG::S_MASTER_TRANSPOSE, TG::S_CONTROLLER_RESET, nullptr, nullptr, nullptr,
     nullptr, TG::S_STEREO_L_R_OUTPUT_GAIN, TG::S_ASSIGN_OUT_L_R_OUTPUT_GAIN,
     TG::S_INDIVIDUAL_OUTPUT_GAIN_1_2, TG::S_INDIVIDUAL_OUTPUT_GAIN_3_4,
     TG::S_INDIVIDUAL_OUTPUT_GAIN_5_6, TG::S_INDIVIDUAL_OUTPUT_GAIN_7_8,
     TG::S_INDIVIDUAL_OUTPUT_GAIN_9_10, TG::S_INDIVIDUAL_OUTPUT_GAIN_11_12,
     TG::S_INDIVIDUAL_OUTPUT_GAIN_13_14}};
inline constexpr TGInterfaceTable<1> tgiSystemParam16Table = {0xF0000100u, {TG::S_MASTER_TUNE}};

// The hBus monitor switch, sent when the hBus audio setup changes.
inline constexpr TGInterfaceTable<1> tgihBusMonitorSwitchTable = {0xF0000500u,
                                                                  {TG::S_HBUS_MONITOR_SWITCH}};

// Micro-tuning offsets of the notes C to B.
inline constexpr TGInterfaceTable<12> tgiSystemMicroTuningParam8Table = {
    0xF0000900u,
    {TG::MT_NOTE_C, TG::MT_NOTE_CS, TG::MT_NOTE_D, TG::MT_NOTE_DS, TG::MT_NOTE_E, TG::MT_NOTE_F,
     TG::MT_NOTE_FS, TG::MT_NOTE_G, TG::MT_NOTE_GS, TG::MT_NOTE_A, TG::MT_NOTE_AS, TG::MT_NOTE_B}};
// Code byte 2 of a micro-tuning entry: the user scale it belongs to.
inline constexpr unsigned char tgiMicroTuningUserScaleTable[8] = {0, 1, 2, 3, 4, 5, 6, 7};

} // namespace CMA_vst_rack_qx
