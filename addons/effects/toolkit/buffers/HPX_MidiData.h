#pragma once

#include <array>
#include <cstdint>

inline constexpr int kMidiKeys = 128;
inline constexpr int kMidiControllers = 128;
inline constexpr std::int16_t kPitchBendCentre = 8192;
// The controller that releases every held key.
inline constexpr int kControllerAllNotesOff = 123;

// Which keys are held, with which velocity, and in which order they were pressed.
struct HPX_MidiNote_Data {
    std::array<std::int8_t, kMidiKeys> velocity;
    // Held keys in pressing order; empty places are -1.
    std::array<std::int8_t, kMidiKeys> keys;
    std::int64_t count = 0;

    HPX_MidiNote_Data() {
        velocity.fill(0);
        keys.fill(-1);
    }
    friend bool operator==(const HPX_MidiNote_Data&, const HPX_MidiNote_Data&) = default;
};

struct HPX_MidiControlChange_Data {
    std::array<std::int8_t, kMidiControllers> value{};
};

// MIDI data bytes carry seven bits; anything else is no key, controller or value.
inline bool IsMidiDataByte(int byte) {
    return byte >= 0 && byte <= 127;
}
