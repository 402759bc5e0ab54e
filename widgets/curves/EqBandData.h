#pragma once

#include "widgets/eqmath/EqResponse.h"

#include <cstdint>

// The records an equaliser curve hands the response maths, owned in one place: an SEqData whose
// response (one value per column) and block of bands live on the heap, each band starting as a
// peaking band in a group of its own. At most kEqMaxBands bands and kEqMaxPoints points are
// kept, the limits of the maths. An SEqData that fill() made can be handed over with adopt().
class EqBandData {
public:
    EqBandData() = default;
    ~EqBandData();
    EqBandData(const EqBandData&) = delete;
    EqBandData& operator=(const EqBandData&) = delete;

    // Makes what d lacks and fills it: a zeroed response of points values over the axis 0..254
    // and bands fresh band records. The parts d already holds must be ones fill() made.
    static void fill(SEqData& d, int points, int bands);
    // Frees d and the parts fill() gave it; nothing for null.
    static void release(SEqData* d);

    // A zeroed response of points values and bands fresh band records.
    void init(int points, int bands);
    // Takes d, made by fill(), in place of the records held so far, which are freed; nothing for
    // null or for the records already held. Missing parts are made, with no bands and no points,
    // and a response longer than the maths reads is cut to its limit.
    void adopt(SEqData* d);
    // A new response length keeps the band records; no allocation when the length is unchanged.
    void resizeResponse(int points);

    SEqData* data() { return owned(); }
    SEqResponse& response() { return *owned()->response; }
    SEqBandBlock& block() { return *owned()->bands; }
    SEqBand& band(int k) { return block().bands[k]; }
    // The band count the maths reads, no more than the records hold.
    int bandCount() const;

private:
    static void complete(SEqData& d);
    static void resize(SEqResponse& r, int points);
    SEqData* owned();

    SEqData* held = nullptr;
};
