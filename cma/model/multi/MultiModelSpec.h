#pragma once

namespace CMA_vst_rack_qx {

// The sizes of a multi model: its parts, its audio-input parts and its insertion effect blocks.
// A plain record, copied by value.
struct MultiModelSpec {
    unsigned int partSum;
    unsigned int audioInputPartSum;
    unsigned int insBlockSum;
};

} // namespace CMA_vst_rack_qx
