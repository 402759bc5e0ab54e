#pragma once

#include <cstdint>
#include <string_view>

namespace ContSrv_vst_rack_qx {

class SequencerOutput;

// The chunks that every converted arpeggio, pattern and song share.
namespace SequencerChunks {

// Track kinds of "TRKa".
inline constexpr std::uint8_t ControlTrack = 0;
inline constexpr std::uint8_t NoteTrack = 1;
inline constexpr std::uint8_t ArpeggioTrack = 3;

// "PHhd": format 1, the track count, the ticks per quarter note and the content's name.
void writePHhdChunk(SequencerOutput& out, std::uint16_t tracks, std::string_view name);
// "TRKa": the attributes of a track of kind with its number.
void writeTRKaChunk(SequencerOutput& out, std::uint8_t kind, std::uint8_t number);
// "PHRa": the track chunk named name placed at start.
void writePHRaChunk(SequencerOutput& out, std::string_view name, std::uint32_t start);
// A time point: 1, ticks, ticks per quarter note.
void writeTimePoint(SequencerOutput& out, std::uint32_t ticks);

} // namespace SequencerChunks
} // namespace ContSrv_vst_rack_qx
