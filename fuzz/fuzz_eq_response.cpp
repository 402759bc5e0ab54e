// The equaliser response maths read band records and shape tables by indexes that come from
// parameters. The input is a curve (length 0 to 600, axis ends), a band list of raw records and
// two graphic-equaliser states; the curve's storage is exactly its length, so any write or read
// outside it, a table or a record shows. A refusal must answer 0.
#include "widgets/eqmath/EqResponse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

template <typename T> bool take(const std::uint8_t*& bytes, std::size_t& size, T& out) {
    if (size < sizeof(T))
        return false;
    std::memcpy(&out, bytes, sizeof(T));
    bytes += sizeof(T);
    size -= sizeof(T);
    return true;
}

void sanitise(SGEQData& s) {
    // Whatever the bytes held, the flags stay what a bool of the state can be read as.
    for (auto& b : s.bandBypass)
        b &= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::uint16_t length = 0, start = 0, end = 0;
    std::uint8_t bandCount = 0, mode = 0;
    if (!take(bytes, size, length) || !take(bytes, size, start) || !take(bytes, size, end) ||
        !take(bytes, size, bandCount) || !take(bytes, size, mode))
        return 0;
    const int count = length % 601;
    std::vector<std::int32_t> values(static_cast<std::size_t>(count));
    SEqCurve curve{values.data(), count, start, end};

    SEqBandList list;
    list.count = static_cast<std::uint8_t>(bandCount % 20);
    list.mode = mode;
    for (SEqBand& band : list.bands)
        if (!take(bytes, size, band))
            break;
    const std::uint8_t result = Calc_EQGain(&curve, &list);
    if ((count > kEqMaxPoints || list.count > kEqMaxBands) && result != 0)
        std::abort();

    SGEQData previous, current;
    if (take(bytes, size, previous) && take(bytes, size, current)) {
        sanitise(previous);
        Calc_GEQGain(&curve, &previous, &current, 0);
        Calc_GEQGain(&curve, nullptr, &current, 0);
        if (Calc_GEQGain(&curve, &previous, &current, 0) != 0 && count <= kEqMaxPoints)
            std::abort(); // an unchanged state changes nothing
    }
    return 0;
}
