#include "widgets/curves/EqBandData.h"

#include <algorithm>

void EqBandData::init(int points, int count) {
    resizeResponse(points);
    std::fill(storage.begin(), storage.end(), 0);
    bands = SEqBandBlock{};
    bands.count = static_cast<std::uint8_t>(std::clamp(count, 0, kEqMaxBands));
    for (int k = 0; k < bands.count; ++k) {
        bands.bands[k] = SEqBand{};
        bands.bands[k].group = static_cast<std::uint8_t>(k);
    }
}

void EqBandData::resizeResponse(int points) {
    const int n = std::clamp(points, 0, kEqMaxPoints);
    if (static_cast<int>(storage.size()) != n)
        storage.assign(static_cast<std::size_t>(n), 0);
    curve.values = storage.data();
    curve.count = n;
    curve.startPos = 0;
    curve.endPos = 254;
}
