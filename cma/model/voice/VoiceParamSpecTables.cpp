/*
 * Holds the parameter rows of the voice blocks (common, element, audition and insertion
 * connection) with one array per voice type. Constexpr helpers build the rows, and drumRows
 * derives the two long drum arrays from the normal ones by emptying some rows and replacing
 * others, so a change to a normal row also reaches the drum voice unless that row is listed there.
 * Pointer tables pair the arrays, normal first and drum second, for the specification classes to
 * index by voice type. A row's position in its array is the parameter's number, so the order of
 * the rows matters throughout.
 */
#include "cma/model/voice/VoiceParamSpecTables.h"

#include "cma/specs/ValueNameStrings.h"

namespace CMA_vst_rack_qx {

namespace {

// A row whose value count is maximum - minimum + 1.
template <typename T = unsigned char>
constexpr ParamSpecEntry<T> row(const char* name, unsigned int minimum, unsigned int maximum,
                                unsigned int center, unsigned int initial,
                                ValueNames names = nullptr) {
    // The count is worked out in unsigned int before the casts, so a range of 0 to 255 counts 256
    // values although a byte cannot hold that number, and 40 to 88 counts 88 - 40 + 1 = 49. The
    // casts are needed because braces reject a narrowing conversion, and they cut silently: an
    // argument above 255 needs T = unsigned short. When names is left out it is null, and the row
    // has no display texts.
    return {name,
            maximum - minimum + 1,
            static_cast<T>(maximum),
            static_cast<T>(minimum),
            static_cast<T>(center),
            static_cast<T>(initial),
            names};
}

// A row whose value count is given, not derived from its range.
constexpr ParamSpecEntry<unsigned char> rowWithSum(unsigned int sum, const char* name,
                                                   unsigned int minimum, unsigned int maximum,
                                                   unsigned int center, unsigned int initial,
                                                   ValueNames names) {
    ParamSpecEntry<unsigned char> r = row(name, minimum, maximum, center, initial, names);
    // The tempo speed, row 60 of the common block, uses this: its range of 5 to 24 would give 20,
    // but the given 25 also counts the values 0 to 4. CommonParam8SpecInterface::sum takes the
    // minimum off again, 25 - 5 = 20, so a derived count would end up there as 15.
    r.sum = sum;
    return r;
}

// A parameter the voice type does not have: no values, shown as "----".
template <typename T>
constexpr ParamSpecEntry<T> emptyRow(unsigned int minimum = 0, unsigned int maximum = 0) {
    // The count of 0 is what marks a row as absent: ElementParam8SpecInterface tests it before it
    // offers filter types or short names. The count is written out, so minimum and maximum have no
    // influence on it. T has no default, so callers must name the type.
    return {"--", 0, static_cast<T>(maximum), static_cast<T>(minimum), 0, 0, IsntEffectiveStrings};
}

// A function cannot return a plain array, so the rows travel in a struct. The member keeps the
// size N in its type, which the references further down rely on.
template <unsigned int N> struct Rows { ParamSpecEntry<unsigned char> at[N]; };

// Pairs a replacement row with the position it takes in the full array, so only the rows that
// differ have to be written down.
struct ChangedRow {
    unsigned int index;
    ParamSpecEntry<unsigned char> row;
};

// The drum array of a block: the normal rows, with the rows a drum voice lacks emptied and the
// rows it has of its own replaced.
template <unsigned int N, unsigned int E, unsigned int C>
constexpr Rows<N> drumRows(const ParamSpecEntry<unsigned char> (&normal)[N],
                           const unsigned char (&empty)[E], const ChangedRow (&changed)[C]) {
    Rows<N> rows{};
    // Copying everything first means that a position in neither list keeps its normal row, as Pan
    // at 5 does in the common block.
    for (unsigned int i = 0; i < N; ++i)
        rows.at[i] = normal[i];
    // The results are constexpr, so a position of N or more stops the build instead of writing
    // past the array. Listing a position twice changes nothing.
    for (unsigned char i : empty)
        rows.at[i] = emptyRow<unsigned char>();
    // This must follow the emptying: positions 34, 62 and 63 of the common block are in both lists
    // and keep what the changes say. Of two changes for one position the later one wins.
    for (const ChangedRow& c : changed)
        rows.at[c.index] = c.row;
    return rows;
}

} // namespace

// "Insertion Effect Switch" is shown as a number: its values have no display texts.
constexpr ParamSpecEntry<unsigned char> normalVoiceCommonParam8Spec[93] = {
    /* 0 */ row("Voice Category 1(Main)", 0, 16, 0, 16),
    /* 1 */ row("Voice Category 1(Sub)", 0, 5, 0, 0),
    /* 2 */ row("Voice Category 2(Main)", 0, 16, 0, 16),
    /* 3 */ row("Voice Category 2(Sub)", 0, 5, 0, 0),
    /* 4 */ row("Knob Function Select", 0, 3, 0, 0, KnobFunctionSelectStrings),
    /* 5 */ row("Pan", 1, 127, 64, 64, PanValueStrings),
    /* 6 */ row("Note Shift", 40, 88, 64, 64, Value64Strings),
    /* 7 */ row("AEG Attack Time", 0, 127, 64, 64, Value64Strings),
    /* 8 */ row("AEG Decay Time", 0, 127, 64, 64, Value64Strings),
    /* 9 */ row("AEG Sustain Level", 0, 127, 64, 64, Value64Strings),
    /* 10 */ row("AEG Release Time", 0, 127, 64, 64, Value64Strings),
    /* 11 */ row("FEG Attack Time", 0, 127, 64, 64, Value64Strings),
    /* 12 */ row("FEG Decay Time", 0, 127, 64, 64, Value64Strings),
    /* 13 */ row("FEG Release Time", 0, 127, 64, 64, Value64Strings),
    /* 14 */ row("FEG Depth", 0, 127, 64, 64, Value64Strings),
    /* 15 */ row("Cutoff Frequency", 0, 127, 64, 64, Value64Strings),
    /* 16 */ row("Resonance", 0, 127, 64, 64, Value64Strings),
    /* 17 */ row("Assignable Knob 1 Value", 0, 127, 64, 64, Value64Strings),
    /* 18 */ row("Assignable Knob 2 Value", 0, 127, 64, 64, Value64Strings),
    /* 19 */ row("reserved : Assignable Switch 1 Mode", 0, 1, 0, 0, AssignableSwitchModeStrings),
    /* 20 */ row("reserved : Assignable Switch 2 Mode", 0, 1, 0, 0, AssignableSwitchModeStrings),
    /* 21 */ row("reserved : RB Mode", 0, 1, 0, 1, HoldResetSwitchStrings),
    /* 22 */ row("Number of Element", 0, 8, 0, 8),
    /* 23 */ row("Volume", 0, 127, 0, 127),
    /* 24 */ row("Same Note Number Key On Assign", 0, 1, 0, 1, KeyOnAssignStrings),
    /* 25 */ row("Mono/Poly Mode", 0, 1, 0, 1, MonoPolyModeStrings),
    /* 26 */ row("Micro Tuning Scale", 0, 20, 0, 0, MicroTuningScaleStrings),
    /* 27 */ row("Micro Tuning Root", 0, 11, 0, 0, MicroTuningRootStrings),
    /* 28 */ row("Pitch Bend Range Upper", 16, 88, 64, 66, SemitonesWithUnitStrings),
    /* 29 */ row("Pitch Bend Range Lower", 16, 88, 64, 62, SemitonesWithUnitStrings),
    /* 30 */ row("Portamento Mode", 0, 1, 0, 1, PortamentoModeStrings),
    /* 31 */ row("Portamento Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    /* 32 */ row("Portamento Time", 0, 127, 0, 64),
    /* 33 */ row("Portamento Time Mode", 0, 3, 0, 0, PortamentoTimeModeStrings),
    /* 34 */ row("Legato Slope", 0, 7, 0, 0),
    /* 35 */ row("Reverb Send", 0, 127, 0, 12),
    /* 36 */ row("Chorus Send", 0, 127, 0, 0),
    /* 37 */ emptyRow<unsigned char>(),
    /* 38 */ emptyRow<unsigned char>(),
    /* 39 */ row("Controller Set1 Source", 0, 14, 0, 1, ControllerSetSourceStrings),
    /* 40 */ row("Controller Set1 Destination", 0, 101, 0, 0, ControllerSetDstForNormalStrings),
    /* 41 */ row("Controller Set1 Depth", 0, 127, 64, 64, Value64Strings),
    /* 42 */ row("Controller Set2 Source", 0, 14, 0, 1, ControllerSetSourceStrings),
    /* 43 */ row("Controller Set2 Destination", 0, 101, 0, 0, ControllerSetDstForNormalStrings),
    /* 44 */ row("Controller Set2 Depth", 0, 127, 64, 64, Value64Strings),
    /* 45 */ row("Controller Set3 Source", 0, 14, 0, 1, ControllerSetSourceStrings),
    /* 46 */ row("Controller Set3 Destination", 0, 101, 0, 0, ControllerSetDstForNormalStrings),
    /* 47 */ row("Controller Set3 Depth", 0, 127, 64, 64, Value64Strings),
    /* 48 */ row("Controller Set4 Source", 0, 14, 0, 8, ControllerSetSourceStrings),
    /* 49 */ row("Controller Set4 Destination", 0, 101, 0, 0, ControllerSetDstForNormalStrings),
    /* 50 */ row("Controller Set4 Depth", 0, 127, 64, 64, Value64Strings),
    /* 51 */ row("Controller Set5 Source", 0, 14, 0, 9, ControllerSetSourceStrings),
    /* 52 */ row("Controller Set5 Destination", 0, 101, 0, 0, ControllerSetDstForNormalStrings),
    /* 53 */ row("Controller Set5 Depth", 0, 127, 64, 64, Value64Strings),
    /* 54 */ row("Controller Set6 Source", 0, 14, 0, 3, ControllerSetSourceStrings),
    /* 55 */ row("Controller Set6 Destination", 0, 101, 0, 0, ControllerSetDstForNormalStrings),
    /* 56 */ row("Controller Set6 Depth", 0, 127, 64, 64, Value64Strings),
    /* 57 */ row("LFO Phase", 0, 5, 0, 0, LfoPhaseStrings),
    /* 58 */ row("LFO Wave", 0, 12, 0, 0, LfoWaveStrings),
    /* 59 */ row("LFO Speed", 0, 63, 0, 32),
    /* 60 */ rowWithSum(25, "LFO TEMPO SPEED", 5, 24, 5, 11, LfoTempoSpeedStrings),
    /* 61 */ row("LFO TEMPO SYNC", 0, 1, 0, 0, OffOnSwitchStrings),
    /* 62 */ row("LFO Delay Time", 0, 127, 0, 0),
    /* 63 */ row("LFO Fade In Time", 0, 127, 0, 0),
    /* 64 */ row("LFO Hold Time", 0, 127, 0, 127, LfoHoldTimeStrings),
    /* 65 */ row("LFO Fade Out Time", 0, 127, 0, 64),
    /* 66 */ row("LFO Key On Reset", 0, 2, 0, 2, LfoKeyOnResetStrings),
    /* 67 */ row("LFO Play Mode", 0, 1, 0, 0, LfoPlayModeStrings),
    /* 68 */ row("LFO Set1 Destination", 0, 69, 0, 2, LfoBoxDestinationStrings),
    /* 69 */ row("LFO Set1 Depth", 0, 127, 0, 0),
    /* 70 */ row("LFO Set2 Destination", 0, 69, 0, 4, LfoBoxDestinationStrings),
    /* 71 */ row("LFO Set2 Depth", 0, 127, 0, 0),
    /* 72 */ row("LFO Set3 Destination", 0, 69, 0, 4, LfoBoxDestinationStrings),
    /* 73 */ row("LFO Set3 Depth", 0, 127, 0, 0),
    /* 74 */ row("User LFO Cycle", 0, 6, 0, 6, UserWaveTotalStepStrings),
    /* 75 */ row("User LFO Slope", 0, 3, 0, 0, UserWaveSlopeStrings),
    /* 76 */ row("User LFO Step Value1", 0, 127, 0, 64, Value64Strings),
    /* 77 */ row("User LFO Step Value2", 0, 127, 0, 64, Value64Strings),
    /* 78 */ row("User LFO Step Value3", 0, 127, 0, 64, Value64Strings),
    /* 79 */ row("User LFO Step Value4", 0, 127, 0, 64, Value64Strings),
    /* 80 */ row("User LFO Step Value5", 0, 127, 0, 64, Value64Strings),
    /* 81 */ row("User LFO Step Value6", 0, 127, 0, 64, Value64Strings),
    /* 82 */ row("User LFO Step Value7", 0, 127, 0, 64, Value64Strings),
    /* 83 */ row("User LFO Step Value8", 0, 127, 0, 64, Value64Strings),
    /* 84 */ row("User LFO Step Value9", 0, 127, 0, 64, Value64Strings),
    /* 85 */ row("User LFO Step Value10", 0, 127, 0, 64, Value64Strings),
    /* 86 */ row("User LFO Step Value11", 0, 127, 0, 64, Value64Strings),
    /* 87 */ row("User LFO Step Value12", 0, 127, 0, 64, Value64Strings),
    /* 88 */ row("User LFO Step Value13", 0, 127, 0, 64, Value64Strings),
    /* 89 */ row("User LFO Step Value14", 0, 127, 0, 64, Value64Strings),
    /* 90 */ row("User LFO Step Value15", 0, 127, 0, 64, Value64Strings),
    /* 91 */ row("User LFO Step Value16", 0, 127, 0, 64, Value64Strings),
    /* 92 */ row("LFO Random Speed Depth", 0, 127, 0, 0),
};

// ElementParam8SpecInterface refers to rows 10, 21 and 83 by number, and the drum lists below name
// rows the same way, so inserting or moving a row means changing those as well. The compiler does
// not check the numbers in the row comments. Rows 3, 4, 5, 18 and 19 have a minimum equal to their
// maximum and so hold one fixed value for a normal voice. The break points 50 to 53 have staggered
// ranges, from 0 to 124 up to 3 to 127, which leaves room for four different ascending notes at
// either end.
constexpr ParamSpecEntry<unsigned char> normalVoiceElementParam8Spec[136] = {
    /* 0 */ row("Element Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    /* 1 */ row("Wave Select", 0, 0, 0, 0, WaveSelectStrings),
    /* 2 */ row("Element Group Number", 0, 7, 0, 0, ValuePlus1Strings),
    /* 3 */ row("Rcv Note Off", 1, 1, 1, 1, OffOnSwitchStrings),
    /* 4 */ row("Key Assign", 1, 1, 1, 1, KeyOnAssignStrings),
    /* 5 */ row("Alternate Group", 0, 0, 0, 0, ValueTopOffStrings),
    /* 6 */ row("Pan", 1, 127, 64, 64, PanValueStrings),
    /* 7 */ row("Random Pan Depth", 0, 127, 0, 0),
    /* 8 */ row("Alternate Pan Depth", 0, 127, 64, 64, PanValueStrings),
    /* 9 */ row("Scaling Pan Depth", 0, 127, 64, 64, Value64Strings),
    /* 10 */ row("XA Control", 0, 7, 0, 0, SaModeStrings),
    /* 11 */ row("Note Limit Low", 0, 127, 0, 0, NoteStrings),
    /* 12 */ row("Note Limit High", 0, 127, 0, 127, NoteStrings),
    /* 13 */ row("Velocity Limit Low", 1, 127, 1, 1),
    /* 14 */ row("Velocity Limit High", 1, 127, 1, 127),
    /* 15 */ row("Velocity Cross Fade", 0, 127, 0, 0),
    /* 16 */ row("Key On Delay", 0, 127, 0, 0),
    /* 17 */ row("Tempo Sync", 0, 1, 0, 0, OffOnSwitchStrings),
    /* 18 */ row("Element Reverb Send Level", 127, 127, 127, 127),
    /* 19 */ row("Element Chorus Send Level", 127, 127, 127, 127),
    /* 20 */ row("Insertion Effect Switch", 0, 2, 0, 1),
    /* 21 */ row("Output Select", 0, 127, 0, 0, OutputSelectStrings),
    /* 22 */ row("Controller Set1 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 23 */ row("Controller Set2 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 24 */ row("Controller Set3 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 25 */ row("Controller Set4 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 26 */ row("Controller Set5 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 27 */ row("Controller Set6 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 28 */ row("LFO Set1 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 29 */ row("LFO Set2 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 30 */ row("LFO Set3 Element Sw", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 31 */ row("Key On Delay Tempo", 5, 21, 5, 11, KeyOnDelayTempoString),
    /* 32 */ row("Half Damper Switch", 0, 1, 0, 0, OffOnSwitchStrings),
    /* 33 */ row("Element Level", 0, 127, 0, 127),
    /* 34 */ row("Level Velocity Sensitivity", 0, 127, 64, 64, Value64Strings),
    /* 35 */ row("Level Velocity Offset", 0, 127, 0, 0),
    /* 36 */ row("Level Sens Key Curve", 0, 4, 0, 3),
    /* 37 */ row("AEG Attack Time", 0, 127, 0, 0),
    /* 38 */ row("AEG Decay1 Time", 0, 127, 0, 64),
    /* 39 */ row("AEG Decay2 Time", 0, 127, 0, 64),
    /* 40 */ row("AEG Sustain Time", 0, 127, 0, 127),
    /* 41 */ row("AEG Release Time", 0, 127, 0, 50),
    /* 42 */ row("AEG Init Level", 0, 127, 0, 0),
    /* 43 */ row("AEG Attack Level", 0, 127, 0, 127),
    /* 44 */ row("AEG Decay1 Level", 0, 127, 0, 127),
    /* 45 */ row("AEG Decay2 Level", 0, 127, 0, 127),
    /* 46 */ row("AEG Time Velocity Segment", 0, 4, 0, 4, EgTimeVelocitySegmentStrings),
    /* 47 */ row("AEG Time Velocity Sensitivity", 0, 127, 64, 64, Value64Strings),
    /* 48 */ row("AEG Time Key Follow Sensitivity", 0, 127, 64, 64, Value64Strings),
    /* 49 */ row("AEG Time Key Follow Center Key", 0, 127, 0, 24, NoteStrings),
    /* 50 */ row("Level Scaling Break Point 1", 0, 124, 0, 36, NoteStrings),
    /* 51 */ row("Level Scaling Break Point 2", 1, 125, 1, 48, NoteStrings),
    /* 52 */ row("Level Scaling Break Point 3", 2, 126, 2, 60, NoteStrings),
    /* 53 */ row("Level Scaling Break Point 4", 3, 127, 3, 72, NoteStrings),
    /* 54 */ row("Level Scaling Offset 1", 0, 255, 0, 128, Value128Strings),
    /* 55 */ row("Level Scaling Offset 2", 0, 255, 0, 128, Value128Strings),
    /* 56 */ row("Level Scaling Offset 3", 0, 255, 0, 128, Value128Strings),
    /* 57 */ row("Level Scaling Offset 4", 0, 255, 0, 128, Value128Strings),
    /* 58 */ row("Level Key Follow Sensitivity", 0, 127, 0, 64, LevelKeyFollowStrings),
    /* 59 */ row("Coarse Tune", 16, 112, 16, 64, SemitonesWithUnitStrings),
    /* 60 */ row("Fine Tune", 0, 127, 0, 64, CentsWithUnitStrings),
    /* 61 */ row("Pitch Velocity Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 62 */ row("Random Pitch Depth", 0, 127, 0, 0),
    /* 63 */ row("Pitch Key Follow Sensitivity", 0, 127, 0, 96, PitchKeyFollowStrings),
    /* 64 */ row("Pitch Key Follow Center Key", 0, 127, 0, 60, NoteStrings),
    /* 65 */ row("Pitch Fine Scaling Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 66 */ row("PEG Hold Time", 0, 127, 0, 0),
    /* 67 */ row("PEG Attack Time", 0, 127, 0, 40),
    /* 68 */ row("PEG Decay1 Time", 0, 127, 0, 64),
    /* 69 */ row("PEG Decay2 Time", 0, 127, 0, 64),
    /* 70 */ row("PEG Release Time", 0, 127, 0, 64),
    /* 71 */ row("PEG Hold Level", 0, 255, 0, 128, Value128Strings),
    /* 72 */ row("PEG Attack Level", 0, 255, 0, 128, Value128Strings),
    /* 73 */ row("PEG Decay1 Level", 0, 255, 0, 128, Value128Strings),
    /* 74 */ row("PEG Decay2 Level", 0, 255, 0, 128, Value128Strings),
    /* 75 */ row("PEG Release Level", 0, 255, 0, 128, Value128Strings),
    /* 76 */ row("PEG Depth", 0, 127, 0, 84, Value64Strings),
    /* 77 */ row("PEG Time Velocity Segment", 0, 4, 0, 4, EgTimeVelocitySegmentStrings),
    /* 78 */ row("PEG Time Velocity Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 79 */ row("PEG Level Velocity Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 80 */ row("PEG Level Sens Velocity Curve", 0, 4, 0, 2),
    /* 81 */ row("PEG Time Key Follow Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 82 */ row("PEG Time Key Follow Center Key", 0, 127, 0, 60, NoteStrings),
    /* 83 */ row("Filter Type", 0, 21, 0, 4, FilterTypeStrings),
    /* 84 */ row("Filter Cutoff Frequency", 0, 255, 0, 160),
    /* 85 */ row("Filter Cutoff Velocity Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 86 */ row("Filter Resonance/Width/Band", 0, 127, 0, 0),
    /* 87 */ row("Filter Resonance Velocity Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 88 */ row("HPF Cutoff Frequency", 0, 255, 0, 0),
    /* 89 */ row("Distance", 0, 255, 0, 128, Value128Strings),
    /* 90 */ row("Filter Gain", 0, 255, 0, 230),
    /* 91 */ row("FEG Hold Time", 0, 127, 0, 0),
    /* 92 */ row("FEG Attack Time", 0, 127, 0, 0),
    /* 93 */ row("FEG Decay1 Time", 0, 127, 0, 64),
    /* 94 */ row("FEG Decay2 Time", 0, 127, 0, 64),
    /* 95 */ row("FEG Release Time", 0, 127, 0, 80),
    /* 96 */ row("FEG Hold Level", 0, 255, 0, 128, Value128Strings),
    /* 97 */ row("FEG Attack Level", 0, 255, 0, 255, Value128Strings),
    /* 98 */ row("FEG Decay1 Level", 0, 255, 0, 255, Value128Strings),
    /* 99 */ row("FEG Decay2 Level", 0, 255, 0, 255, Value128Strings),
    /* 100 */ row("FEG Release Level", 0, 255, 0, 128, Value128Strings),
    /* 101 */ row("FEG Depth", 0, 127, 0, 104, Value64Strings),
    /* 102 */ row("FEG Time Velocity Segment", 0, 4, 0, 4, EgTimeVelocitySegmentStrings),
    /* 103 */ row("FEG Time Velocity Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 104 */ row("FEG Level Velocity Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 105 */ row("FEG Level Velocity Curve", 0, 4, 0, 2),
    /* 106 */ row("FEG Time Key Follow Sensitivity", 0, 127, 0, 64, Value64Strings),
    /* 107 */ row("FEG Time Key Follow Center Key", 0, 127, 0, 24, NoteStrings),
    /* 108 */ row("Filter Cutoff Scaling Break Point 1", 0, 124, 0, 36, NoteStrings),
    /* 109 */ row("Filter Cutoff Scaling Break Point 2", 1, 125, 1, 48, NoteStrings),
    /* 110 */ row("Filter Cutoff Scaling Break Point 3", 2, 126, 2, 60, NoteStrings),
    /* 111 */ row("Filter Cutoff Scaling Break Point 4", 3, 127, 3, 72, NoteStrings),
    /* 112 */ row("Filter Cutoff Scaling Offset 1", 0, 255, 0, 128, Value128Strings),
    /* 113 */ row("Filter Cutoff Scaling Offset 2", 0, 255, 0, 128, Value128Strings),
    /* 114 */ row("Filter Cutoff Scaling Offset 3", 0, 255, 0, 128, Value128Strings),
    /* 115 */ row("Filter Cutoff Scaling Offset 4", 0, 255, 0, 128, Value128Strings),
    /* 116 */ row("Filter Cutoff Key Follow Sensitivity", 0, 127, 0, 74, LevelKeyFollowStrings),
    /* 117 */ row("HPF Cutoff Key Follow Sensitivity", 0, 127, 0, 64, LevelKeyFollowStrings),
    /* 118 */ row("EQ Type", 0, 5, 0, 0, EqTypeStrings),
    /* 119 */ row("EQ Q", 0, 31, 0, 0, EqQStrings),
    /* 120 */ row("EQ Low Frequency", 46, 251, 0, 54, EqFrequencyStrings),
    /* 121 */ row("EQ Low Gain", 32, 96, 32, 64, EqGainStrings),
    /* 122 */ row("EQ High Frequency", 131, 241, 0, 231, EqFrequencyStrings),
    /* 123 */ row("EQ High Gain", 32, 96, 32, 64, EqGainStrings),
    /* 124 */ row("LFO Wave", 0, 2, 0, 1, ElementLfoWaveStrings),
    /* 125 */ row("LFO Key On Sync", 0, 1, 0, 1, OffOnSwitchStrings),
    /* 126 */ row("LFO Key On Delay Time", 0, 127, 0, 0),
    /* 127 */ row("LFO Speed", 0, 63, 0, 38),
    /* 128 */ row("LFO AMod Depth", 0, 127, 0, 0),
    /* 129 */ row("LFO PMod Depth", 0, 127, 0, 0),
    /* 130 */ row("LFO FMod Depth", 0, 127, 0, 0),
    /* 131 */ row("LFO Fade In Time", 0, 127, 0, 0),
    /* 132 */ row("LFO Phase Offset", 0, 5, 0, 0, LfoPhaseStrings),
    /* 133 */ row("LFO Set1 Depth Offset", 0, 127, 0, 127),
    /* 134 */ row("LFO Set2 Depth Offset", 0, 127, 0, 127),
    /* 135 */ row("LFO Set3 Depth Offset", 0, 127, 0, 127),
};

namespace {

// Covers what a drum voice lacks, among it mono/poly mode, micro tuning, portamento and the whole
// LFO from 57 to 92. With rows 68, 70 and 72 empty, CommonParam8SpecInterface has no gapped list
// to offer for them. Rows 37 and 38 are already empty in the normal array and get their values
// through drumCommonChanged.
constexpr unsigned char drumCommonEmpty[] = {6,  9,  10, 11, 12, 13, 14, 24, 25, 26, 27, 30, 31,
                                             32, 33, 34, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                                             67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
                                             80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92};

// Drum destinations end at 67 instead of 101. The unused gap of 33 to 64 lies inside that range
// too, so of 68 values 68 - 32 = 36 remain: 0 to 32 and 65 to 67. The main categories keep their
// range but start at 12 instead of 16, and the element count goes up to 73, one for each key. Only
// the destination of each controller set is replaced; its source and depth still come from the
// normal array.
constexpr ChangedRow drumCommonChanged[] = {
    {0, row("Voice Category 1(Main)", 0, 16, 0, 12)},
    {2, row("Voice Category 2(Main)", 0, 16, 0, 12)},
    {22, row("Number of Element", 0, 73, 0, 73)},
    {37, row("Ins-EF Reverb Send Level", 0, 127, 0, 0)},
    {38, row("Ins-EF Chorus Send Level", 0, 127, 0, 0)},
    {40, row("Controller Set1 Destination", 0, 67, 0, 0, ControllerSetDstForDrumStrings)},
    {43, row("Controller Set2 Destination", 0, 67, 0, 0, ControllerSetDstForDrumStrings)},
    {46, row("Controller Set3 Destination", 0, 67, 0, 0, ControllerSetDstForDrumStrings)},
    {49, row("Controller Set4 Destination", 0, 67, 0, 0, ControllerSetDstForDrumStrings)},
    {52, row("Controller Set5 Destination", 0, 67, 0, 0, ControllerSetDstForDrumStrings)},
    {55, row("Controller Set6 Destination", 0, 67, 0, 0, ControllerSetDstForDrumStrings)},
    // Empty, but with the range of their normal rows' minimum.
    {34, emptyRow<unsigned char>(1, 0)},
    {62, emptyRow<unsigned char>(1, 0)},
    {63, emptyRow<unsigned char>(1, 0)},
};

// constexpr makes the compiler build the array, so it exists before any code runs and the start-up
// order of source files cannot matter. The normal array must be constexpr for this too. Row 22
// shows the path: copied with a maximum of 8, not emptied, then replaced with a maximum of 73.
constexpr Rows<93> drumCommonRows =
    drumRows(normalVoiceCommonParam8Spec, drumCommonEmpty, drumCommonChanged);

// Rows 10 and 83 belong here because ElementParam8SpecInterface takes their count of 0 as the sign
// that XA control and filter type do not apply. Row 21 must stay out, as a drum key has its own
// list of outputs to choose from. The pan rows 6 to 8, the tuning rows 59 and 60 and the EQ rows
// 118 to 123 are also left out and carry over unchanged. Of the AEG rows 37 to 49, 37, 38 and 44
// carry over and 39 is replaced.
constexpr unsigned char drumElementEmpty[] = {
    2,   9,   10,  11,  12,  13,  14,  15,  16,  17,  22,  23,  24,  25,  26,  27,  28,  29,
    30,  31,  32,  35,  36,  40,  41,  42,  43,  45,  46,  47,  48,  49,  50,  51,  52,  53,
    54,  55,  56,  57,  58,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,
    75,  76,  77,  78,  79,  80,  81,  82,  83,  87,  89,  90,  91,  92,  93,  94,  95,  96,
    97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
    115, 116, 117, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135};

// Rows 3, 4, 5, 18 and 19 have one fixed value in the normal array and get a real range here, such
// as 0 to 127 for the send levels instead of 127 alone. Rows 0 and 84 start from another value: a
// key is on where an element is off, and the cutoff begins at 255 instead of 160. Rows 1, 33, 85
// and 86 differ in name only, and 39 in its display texts.
constexpr ChangedRow drumElementChanged[] = {
    {0, row("Key Switch", 0, 1, 1, 1, OffOnSwitchStrings)},
    {1, row("Wave Type", 0, 0, 0, 0, WaveSelectStrings)},
    {3, row("Receive Note Off", 0, 1, 0, 1, OffOnSwitchStrings)},
    {4, row("Assign Mode", 0, 1, 0, 1, KeyOnAssignStrings)},
    {5, row("Alternate Group", 0, 127, 0, 0, ValueTopOffStrings)},
    {18, row("Key Reverb Send Level", 0, 127, 0, 127)},
    {19, row("Key Chorus Send Level", 0, 127, 0, 127)},
    {33, row("Key Level", 0, 127, 0, 127)},
    {39, row("AEG Decay2 Time", 0, 127, 0, 64, DrumKeyAegDecay2TimeStrings)},
    {84, row("LPF Cutoff Frequency", 0, 255, 0, 255)},
    {85, row("LPF Cutoff Velocity Sensitivity", 0, 127, 0, 64, Value64Strings)},
    {86, row("LPF Resonance", 0, 127, 0, 0)},
};

// No position is in both lists here, so the order of emptying and replacing has no effect on this
// block. Row 2 is copied and then emptied, row 0 copied and then replaced, and row 20 only copied.
constexpr Rows<136> drumElementRows =
    drumRows(normalVoiceElementParam8Spec, drumElementEmpty, drumElementChanged);

} // namespace

// Refers to the array inside the struct, so the drum rows can be used as an array of 93 without a
// second copy. The size is part of the type, and rows of another length would not compile here.
const ParamSpecEntry<unsigned char> (&drumVoiceCommonParam8Spec)[93] = drumCommonRows.at;
// The position is the voice type, 0 for normal and 1 for drum, in agreement with kVoiceTypeNormal
// in the specification classes. The arrays become plain pointers here and lose their length, so
// CommonParam8SpecInterface passes 93 to its base separately. That one number serves both voice
// types, which is why a parameter the drum voice lacks still needs a row.
const ParamSpecEntry<unsigned char>* const voiceCommonParam8SpecTable[2] = {
    normalVoiceCommonParam8Spec, drumCommonRows.at};

// Names the same storage that the second entry of the table below points to.
const ParamSpecEntry<unsigned char> (&drumVoiceElementParam8Spec)[136] = drumElementRows.at;
// Row numbers agree across both arrays: Output Select is row 21 whichever voice type is current,
// and only the contents of a row can differ.
const ParamSpecEntry<unsigned char>* const voiceElementParam8SpecTable[2] = {
    normalVoiceElementParam8Spec, drumElementRows.at};

// T must be written out, because it cannot be deduced from unsigned int arguments and would fall
// back to unsigned char, which cannot hold 16383. Wave numbers start at 1, so the count is 16383 -
// 1 + 1 = 16383.
const ParamSpecEntry<unsigned short> normalVoiceElementParam16Spec[1] = {
    row<unsigned short>("Wave Number", 1, 16383, 0, 1)};
// The range is that of the normal voice; only the initial wave differs, 1762 against 1.
const ParamSpecEntry<unsigned short> drumVoiceElementParam16Spec[1] = {
    row<unsigned short>("Wave Number", 1, 16383, 0, 1762)};
const ParamSpecEntry<unsigned short>* const voiceElementParam16SpecTable[2] = {
    normalVoiceElementParam16Spec, drumVoiceElementParam16Spec};

// The note shift reaches 24 steps to either side of its center 64, which makes 49 values. The
// velocity shift spans 0 to 127 and so has 64 steps below the center but 63 above it.
const ParamSpecEntry<unsigned char> normalVoiceAuditionParam8Spec[2] = {
    row("Note Shift", 40, 88, 64, 64, Value64Strings),
    row("Velocity Shift", 0, 127, 64, 64, Value64Strings)};
// These rows equal the normal ones, but they are a separate copy: a change meant for both voice
// types has to be made in both arrays.
const ParamSpecEntry<unsigned char> drumVoiceAuditionParam8Spec[2] = {
    row("Note Shift", 40, 88, 64, 64, Value64Strings),
    row("Velocity Shift", 0, 127, 64, 64, Value64Strings)};
const ParamSpecEntry<unsigned char>* const voiceAuditionParam8SpecTable[2] = {
    normalVoiceAuditionParam8Spec, drumVoiceAuditionParam8Spec};

// 285 phrases are more than a byte can number, so this row is 16 bits wide and kept apart from the
// two 8-bit shifts.
const ParamSpecEntry<unsigned short> normalVoiceAuditionParam16Spec[1] = {
    row<unsigned short>("Audition Phrase Number", 1, 285, 0, 1, AuditionPhraseNumberStrings)};
const ParamSpecEntry<unsigned short> drumVoiceAuditionParam16Spec[1] = {
    row<unsigned short>("Audition Phrase Number", 1, 285, 0, 1, AuditionPhraseNumberStrings)};
const ParamSpecEntry<unsigned short>* const voiceAuditionParam16SpecTable[2] = {
    normalVoiceAuditionParam16Spec, drumVoiceAuditionParam16Spec};

// Only the first three connection texts are in range; the fourth belongs to another block kind.
const ParamSpecEntry<unsigned char> normalEffectInsertionParam8Spec[1] = {
    row("Insertion Connect Type", 0, 2, 0, 1, InsertionConnectTypeStrings)};
// A drum voice starts with connection 0 where a normal voice starts with 1; the range of 0 to 2
// gives both three values.
const ParamSpecEntry<unsigned char> drumEffectInsertionParam8Spec[1] = {
    row("Insertion Connect Type", 0, 2, 0, 0, InsertionConnectTypeStrings)};
// Normal comes first and drum second, as in the other tables, so one voice type index selects from
// them all.
const ParamSpecEntry<unsigned char>* const effectInsertionParam8ParameterSpec[2] = {
    normalEffectInsertionParam8Spec, drumEffectInsertionParam8Spec};

} // namespace CMA_vst_rack_qx
