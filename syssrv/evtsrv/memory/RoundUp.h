#pragma once

#include <cstdint>

namespace EvtSrv_vst_rack_qx {

// size rounded up to a whole number of 4-byte slots.
constexpr std::uint64_t roundUp4(std::uint64_t size) {
    return (size + 3) & ~std::uint64_t{3};
}

} // namespace EvtSrv_vst_rack_qx
