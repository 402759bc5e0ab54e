#include "cma/model/arpeggio/ArpeggioParamSpecs.h"

#include "cma/specs/ValueNameStrings.h"

namespace CMA_vst_rack_qx {

// Rows: name, value count, maximum, minimum, centre, initial, value names.

const ParamSpecEntry<unsigned char> arpeggioCommonParam8Spec[7] = {
    {"Switch", 2, 1, 0, 0, 0, OffOnSwitchStrings},
    {"Synchro Quantize Value", 8, 7, 0, 0, 0, ArpQuantizeValueStrings},
    {"Quantize Strength Offset", 201, 228, 28, 128, 128, Value128Strings},
    {"Gate Time Rate Offset", 201, 228, 28, 128, 128, Value128Strings},
    {"Velocity Rate Offset", 201, 228, 28, 128, 128, Value128Strings},
    {"Swing Offset", 241, 248, 8, 128, 128, Value128Strings},
    {"Select", 5, 4, 0, 0, 0, ArpeggioSelectStrings},
};

const ParamSpecEntry<unsigned short> arpeggioCommonParam16Spec[1] = {
    {"Tempo", 296, 300, 5, 5, 90, nullptr},
};

const ParamSpecEntry<unsigned char> arpeggioPartParam8Spec[36] = {
    {"Switch", 2, 1, 0, 0, 0, OffOnSwitchStrings},
    {"MIDI Out Switch", 2, 1, 0, 0, 0, OffOnSwitchStrings},
    {"MIDI Out Channel", 17, 16, 0, 0, 16, ArpMidiOutChannelStrings},
    {"Loop", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Hold", 3, 2, 0, 0, 1, ArpHoldStrings},
    {"Unit Multiply", 7, 6, 0, 0, 3, ArpUnitMultiplyStrings},
    {"Note Limit Low", 128, 127, 0, 0, 0, NoteStrings},
    {"Note Limit High", 128, 127, 0, 0, 127, NoteStrings},
    {"Velocity Limit Low", 127, 127, 1, 1, 1, nullptr},
    {"Velocity Limit High", 127, 127, 1, 1, 127, nullptr},
    {"Key Mode", 5, 4, 0, 0, 0, ArpKeyModeStrings},
    {"Velocity Mode", 2, 1, 0, 0, 0, ArpVelModeStrings},
    {"Change Timing", 2, 1, 0, 0, 1, ArpChangeTimingStrings},
    {"Quantize Value", 7, 7, 1, 1, 3, ArpQuantizeValueStrings},
    {"Quantize Strength", 101, 100, 0, 0, 0, PercentStrings},
    {"Velocity Rate", 201, 200, 0, 0, 100, PercentStrings},
    {"GateTime Rate", 201, 200, 0, 0, 100, PercentStrings},
    {"Swing", 241, 248, 8, 128, 128, Value128Strings},
    {"Octave Range", 7, 67, 61, 0, 64, Value64Strings},
    {"Output Octave Shift", 21, 74, 54, 0, 64, Value64Strings},
    {"Accent Velocity Threshold", 128, 127, 0, 0, 64, ValueTopOffStrings},
    {"Accent Start Quantize", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Trigger Mode", 2, 1, 0, 0, 0, ArpTriggerModeStrings},
    {"Random SFX", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Random SFX Key On Control", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Random SFX Velocity Offset", 128, 127, 0, 64, 64, Value64Strings},
    {"Velocity Rate Offset ARP1", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Gate Time Rate Offset ARP1", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Velocity Rate Offset ARP2", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Gate Time Rate Offset ARP2", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Velocity Rate Offset ARP3", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Gate Time Rate Offset ARP3", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Velocity Rate Offset ARP4", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Gate Time Rate Offset ARP4", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Velocity Rate Offset ARP5", 201, 228, 28, 128, 128, PercentOffset128Strings},
    {"Gate Time Rate Offset ARP5", 201, 228, 28, 128, 128, PercentOffset128Strings},
};

const ParamSpecEntry<unsigned short> normalArpeggioPartParam16Spec[5] = {
    {"Assign Type SF1", 6634, 6633, 0, 0, 615, nullptr},
    {"Assign Type SF2", 6634, 6633, 0, 0, 0, nullptr},
    {"Assign Type SF3", 6634, 6633, 0, 0, 0, nullptr},
    {"Assign Type SF4", 6634, 6633, 0, 0, 0, nullptr},
    {"Assign Type SF5", 6634, 6633, 0, 0, 0, nullptr},
};

const ParamSpecEntry<unsigned short> drumArpeggioPartParam16Spec[5] = {
    {"Assign Type SF1", 65536, 65535, 0, 0, 3822, nullptr},
    {"Assign Type SF2", 65536, 65535, 0, 0, 3823, nullptr},
    {"Assign Type SF3", 65536, 65535, 0, 0, 3824, nullptr},
    {"Assign Type SF4", 65536, 65535, 0, 0, 3825, nullptr},
    {"Assign Type SF5", 65536, 65535, 0, 0, 3826, nullptr},
};

const ParamSpecEntry<unsigned char> arpeggioCommonFlagParam8Spec[2] = {
    {"Reflect", 2, 1, 0, 0, 0, OffOnSwitchStrings},
    {"Counter", 5, 4, 0, 0, 0, nullptr},
};

const ParamSpecEntry<unsigned char> arpeggioPartFlagParam8Spec[2] = {
    {"Next", 2, 1, 0, 0, 0, OffOnSwitchStrings},
    {"Hold Off Mode", 3, 2, 0, 0, 1, ArpHoldStrings},
};

} // namespace CMA_vst_rack_qx
