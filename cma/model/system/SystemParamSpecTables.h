#pragma once

#include "cma/specs/ParamSpecEntry.h"

namespace CMA_vst_rack_qx {

// The system model's parameter specs, one row per parameter index of each block. Every row
// counts maximum - minimum + 1 values; the listed parameters below narrow that further.
extern const ParamSpecEntry<unsigned char> systemParam8Spec[48];
extern const ParamSpecEntry<unsigned short> systemParam16Spec[1];
extern const ParamSpecEntry<unsigned char> systemAudioInputPartParam8Spec[7];
extern const ParamSpecEntry<unsigned char> systemMicroTuningParam8Spec[12];
extern const ParamSpecEntry<unsigned char> systemSeqParam8Spec[2];
extern const ParamSpecEntry<unsigned char> systemQuickSetupParam8Spec[4];

// Allowed values of the listed parameters, ascending; their value names follow list positions.
// "Basic Receive Channel": channels 1 to 16, omni, off.
extern const unsigned char systemBasicReceiveChannelValueTable[18];
inline constexpr unsigned int sizeofSystemBasicReceiveChannelValueTable = 18;
// "Basic Transmit Channel": channels 1 to 16, off.
extern const unsigned char systemKeyboardTransmitChannelValueTable[17];
inline constexpr unsigned int sizeofSystemKeyboardTransmitChannelValueTable = 17;
// "Output Select" of the A/D input part and of the hBus input part.
extern const unsigned char systemADPartOutputSelectValueTable[26];
inline constexpr unsigned int sizeofSystemADPartOutputSelectValueTable = 26;
extern const unsigned char systemHBusPartOutputSelectValueTable[25];
inline constexpr unsigned int sizeofSystemHBusPartOutputSelectValueTable = 25;

// Initial values of the first three quick setups ("Local Switch", "MIDI Sync", "Midi Clock Out",
// "ARP MIDI Out Switch"); later quick setups start at the specification's initial values.
extern const unsigned char systemQuickSetupParam8InitValueTavle0[4];
extern const unsigned char systemQuickSetupParam8InitValueTavle1[4];
extern const unsigned char systemQuickSetupParam8InitValueTavle2[4];

// Initial names of the micro tunings 0 to 7; a model never holds more micro tunings than this.
inline constexpr unsigned int sizeofMicroTuningName = 8;
extern const char* const microTuningName[sizeofMicroTuningName];

} // namespace CMA_vst_rack_qx
