/*
 * Picks the client class for a back end: ALSA and JACK can yield null when opening fails, while
 * the virtual client is simply constructed and ignores the name.
 */
#include "platform/midi/MidiClient.h"
#include "platform/midi/alsa/AlsaClient.h"
#include "platform/midi/jack/JackClient.h"
#include "platform/midi/virtual/VirtualClient.h"

namespace MidiSys_vst_rack_qx {

std::unique_ptr<MidiClient> openMidiClient(BackendKind kind, const char* name) {
    switch (kind) {
    case BackendKind::Alsa:
        return AlsaClient::open(name);
    case BackendKind::Jack:
        return JackClient::open(name);
    case BackendKind::Virtual:
        return std::make_unique<VirtualClient>();
    }
    return nullptr;
}

} // namespace MidiSys_vst_rack_qx
