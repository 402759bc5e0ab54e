// Older songs: sixteen tracks of event code, a tempo track and a meter track.
#include "appcs/converter/OlderRecord.h"
#include "appcs/sequencer/EventCode.h"
#include "appcs/sequencer/Meter.h"
#include "appcs/sequencer/OlderInput.h"
#include "appcs/sequencer/SequencerChunks.h"
#include "appcs/sequencer/SequencerConverter.h"
#include "appcs/sequencer/SequencerOutput.h"
#include "appcs/sequencer/TempoMeterList.h"
#include "appcs/sequencer/TrackNames.h"
#include "contsrv/content/ContSrvResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <array>
#include <string>

namespace ContSrv_vst_rack_qx::SequencerConverter {

namespace {

// The record's first block holds the name and the sizes of the tempo, meter and sixteen note
// tracks (in blocks); the tracks follow from the second block. The older reader places the
// fields of the first block by the offsets of a content buffer, whose payload begins behind the
// event header.
constexpr std::size_t headerOffset = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr std::size_t nameAt = 60 - headerOffset;
constexpr std::size_t nameLength = 10;
constexpr std::size_t tempoSizeAt = 114 - headerOffset;
constexpr std::size_t meterSizeAt = 116 - headerOffset;
constexpr std::size_t trackSizesAt = 120 - headerOffset;
constexpr std::size_t firstTrack = 128;
constexpr std::size_t blockSize = 128;
constexpr std::size_t tempoAfterTracks = 48;
constexpr unsigned int trackSum = 16;
// Keeps the size table from running into the first track's event code.
static_assert(trackSizesAt + 2 * trackSum <= firstTrack, "the sizes lie in the first block");

// A run of bytes in the record; size 0 marks an unused track.
struct Part {
    std::size_t start = 0;
    std::size_t size = 0;
};

} // namespace

// Checks the header and the trailing tempo before writing, then writes the control track, the note
// tracks and the arrangement. Errors in the tempo, meter or event code come after the first
// writes, so the output then holds a partial record that the caller must not use.
unsigned int convertSong(const Data& input, Data& output) {
    OlderInput in(input);
    std::uint8_t nameBytes[nameLength];
    std::uint16_t tempoBlocks = 0;
    std::uint16_t meterBlocks = 0;
    // The tempo and meter sizes stand before the note track sizes, although their tracks lie
    // behind the note tracks. The last seek leaves the cursor at the table the loop below reads in
    // sequence.
    if (!in.seek(nameAt) || !in.bytes(nameBytes, nameLength) || !in.seek(tempoSizeAt) ||
        !in.u16(tempoBlocks) || !in.seek(meterSizeAt) || !in.u16(meterBlocks) ||
        !in.seek(trackSizesAt)) {
        return ContSrvResult_ReadError;
    }
    const std::string name = olderName(nameBytes, nameLength);
    std::array<Part, trackSum> tracks;
    std::size_t at = firstTrack;
    unsigned int used = 0;
    for (Part& track : tracks) {
        std::uint16_t blocks = 0;
        if (!in.u16(blocks)) {
            return ContSrvResult_ReadError;
        }
        // Sizes of 3, 0 and 2 blocks give starts of 128, 512 and 512, and the next offset is 768.
        track = {at, blocks * blockSize};
        at += track.size;
        used += blocks != 0 ? 1 : 0;
    }
    const Part tempoTrack{at, tempoBlocks * blockSize};
    const Part meterTrack{tempoTrack.start + tempoTrack.size, meterBlocks * blockSize};
    std::uint16_t initialTempo = 0;
    std::uint16_t unused = 0;
    // Reaching this point proves that the note, tempo and meter tracks lie wholly within the
    // record, so the ranges taken later are not cut short. The second number is read only to
    // require its two bytes; its value is not used.
    if (!in.seek(meterTrack.start + meterTrack.size + tempoAfterTracks) || !in.u16(initialTempo) ||
        !in.u16(unused)) {
        return ContSrvResult_ReadError;
    }

    SequencerOutput out(output);
    // One control track plus the note tracks that have code; empty ones get no chunk and are not
    // counted.
    SequencerChunks::writePHhdChunk(out, static_cast<std::uint16_t>(1 + used), name);
    const std::string conductor = trackName("C", 0, 2, name);
    out.beginChunk("CTrk");
    out.startStream();
    out.trackName(0, conductor);
    TempoMeterList list;
    // Added before either track is read, so the list has a tempo and a 4/4 meter for time 0 even
    // when both tracks are empty.
    list.add({0, initialTempo, Meter::CommonTime});
    unsigned int result = ContSrvResult_Success;
    if (tempoTrack.size != 0) {
        OlderInput code = in.range(tempoTrack.start, tempoTrack.size);
        result = list.readTempoTrack(code);
    }
    // The meter track is read only if the tempo track succeeded, so the first error is the one
    // returned.
    if (result == ContSrvResult_Success && meterTrack.size != 0) {
        OlderInput code = in.range(meterTrack.start, meterTrack.size);
        result = list.readMeterTrack(code);
    }
    if (result != ContSrvResult_Success) {
        // Ends the open chunk first, so that its size is filled in.
        out.endChunk();
        return result;
    }
    std::uint32_t last = 0;
    // Entries must come in rising time, as the output writes distances. A meter or tempo of 0
    // means the entry does not set it, so one entry can yield one event or two.
    for (const TempoMeterList::Entry& entry : list.entries()) {
        if (entry.meter != 0) {
            out.timeSignature(entry.time, entry.meter);
        }
        if (entry.tempo != 0) {
            out.tempo(entry.time, entry.tempo);
        }
        last = entry.time;
    }
    // The control track ends at its last entry, not at the end of the longest note track.
    out.endOfTrack(last);
    out.endChunk();

    for (unsigned int t = 0; t < trackSum; ++t) {
        if (tracks[t].size == 0) {
            continue;
        }
        out.beginChunk("NTrk");
        out.startStream();
        // The name comes from the track's own number, not from a count of used tracks, so skipping
        // empty tracks does not shift the names. The placement below must build it in the same
        // way.
        out.trackName(0, trackName("", t, 3, ""));
        OlderInput events = in.range(tracks[t].start, tracks[t].size);
        const unsigned int decoded = convertEseq(events, out);
        out.endChunk();
        if (decoded != ContSrvResult_Success) {
            return decoded;
        }
    }

    out.beginChunk("SNGa");
    out.sizedText(name);
    out.bytes({0, 0, 0});
    out.endChunk();
    SequencerChunks::writeTRKaChunk(out, SequencerChunks::ControlTrack, 0);
    // Song tracks cover the whole song, so the control track and the note tracks are all placed at
    // tick 0.
    SequencerChunks::writePHRaChunk(out, conductor, 0);
    for (unsigned int t = 0; t < trackSum; ++t) {
        // All sixteen note tracks get their attributes; only those with code get a placement,
        // since the others have no "NTrk" chunk.
        SequencerChunks::writeTRKaChunk(out, SequencerChunks::NoteTrack,
                                        static_cast<std::uint8_t>(t));
        if (tracks[t].size != 0) {
            SequencerChunks::writePHRaChunk(out, trackName("", t, 3, ""), 0);
        }
    }
    // Write failures surface only here, because the calls above do not report them one by one.
    return out.result();
}

} // namespace ContSrv_vst_rack_qx::SequencerConverter
