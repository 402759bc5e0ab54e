#pragma once

#include <array>
#include <cstdint>

namespace ContSrv_vst_rack_qx {

// Conversion between the instrument's fine-tune value (32 to 95, 64 for no detune) and the signed
// cents that sample files store. The 64 steps spread -50 to +50 cents evenly, so a value survives
// a trip through cents unchanged.
class FineTune {
public:
    // Cents of each fine-tune step 32 + i: floor(-50 + 100 * i / 63).
    static std::array<int8_t, 64> const mCentTable;

    // Cents for a fine-tune value; values below 32 give -50 and above 95 give +50.
    static int8_t toCent(uint8_t fine);

    // Fine-tune value for cents: the step whose range [entry i, entry i + 1) holds the cents;
    // below -50 gives 32, above 49 gives 95.
    static uint8_t fromCent(int8_t cent);
};

} // namespace ContSrv_vst_rack_qx
