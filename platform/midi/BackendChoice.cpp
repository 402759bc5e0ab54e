/*
 * Maps setting texts to back ends and back, and settles once per process which one is used;
 * without a known name it probes JACK, then ALSA, and ends at the virtual one.
 */
#include "platform/midi/BackendChoice.h"

#include "platform/midi/alsa/AlsaClient.h"
#include "platform/midi/jack/JackClient.h"

#include <cstdlib>

namespace MidiSys_vst_rack_qx {

std::optional<BackendKind> backendFromName(std::string_view name) {
    for (BackendKind kind : {BackendKind::Alsa, BackendKind::Jack, BackendKind::Virtual}) {
        if (name == backendName(kind))
            return kind;
    }
    return std::nullopt;
}

const char* backendName(BackendKind kind) {
    switch (kind) {
    case BackendKind::Alsa:
        return "alsa";
    case BackendKind::Jack:
        return "jack";
    case BackendKind::Virtual:
        return "virtual";
    }
    return "";
}

BackendKind chooseBackend(std::string_view setting) {
    // A named back end is returned unprobed: "alsa" gives Alsa even when no sequencer answers, and
    // the failure shows only at opening.
    if (auto named = backendFromName(setting))
        return *named;
    if (JackClient::serverRunning())
        return BackendKind::Jack;
    if (AlsaClient::sequencerPresent())
        return BackendKind::Alsa;
    return BackendKind::Virtual;
}

BackendKind selectedBackend() {
    static const BackendKind chosen = [] {
        const char* setting = std::getenv(kBackendVariable);
        return chooseBackend(setting ? setting : "");
    }();
    return chosen;
}

} // namespace MidiSys_vst_rack_qx
