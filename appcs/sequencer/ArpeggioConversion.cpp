// Older user arpeggios: a 53-byte header and four tracks of event code.
#include "appcs/converter/OlderRecord.h"
#include "appcs/sequencer/EventCode.h"
#include "appcs/sequencer/Meter.h"
#include "appcs/sequencer/OlderInput.h"
#include "appcs/sequencer/SequencerChunks.h"
#include "appcs/sequencer/SequencerConverter.h"
#include "appcs/sequencer/SequencerOutput.h"
#include "appcs/sequencer/TrackNames.h"
#include "contsrv/content/ContSrvResult.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ContSrv_vst_rack_qx::SequencerConverter {

namespace {

// The fields named below fill bytes 3 to 52 without a gap: the four search modes take 13 to 16,
// the two lists 19 to 34 and 35 to 50.
constexpr std::uint32_t headerSize = 53;
constexpr unsigned int trackSum = 4;
// In the header.
constexpr unsigned int nameAt = 3;
constexpr unsigned int nameLength = 8;
constexpr unsigned int meterAt = 11;
constexpr unsigned int measuresAt = 12;
constexpr unsigned int searchModeAt = 13;
constexpr unsigned int numberSwitchAt = 17;
constexpr unsigned int firstAddedAt = 18;
constexpr unsigned int secondAddedAt = 52;
constexpr unsigned int firstListAt = 19;
constexpr unsigned int secondListAt = 35;
constexpr unsigned int listLength = 16;
constexpr unsigned int afterRecordAt = 51;
constexpr std::uint8_t listEnd = 0xFF;

// Older search-mode codes as the current series numbers them; a code beyond the table plays in
// the first mode.
constexpr std::array<std::uint8_t, 27> convertSearchMode = {0,  1,  6,  7,  9,  10, 11, 13, 14,
                                                            15, 17, 18, 19, 21, 22, 23, 25, 2,
                                                            3,  4,  5,  8,  12, 16, 20, 24, 26};
// The track record's bytes 5 to 23.
constexpr std::array<std::uint8_t, 19> recordTail = {0xFF, 0x00, 0xFF, 0x0F, 0xFF, 0x07, 0xFF,
                                                     0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x03, 0x00,
                                                     0x00, 0x06, 0x00, 0x7F, 0x00};

// One of the four track slots: start is the input position just behind the slot's size word, and
// size 0 marks an empty slot.
struct Track {
    std::size_t start = 0;
    std::uint32_t size = 0;
};

void writeTrackHeader(SequencerOutput& out, const std::uint8_t (&h)[headerSize], unsigned int index,
                      unsigned int trackCount) {
    unsigned int pairs = 0;
    // The first list sets the number of pairs for both lists. It ends at the first 0xFF, or after
    // 16 entries when there is none.
    while (pairs < listLength && h[firstListAt + pairs] != listEnd) {
        ++pairs;
    }
    std::uint8_t record[24] = {};
    // A first value of 0 gives 0 whatever the second holds; otherwise 3 and 5 give 8, and the sum
    // is kept to its low 8 bits.
    record[1] =
        static_cast<std::uint8_t>(h[firstAddedAt] != 0 ? h[firstAddedAt] + h[secondAddedAt] : 0);
    if (h[numberSwitchAt] == 1) {
        record[2] = record[3] = static_cast<std::uint8_t>(index + 1);
    } else {
        record[2] = 1;
        record[3] = 128;
    }
    // Comes after the switch so that it overrides it: with four filled tracks and the switch at 1,
    // bytes 2 and 3 are 1 and 1, 2 and 2, 3 and 3, then 4 and 128.
    if (index == trackCount - 1) {
        record[3] = 128;
    }
    // Each slot has its own mode byte, so index must stay below 4. Mode 2 becomes 6, mode 17
    // becomes 2, and 27 or more becomes 0.
    const std::uint8_t mode = h[searchModeAt + index];
    record[4] = mode < convertSearchMode.size() ? convertSearchMode[mode] : 0;
    std::copy(recordTail.begin(), recordTail.end(), record + 5);

    // Counts the 24 record bytes, the two single bytes and the pairs, but not the closing zero: 3
    // pairs give 32.
    out.u32(static_cast<std::uint32_t>(sizeof record + 2 + 2 * pairs));
    out.bytes(record, sizeof record);
    out.u8(h[afterRecordAt]);
    out.u8(static_cast<std::uint8_t>(pairs));
    for (unsigned int j = 0; j < pairs; ++j) {
        out.bytes({h[firstListAt + j], h[secondListAt + j]});
    }
    out.u8(0);
}

} // namespace

// Goes over the input twice: first to find the tracks, then to convert them. After a decoding
// error the output keeps the chunks written up to then.
unsigned int convertArpeggio(const Data& input, Data& output) {
    OlderInput in(input);
    std::uint32_t size = 0;
    if (!in.u32(size)) {
        return ContSrvResult_ReadError;
    }
    if (size != headerSize) {
        return ContSrvResult_BadFormat;
    }
    std::uint8_t h[headerSize];
    if (!in.bytes(h, headerSize)) {
        return ContSrvResult_ReadError;
    }
    std::array<Track, trackSum> tracks;
    unsigned int trackCount = 0;
    // The number of filled tracks is needed by the header chunk and by every track header, so all
    // four sizes are read before anything is written.
    for (Track& track : tracks) {
        if (!in.u32(track.size)) {
            return ContSrvResult_ReadError;
        }
        track.start = in.position();
        if (!in.skip(track.size)) {
            return ContSrvResult_SeekError;
        }
        trackCount += track.size != 0 ? 1 : 0;
    }
    if (trackCount == 0) {
        return ContSrvResult_BadFormat;
    }
    const std::string name = olderName(h + nameAt, nameLength);
    const std::uint8_t meter = h[meterAt];
    // Bits 3 to 6 hold the numerator less one, so a meter byte of 0x18 gives 4 and the range is 1
    // to 16.
    const std::uint8_t numerator = static_cast<std::uint8_t>(((meter >> 3) & 0x0F) + 1);
    const std::uint8_t power = Meter::denominatorPower(meter);
    // The measures byte is also stored less one. With numerator 4, power 2 and a byte of 1, this
    // is a quarter note times 4 times 2, or two whole notes.
    const std::uint32_t length = (Meter::WholeNote >> power) * numerator * (h[measuresAt] + 1u);

    SequencerOutput out(output);
    SequencerChunks::writePHhdChunk(out, static_cast<std::uint16_t>(trackCount), name);
    std::vector<std::string> written;
    for (unsigned int i = 0; i < trackSum; ++i) {
        if (tracks[i].size == 0) {
            continue;
        }
        // The name is kept because the PHRa chunks at the end must refer to the tracks by the same
        // text, in the same order. Its number comes from the slot, so empty slots leave gaps.
        written.push_back(trackName("A", i, 2, name));
        out.beginChunk("ATrk");
        writeTrackHeader(out, h, i, trackCount);
        out.startStream();
        out.trackName(0, written.back());
        // The events are limited to the slot's own bytes, apart from the sizes and tracks around
        // them.
        OlderInput events = in.range(tracks[i].start, tracks[i].size);
        const unsigned int decoded = convertEseq(events, out);
        // The chunk is closed before the result is looked at, so a failed track does not leave it
        // open.
        out.endChunk();
        if (decoded != ContSrvResult_Success) {
            return decoded;
        }
    }

    out.beginChunk("ARPa");
    out.sizedText(name);
    out.bytes({0, 0, 0, 1});
    SequencerChunks::writeTimePoint(out, 0);
    SequencerChunks::writeTimePoint(out, length);
    // Laid out like a MIDI time signature: the third byte is 24 for power 2 and 12 for power 3.
    out.bytes({numerator, power, static_cast<std::uint8_t>(96 >> power), 8});
    out.bytes({0xFF, 0xFF, 0xFF, 0x03});
    out.u8(0);
    out.endChunk();
    SequencerChunks::writeTRKaChunk(out, SequencerChunks::ArpeggioTrack, 0);
    for (const std::string& track : written) {
        SequencerChunks::writePHRaChunk(out, track, 0);
    }
    // None of the writes above is checked where it is made; their outcome is taken from out here.
    return out.result();
}

} // namespace ContSrv_vst_rack_qx::SequencerConverter
