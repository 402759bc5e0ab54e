#pragma once

namespace CMA_vst_rack_qx {

// The sizes of the voice models: how many there are (one per part), how many insertion effect
// blocks each voice has and how many element slots (a normal voice uses 8, a drum voice 73 keys).
struct VoiceModelSpec {
    unsigned int partSum;
    unsigned int insBlockSum;
    unsigned int elementSum;
};

} // namespace CMA_vst_rack_qx
