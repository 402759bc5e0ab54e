#pragma once

namespace ContSrv_vst_rack_qx {

class Data;

// The older series' user arpeggios, patterns and songs as sequencer records of the current
// series. Each reads the record from the first byte of the input's payload, checking every
// offset against the bytes there, and appends its chunks to the output at its current offset.
// Results as ContentConverter_vst_rack_qx::convertArpeggio and its siblings give them.
namespace SequencerConverter {

unsigned int convertArpeggio(const Data& input, Data& output);
unsigned int convertPattern(const Data& input, Data& output);
unsigned int convertSong(const Data& input, Data& output);

} // namespace SequencerConverter
} // namespace ContSrv_vst_rack_qx
