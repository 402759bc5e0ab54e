#pragma once

#include "platform/midi/MidiClient.h"

#include <optional>
#include <string_view>

namespace MidiSys_vst_rack_qx {

// Environment variable that names the MIDI system: "alsa", "jack", "virtual", or "auto" (the
// default when it is unset or empty).
inline constexpr const char* kBackendVariable = "KORAL_RACK_QX_MIDI";

// The back end a setting names; nothing for "auto", an empty text or a text it does not know.
std::optional<BackendKind> backendFromName(std::string_view name);
const char* backendName(BackendKind kind);

// The back end for a setting: the one it names, otherwise the first that answers: a running
// JACK server (on a desktop with PipeWire this reaches every MIDI device), then the ALSA
// sequencer, then the in-process virtual back end.
BackendKind chooseBackend(std::string_view setting);

// chooseBackend of the environment variable, decided once per process so that every client and
// port list of the process speaks to the same system.
BackendKind selectedBackend();

} // namespace MidiSys_vst_rack_qx
