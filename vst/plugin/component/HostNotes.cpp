/*
 * Translates single notes between host events and three-byte MIDI messages, in both directions.
 * Whatever is not a plain note on or note off with values in range gives an empty result.
 */
#include "vst/plugin/component/HostNotes.h"

#include <cmath>

namespace HostNotes {

using Steinberg::Vst::Event;

namespace {

// A pitch outside the MIDI range would become a status byte in the instrument's stream.
bool isMidiPitch(Steinberg::int16 pitch) {
    return pitch >= 0 && pitch <= 127;
}

} // namespace

std::optional<std::array<std::uint8_t, 3>> toMidi(const Event& event) {
    if (event.type == Event::kNoteOnEvent && isMidiPitch(event.noteOn.pitch)) {
        // Rounding up makes every velocity above 0 sound at full strength: 0.2 becomes 1 and sends
        // 127, while 0 sends 0.
        const bool sounding = std::ceil(event.noteOn.velocity) != 0;
        return std::array<std::uint8_t, 3>{
            static_cast<std::uint8_t>(0x90 | (event.noteOn.channel & 0x0F)),
            static_cast<std::uint8_t>(event.noteOn.pitch),
            static_cast<std::uint8_t>(sounding ? 127 : 0)};
    }
    if (event.type == Event::kNoteOffEvent && isMidiPitch(event.noteOff.pitch))
        return std::array<std::uint8_t, 3>{
            static_cast<std::uint8_t>(0x80 | (event.noteOff.channel & 0x0F)),
            static_cast<std::uint8_t>(event.noteOff.pitch), 0};
    return std::nullopt;
}

std::optional<Event> fromMidi(const void* data, int length) {
    if (!data || length != 3)
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const std::uint8_t kind = bytes[0] & 0xF0;
    if ((kind != 0x80 && kind != 0x90) || bytes[1] > 0x7F || bytes[2] > 0x7F)
        return std::nullopt;
    Event event{};
    event.busIndex = 0;
    event.sampleOffset = 0;
    event.ppqPosition = 0;
    event.flags = 0;
    event.type = Event::kNoteOnEvent;
    event.noteOn.channel = static_cast<Steinberg::int16>(bytes[0] & 0x0F);
    event.noteOn.pitch = static_cast<Steinberg::int16>(bytes[1]);
    event.noteOn.tuning = 0;
    // A note off also leaves as a note-on event, with velocity 0. Otherwise 0 to 127 maps to 0 to
    // 1, so 64 gives about 0.504.
    event.noteOn.velocity = kind == 0x80 ? 0.0f : static_cast<float>(bytes[2] / 127.0);
    event.noteOn.length = 0;
    // In VST 3, -1 means the note has no identifier.
    event.noteOn.noteId = -1;
    return event;
}

} // namespace HostNotes
