#pragma once

#include "widgets/eqmath/EqResponse.h"

#include <cstdint>
#include <vector>

// The records an equaliser curve hands the response maths, owned in one place: a response of one
// value per column and a block of bands, each band starting as a peaking band in a group of its
// own. At most kEqMaxBands bands and kEqMaxPoints points are kept, the limits of the maths.
class EqBandData {
public:
    EqBandData() = default;
    EqBandData(const EqBandData&) = delete;
    EqBandData& operator=(const EqBandData&) = delete;

    // A zeroed response of points values and bands fresh band records.
    void init(int points, int bands);
    // A new response length keeps the band records; no allocation when the length is unchanged.
    void resizeResponse(int points);

    SEqData* data() { return &view; }
    SEqResponse& response() { return curve; }
    SEqBandBlock& block() { return bands; }
    SEqBand& band(int k) { return bands.bands[k]; }
    int bandCount() const { return bands.count; }
    int points() const { return curve.count; }
    const std::int32_t* values() const { return curve.values; }

private:
    std::vector<std::int32_t> storage;
    SEqResponse curve;
    SEqBandBlock bands;
    SEqData view{&curve, &bands};
};
