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

// A tone-generator interface table of any size, as the updaters hold it.
struct TGInterfaceTableRef {
    std::uint32_t command = 0;
    const unsigned char* const* codes = nullptr;
    unsigned int count = 0;

    template <unsigned int N>
    constexpr TGInterfaceTableRef(const TGInterfaceTable<N>& table)
        : command(table.command), codes(table.codes), count(N) {}
    constexpr TGInterfaceTableRef() = default;

    // The code of parameter index, or null (also for a missing table).
    constexpr const unsigned char* code(unsigned int index) const {
        return index < count ? codes[index] : nullptr;
    }
};

} // namespace CMA_vst_rack_qx
