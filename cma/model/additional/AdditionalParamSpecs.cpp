/*
 * Defines the range, center, initial value and optional value names of the additional model's
 * parameters, and hands them out as shared specification interfaces. The position of a row in its
 * array is the parameter's index, and the position of an interface in the table at the end is its
 * Param8SpecId, so both orders must match the enums in the header. The nodes of
 * AdditionalParameterModel fetch these interfaces while they are constructed. The interfaces are
 * built on first request, the rows stay constant.
 */
#include "cma/model/additional/AdditionalParamSpecs.h"

#include "cma/specs/ValueNameStrings.h"

namespace CMA_vst_rack_qx {
namespace ADD {

namespace {

// A row in the order the parameter tables are read (minimum before maximum); every 8-bit row
// counts maximum - minimum + 1 values.
constexpr ParamSpecEntry<unsigned char> row(const char* name, unsigned char minimum,
                                            unsigned char maximum, unsigned char center,
                                            unsigned char initial, ValueNames names = nullptr) {
    // The entry wants the maximum before the minimum, the reverse of the arguments. The count is
    // worked out in int, so 0 to 255 gives 256 instead of wrapping to 0 as a byte would; 1 to 255
    // gives 255, and 0 to 0 gives 1. The maximum must not be below the minimum, as the cast could
    // turn a negative result into a huge count.
    return {
        name, static_cast<unsigned int>(maximum - minimum + 1), maximum, minimum, center, initial,
        names};
}

} // namespace

// Rows follow VoiceParam8Index. Elements count from 0 to 7 and keys from 0 to 72, which makes 73
// keys, as many as a drum voice has element slots. The bank MSB is the one value here that does
// not start at 0.
const ParamSpecEntry<unsigned char> voiceParam8Spec[5] = {
    // The two bank-select names end in a blank.
    row("Bank Select Msb ", 0, 127, 0, 63),
    row("Bank Select Lsb ", 0, 127, 0, 0),
    row("Program Number", 0, 127, 0, 0, ProgramNumberStrings),
    row("Current Select Element", 0, 7, 0, 0),
    row("Current Select Key", 0, 72, 0, 0, KeyStrings),
};

// The two signal rows accept nothing but 0, so a new value can never differ from the stored one;
// the event is the set itself.
const ParamSpecEntry<unsigned char> voicePartParam8Spec[5] = {
    row("Mode Edit/Compare", 0, 2, 0, 0),
    row("Store Compare Flag", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Solo Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    // Signals: the single value 0, carried by forced sets.
    row("The program change begins.", 0, 0, 0, 0),
    row("The program change finishes.", 0, 0, 0, 0),
};

// With a single row the index is 0, and the header has no index enum for such a block.
const ParamSpecEntry<unsigned char> voiceElementParam8Spec[1] = {
    row("Mute Switch", 0, 1, 0, 0, OffOnSwitchStrings),
};

// Rows follow MultiParam8Index. The two part selections count from 0, giving 16 parts and 2 audio
// input parts.
const ParamSpecEntry<unsigned char> multiParam8Spec[9] = {
    row("Program Number", 0, 127, 0, 0, ProgramNumberStrings),
    row("Current Number", 0, 127, 0, 0, ProgramNumberStrings),
    row("MIDI OUT Number", 0, 127, 0, 0, ProgramNumberStrings),
    row("Current Select Part", 0, 15, 0, 0),
    row("Current Select Audio Input Part", 0, 1, 0, 0),
    row("Mode Edit/Compare", 0, 2, 0, 0),
    row("Store Compare Flag", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Solo Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Change Disturb", 0, 1, 0, 0, OffOnSwitchStrings),
};

const ParamSpecEntry<unsigned char> multiPartParam8Spec[1] = {
    row("Mute Switch", 0, 1, 0, 0, OffOnSwitchStrings),
};

const ParamSpecEntry<unsigned char> demoParam8Spec[1] = {
    row("Program Number", 0, 16, 0, 0, ProgramNumberStrings),
};

const ParamSpecEntry<unsigned char> auditionParam8Spec[1] = {
    row("ON/OFF Switch", 0, 1, 0, 0, OffOnSwitchStrings),
};

// Rows follow UtilityParam8Index. The USB flag is the only one that starts at 1. The power-on
// trigger has the single value 0, like the program change signals of a voice part.
const ParamSpecEntry<unsigned char> utilityParam8Spec[6] = {
    row("Quick Setup", 0, 2, 0, 0, ValuePlus1Strings),
    row("1394 Function Flag", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Mode Edit", 0, 1, 0, 0),
    row("USB Connection Flag", 0, 1, 0, 1, OffOnSwitchStrings),
    row("Power on Mode Trigger", 0, 0, 0, 0),
    row("All Bulk Transmission Flag", 0, 1, 0, 0, OffOnSwitchStrings),
};

const ParamSpecEntry<unsigned char> systemParam8Spec[8] = {
    // Three names for four values: the initial 3 has none.
    row("Clavier Type", 0, 3, 0, 3, ClavierTypeStrings),
    row("Mute Switch - A/D Input Part", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Mute Switch - hBus Input", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Mute Switch - hBus Input Main Out Monitor", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Mute Switch - hBus Input Asgn Out Monitor", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Mute Switch - DAC", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Mute Switch - Analog", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Active Flag", 0, 1, 0, 0, OffOnSwitchStrings),
};

const ParamSpecEntry<unsigned char> zlmParam8Spec[3] = {
    row("GraphSel", 0, 2, 0, 0),
    row("MeterSel", 0, 2, 0, 0),
    row("VcePart", 0, 15, 0, 0),
};

// Both adjustment values start their range at 1, so 0 is outside it, while the offsets may be 0.
// The center of a row must lie in its range too, which is why it is 1 for the adjustments.
const ParamSpecEntry<unsigned char> zlmMonitorParam8Spec[11] = {
    row("Effect", 0, 1, 0, 0, MonitorEffectStrings),
    row("Part", 0, 15, 0, 0, MonitorPartStrings),
    row("Block", 0, 1, 0, 0, MonitorBlockStrings),
    // Three names for four values: 3 has none.
    row("Type", 0, 3, 0, 0, MonitorTypeStrings),
    row("Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Value 1", 0, 127, 0, 0),
    row("Value 2", 0, 127, 0, 0),
    row("OUT Meter Adjustment Value.", 1, 255, 1, 10),
    row("GR Meter Adjustment Value.", 1, 255, 1, 1),
    row("OUT Meter Offset Value. (for MasterFx)", 0, 255, 0, 6),
    row("GR Meter Offset Value. (for MasterFx)", 0, 255, 0, 0),
};

// 0 is "on" and 1 "off": the groups start bypassed.
const ParamSpecEntry<unsigned char> efBypassParam8Spec[4] = {
    row("Reverb Effect ON/OFF", 0, 1, 0, 1, OnOffSwitchStrings),
    row("Chorus Effect ON/OFF", 0, 1, 0, 1, OnOffSwitchStrings),
    row("Insertion Effect ON/OFF", 0, 1, 0, 1, OnOffSwitchStrings),
    row("Master Effect ON/OFF", 0, 1, 0, 1, OnOffSwitchStrings),
};

const ParamSpecEntry<unsigned char> asgnSwParam8Spec[2] = {
    row("Switch1", 0, 1, 0, 0, OffOnSwitchStrings),
    row("Switch2", 0, 1, 0, 0, OffOnSwitchStrings),
};

// Progress runs from 0 to 100 inclusive, which is 101 values.
const ParamSpecEntry<unsigned char> dialogResultParam8Spec[3] = {
    row("Execute", 0, 127, 0, 0),
    row("Progress", 0, 100, 0, 0),
    row("Cancel", 0, 1, 0, 0),
};

const ParamSpecEntry<unsigned char> tempoParam8Spec[1] = {
    row("External Flag", 0, 1, 0, 0, OffOnSwitchStrings),
};

// Spelled out by hand, since row() makes 8-bit entries only and would work out a count of 2951.
// After the name come count, maximum, minimum, center and initial value, so the tempo starts at
// its minimum of 50.
const ParamSpecEntry<unsigned short> tempoParam16Spec[1] = {
    {"Internal Tempo", 2949, 3000, 50, 50, 50, nullptr},
};

// The first three rows have the ranges of voiceParam8Spec, but the bank MSB starts at 0 here and
// at 63 there.
const ParamSpecEntry<unsigned char> favoriteParam8Spec[4] = {
    row("Bank Select Msb ", 0, 127, 0, 0),
    row("Bank Select Lsb ", 0, 127, 0, 0),
    row("Program Number", 0, 127, 0, 0, ProgramNumberStrings),
    row("Favorite Flag", 0, 3, 0, 0, FavoriteFlagStrings),
};

// The table is a function-local static, so it is built once, on the first call, even when threads
// race for it. Its elements share one type, so the compiler cannot notice two swapped lines:
// Spec_Tempo is 14 and must find the tempo rows at index 14. A new id needs its line at the same
// position.
ParamSpecInterface<unsigned char>& param8SpecInterface(Param8SpecId id) {
    // In the order of Param8SpecId.
    static ParamSpecInterface<unsigned char> interfaces[Param8SpecSum] = {
        ParamSpecInterface<unsigned char>(voiceParam8Spec),
        ParamSpecInterface<unsigned char>(voicePartParam8Spec),
        ParamSpecInterface<unsigned char>(voiceElementParam8Spec),
        ParamSpecInterface<unsigned char>(multiParam8Spec),
        ParamSpecInterface<unsigned char>(multiPartParam8Spec),
        ParamSpecInterface<unsigned char>(demoParam8Spec),
        ParamSpecInterface<unsigned char>(auditionParam8Spec),
        ParamSpecInterface<unsigned char>(utilityParam8Spec),
        ParamSpecInterface<unsigned char>(systemParam8Spec),
        ParamSpecInterface<unsigned char>(zlmParam8Spec),
        ParamSpecInterface<unsigned char>(zlmMonitorParam8Spec),
        ParamSpecInterface<unsigned char>(efBypassParam8Spec),
        ParamSpecInterface<unsigned char>(asgnSwParam8Spec),
        ParamSpecInterface<unsigned char>(dialogResultParam8Spec),
        ParamSpecInterface<unsigned char>(tempoParam8Spec),
        ParamSpecInterface<unsigned char>(favoriteParam8Spec),
    };
    return interfaces[id];
}

// Kept apart from the table above because its value type is unsigned short.
ParamSpecInterface<unsigned short>& tempoParam16SpecInterface() {
    static ParamSpecInterface<unsigned short> interface(tempoParam16Spec);
    return interface;
}

} // namespace ADD
} // namespace CMA_vst_rack_qx
