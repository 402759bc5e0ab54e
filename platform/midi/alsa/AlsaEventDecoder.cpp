/*
 * Turns one sequencer event into a view of MIDI bytes without allocating: SYSEX data is viewed in
 * place, and other events go through the library's parser into message_.
 */
#include "platform/midi/alsa/AlsaEventDecoder.h"

namespace MidiSys_vst_rack_qx {

AlsaEventDecoder::AlsaEventDecoder() {
    if (snd_midi_event_new(sizeof message_, &parser_) == 0)
        snd_midi_event_no_status(parser_, 1);
}

AlsaEventDecoder::~AlsaEventDecoder() {
    if (parser_)
        snd_midi_event_free(parser_);
}

std::span<const unsigned char> AlsaEventDecoder::decode(const snd_seq_event_t& event) {
    if (event.type == SND_SEQ_EVENT_SYSEX) {
        if ((event.flags & SND_SEQ_EVENT_LENGTH_MASK) != SND_SEQ_EVENT_LENGTH_VARIABLE ||
            !event.data.ext.ptr)
            return {};
        return {static_cast<const unsigned char*>(event.data.ext.ptr), event.data.ext.len};
    }
    if (!parser_)
        return {};
    const long length = snd_midi_event_decode(parser_, message_, sizeof message_, &event);
    // Zero or a negative result means the event has no MIDI form.
    if (length <= 0)
        return {};
    return {message_, static_cast<std::size_t>(length)};
}

} // namespace MidiSys_vst_rack_qx
