#pragma once

#include <alsa/asoundlib.h>

namespace MidiSys_vst_rack_qx {

// Turns the bytes of outgoing packets into sequencer events. System-exclusive bytes leave as
// SYSEX events of at most kSysexChunkBytes each; a packet that ends inside a message sends what
// it holds, and the next packet goes on with the same message. Every other message is converted
// by the sequencer library's own parser (running status included).
class AlsaEventEncoder {
public:
    static constexpr int kSysexChunkBytes = 256;

    AlsaEventEncoder();
    ~AlsaEventEncoder();
    AlsaEventEncoder(const AlsaEventEncoder&) = delete;
    AlsaEventEncoder& operator=(const AlsaEventEncoder&) = delete;

    // Hands the events of one packet to sink (bool(snd_seq_event_t&)) in order. A SYSEX event
    // points into bytes. Stops with false when sink refuses an event.
    template <typename Sink> bool encode(const unsigned char* bytes, int length, Sink&& sink);
    // Forgets a message in progress.
    void reset();

private:
    // Length of the system-exclusive chunk at bytes; ends the message when it holds F7.
    int sysexChunk(const unsigned char* bytes, int length);
    // Feeds one byte to the parser; true when it completed event.
    bool parse(unsigned char byte, snd_seq_event_t& event);

    snd_midi_event_t* parser_ = nullptr;
    bool inSysex_ = false;
};

template <typename Sink>
bool AlsaEventEncoder::encode(const unsigned char* bytes, int length, Sink&& sink) {
    int i = 0;
    while (i < length) {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        if (!inSysex_ && bytes[i] == 0xF0)
            inSysex_ = true;
        if (inSysex_) {
            const int chunk = sysexChunk(bytes + i, length - i);
            snd_seq_ev_set_sysex(&event, static_cast<unsigned>(chunk),
                                 const_cast<unsigned char*>(bytes + i));
            if (!sink(event))
                return false;
            i += chunk;
            continue;
        }
        if (parse(bytes[i++], event) && !sink(event))
            return false;
    }
    return true;
}

} // namespace MidiSys_vst_rack_qx
