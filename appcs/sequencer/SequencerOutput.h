#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace ContSrv_vst_rack_qx {

class Data;

// Writes the current series' sequencer record into a content buffer: chunks of a four-letter id
// and a big-endian 32-bit size of what follows it, and in the track chunks a MIDI-like event
// stream at 480 ticks per quarter note, each event behind the variable-length distance in ticks
// from the event before it. A failed write is remembered and every write after it does nothing,
// so a conversion checks result() once at its end.
class SequencerOutput {
public:
    static constexpr std::uint16_t TicksPerQuarter = 480;

    explicit SequencerOutput(Data& data) : data_(data) {}

    // A chunk: the id and a size of 0, patched to what the chunk holds when it ends.
    void beginChunk(const char (&id)[5]);
    void endChunk();

    void u8(std::uint8_t value);
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void bytes(std::initializer_list<std::uint8_t> values);
    void bytes(const std::uint8_t* values, std::size_t count);
    void text(std::string_view value);
    // A name as a 32-bit length and its characters.
    void sizedText(std::string_view value);
    void var(std::uint32_t value);

    // Events at time (ticks from the start of the stream); each sets the time the next one counts
    // from. startStream starts a stream at time 0.
    void startStream() { last_ = 0; }
    void trackName(std::uint32_t time, std::string_view name);
    // The time signature of an older meter code.
    void timeSignature(std::uint32_t time, std::uint8_t meterCode);
    // tempo in tenths of beats per minute (0 counts as 12.0).
    void tempo(std::uint32_t time, unsigned int tempo);
    void endOfTrack(std::uint32_t time);
    void note(std::uint32_t time, std::uint8_t note, std::uint8_t velocity, std::uint32_t gate);
    // A channel or parameter event: status and data bytes as they are.
    void event(std::uint32_t time, std::initializer_list<std::uint8_t> values);
    // F0, the count, then the message (which ends in F7).
    void systemExclusive(std::uint32_t time, const std::uint8_t* message, std::size_t count);

    // 1, or 44 once a write failed.
    unsigned int result() const;

private:
    void delta(std::uint32_t time);

    Data& data_;
    std::uint32_t last_ = 0;
    unsigned int chunkSize_ = 0;
    bool failed_ = false;
};

} // namespace ContSrv_vst_rack_qx
