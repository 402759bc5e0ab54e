/*
 * Holds the name tables that turn numeric stream types, port kinds and group ids into text, and
 * declares the function that joins them into a port name. The position of an entry is its id, so
 * order matters as much as spelling. Each Sum constant is the exclusive upper limit for indices
 * into the table before it.
 */
#pragma once

#include <string>

namespace StrmSrv_vst_rack_qx {

// Names of stream types, their models and patcher ports, port kinds and port groups.
inline constexpr const char* StreamTypeNameTable[] = {"MIDI", "Audio", "Video"};
// Limits streamType in makeStreamPortName, so it must not exceed the number of entries above: with
// 3, the types 0 to 2 are accepted.
inline constexpr unsigned int StreamTypeNameSum = 3;
// Same order as StreamTypeNameTable, so one stream type selects matching entries: 1 gives "Audio"
// and "Model_StreamAudio".
inline constexpr const char* StreamModelNameTable[] = {"Model_StreamMIDI", "Model_StreamAudio",
                                                       "Model_StreamVideo"};
inline constexpr unsigned int StreamModelNameSum = 3;
// Also ordered by stream type; a new type needs an entry at the same position here.
inline constexpr const char* PatcherPortNameTable[] = {"Port_PatcherMIDI", "Port_PatcherAudio",
                                                       "Port_PatcherVideo"};
inline constexpr unsigned int PatcherPortNameSum = 3;
// Index 0 is the source and 1 the sink, as makeStreamPortName picks it from its sink flag.
inline constexpr const char* StreamPortKindNameTable[] = {"Src", "Snk"};
// The group id is the index, so inserting or moving an entry renames the ports of the groups after
// it; "Keyboard" is id 10.
inline constexpr const char* GroupNameTable[] = {"Void",
                                                 "Sequencer_Track",
                                                 "Sequencer_Common",
                                                 "Metronome",
                                                 "Arpeggio",
                                                 "ArpeggioOut",
                                                 "Channel",
                                                 "Common",
                                                 "Part_Channel",
                                                 "Part_Common",
                                                 "Keyboard",
                                                 "Midi1_Channel",
                                                 "Midi1_Common",
                                                 "Midi2_Channel",
                                                 "Midi2_Common",
                                                 "Midi3_Channel",
                                                 "Midi3_Common",
                                                 "Midi4_Channel",
                                                 "Midi4_Common",
                                                 "Remote_Channel",
                                                 "Remote_Common",
                                                 "CtrlFunc1_Channel",
                                                 "CtrlFunc1_Common",
                                                 "CtrlFunc2_Channel",
                                                 "CtrlFunc2_Common",
                                                 "Multi",
                                                 "Knob_Channel",
                                                 "Knob_Common",
                                                 "Voice",
                                                 "Performance",
                                                 "Song",
                                                 "Pattern",
                                                 "SequencerEdit",
                                                 "Master",
                                                 "Sampling",
                                                 "KeybankSelecter"};
// A static_assert in StreamNames.cpp stops the build when this differs from the table size. Valid
// ids are 0 to 35.
inline constexpr unsigned int GroupNameSum = 36;

// "<type>_<group>_<index>_<Src|Snk>", for example "MIDI_Keyboard_0_Src"; empty for a stream
// type or group id outside the tables.
std::string makeStreamPortName(unsigned int streamType, unsigned int groupId,
                               unsigned int portIndex, bool sink);

} // namespace StrmSrv_vst_rack_qx
