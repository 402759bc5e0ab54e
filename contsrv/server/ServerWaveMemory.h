#pragma once

#include "contsrv/project/ProjectFile.h"

#include <cstdint>
#include <vector>

namespace ContSrv_vst_rack_qx {

// The wave memory hands out waves on even addresses, so a wave of an odd byte count takes one
// byte more than it holds. Sums are 64-bit so that no count of waves can wrap them.
inline std::uint64_t waveMemoryOf(std::vector<ProjectFile::_WaveInfo> const& waves) {
    std::uint64_t total = 0;
    for (ProjectFile::_WaveInfo const& wave : waves) {
        total += (std::uint64_t{wave.size} + 1) & ~std::uint64_t{1};
    }
    return total;
}

} // namespace ContSrv_vst_rack_qx
