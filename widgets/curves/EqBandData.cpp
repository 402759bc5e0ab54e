/*
 * Keeps one heap tree of records, a holder with a response and a band block, and frees it as a
 * unit. The holder is made and completed on first access through owned, so the accessors can
 * dereference both parts without a check. Adopting puts another tree in its place and frees the
 * old one.
 */
#include "widgets/curves/EqBandData.h"

#include <algorithm>

EqBandData::~EqBandData() {
    release(held);
}

void EqBandData::complete(SEqData& d) {
    if (!d.response)
        d.response = new SEqResponse;
    if (!d.bands)
        d.bands = new SEqBandBlock;
}

void EqBandData::resize(SEqResponse& r, int points) {
    const int n = std::clamp(points, 0, kEqMaxPoints);
    // An unchanged length keeps the old values, which is why fill zeroes them itself; a new length
    // replaces them with a zeroed array.
    if (r.count != n || (n > 0 && !r.values)) {
        delete[] r.values;
        r.values = n > 0 ? new std::int32_t[static_cast<std::size_t>(n)]() : nullptr;
    }
    r.count = n;
    r.startPos = 0;
    r.endPos = 254;
}

void EqBandData::fill(SEqData& d, int points, int count) {
    complete(d);
    resize(*d.response, points);
    std::fill_n(d.response->values, d.response->count, 0);
    SEqBandBlock& bands = *d.bands;
    bands = SEqBandBlock{};
    bands.count = static_cast<std::uint8_t>(std::clamp(count, 0, kEqMaxBands));
    for (int k = 0; k < bands.count; ++k)
        bands.bands[k].group = static_cast<std::uint8_t>(k);
}

void EqBandData::release(SEqData* d) {
    if (!d)
        return;
    if (d->response)
        delete[] d->response->values;
    delete d->response;
    delete d->bands;
    delete d;
}

SEqData* EqBandData::owned() {
    if (!held) {
        held = new SEqData;
        complete(*held);
    }
    return held;
}

void EqBandData::init(int points, int count) {
    fill(*owned(), points, count);
}

void EqBandData::adopt(SEqData* d) {
    if (!d || d == held)
        return;
    complete(*d);
    resize(*d->response, d->response->count);
    release(held);
    held = d;
}

void EqBandData::resizeResponse(int points) {
    resize(response(), points);
}

int EqBandData::bandCount() const {
    // Asking for the count creates no records, so it is 0 until something has been held.
    return held ? std::min<int>(held->bands->count, kEqMaxBands) : 0;
}
