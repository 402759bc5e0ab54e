#include "cma/model/multi/MultiParamSpecs.h"

#include "cma/specs/ValueNameStrings.h"

namespace CMA_vst_rack_qx {

// Rows: name, value count, maximum, minimum, centre, initial, value names.

const ParamSpecEntry<unsigned char> multiCommonParam8Spec[41] = {
    {"reserved : Performance Category 1(Main)", 8, 7, 0, 0, 7, nullptr},
    // Its maximum follows the main category (perfCateSubMaxValueTable).
    {"reserved : Performance Category 1(Sub)", 12, 11, 0, 0, 0, nullptr},
    {"Knob Function Select", 4, 3, 0, 0, 0, KnobFunctionSelectStrings},
    {"reserved : Pan", 127, 127, 1, 64, 64, PanValueStrings},
    {"reserved : AEG Attack Time", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : AEG Decay Time", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : AEG Sustain Level", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : AEG Release Time", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : FEG Attack Time", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : FEG Decay Time", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : FEG Release Time", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : FEG Depth", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : Cutoff Frequency", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : Resonance", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : EQ Low Frequency", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : EQ Low Gain", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : EQ Mid Frequency", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : EQ Mid Gain", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : EQ Mid Resonance", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : EQ High Frequency", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : EQ High Gain", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : Volume", 128, 127, 0, 0, 127, nullptr},
    {"reserved : Portamento Time", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : Portamento Switch", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"reserved : Reverb Send", 128, 127, 0, 0, 127, nullptr},
    {"reserved : Chorus Send", 128, 127, 0, 0, 127, nullptr},
    {"Assignable Knob 1 Value", 128, 127, 0, 0, 64, Value64Strings},
    {"Assignable Knob 2 Value", 128, 127, 0, 0, 64, Value64Strings},
    {"reserved : Assignable Switch 1 Mode", 2, 1, 0, 0, 1, AssignableSwitchModeStrings},
    {"reserved : Assignable Switch 2 Mode", 2, 1, 0, 0, 1, AssignableSwitchModeStrings},
    {"reserved : RB Mode", 2, 1, 0, 0, 1, HoldResetSwitchStrings},
    {"reserved : RB Control Number", 96, 95, 0, 0, 22, nullptr},
    {"reserved : FS Control Number", 101, 100, 0, 0, 88, nullptr},
    {"reserved : Assign1 Control Number", 96, 95, 0, 0, 16, nullptr},
    {"reserved : Assign2 Control Number", 96, 95, 0, 0, 17, nullptr},
    {"reserved : BC Control Number", 96, 95, 0, 0, 2, nullptr},
    {"reserved : FC1 Control Number", 96, 95, 0, 0, 11, nullptr},
    {"reserved : FC2 Control Number", 96, 95, 0, 0, 4, nullptr},
    {"reserved : A.Func1 Control Number", 96, 95, 0, 0, 86, nullptr},
    {"reserved : A.Func2 Control Number", 96, 95, 0, 0, 87, nullptr},
    {"reserved : Analog Insertion Connect Type", 2, 2, 1, 1, 1, InsertionConnectTypeStrings},
};

// The two bank names end in a space; element names are matched byte for byte.
const ParamSpecEntry<unsigned char> multiPartVoiceSpec[3] = {
    {"Bank Select Msb ", 128, 127, 0, 0, 63, nullptr},
    {"Bank Select Lsb ", 128, 127, 0, 0, 0, nullptr},
    {"Program Number", 128, 127, 0, 0, 0, ProgramNumberStrings},
};

const ParamSpecEntry<unsigned char> multiPartParam8Spec[55] = {
    {"Part Switch", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    // Listed (partDeviceChannelValueTable); each part starts on its own channel.
    {"Receive Channel", 128, 127, 0, 0, 0, ReceiveChannelStriongs},
    {"Part Mode", 2, 1, 0, 0, 1, MonoPolyModeStrings},
    {"Velocity Limit Low", 127, 127, 1, 1, 1, nullptr},
    {"Velocity Limit High", 127, 127, 1, 1, 127, nullptr},
    {"Note Limit Low", 128, 127, 0, 0, 0, NoteStrings},
    {"Note Limit High", 128, 127, 0, 0, 127, NoteStrings},
    {"Pitch Bend Range Upper", 73, 88, 16, 16, 66, Value64Strings},
    {"Pitch Bend Range Lower", 73, 88, 16, 16, 62, Value64Strings},
    {"Velocity Sense Depth", 128, 127, 0, 0, 64, nullptr},
    {"Velocity Sense Offset", 128, 127, 0, 0, 64, nullptr},
    {"Volume", 128, 127, 0, 0, 100, nullptr},
    {"Pan", 127, 127, 1, 64, 64, PanValueStrings},
    {"Detune", 256, 255, 0, 0, 128, DetuneStrings},
    {"Reverb Send", 128, 127, 0, 0, 12, nullptr},
    {"Chorus Send", 128, 127, 0, 0, 0, nullptr},
    {"Dry Level", 128, 127, 0, 0, 127, nullptr},
    {"Note Shift", 49, 88, 40, 40, 64, Value64Strings},
    {"Param. with Voice", 2, 1, 0, 0, 0, OffOnSwitchStrings},
    {"Voice with ARP", 2, 1, 0, 0, 0, OffOnSwitchStrings},
    {"Portamento Switch", 2, 1, 0, 0, 0, OffOnSwitchStrings},
    {"Portamento Time", 128, 127, 0, 0, 64, nullptr},
    {"Portamento Mode", 2, 1, 0, 0, 1, PortamentoModeStrings},
    // Listed (partOutputSelectValueTable); a drum voice names the last position differently.
    {"Output Select", 128, 127, 0, 0, 0, OutputSelectStrings},
    {"Receive Control Change", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Bank Select", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Program Change", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Ch After Touch", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Pitch Bend", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Volume/Expression", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Pan", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Sustain", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Modulation Wheel", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Foot Controller 1", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Foot Controller 2", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Foot Switch", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Breath Controller", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Ribbon Controller", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Assign 1", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive Assign 2", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive A.Function 1", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Receive A.Function 2", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"Voice Element Pan", 2, 1, 0, 0, 1, OffOnSwitchStrings},
    {"AEG Attack Time", 128, 127, 0, 0, 64, Value64Strings},
    {"AEG Decay Time", 128, 127, 0, 0, 64, Value64Strings},
    {"AEG Sustain Level", 128, 127, 0, 0, 64, Value64Strings},
    {"AEG Release Time", 128, 127, 0, 0, 64, Value64Strings},
    {"FEG Attack Time", 128, 127, 0, 0, 64, Value64Strings},
    {"FEG Decay Time", 128, 127, 0, 0, 64, Value64Strings},
    {"FEG Sustain Level", 128, 127, 0, 0, 64, Value64Strings},
    {"FEG Release Time", 128, 127, 0, 0, 64, Value64Strings},
    {"FEG Depth", 128, 127, 0, 0, 64, Value64Strings},
    {"Filter Cutoff Frequency", 128, 127, 0, 0, 64, Value64Strings},
    {"Filter Resonance/Width", 128, 127, 0, 0, 64, Value64Strings},
    // On for the first eight parts only; at most eight parts may have it on.
    {"Insertion Switch", 2, 1, 0, 0, 1, OffOnSwitchStrings},
};

const ParamSpecEntry<unsigned char> multiPartEqParam8Spec[7] = {
    {"EQ Low Frequency", 137, 182, 46, 46, 56, EqFrequencyStrings},
    {"EQ Low Gain", 65, 96, 32, 32, 64, EqGainStrings},
    {"EQ Mid Frequency", 159, 241, 83, 83, 141, EqFrequencyStrings},
    {"EQ Mid Gain", 65, 96, 32, 32, 64, EqGainStrings},
    {"EQ Mid Q", 32, 31, 0, 0, 0, EqQStrings},
    {"EQ High Frequency", 125, 255, 131, 131, 231, EqFrequencyStrings},
    {"EQ High Gain", 65, 96, 32, 32, 64, EqGainStrings},
};

const ParamSpecEntry<unsigned char> multiAudioInputPartParam8Spec[8] = {
    {"Mode", 4, 3, 0, 0, 3, AudioInputModeStrings},
    {"Volume", 128, 127, 0, 0, 100, nullptr},
    {"Pan", 127, 127, 1, 64, 64, PanValueStrings},
    {"Reverb Send", 128, 127, 0, 0, 0, nullptr},
    {"Chorus Send", 128, 127, 0, 0, 0, nullptr},
    {"Dry Level", 128, 127, 0, 0, 127, nullptr},
    // Listed by audio-input part (aDPartOutputSelectValueTable, hBusPartOutputSelectValueTable).
    {"Output Select", 113, 112, 0, 0, 0, AudioOutputSelectStrings},
    {"reserved : Insertion Switch", 2, 1, 0, 0, 0, OffOnSwitchStrings},
};

const unsigned char partDeviceChannelValueTable[sizeofPartDeviceChannelValueTable] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 127};

const unsigned char partOutputSelectValueTable[sizeofPartOutputSelectValueTable] = {
    0,  8,  9,  10, 11, 12, 13, 14, 15, 64, 65, 66, 67,
    68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 127};

const unsigned char aDPartOutputSelectValueTable[sizeofADPartOutputSelectValueTable] = {
    0,  8,  9,  10, 11, 12, 13, 14, 15, 64, 65, 66, 67,
    68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 112};

const unsigned char hBusPartOutputSelectValueTable[sizeofHBusPartOutputSelectValueTable] = {
    0,  8,  9,  10, 11, 12, 13, 14, 15, 64, 65, 66, 67,
    68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79};

const unsigned char perfCateSubMaxValueTable[8] = {8, 4, 5, 5, 3, 11, 4, 0};

} // namespace CMA_vst_rack_qx
