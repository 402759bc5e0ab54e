#pragma once

namespace CMA_vst_rack_qx {

// The allowed values of a parameter that does not take every value of its range, in
// ascending order.
template <typename T> struct ParamSpecValueList {
    const T* values = nullptr;
    unsigned int count = 0;

    constexpr ParamSpecValueList() = default;
    template <unsigned int N>
    constexpr ParamSpecValueList(const T (&list)[N]) : values(list), count(N) {}

    // Position of the first entry equal to value; count when value is not listed.
    constexpr unsigned int positionOf(T value) const {
        for (unsigned int i = 0; i < count; ++i)
            if (values[i] == value)
                return i;
        return count;
    }
};

} // namespace CMA_vst_rack_qx
