/*
 * Holds the state encode() carries between packets: whether a system-exclusive message is open,
 * and the library parser's partial message.
 */
#include "platform/midi/alsa/AlsaEventEncoder.h"

namespace MidiSys_vst_rack_qx {

AlsaEventEncoder::AlsaEventEncoder() {
    // The parser holds one message at a time; system-exclusive bytes never reach it.
    snd_midi_event_new(16, &parser_);
}

AlsaEventEncoder::~AlsaEventEncoder() {
    if (parser_)
        snd_midi_event_free(parser_);
}

void AlsaEventEncoder::reset() {
    inSysex_ = false;
    if (parser_)
        snd_midi_event_reset_encode(parser_);
}

int AlsaEventEncoder::sysexChunk(const unsigned char* bytes, int length) {
    // A 600-byte message ending in F7 gives chunks of 256, 256 and 88; only the last clears
    // inSysex_.
    const int limit = length < kSysexChunkBytes ? length : kSysexChunkBytes;
    for (int n = 0; n < limit; ++n) {
        if (bytes[n] == 0xF7) {
            inSysex_ = false;
            snd_midi_event_reset_encode(parser_);
            return n + 1;
        }
    }
    return limit;
}

bool AlsaEventEncoder::parse(unsigned char byte, snd_seq_event_t& event) {
    // A result of 1 means event is complete; otherwise nothing may be sent yet.
    return parser_ && snd_midi_event_encode_byte(parser_, byte, &event) == 1;
}

} // namespace MidiSys_vst_rack_qx
