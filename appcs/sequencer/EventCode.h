#pragma once

#include <cstdint>

namespace ContSrv_vst_rack_qx {

class OlderInput;
class SequencerOutput;

// The older series' compact event code (step codes, notes with their gate times, parameter,
// tempo, system-exclusive and channel events, skipped marks and blocks) as events of the current
// series' track stream, from the input's position to the code that ends the track, which is
// written as the end of the track. The stream's times start at 0. length, when given, receives
// the track's length in ticks.
//
// 1; 42 when the input ends before the end code; 15 for a block mark not followed by a second
// one.
unsigned int convertEseq(OlderInput& input, SequencerOutput& output,
                         std::uint32_t* length = nullptr);

} // namespace ContSrv_vst_rack_qx
