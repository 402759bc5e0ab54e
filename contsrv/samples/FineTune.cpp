#include "contsrv/samples/FineTune.h"

#include <cstddef>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr std::array<int8_t, 64> makeCentTable() {
    std::array<int8_t, 64> table{};
    for (int i = 0; i < 64; ++i) {
        int const numerator = 100 * i - 50 * 63;
        // Integer division truncates toward zero; the table wants the floor.
        int value = numerator / 63;
        if (numerator % 63 != 0 && numerator < 0) {
            --value;
        }
        table[static_cast<std::size_t>(i)] = static_cast<int8_t>(value);
    }
    return table;
}

} // namespace

std::array<int8_t, 64> const FineTune::mCentTable = makeCentTable();

int8_t FineTune::toCent(uint8_t fine) {
    int index = static_cast<int>(fine) - 32;
    if (index < 0) {
        index = 0;
    } else if (index > 63) {
        index = 63;
    }
    return mCentTable[static_cast<std::size_t>(index)];
}

uint8_t FineTune::fromCent(int8_t cent) {
    if (cent < -50) {
        return 32;
    }
    if (cent > 49) {
        return 95;
    }
    for (std::size_t i = 0; i + 1 < mCentTable.size(); ++i) {
        if (mCentTable[i] <= cent && cent < mCentTable[i + 1]) {
            return static_cast<uint8_t>(32 + i);
        }
    }
    return 95;
}

} // namespace ContSrv_vst_rack_qx
