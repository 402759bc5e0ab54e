#pragma once

#include <cstdint>

namespace CMA_vst_rack_qx {

// A tone-generator interface table: the category command that a single entry is sent with and,
// per parameter index of a model block, the parameter's tone-generator code (null where the
// parameter has none). N is the block's parameter count.
template <unsigned int N> struct TGInterfaceTable {
    std::uint32_t command;
    const unsigned char* codes[N];

    // The code of parameter index, or null for an index without code or beyond the block.
    constexpr const unsigned char* code(unsigned int index) const {
        return index < N ? codes[index] : nullptr;
    }
    static constexpr unsigned int parameterSum() { return N; }
};

} // namespace CMA_vst_rack_qx
