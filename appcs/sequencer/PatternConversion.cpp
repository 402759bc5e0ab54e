// Older patterns: phrases of event code placed on sixteen tracks in sixteen sections.
#include "appcs/converter/OlderRecord.h"
#include "appcs/sequencer/EventCode.h"
#include "appcs/sequencer/Meter.h"
#include "appcs/sequencer/OlderInput.h"
#include "appcs/sequencer/SequencerChunks.h"
#include "appcs/sequencer/SequencerConverter.h"
#include "appcs/sequencer/SequencerOutput.h"
#include "appcs/sequencer/TrackNames.h"
#include "contsrv/content/ContSrvResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <array>
#include <string>

namespace ContSrv_vst_rack_qx::SequencerConverter {

namespace {

// The record's first block holds the name; the next four the phrase sizes (in blocks, 0 for an
// unused phrase); the phrases follow from the sixth block. The older reader places the first
// two fields by the offsets of a content buffer, whose payload begins behind the event header.
constexpr std::size_t nameAt = 60 - EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr std::size_t nameLength = 10;
constexpr std::size_t phraseSizesAt = 156 - EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr std::size_t firstPhrase = 640;
constexpr std::size_t blockSize = 128;
constexpr unsigned int phraseSum = 256;
// Each size takes two bytes, so the 256 entries fill 512 bytes, which is exactly blocks two to
// five.
static_assert(phraseSizesAt + 2 * phraseSum == firstPhrase, "the size table ends at the phrases");
constexpr std::size_t phraseNameLength = 8;
constexpr std::size_t phraseEventsAt = 26;
constexpr std::size_t tempoAfterPhrases = 48;
constexpr std::size_t sectionsAfterPhrases = 600;
constexpr unsigned int sectionSum = 16;
constexpr std::size_t sectionSize = 66;
constexpr unsigned int trackSum = 16;
constexpr std::uint8_t phrasePlaced = 0xF8;

// start and size are bytes within the record. track names the phrase's "NTrk" chunk, and the
// placements refer to the phrase by the same text.
struct Phrase {
    std::size_t start = 0;
    std::size_t size = 0;
    std::string track;
    bool used() const { return size != 0; }
};

// start and end are ticks on one time line that all sections share; flags and phrases have one
// entry for each track.
struct Section {
    std::uint8_t meter = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    // Section record bytes 2-17 and 18-33.
    std::array<std::uint8_t, trackSum> flags{};
    std::array<std::uint8_t, trackSum> phrases{};
};

// Moves the shared cursor, so a caller in the middle of a table must not call it. length may be at
// most nameLength, the size of the local buffer.
bool readName(OlderInput& in, std::size_t at, std::size_t length, std::string& name) {
    std::uint8_t bytes[nameLength] = {};
    if (!in.seek(at) || !in.bytes(bytes, length)) {
        return false;
    }
    name = olderName(bytes, length);
    return true;
}

} // namespace

// Reads the name, sizes, tempo and sections before the first write, so an error there leaves the
// output untouched. Event code is decoded while writing, so an error in a phrase leaves the chunks
// written so far.
unsigned int convertPattern(const Data& input, Data& output) {
    OlderInput in(input);
    std::string name;
    if (!readName(in, nameAt, nameLength, name)) {
        return ContSrvResult_ReadError;
    }
    std::array<Phrase, phraseSum> phrases;
    if (!in.seek(phraseSizesAt)) {
        return ContSrvResult_SeekError;
    }
    std::size_t at = firstPhrase;
    unsigned int used = 0;
    for (unsigned int i = 0; i < phraseSum; ++i) {
        std::uint16_t blocks = 0;
        if (!in.u16(blocks)) {
            return ContSrvResult_ReadError;
        }
        phrases[i].start = at;
        phrases[i].size = blocks * blockSize;
        // Phrases lie back to back: sizes of 2, 0 and 1 blocks start at 640, 896 and 896, and the
        // next offset is 1024. An unused phrase takes no room.
        at += phrases[i].size;
        used += blocks != 0 ? 1 : 0;
    }
    // Names need a loop of their own, because readName would move the cursor away from the size
    // table.
    for (unsigned int i = 0; i < phraseSum; ++i) {
        std::string phraseName;
        if (phrases[i].used() && !readName(in, phrases[i].start, phraseNameLength, phraseName)) {
            return ContSrvResult_ReadError;
        }
        phrases[i].track = trackName("", i, 3, phraseName);
    }

    // The tempo and the sections have no fixed offset; they are found from the end of the last
    // phrase.
    const std::size_t afterPhrases = at;
    std::uint16_t tempo = 0;
    if (!in.seek(afterPhrases + tempoAfterPhrases) || !in.u16(tempo)) {
        return ContSrvResult_ReadError;
    }
    std::array<Section, sectionSum> sections;
    std::uint32_t start = 0;
    for (unsigned int s = 0; s < sectionSum; ++s) {
        Section& section = sections[s];
        std::uint8_t measures = 0;
        // Seeks for each section, since only 34 of its 66 bytes are read.
        if (!in.seek(afterPhrases + sectionsAfterPhrases + sectionSize * s) ||
            !in.u8(section.meter) || !in.u8(measures) ||
            !in.bytes(section.flags.data(), trackSum) ||
            !in.bytes(section.phrases.data(), trackSum)) {
            return ContSrvResult_ReadError;
        }
        const std::uint32_t measure = Meter::getOneMeasure(section.meter);
        // A beat unit without a measure length is refused here, which also keeps the section
        // starts rising.
        if (measure == 0) {
            return ContSrvResult_BadFormat;
        }
        section.start = start;
        // The record stores the number of measures less one, and an empty measure separates the
        // sections. With 4/4 (1920 ticks) and a stored 3, the first section ends at 7680 and the
        // second starts at 9600.
        section.end = start + (measures + 1u) * measure;
        start = section.end + measure;
    }

    SequencerOutput out(output);
    // The count has to match the track chunks below: sixteen "CTrk" and one "NTrk" for each used
    // phrase, so 5 phrases give 21.
    SequencerChunks::writePHhdChunk(out, static_cast<std::uint16_t>(used + sectionSum), name);
    for (unsigned int s = 0; s < sectionSum; ++s) {
        out.beginChunk("CTrk");
        out.startStream();
        out.trackName(0, trackName("C", s, 2, name));
        out.timeSignature(0, sections[s].meter);
        // The tempo applies to the whole pattern, so only the first section's control track
        // carries it.
        if (s == 0) {
            out.tempo(0, tempo);
        }
        out.endOfTrack(0);
        out.endChunk();
    }
    for (const Phrase& phrase : phrases) {
        if (!phrase.used()) {
            continue;
        }
        out.beginChunk("NTrk");
        out.startStream();
        out.trackName(0, phrase.track);
        // The events follow a 26-byte phrase header, so a phrase of one block leaves 102 bytes of
        // code.
        OlderInput events =
            in.range(phrase.start + phraseEventsAt,
                     phrase.size > phraseEventsAt ? phrase.size - phraseEventsAt : 0);
        const unsigned int decoded = convertEseq(events, out);
        // Closed before the result is tested, so that the chunk gets its size even when decoding
        // stopped early.
        out.endChunk();
        if (decoded != ContSrvResult_Success) {
            return decoded;
        }
    }

    out.beginChunk("PTNa");
    out.sizedText(name);
    out.bytes({0, 0, 0});
    out.u8(sectionSum);
    for (const Section& section : sections) {
        SequencerChunks::writeTimePoint(out, section.start);
        SequencerChunks::writeTimePoint(out, section.end);
    }
    out.endChunk();
    SequencerChunks::writeTRKaChunk(out, SequencerChunks::ControlTrack, 0);
    for (unsigned int s = 0; s < sectionSum; ++s) {
        // Must build the name with the same arguments as the "CTrk" loop, or the placement would
        // name no chunk.
        SequencerChunks::writePHRaChunk(out, trackName("C", s, 2, name), sections[s].start);
    }
    for (unsigned int t = 0; t < trackSum; ++t) {
        SequencerChunks::writeTRKaChunk(out, SequencerChunks::NoteTrack,
                                        static_cast<std::uint8_t>(t));
        // Going through the sections inside each track puts a track's placements behind its own
        // "TRKa" and in rising time.
        for (const Section& section : sections) {
            const unsigned int p = section.phrases[t];
            // An unused phrase has no "NTrk" chunk to refer to, so its placement is dropped even
            // when flagged. A phrase placed several times still has only one chunk.
            if (section.flags[t] == phrasePlaced && p < phraseSum && phrases[p].used()) {
                SequencerChunks::writePHRaChunk(out, phrases[p].track, section.start);
            }
        }
    }
    return out.result();
}

} // namespace ContSrv_vst_rack_qx::SequencerConverter
