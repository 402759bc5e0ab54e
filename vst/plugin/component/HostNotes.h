#pragma once

#include "platform/vst3/abi/IEvents.h"

#include <array>
#include <cstdint>
#include <optional>

// Notes between the host's event lists and the instrument's three MIDI bytes.
namespace HostNotes {

// A host note as the instrument receives it: note-on with velocity 127 for any velocity above
// 0 (0 for none), note-off with velocity 0. Other events, and pitches outside 0..127, give
// nothing.
std::optional<std::array<std::uint8_t, 3>> toMidi(const Steinberg::Vst::Event& event);
// An editor note for the host: a note-on on bus 0 at offset 0, velocity data2 / 127 for a
// note-on and 0 for a note-off (which hosts take as the note's end). Anything but a three-byte
// note message with data bytes below 0x80 gives nothing.
std::optional<Steinberg::Vst::Event> fromMidi(const void* data, int length);

} // namespace HostNotes
