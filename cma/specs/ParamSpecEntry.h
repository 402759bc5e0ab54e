#pragma once

#include <cstddef>

namespace CMA_vst_rack_qx {

// The value-name table of a spec row: the texts and how many there are. Built from
// a constant text array, so the row knows where its table ends and lookups cannot run past it.
struct ValueNames {
    const char* const* texts = nullptr;
    unsigned int count = 0;

    constexpr ValueNames() = default;
    constexpr ValueNames(std::nullptr_t) {}
    template <unsigned int N>
    constexpr ValueNames(const char* const (&table)[N]) : texts(table), count(N) {}

    constexpr bool exists() const { return texts != nullptr; }
    // Text of entry; null when the entry lies outside the table.
    constexpr const char* at(unsigned long long entry) const {
        return entry < count ? texts[entry] : nullptr;
    }
};

// One row of a parameter spec: the description of one parameter index of a block.
// Arrays of rows are constant data. For 8- and 16-bit rows sum is maximum - minimum + 1 (with
// the few documented exceptions); names, when present, is indexed by value (or by list
// position for parameters that only take listed values).
template <typename T> struct ParamSpecEntry {
    const char* name;
    unsigned int sum;
    T maximum;
    T minimum;
    T center;
    T initial;
    ValueNames names;
};

} // namespace CMA_vst_rack_qx
