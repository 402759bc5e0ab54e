#pragma once

namespace CMA_vst_rack_qx {

// The shape of the wave model: parts, elements per part and key banks per element.
struct WaveformModelSpec {
    unsigned int partSum;
    unsigned int elementSum;
    unsigned int keybankSum;
};

} // namespace CMA_vst_rack_qx
