/*
 * Constant lookup tables that turn a block's parameter index into an address and a data length.
 * Each block has three address tables, for the multi, the normal voice and the drum voice, and one
 * size table that all three share. One index therefore has to mean the same parameter in all four
 * tables of a block. The state decides only which address table applies. The entries point to
 * constants from SX.h, so the tables hold no address bytes of their own.
 */
#pragma once

#include "cma/send/addresses/SX.h"

// Where each parameter of the arpeggio model's common and part blocks goes in a parameter
// change, per state (the multi's own arpeggio addresses, or the edited normal or drum voice's),
// and how many seven-bit data bytes it takes. Index = the parameter index of the block; null
// where the parameter has no address in that state. The multi part addresses hold 00 in their
// middle byte, where the part number goes at send time.
namespace CMA_vst_rack_qx {

// "common"/"param8": the switch, the synchro quantize value and the four offsets exist only in
// the multi; "Select" everywhere.
inline constexpr const unsigned char* sysExMultiArpCommonParam8Table[7] = {
    SX::MLT::AC_SWITCH,
    SX::MLT::AC_SYNCHRO_QUANTIZE_VALUE,
    SX::MLT::AC_QUANTIZESTRENGTHOFFSET,
    SX::MLT::AC_GATETIMERATEOFFSET,
    SX::MLT::AC_VELOCITYRATEOFFSET,
    SX::MLT::AC_SWINGOFFSET,
    SX::MLT::AC_SF_SELECT,
};
// The six nulls keep "Select" at index 6, where the multi table has it. Index 6 gives the normal
// voice's address, while index 3, a gate time offset in the multi, gives null. Leaving the nulls
// out would still compile, but would move "Select" to index 0 and fill the rest with null.
inline constexpr const unsigned char* sysExNormalVoiceArpCommonParam8Table[7] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, SX::NML::AC_ARP_SF_SELECT,
};
// Null at the same indices as the normal voice table; only the source of the address differs,
// SX::DRM instead of SX::NML.
inline constexpr const unsigned char* sysExDrumVoiceArpCommonParam8Table[7] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, SX::DRM::AC_ARP_SF_SELECT,
};
// Indices 2 to 5, the four offsets, take two bytes and the others one. The sizes also cover
// parameters a voice cannot send: index 0 has size 1 although its voice address is null. The
// address entry, not the size, therefore tells whether a parameter can go out in a given state.
inline constexpr unsigned char sysExSpecArpCommonParam8Table[7] = {1, 1, 2, 2, 2, 2, 1};

// "common"/"param16": the tempo.
inline constexpr const unsigned char* sysExMultiArpCommonParam16Table[1] = {SX::MLT::AC_ARP_TEMPO};
// The tempo has an address in all three states, so unlike the "param8" tables of this block these
// hold no null.
inline constexpr const unsigned char* sysExNormalVoiceArpCommonParam16Table[1] = {
    SX::NML::AC_ARP_TEMPO};
inline constexpr const unsigned char* sysExDrumVoiceArpCommonParam16Table[1] = {
    SX::DRM::AC_ARP_TEMPO};
// One seven-bit byte ends at 127, two reach 16383. A value of 300, for example, needs both, being
// 2 * 128 + 44.
inline constexpr unsigned char sysExSpecArpCommonParam16Table[1] = {2};

// "parts"/p/"param8": a voice has no MIDI output settings of its arpeggio.
inline constexpr const unsigned char* sysExMultiArpPartParam8Table[36] = {
    SX::MLT::AP_ARP_SWITCH,
    SX::MLT::AP_ARP_MIDI_OUT_SWITCH,
    SX::MLT::AP_ARP_MIDI_OUT_CHANNEL,
    SX::MLT::AP_ARP_LOOP,
    SX::MLT::AP_ARP_HOLD,
    SX::MLT::AP_ARP_UNIT_MULTIPLY,
    SX::MLT::AP_ARP_NOTE_LIMIT_LOW,
    SX::MLT::AP_ARP_NOTE_LIMIT_HIGH,
    SX::MLT::AP_ARP_VELOCITY_LIMIT_LOW,
    SX::MLT::AP_ARP_VELOCITY_LIMIT_HIGH,
    SX::MLT::AP_ARP_KEY_MODE,
    SX::MLT::AP_ARP_VEL_MODE,
    SX::MLT::AP_ARP_CHANGE_TIMING,
    SX::MLT::AP_ARP_QUANTIZE_VALUE,
    SX::MLT::AP_ARP_QUANTIZE_STRENGTH,
    SX::MLT::AP_ARP_VELOCITY_RATE,
    SX::MLT::AP_ARP_GATE_TIME_RATE,
    SX::MLT::AP_ARP_SWING,
    SX::MLT::AP_ARP_OCTABE_RANGE,
    SX::MLT::AP_ARP_OUTPUT_OCTAVE_SHIFT,
    SX::MLT::AP_ARP_ACCENT_VELOCITY_THRESHOLD,
    SX::MLT::AP_ARP_ACCENT_START_QUANTIZE,
    SX::MLT::AP_ARP_TRIGGER_MODE,
    SX::MLT::AP_ARP_RANDOM_SFX,
    SX::MLT::AP_ARP_RANDOM_SFX_KEYON_CONTROL,
    SX::MLT::AP_ARP_RANDOM_SFX_VELOCITY_OFFSET,
    SX::MLT::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF1,
    SX::MLT::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF1,
    SX::MLT::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF2,
    SX::MLT::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF2,
    SX::MLT::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF3,
    SX::MLT::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF3,
    SX::MLT::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF4,
    SX::MLT::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF4,
    SX::MLT::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF5,
    SX::MLT::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF5,
};
// The nulls at indices 1 and 2 stand where the multi has its MIDI output switch and channel.
// Without them "Loop" would slip from index 3 to 1 and each later parameter would use the address
// of another one. The offsets of the five slots come in pairs from index 26 on, velocity rate
// first and gate time second, so slot 3 has indices 30 and 31.
inline constexpr const unsigned char* sysExNormalVoiceArpPartParam8Table[36] = {
    SX::NML::AP_ARP_SWITCH,
    nullptr,
    nullptr,
    SX::NML::AP_ARP_LOOP,
    SX::NML::AP_ARP_HOLD,
    SX::NML::AP_ARP_UNIT_MULTIPLY,
    SX::NML::AP_ARP_NOTE_LIMIT_LOW,
    SX::NML::AP_ARP_NOTE_LIMIT_HIGH,
    SX::NML::AP_ARP_VELOCITY_LIMIT_LOW,
    SX::NML::AP_ARP_VELOCITY_LIMIT_HIGH,
    SX::NML::AP_ARP_KEY_MODE,
    SX::NML::AP_ARP_VEL_MODE,
    SX::NML::AP_ARP_CHANGE_TIMING,
    SX::NML::AP_ARP_QUANTIZE_VALUE,
    SX::NML::AP_ARP_QUANTIZE_STRENGTH,
    SX::NML::AP_ARP_VELOCITY_RATE,
    SX::NML::AP_ARP_GATE_TIME_RATE,
    SX::NML::AP_ARP_SWING,
    SX::NML::AP_ARP_OCTABE_RANGE,
    SX::NML::AP_ARP_OUTPUT_OCTAVE_SHIFT,
    SX::NML::AP_ARP_ACCENT_VELOCITY_THRESHOLD,
    SX::NML::AP_ARP_ACCENT_START_QUANTIZE,
    SX::NML::AP_ARP_TRIGGER_MODE,
    SX::NML::AP_ARP_RANDOM_SFX,
    SX::NML::AP_ARP_RANDOM_SFX_KEYON_CONTROL,
    SX::NML::AP_ARP_RANDOM_SFX_VELOCITY_OFFSET,
    SX::NML::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF1,
    SX::NML::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF1,
    SX::NML::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF2,
    SX::NML::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF2,
    SX::NML::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF3,
    SX::NML::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF3,
    SX::NML::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF4,
    SX::NML::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF4,
    SX::NML::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF5,
    SX::NML::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF5,
};
// Follows the normal voice table index for index, with the same two nulls. A parameter that is
// inserted or moved has to change place in the multi and normal voice tables and in the size table
// below as well, or addresses and sizes no longer belong together.
inline constexpr const unsigned char* sysExDrumVoiceArpPartParam8Table[36] = {
    SX::DRM::AP_ARP_SWITCH,
    nullptr,
    nullptr,
    SX::DRM::AP_ARP_LOOP,
    SX::DRM::AP_ARP_HOLD,
    SX::DRM::AP_ARP_UNIT_MULTIPLY,
    SX::DRM::AP_ARP_NOTE_LIMIT_LOW,
    SX::DRM::AP_ARP_NOTE_LIMIT_HIGH,
    SX::DRM::AP_ARP_VELOCITY_LIMIT_LOW,
    SX::DRM::AP_ARP_VELOCITY_LIMIT_HIGH,
    SX::DRM::AP_ARP_KEY_MODE,
    SX::DRM::AP_ARP_VEL_MODE,
    SX::DRM::AP_ARP_CHANGE_TIMING,
    SX::DRM::AP_ARP_QUANTIZE_VALUE,
    SX::DRM::AP_ARP_QUANTIZE_STRENGTH,
    SX::DRM::AP_ARP_VELOCITY_RATE,
    SX::DRM::AP_ARP_GATE_TIME_RATE,
    SX::DRM::AP_ARP_SWING,
    SX::DRM::AP_ARP_OCTABE_RANGE,
    SX::DRM::AP_ARP_OUTPUT_OCTAVE_SHIFT,
    SX::DRM::AP_ARP_ACCENT_VELOCITY_THRESHOLD,
    SX::DRM::AP_ARP_ACCENT_START_QUANTIZE,
    SX::DRM::AP_ARP_TRIGGER_MODE,
    SX::DRM::AP_ARP_RANDOM_SFX,
    SX::DRM::AP_ARP_RANDOM_SFX_KEYON_CONTROL,
    SX::DRM::AP_ARP_RANDOM_SFX_VELOCITY_OFFSET,
    SX::DRM::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF1,
    SX::DRM::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF1,
    SX::DRM::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF2,
    SX::DRM::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF2,
    SX::DRM::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF3,
    SX::DRM::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF3,
    SX::DRM::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF4,
    SX::DRM::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF4,
    SX::DRM::AP_ARP_ASSIGN_VELOCITY_RATE_OFFSET_SF5,
    SX::DRM::AP_ARP_ASSIGN_GATE_TIME_OFFSET_SF5,
};
// The rates, the swing and the ten offsets take two bytes.
inline constexpr unsigned char sysExSpecArpPartParam8Table[36] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
    1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
};

// "parts"/p/"param16": the assign types of the five arpeggio slots.
inline constexpr const unsigned char* sysExMultiArpPartParam16Table[5] = {
    SX::MLT::AP_ARP_SF1_ASSIGN_TYPE, SX::MLT::AP_ARP_SF2_ASSIGN_TYPE,
    SX::MLT::AP_ARP_SF3_ASSIGN_TYPE, SX::MLT::AP_ARP_SF4_ASSIGN_TYPE,
    SX::MLT::AP_ARP_SF5_ASSIGN_TYPE,
};
// Slot n is at index n - 1, so SF1 is index 0 and SF5 is index 4. All five slots have an address
// in each state.
inline constexpr const unsigned char* sysExNormalVoiceArpPartParam16Table[5] = {
    SX::NML::AP_ARP_SF1_ASSIGN_TYPE, SX::NML::AP_ARP_SF2_ASSIGN_TYPE,
    SX::NML::AP_ARP_SF3_ASSIGN_TYPE, SX::NML::AP_ARP_SF4_ASSIGN_TYPE,
    SX::NML::AP_ARP_SF5_ASSIGN_TYPE,
};
// Same slot order as the two tables above, with the drum voice's addresses.
inline constexpr const unsigned char* sysExDrumVoiceArpPartParam16Table[5] = {
    SX::DRM::AP_ARP_SF1_ASSIGN_TYPE, SX::DRM::AP_ARP_SF2_ASSIGN_TYPE,
    SX::DRM::AP_ARP_SF3_ASSIGN_TYPE, SX::DRM::AP_ARP_SF4_ASSIGN_TYPE,
    SX::DRM::AP_ARP_SF5_ASSIGN_TYPE,
};
// One size for all slots and states; the two seven-bit bytes carry values up to 16383, less than
// the full range of a 16-bit parameter.
inline constexpr unsigned char sysExSpecArpPartParam16Table[5] = {2, 2, 2, 2, 2};

} // namespace CMA_vst_rack_qx
