#pragma once

// Numbered preferences of the editor host (IPrefsQuery) that several parts of the editor read or
// write by id. The port preferences and the start-up synchronisation switch are in
// console/ports/PortPreferenceIds.h.

// The three synchronisation groups a run takes: whether each is on, and its direction (non-zero
// from the instrument to the editor). Master is the global data, current the current voice or
// mixing, voice every user voice.
inline constexpr int kPrefMasterOn = 560;
inline constexpr int kPrefMasterDirection = 561;
inline constexpr int kPrefCurrentOn = 562;
inline constexpr int kPrefCurrentDirection = 563;
inline constexpr int kPrefVoiceOn = 564;
inline constexpr int kPrefVoiceDirection = 565;
// Non-zero: the editor starts in multi mode, else in voice mode.
inline constexpr int kPrefMultiMode = 567;
// Non-zero: the standalone host echoes what its MIDI input receives to the instrument.
inline constexpr int kPrefMidiThru = 587;
