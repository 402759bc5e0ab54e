#pragma once

#include <alsa/asoundlib.h>

#include <span>

namespace MidiSys_vst_rack_qx {

// The MIDI bytes of received sequencer events: a SYSEX event's bytes as they came (a whole
// message or a piece of one), any other MIDI event as its whole message with its status byte
// (never running status). Events that carry no MIDI (announcements, queue control) give nothing.
class AlsaEventDecoder {
public:
    AlsaEventDecoder();
    ~AlsaEventDecoder();
    AlsaEventDecoder(const AlsaEventDecoder&) = delete;
    AlsaEventDecoder& operator=(const AlsaEventDecoder&) = delete;

    // Valid until the next call or the event's end.
    std::span<const unsigned char> decode(const snd_seq_event_t& event);

private:
    snd_midi_event_t* parser_ = nullptr;
    unsigned char message_[16] = {};
};

} // namespace MidiSys_vst_rack_qx
