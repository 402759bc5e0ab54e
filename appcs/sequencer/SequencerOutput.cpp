/*
 * Serialises chunks and track events into a Data buffer at its current offset. The event methods
 * take absolute ticks and go through delta(), which writes the distance from the previous event.
 * All writes share one failure flag, which stays set and is reported by result(). Events belong
 * between beginChunk and endChunk, after startStream has reset the time.
 */
#include "appcs/sequencer/SequencerOutput.h"

#include "appcs/sequencer/Meter.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"

#include <algorithm>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr std::uint8_t Meta = 0xFF;
constexpr std::uint8_t MetaTrackName = 0x03;
constexpr std::uint8_t MetaEndOfTrack = 0x2F;
constexpr std::uint8_t MetaTempo = 0x51;
constexpr std::uint8_t MetaTimeSignature = 0x58;
constexpr std::uint8_t Note = 0x91;
constexpr std::uint8_t SystemExclusive = 0xF0;
// Microseconds per minute, counted in tenths of beats.
constexpr std::uint32_t tenthMicroseconds = 600000000u;
constexpr unsigned int noTempo = 120;
// The tempo event has three bytes for its value.
constexpr std::uint32_t largestTempo = 0xFFFFFFu;

} // namespace

void SequencerOutput::beginChunk(const char (&id)[5]) {
    text(std::string_view(id, 4));
    // Remembers where the size field lies. There is one such slot, so a chunk must end before the
    // next begins.
    chunkSize_ = data_.currentOffset(0);
    u32(0);
}

void SequencerOutput::endChunk() {
    const unsigned int end = data_.currentOffset(0);
    // Leaves out the size field's own four bytes: a field at 100 and an end at 130 give 26. The
    // second seek returns to the end, so later writes append instead of overwriting the content.
    const std::uint32_t size = end - chunkSize_ - 4;
    if (failed_ || data_.seek(chunkSize_, 0) != 0 || data_.write(size) != 1 ||
        data_.seek(end, 0) != 0) {
        failed_ = true;
    }
}

void SequencerOutput::u8(std::uint8_t value) {
    bytes(&value, 1);
}

void SequencerOutput::u16(std::uint16_t value) {
    bytes({static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void SequencerOutput::u32(std::uint32_t value) {
    if (!failed_ && data_.write(value) != 1) {
        failed_ = true;
    }
}

void SequencerOutput::bytes(std::initializer_list<std::uint8_t> values) {
    bytes(values.begin(), values.size());
}

void SequencerOutput::bytes(const std::uint8_t* values, std::size_t count) {
    if (!failed_ && count != 0 && data_.write(values, static_cast<unsigned int>(count)) != count) {
        failed_ = true;
    }
}

void SequencerOutput::text(std::string_view value) {
    bytes(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
}

void SequencerOutput::sizedText(std::string_view value) {
    u32(static_cast<std::uint32_t>(value.size()));
    text(value);
}

void SequencerOutput::var(std::uint32_t value) {
    if (!failed_ && data_.writeVarData(value) == 0) {
        failed_ = true;
    }
}

void SequencerOutput::delta(std::uint32_t time) {
    // Times must not go backwards within a stream, because the unsigned difference would wrap to a
    // huge distance. Events at 480 and 720 are written with 480 and 240.
    var(time - last_);
    last_ = time;
}

void SequencerOutput::trackName(std::uint32_t time, std::string_view name) {
    // The event's length is one byte.
    const std::string_view shown = name.substr(0, 0xFF);
    delta(time);
    bytes({Meta, MetaTrackName, static_cast<std::uint8_t>(shown.size())});
    text(shown);
}

void SequencerOutput::timeSignature(std::uint32_t time, std::uint8_t meterCode) {
    const std::uint8_t power = Meter::denominatorPower(meterCode);
    delta(time);
    // The last two values are MIDI clocks per metronome click and 32nd notes per quarter. Meter
    // code 28 gives 4, 2, 24, 8 for 4/4; code 42 gives 6, 3, 12, 8 for 6/8.
    bytes({Meta, MetaTimeSignature, 4, static_cast<std::uint8_t>((meterCode >> 3) + 1), power,
           static_cast<std::uint8_t>(96 >> power), 8});
}

void SequencerOutput::tempo(std::uint32_t time, unsigned int tempo) {
    // 1200 tenths become 500000 microseconds per quarter, the bytes 07 A1 20. Values of 35 and
    // below would exceed 24 bits and are capped.
    const std::uint32_t microseconds =
        std::min(tenthMicroseconds / (tempo == 0 ? noTempo : tempo), largestTempo);
    delta(time);
    bytes({Meta, MetaTempo, 3, static_cast<std::uint8_t>(microseconds >> 16),
           static_cast<std::uint8_t>(microseconds >> 8), static_cast<std::uint8_t>(microseconds)});
}

void SequencerOutput::endOfTrack(std::uint32_t time) {
    delta(time);
    bytes({Meta, MetaEndOfTrack, 0});
}

void SequencerOutput::note(std::uint32_t time, std::uint8_t note, std::uint8_t velocity,
                           std::uint32_t gate) {
    delta(time);
    // The gate follows as a variable-length number, so the note carries its own duration and no
    // separate note-off is written.
    bytes({Note, note, velocity, 0});
    var(gate);
}

void SequencerOutput::event(std::uint32_t time, std::initializer_list<std::uint8_t> values) {
    delta(time);
    bytes(values);
}

void SequencerOutput::systemExclusive(std::uint32_t time, const std::uint8_t* message,
                                      std::size_t count) {
    delta(time);
    u8(SystemExclusive);
    // Counts the message with its closing 0xF7 but not the leading 0xF0.
    var(static_cast<std::uint32_t>(count));
    bytes(message, count);
}

unsigned int SequencerOutput::result() const {
    return failed_ ? ContSrvResult_WriteError : ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
