/*
 * Turns the address of a value-name table into the table's identifier as text, by walking a fixed
 * list of address and name pairs. The list is a function-local static, set up once and shared by
 * all calls, and nothing changes it afterwards. Matching goes by pointer and never looks at the
 * texts inside a table, so a copy with equal contents counts as a different table. Null is
 * answered before the walk, and an address without a row after it. The using directive sits inside
 * the function, so including this header does not open that namespace to the includer.
 */
#pragma once

#include "cma/specs/ValueNameStrings.h"

#include <iterator>

namespace krqx::test {

// The name of a value-name table, found by its address ("" for none, "?" for an unknown one), so
// that a specification row can be compared with the documentation, which names its table.
inline const char* valueTableName(const char* const* table) {
    using namespace CMA_vst_rack_qx;
    // One row of the lookup list. It owns nothing: the first pointer refers to a table declared in
    // ValueNameStrings.h, the second to a string literal, which lives as long as the program. A
    // caller may therefore keep the returned name and must not free it. Equal literals need not
    // share an address, so results have to be compared as texts, not as pointers.
    struct Named {
        const char* const* table;
        const char* name;
    };
    // The text in a row repeats the identifier letter for letter, unusual spellings such as
    // ChannelStriongs included, because callers compare this text; changing it on one side only
    // makes the comparison fail. The ADD:: prefix has to stay in the text too: without it
    // MonitorTypeStrings and ADD::MonitorTypeStrings would both give "MonitorTypeStrings", and a
    // row using the wrong one of the two would go unnoticed. A table newly used by a specification
    // needs a row here. The order of rows matters only if two identifiers share an address, where
    // the earlier row wins.
    static const Named all[] = {
        {FalseTrueStrings, "FalseTrueStrings"},
        {OffOnSwitchStrings, "OffOnSwitchStrings"},
        {Value64Strings, "Value64Strings"},
        {Value128Strings, "Value128Strings"},
        {ValuePlus1Strings, "ValuePlus1Strings"},
        {PercentStrings, "PercentStrings"},
        {PercentOffset128Strings, "PercentOffset128Strings"},
        {PercentOffset100Strings, "PercentOffset100Strings"},
        {ValueDivision10Strings, "ValueDivision10Strings"},
        {ValueTopOffStrings, "ValueTopOffStrings"},
        {NoteStrings, "NoteStrings"},
        {KeyStrings, "KeyStrings"},
        {ProgramNumberStrings, "ProgramNumberStrings"},
        {ProgramNumberWithUnitStrings, "ProgramNumberWithUnitStrings"},
        {ChannelStriongs, "ChannelStriongs"},
        {ReceiveChannelStriongs, "ReceiveChannelStriongs"},
        {DeviceNumberStrings, "DeviceNumberStrings"},
        {PanValueStrings, "PanValueStrings"},
        {MEqGainStrings, "MEqGainStrings"},
        {MEqFrequencyStrings, "MEqFrequencyStrings"},
        {MEqShapeStrings, "MEqShapeStrings"},
        {EqGainStrings, "EqGainStrings"},
        {EqFrequencyStrings, "EqFrequencyStrings"},
        {EqQStrings, "EqQStrings"},
        {DetuneStrings, "DetuneStrings"},
        {KnobFunctionSelectStrings, "KnobFunctionSelectStrings"},
        {AssignableSwitchModeStrings, "AssignableSwitchModeStrings"},
        {HoldResetSwitchStrings, "HoldResetSwitchStrings"},
        {KeyOnAssignStrings, "KeyOnAssignStrings"},
        {MonoPolyModeStrings, "MonoPolyModeStrings"},
        {OutputSelectStrings, "OutputSelectStrings"},
        {DrumOutputSelectStrings, "DrumOutputSelectStrings"},
        {AudioInputModeStrings, "AudioInputModeStrings"},
        {AudioOutputSelectStrings, "AudioOutputSelectStrings"},
        {MicroTuningScaleStrings, "MicroTuningScaleStrings"},
        {MicroTuningRootStrings, "MicroTuningRootStrings"},
        {SemitonesWithUnitStrings, "SemitonesWithUnitStrings"},
        {PortamentoModeStrings, "PortamentoModeStrings"},
        {PortamentoTimeModeStrings, "PortamentoTimeModeStrings"},
        {ControllerSetSourceStrings, "ControllerSetSourceStrings"},
        {ControllerSetDstForNormalStrings, "ControllerSetDstForNormalStrings"},
        {ControllerSetDstForDrumStrings, "ControllerSetDstForDrumStrings"},
        {LfoPhaseStrings, "LfoPhaseStrings"},
        {LfoWaveStrings, "LfoWaveStrings"},
        {LfoTempoSpeedStrings, "LfoTempoSpeedStrings"},
        {KeyOnDelayTempoString, "KeyOnDelayTempoString"},
        {LfoHoldTimeStrings, "LfoHoldTimeStrings"},
        {LfoKeyOnResetStrings, "LfoKeyOnResetStrings"},
        {LfoPlayModeStrings, "LfoPlayModeStrings"},
        {LfoBoxDestinationStrings, "LfoBoxDestinationStrings"},
        {UserWaveTotalStepStrings, "UserWaveTotalStepStrings"},
        {UserWaveSlopeStrings, "UserWaveSlopeStrings"},
        {WaveSelectStrings, "WaveSelectStrings"},
        {SaModeStrings, "SaModeStrings"},
        {SaModeStringsShort, "SaModeStringsShort"},
        {EgTimeVelocitySegmentStrings, "EgTimeVelocitySegmentStrings"},
        {LevelKeyFollowStrings, "LevelKeyFollowStrings"},
        {CentsWithUnitStrings, "CentsWithUnitStrings"},
        {PitchKeyFollowStrings, "PitchKeyFollowStrings"},
        {FilterTypeStrings, "FilterTypeStrings"},
        {FilterTypeStringsShort, "FilterTypeStringsShort"},
        {EqTypeStrings, "EqTypeStrings"},
        {ElementLfoWaveStrings, "ElementLfoWaveStrings"},
        {OctaveShiftWithUnitStrings, "OctaveShiftWithUnitStrings"},
        {FileServerScurityStrings, "FileServerScurityStrings"},
        {OutputGainStrings, "OutputGainStrings"},
        {KeyboardVelocityCurveStrings, "KeyboardVelocityCurveStrings"},
        {MidiInOutStrings, "MidiInOutStrings"},
        {PowerOnModeStrings, "PowerOnModeStrings"},
        {AdInputGainStrings, "AdInputGainStrings"},
        {hBusAudioSetupStrings, "hBusAudioSetupStrings"},
        {SustainPedalSelectStrings, "SustainPedalSelectStrings"},
        {SequencerClickModeStrings, "SequencerClickModeStrings"},
        {SequencerClickBeatStrings, "SequencerClickBeatStrings"},
        {SequencerCountStrings, "SequencerCountStrings"},
        {SequencerPatternQuantizeStrings, "SequencerPatternQuantizeStrings"},
        {SequencerSongEventChaseStrings, "SequencerSongEventChaseStrings"},
        {SequencerDumpIntervalTimeStrings, "SequencerDumpIntervalTimeStrings"},
        {SequencerMidiSyncStrings, "SequencerMidiSyncStrings"},
        {SequencerControlStrings, "SequencerControlStrings"},
        {DawTypeStrings, "DawTypeStrings"},
        {BulkIntervalStrings, "BulkIntervalStrings"},
        {BulkReceiveSwitchStrings, "BulkReceiveSwitchStrings"},
        {SemitonesStrings, "SemitonesStrings"},
        {ArpHoldStrings, "ArpHoldStrings"},
        {ArpUnitMultiplyStrings, "ArpUnitMultiplyStrings"},
        {ArpKeyModeStrings, "ArpKeyModeStrings"},
        {ArpVelModeStrings, "ArpVelModeStrings"},
        {ArpChangeTimingStrings, "ArpChangeTimingStrings"},
        {ArpQuantizeValueStrings, "ArpQuantizeValueStrings"},
        {ArpTriggerModeStrings, "ArpTriggerModeStrings"},
        {ArpMidiOutChannelStrings, "ArpMidiOutChannelStrings"},
        {ModeChangeStrings, "ModeChangeStrings"},
        {FunctionSelectForVoiceStrings, "FunctionSelectForVoiceStrings"},
        {FunctionSelectForMultiStrings, "FunctionSelectForMultiStrings"},
        {ClavierTypeStrings, "ClavierTypeStrings"},
        {ArpeggioSelectStrings, "ArpeggioSelectStrings"},
        {AuditionSwFuncStrings, "AuditionSwFuncStrings"},
        {KnobDisplayTimeStrings, "KnobDisplayTimeStrings"},
        {ArpSelSwModeStrings, "ArpSelSwModeStrings"},
        {ArpMidiOutSwitchStrings, "ArpMidiOutSwitchStrings"},
        {IsntEffectiveStrings, "IsntEffectiveStrings"},
        {AuditionPhraseNumberStrings, "AuditionPhraseNumberStrings"},
        {IEEE1394FunctionStrings, "IEEE1394FunctionStrings"},
        {DrumKeyAegDecay2TimeStrings, "DrumKeyAegDecay2TimeStrings"},
        {FavoriteFlagStrings, "FavoriteFlagStrings"},
        {OnOffSwitchStrings, "OnOffSwitchStrings"},
        {InsertionConnectTypeStrings, "InsertionConnectTypeStrings"},
        {MonitorEffectStrings, "MonitorEffectStrings"},
        {MonitorBlockStrings, "MonitorBlockStrings"},
        {MonitorPartStrings, "MonitorPartStrings"},
        {MonitorTypeStrings, "MonitorTypeStrings"},
        {ADD::MonitorEffectStrings, "ADD::MonitorEffectStrings"},
        {ADD::MonitorBlockStrings, "ADD::MonitorBlockStrings"},
        {ADD::MonitorPartStrings, "ADD::MonitorPartStrings"},
        {ADD::MonitorTypeStrings, "ADD::MonitorTypeStrings"},
    };
    // Null means that a parameter has no value names, which is a valid case and not a failed
    // search. Answering it here with its own result keeps it apart from the "?" of an address that
    // has no row.
    if (table == nullptr) {
        return "";
    }
    // A linear search that stops at the first equal address. For OffOnSwitchStrings the first row
    // differs, the second matches and its name is returned. Only the address of a table's first
    // entry is listed, so a pointer into the middle, such as PanStrings-style use of table + 1,
    // finds nothing.
    for (const Named& n : all) {
        if (n.table == table) {
            return n.name;
        }
    }
    // No C++ identifier contains a question mark, so this result cannot be mistaken for the name
    // of a table. The function reports nothing itself; the mismatch shows up in the caller's
    // comparison.
    return "?";
}

} // namespace krqx::test
