#include "cma/model/system/SystemParamSpecTables.h"

#include "cma/specs/ValueNameStrings.h"

namespace CMA_vst_rack_qx {

namespace {

// A row whose value count is its range: minimum to maximum.
template <typename T>
constexpr ParamSpecEntry<T> rangeRow(const char* name, T minimum, T maximum, T center, T initial,
                                     ValueNames names = nullptr) {
    return {
        name, static_cast<unsigned int>(maximum) - minimum + 1, maximum, minimum, center, initial,
        names};
}

constexpr ParamSpecEntry<unsigned char> row(const char* name, unsigned char minimum,
                                            unsigned char maximum, unsigned char center,
                                            unsigned char initial, ValueNames names = nullptr) {
    return rangeRow<unsigned char>(name, minimum, maximum, center, initial, names);
}

constexpr ParamSpecEntry<unsigned char> microTuningRow(const char* note) {
    return row(note, 29, 227, 29, 128, Value128Strings);
}

} // namespace

const ParamSpecEntry<unsigned char> systemParam8Spec[48] = {
    row("Master Volume", 0, 127, 0, 127),
    row("Master Note Shift", 40, 88, 40, 64, SemitonesStrings),
    row("Controller Reset", 0, 1, 0, 1, HoldResetSwitchStrings),
    row("Local Switch", 0, 1, 0, 1, OffOnSwitchStrings),
    row("Basic Receive Channel", 0, 127, 0, 0, ChannelStriongs),
    row("Basic Transmit Channel", 0, 127, 0, 0, ReceiveChannelStriongs),
    row("Layer 1-4Parts Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Stereo L&R Output Gain", 0, 1, 0, 1, OutputGainStrings),
    row("Assign Out L&R Output Gain", 0, 1, 0, 1, OutputGainStrings),
    row("Individual Output Gain 1&2", 0, 1, 0, 0, OutputGainStrings),
    row("Individual Output Gain 3&4", 0, 1, 0, 0, OutputGainStrings),
    row("Individual Output Gain 5&6", 0, 1, 0, 0, OutputGainStrings),
    row("Individual Output Gain 7&8", 0, 1, 0, 0, OutputGainStrings),
    row("Individual Output Gain 9&10", 0, 1, 0, 0, OutputGainStrings),
    row("Individual Output Gain 11&12", 0, 1, 0, 0, OutputGainStrings),
    row("Individual Output Gain 13&14", 0, 1, 0, 0, OutputGainStrings),
    row("Receive/Transmit Bank Select", 0, 1, 0, 1, OffOnSwitchStrings),
    row("Receive/Transmit Program Change", 0, 1, 0, 1, OffOnSwitchStrings),
    row("Soft MIDI Thru Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    row("MIDI IN/OUT", 0, 2, 0, 1, MidiInOutStrings),
    row("Audition Switch Function", 0, 1, 0, 0, AuditionSwFuncStrings),
    row("Knob Select Display Switch", 0, 1, 0, 1, OffOnSwitchStrings),
    row("Knob Display Time", 0, 7, 0, 2, KnobDisplayTimeStrings),
    row("Power on Mode", 0, 3, 0, 2, PowerOnModeStrings),
    row("Bulk Interval", 0, 3, 0, 0, BulkIntervalStrings),
    row("Bank/Part Wrap Around", 0, 1, 0, 0, OffOnSwitchStrings),
    row("ARP 1-5 Select Switch Mode", 0, 1, 0, 0, ArpSelSwModeStrings),
    row("ARP 1-5 Select Control Number", 0, 95, 0, 85, ValueTopOffStrings),
    row("ARP Switch Control Number", 0, 95, 0, 90, ValueTopOffStrings),
    row("ARP Hold Control Number", 0, 95, 0, 89, ValueTopOffStrings),
    row("hBus Audio Setup", 0, 2, 0, 0, hBusAudioSetupStrings),
    row("ARP MIDI Out Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    row("ARP MIDI Out Channel", 0, 15, 0, 0, ValuePlus1Strings),
    row("RB Control Number", 0, 95, 0, 22, ValueTopOffStrings),
    row("FS Assign", 0, 95, 0, 88, ValueTopOffStrings),
    row("Assign1 Control Number", 0, 95, 0, 16, ValueTopOffStrings),
    row("Assign2 Control Number", 0, 95, 0, 17, ValueTopOffStrings),
    row("BC Control Number", 0, 95, 0, 2, ValueTopOffStrings),
    row("FC1 Control Number", 0, 95, 0, 11, ValueTopOffStrings),
    row("FC2 Control Number", 0, 95, 0, 4, ValueTopOffStrings),
    row("Assignable Switch 1 Assign", 0, 95, 0, 86, ValueTopOffStrings),
    row("Assignable Switch 2 Assign", 0, 95, 0, 87, ValueTopOffStrings),
    row("Bulk Receive Switch", 0, 1, 0, 1, BulkReceiveSwitchStrings),
    row("Device Number", 0, 17, 0, 16, DeviceNumberStrings),
    row("DAW Type", 0, 3, 0, 0, DawTypeStrings),
    row("Power On Auto Factory Set", 0, 1, 0, 0, OffOnSwitchStrings),
    row("LCD Contrast", 0, 15, 0, 7, ValuePlus1Strings),
    row("IEEE 1394 Function", 0, 1, 0, 0, IEEE1394FunctionStrings),
};

const ParamSpecEntry<unsigned short> systemParam16Spec[1] = {
    rangeRow<unsigned short>("Master Tune", 0, 2047, 1024, 1024),
};

const ParamSpecEntry<unsigned char> systemAudioInputPartParam8Spec[7] = {
    row("Mode", 0, 3, 0, 3, AudioInputModeStrings),
    row("Volume", 0, 127, 0, 100),
    row("Pan", 1, 127, 64, 64, PanValueStrings),
    row("Reverb Send", 0, 127, 0, 0),
    row("Chorus Send", 0, 127, 0, 0),
    row("Dry Level", 0, 127, 0, 127),
    row("Output Select", 0, 112, 0, 0, AudioOutputSelectStrings),
};

const ParamSpecEntry<unsigned char> systemMicroTuningParam8Spec[12] = {
    microTuningRow("C"),  microTuningRow("C#"), microTuningRow("D"),  microTuningRow("D#"),
    microTuningRow("E"),  microTuningRow("F"),  microTuningRow("F#"), microTuningRow("G"),
    microTuningRow("G#"), microTuningRow("A"),  microTuningRow("A#"), microTuningRow("B"),
};

const ParamSpecEntry<unsigned char> systemSeqParam8Spec[2] = {
    row("MIDI Sync", 0, 2, 0, 2, SequencerMidiSyncStrings),
    row("MIDI Clock Out", 0, 1, 0, 1, OffOnSwitchStrings),
};

const ParamSpecEntry<unsigned char> systemQuickSetupParam8Spec[4] = {
    row("Local Switch", 0, 1, 0, 1, OffOnSwitchStrings),
    row("MIDI Sync", 0, 2, 0, 0, SequencerMidiSyncStrings),
    row("Midi Clock Out", 0, 1, 0, 1, OffOnSwitchStrings),
    row("ARP MIDI Out Switch", 0, 1, 0, 0, ArpMidiOutSwitchStrings),
};

const unsigned char systemBasicReceiveChannelValueTable[18] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 127,
};
const unsigned char systemKeyboardTransmitChannelValueTable[17] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 127,
};
const unsigned char systemADPartOutputSelectValueTable[26] = {
    0,  8,  9,  10, 11, 12, 13, 14, 15, 64, 65, 66, 67,
    68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 112,
};
const unsigned char systemHBusPartOutputSelectValueTable[25] = {
    0, 8, 9, 10, 11, 12, 13, 14, 15, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
};

const unsigned char systemQuickSetupParam8InitValueTavle0[4] = {0, 2, 0, 0};
const unsigned char systemQuickSetupParam8InitValueTavle1[4] = {1, 2, 0, 1};
const unsigned char systemQuickSetupParam8InitValueTavle2[4] = {1, 0, 1, 0};

const char* const microTuningName[sizeofMicroTuningName] = {
    "Init Tuning 1", "Init Tuning 2", "Init Tuning 3", "Init Tuning 4",
    "Init Tuning 5", "Init Tuning 6", "Init Tuning 7", "Init Tuning 8",
};

} // namespace CMA_vst_rack_qx
