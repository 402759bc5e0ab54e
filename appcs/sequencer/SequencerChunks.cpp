/*
 * Builds the small header and arrangement chunks from SequencerOutput's primitives, each opened
 * and closed within one call, so no other chunk may be open.
 */
#include "appcs/sequencer/SequencerChunks.h"

#include "appcs/sequencer/SequencerOutput.h"

namespace ContSrv_vst_rack_qx::SequencerChunks {

void writePHhdChunk(SequencerOutput& out, std::uint16_t tracks, std::string_view name) {
    out.beginChunk("PHhd");
    out.u16(1);
    out.u16(tracks);
    out.u16(SequencerOutput::TicksPerQuarter);
    // Carries no length of its own; the chunk's size shows where the name ends.
    out.text(name);
    out.endChunk();
}

void writeTRKaChunk(SequencerOutput& out, std::uint8_t kind, std::uint8_t number) {
    out.beginChunk("TRKa");
    out.bytes({kind, 1, 1, number, 0, 0, 100, 0, 100, 0, 0, 100, 0, 100, 100});
    out.u8(0);
    out.endChunk();
}

void writePHRaChunk(SequencerOutput& out, std::string_view name, std::uint32_t start) {
    out.beginChunk("PHRa");
    out.u32(0);
    out.u32(0);
    out.sizedText(name);
    // With this time point the chunk holds 19 bytes plus the name, so 29 for ten characters.
    writeTimePoint(out, start);
    out.endChunk();
}

void writeTimePoint(SequencerOutput& out, std::uint32_t ticks) {
    out.u8(1);
    out.u32(ticks);
    out.u16(SequencerOutput::TicksPerQuarter);
}

} // namespace ContSrv_vst_rack_qx::SequencerChunks
