#pragma once

#include "cma/send/addresses/SX.h"

// Addresses and data sizes of the system settings' blocks, one entry per parameter index (null:
// never sent as a parameter change). The system constants hold only their low byte where a block
// repeats; the sender supplies the middle byte (scale or quick setup).
namespace CMA_vst_rack_qx {

// Global settings: 48 parameters; the seven individual output gains share one packed address and
// the last six settings are the editor's own.
inline constexpr const unsigned char* sysExSystemParam8Table[48] = {
    SX::SYS::SC_MASTER_VOLUME,
    SX::SYS::SC_MASTER_NOTE_SHIFT,
    SX::SYS::SC_CONTROLLER_RESET,
    SX::SYS::SC_LOCAL_SWITCH,
    SX::SYS::SC_BASIC_RECEIVE_CHANNEL,
    SX::SYS::SC_BASIC_TRANSMIT_CHANNEL,
    SX::SYS::SC_LAYER_1TO4PARTS_SWITCH,
    SX::SYS::SC_STEREO_LR_OUTPUT_GAIN,
    SX::SYS::SC_ASSIGN_OUT_LR_OUTPUT_GAIN,
    SX::SYS::SC_HBUS_INDIVIDUAL_OUTPUT_GAIN,
    SX::SYS::SC_HBUS_INDIVIDUAL_OUTPUT_GAIN,
    SX::SYS::SC_HBUS_INDIVIDUAL_OUTPUT_GAIN,
    SX::SYS::SC_HBUS_INDIVIDUAL_OUTPUT_GAIN,
    SX::SYS::SC_HBUS_INDIVIDUAL_OUTPUT_GAIN,
    SX::SYS::SC_HBUS_INDIVIDUAL_OUTPUT_GAIN,
    SX::SYS::SC_HBUS_INDIVIDUAL_OUTPUT_GAIN,
    SX::SYS::SC_RECEIVE_TRANSMIT_BANK_SELECT,
    SX::SYS::SC_RECEIVE_TRANSMIT_PROGRAM_CHANGE,
    SX::SYS::SC_SOFT_MIDI_THRU_SWITCH,
    SX::SYS::SC_MIDI_IN_OUT,
    SX::SYS::SC_AUDITION_SWITCH_FUNCTION,
    SX::SYS::SC_KNOB_SELECT_DISPLAY_SWITCH,
    SX::SYS::SC_KNOB_DISPLAY_TIME,
    SX::SYS::SC_POWER_ON_MODE,
    SX::SYS::SC_BULK_INTERVAL,
    SX::SYS::SC_CATEGORY_PART_TOGGLE_SWITCH,
    SX::SYS::SC_ARP_1TO5_SELECT_SWITCH_MODE,
    SX::SYS::SC_ARP_1TO5_SELECT_CONTROL_NUMBER,
    SX::SYS::SC_ARP_SWITCH_CONTROL_NUMBER,
    SX::SYS::SC_ARP_HOLD_CONTROL_NUM,
    SX::SYS::SC_HBUS_MONITOR_SETUP,
    SX::SYS::SC_ARP_MIDI_OUT_SWITCH,
    SX::SYS::SC_ARP_MIDI_OUT_CHANNEL,
    SX::SYS::SC_RB_CONTROL_NUMBER,
    SX::SYS::SC_FS_ASSIGN,
    SX::SYS::SC_ASSIGN1_CONTROL_NUMBER,
    SX::SYS::SC_ASSIGN2_CONTROL_NUMBER,
    SX::SYS::SC_BC_CONTROL_NUMBER,
    SX::SYS::SC_FC1_CONTROL_NUMBER,
    SX::SYS::SC_FC2_CONTROL_NUMBER,
    SX::SYS::SC_ASSIGNABLE_SWITCH_1_ASSIGN,
    SX::SYS::SC_ASSIGNABLE_SWITCH_2_ASSIGN,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr};
inline constexpr unsigned char sysExSpecSystemParam8Table[48] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};

// Master tune, one nibble per data byte.
inline constexpr const unsigned char* sysExSystemParam16Table[1] = {SX::SYS::SC_MASTER_TUNE};
inline constexpr unsigned char sysExSpecSystemParam16Table[1] = {4};

// The master EQ and master effect that the voice state uses.
inline constexpr const unsigned char* sysExVoiceMasterEqParam8Table[18] = {
    SX::SYS::ME_EQ_GAIN1,      SX::SYS::ME_EQ_FREQUENCY1,
    SX::SYS::ME_EQ_Q1,         SX::SYS::ME_EQ_SHAPE1,
    SX::SYS::ME_EQ_GAIN2,      SX::SYS::ME_EQ_FREQUENCY2,
    SX::SYS::ME_EQ_Q2,         nullptr,
    SX::SYS::ME_EQ_GAIN3,      SX::SYS::ME_EQ_FREQUENCY3,
    SX::SYS::ME_EQ_Q3,         SX::SYS::ME_EQ_GAIN4,
    SX::SYS::ME_EQ_FREQUENCY4, SX::SYS::ME_EQ_Q4,
    SX::SYS::ME_EQ_GAIN5,      SX::SYS::ME_EQ_FREQUENCY5,
    SX::SYS::ME_EQ_Q5,         SX::SYS::ME_EQ_SHAPE5};
inline constexpr const unsigned char* sysExVoiceMasterEffectParam8Table[1] = {
    SX::SYS::EM_MASTER_EFFECT_ON_OFF};
inline constexpr const unsigned char* sysExVoiceMasterEffectParam16Table[21] = {
    nullptr,
    SX::SYS::EM_TYPE,
    nullptr,
    nullptr,
    SX::SYS::EM_TEMPLETE_NUMBER,
    SX::SYS::EM_PARAMETER_1,
    SX::SYS::EM_PARAMETER_2,
    SX::SYS::EM_PARAMETER_3,
    SX::SYS::EM_PARAMETER_4,
    SX::SYS::EM_PARAMETER_5,
    SX::SYS::EM_PARAMETER_6,
    SX::SYS::EM_PARAMETER_7,
    SX::SYS::EM_PARAMETER_8,
    SX::SYS::EM_PARAMETER_9,
    SX::SYS::EM_PARAMETER_10,
    SX::SYS::EM_PARAMETER_11,
    SX::SYS::EM_PARAMETER_12,
    SX::SYS::EM_PARAMETER_13,
    SX::SYS::EM_PARAMETER_14,
    SX::SYS::EM_PARAMETER_15,
    SX::SYS::EM_PARAMETER_16};

// A user micro tuning: the offsets of the notes C to B, two data bytes each (middle byte 0x30 +
// scale), and its name, one character per address (middle byte 0x50 + scale).
inline constexpr const unsigned char* sysExSystemMicroTuningParam8Table[12] = {
    SX::SYS::MT_C,       SX::SYS::MT_C_SHARP, SX::SYS::MT_D,       SX::SYS::MT_D_SHARP,
    SX::SYS::MT_E,       SX::SYS::MT_F,       SX::SYS::MT_F_SHARP, SX::SYS::MT_G,
    SX::SYS::MT_G_SHARP, SX::SYS::MT_A,       SX::SYS::MT_A_SHARP, SX::SYS::MT_B};
inline constexpr unsigned char sysExSpecMicroTuningParam8Table[12] = {2, 2, 2, 2, 2, 2,
                                                                      2, 2, 2, 2, 2, 2};
inline constexpr const unsigned char* sysExMicroTuningNameTable[20] = {
    SX::SYS::MT_NAME1,  SX::SYS::MT_NAME2,  SX::SYS::MT_NAME3,  SX::SYS::MT_NAME4,
    SX::SYS::MT_NAME5,  SX::SYS::MT_NAME6,  SX::SYS::MT_NAME7,  SX::SYS::MT_NAME8,
    SX::SYS::MT_NAME9,  SX::SYS::MT_NAME10, SX::SYS::MT_NAME11, SX::SYS::MT_NAME12,
    SX::SYS::MT_NAME13, SX::SYS::MT_NAME14, SX::SYS::MT_NAME15, SX::SYS::MT_NAME16,
    SX::SYS::MT_NAME17, SX::SYS::MT_NAME18, SX::SYS::MT_NAME19, SX::SYS::MT_NAME20};

// A quick setup: its name, one character per address, and its four settings (middle byte 0x60 +
// quick setup).
inline constexpr const unsigned char* sysExQuickSetupNameTable[8] = {
    SX::SYS::QS_NAME1, SX::SYS::QS_NAME2, SX::SYS::QS_NAME3, SX::SYS::QS_NAME4,
    SX::SYS::QS_NAME5, SX::SYS::QS_NAME6, SX::SYS::QS_NAME7, SX::SYS::QS_NAME8};
inline constexpr const unsigned char* sysExSystemQuickSetupParam8Table[4] = {
    SX::SYS::QS_LOCAL_SWITCH, SX::SYS::QS_MIDI_SYNC, SX::SYS::QS_MIDI_CLOCK_OUT,
    SX::SYS::QS_ARP_MIDI_OUT_SWITCH};
inline constexpr unsigned char sysExSpecQuickSetupParam8Table[4] = {1, 1, 1, 1};

// Sequencer synchronisation.
inline constexpr const unsigned char* sysExSystemSeqSetupParam8Table[2] = {
    SX::SYS::SS_MIDI_SYNC, SX::SYS::SS_MIDI_CLOCK_OUT};
inline constexpr unsigned char sysExSpecSeqSetupParam8Table[2] = {1, 1};

} // namespace CMA_vst_rack_qx
