#include "widgets/eqmath/EqResponse.h"

#include "widgets/eqmath/EqShapeTables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Scratch of a parallel group: one band's response at a time, and the group's linear sum.
std::int32_t gEQTblDB[kEqMaxPoints];
float gEQTblLN[kEqMaxPoints];

// Where a band lies on the curve: the point of its centre or corner and the axis units per point.
struct Placement {
    int last = -1;
    int centre = 0;
    float step = 0.0f;

    // The shape index i points away from the centre; t(0) is the centre itself also on a curve
    // of one point, whose step is undefined.
    int shapeIndex(int i) const {
        if (i == 0)
            return kEqShapeCentre;
        return static_cast<int>(static_cast<float>(kEqShapeCentre) - static_cast<float>(i) * step);
    }
};

// False for an axis without extent (a division by zero) or running backwards (shape indexes
// beyond the centre, outside every table).
bool place(const SEqCurve* curve, const SEqBand* band, Placement& out) {
    if (curve->endPos <= curve->startPos)
        return false;
    out.last = curve->count - 1;
    if (out.last < 0)
        return true;
    const float span = static_cast<float>(curve->endPos - curve->startPos);
    const auto product =
        static_cast<std::int64_t>(static_cast<int>(band->freq) - curve->startPos) * out.last;
    // A band far off the axis stays far off; the clamp only keeps the point an int.
    const float c = std::clamp(static_cast<float>(product) / span, -1.0e9f, 1.0e9f);
    out.centre = static_cast<int>(c);
    out.step = span / static_cast<float>(out.last);
    return true;
}

std::int64_t magnitude(std::int32_t gain) {
    return std::llabs(static_cast<std::int64_t>(gain));
}

bool contributesNothing(const SEqBand* band) {
    return band->bypass == 1 || band->enabled == 0;
}

// A scaled shape value as a signed 16-bit number, rounded by adding one half.
std::int16_t scaled(std::int16_t value, float scale) {
    const double v = static_cast<double>(static_cast<float>(value) * scale) + 0.5;
    const double held = std::clamp(v, static_cast<double>(std::numeric_limits<std::int16_t>::min()),
                                   static_cast<double>(std::numeric_limits<std::int16_t>::max()));
    return static_cast<std::int16_t>(static_cast<int>(held));
}

void apply(std::int32_t* values, int point, int value, bool add) {
    values[point] += add ? value : -value;
}

// Runs a shape walk where the band lies on a usable axis: 0 for an axis that is not, 1 at once
// for an empty curve.
template <typename Walk>
std::uint8_t placed(const SEqCurve* curve, const SEqBand* band, Walk walk) {
    Placement p;
    if (!place(curve, band, p))
        return 0;
    if (p.last >= 0)
        walk(p);
    return 1;
}

template <typename Value>
std::uint8_t walkSymmetric(SEqCurve* curve, const SEqBand* band, const std::int16_t* shape,
                           bool add, Value valueAt) {
    return placed(curve, band, [&](const Placement& p) {
        const int first = shape[1];
        for (int i = 0; i <= p.last; ++i) {
            const int t = p.shapeIndex(i);
            if (t < first)
                break;
            const int value = valueAt(shape[2 + t - first]);
            if (p.centre - i >= 0 && p.centre - i <= p.last)
                apply(curve->values, p.centre - i, value, add);
            if (i > 0 && p.centre + i >= 0 && p.centre + i <= p.last)
                apply(curve->values, p.centre + i, value, add);
        }
    });
}

// An edge shape: the stop-band or plateau side (below the corner, or above it when mirrored)
// takes the shape up to the corner, the other side the shape beyond it until it ends.
std::uint8_t walkEdge(SEqCurve* curve, const SEqBand* band, const std::int16_t* shape, bool add,
                      bool mirrored) {
    return placed(curve, band, [&](const Placement& p) {
        const int n = shape[1];
        const int dir = mirrored ? 1 : -1;
        const auto valueAt = [&](int index) {
            return index < n ? shape[2 + std::max(index, 0)] : 0;
        };
        // Stop side: point c + dir * i; only the i that land on the curve are walked.
        const int lo = mirrored ? std::max(0, -p.centre) : std::max(0, p.centre - p.last);
        const int hi = mirrored ? p.last - p.centre : p.centre;
        for (int i = lo; i <= hi; ++i)
            apply(curve->values, p.centre + dir * i, valueAt(p.shapeIndex(i)), add);
        // Pass side: point c - dir * i from i = 1; points before the curve are skipped untested.
        const int start = std::max(1, mirrored ? p.centre - p.last : -p.centre);
        const int end = mirrored ? p.centre : p.last - p.centre;
        for (int i = start; i <= end; ++i) {
            const int u = 2 * kEqShapeCentre - p.shapeIndex(i);
            if (u >= n)
                break;
            apply(curve->values, p.centre - dir * i, shape[2 + u], add);
        }
    });
}

// The direction of a gain band: a negative gain takes away what a positive one adds.
bool direction(const SEqBand* band, std::uint8_t add) {
    return (add == 1) != (band->gain < 0);
}

const std::int16_t* shelfShape(const SEqBand* band) {
    const std::int64_t step = (magnitude(band->gain) - 1) / 50;
    if (band->variant == 1)
        return step < kLowShelving2Steps ? low_shelving2_table[step] : nullptr;
    return step < kLowShelvingSteps ? low_shelving_table[step] : nullptr;
}

const std::int16_t* passShape(const SEqBand* band) {
    if (band->variant > 1 || band->q >= kHpfQCount)
        return nullptr;
    return hpf_table[band->variant * kHpfQCount + band->q];
}

std::uint8_t shelf(SEqCurve* curve, const SEqBand* band, std::uint8_t add, bool mirrored) {
    if (contributesNothing(band) || band->gain == 0)
        return 1;
    const std::int16_t* shape = shelfShape(band);
    return shape ? walkEdge(curve, band, shape, direction(band, add), mirrored) : 0;
}

std::uint8_t pass(SEqCurve* curve, const SEqBand* band, std::uint8_t add, bool mirrored) {
    if (contributesNothing(band))
        return 1;
    const std::int16_t* shape = passShape(band);
    return shape ? walkEdge(curve, band, shape, add == 1, mirrored) : 0;
}

float linearGain(std::int32_t x) {
    const int b = static_cast<int>(static_cast<float>(x) * 0.1953125f);
    if (b >= 0 && b < kPowDBtoLinCount)
        return fPowDBtoLinForParallel[b];
    if (b < 0 && -b < kPowDBtoLinCount)
        return 1.0f / fPowDBtoLinForParallel[-b];
    return static_cast<float>(std::pow(2.0, static_cast<double>(static_cast<float>(x) / 3072.0f)));
}

struct Run {
    int first = 0;
    int length = 0;
};

// One group of two or more bands, summed as linear gains.
std::uint8_t addParallel(SEqCurve* curve, const SEqBandList* list, const Run& run) {
    const int count = std::max(curve->count, 0);
    std::fill_n(gEQTblLN, count, 0.0f);
    SEqCurve scratch = *curve;
    scratch.values = gEQTblDB;
    for (int k = run.first; k < run.first + run.length; ++k) {
        const SEqBand& band = list->bands[k];
        if (band.type > 7)
            return 0;
        std::fill_n(gEQTblDB, count, 0);
        EqFuncTbl[band.type](&scratch, &band, 1);
        for (int p = 0; p < count; ++p) {
            gEQTblLN[p] += linearGain(gEQTblDB[p]);
            if (band.withUnity == 0)
                gEQTblLN[p] -= 1.0f;
        }
    }
    for (int p = 0; p < count; ++p) {
        float v = gEQTblLN[p];
        if (list->mode == 1 && v <= 0.0f)
            v = -v;
        if (v > 0.0f) {
            const float y =
                static_cast<float>(std::log10(static_cast<double>(v))) * 3072.0f / 0.30103f;
            curve->values[p] += static_cast<std::int32_t>(y < 0.0f ? y - 0.5f : y + 0.5f);
        } else {
            curve->values[p] = -65536;
        }
    }
    return 1;
}

bool validCurve(const SEqCurve* curve) {
    return curve && curve->count <= kEqMaxPoints && (curve->count <= 0 || curve->values);
}

} // namespace

std::uint8_t CalcThru(SEqCurve*, const SEqBand*, std::uint8_t) {
    return 1;
}

std::uint8_t CalcPEQ(SEqCurve* curve, const SEqBand* band, std::uint8_t add) {
    if (contributesNothing(band) || band->gain == 0)
        return 1;
    const std::int64_t gain = magnitude(band->gain);
    const std::int64_t step = (gain - 1) / 100;
    if (band->q >= kPeqQCount || step >= kPeqGainSteps)
        return 0;
    const float scale = static_cast<float>(gain) / static_cast<float>((step + 1) * 100);
    return walkSymmetric(curve, band, peq_table[band->q * kPeqGainSteps + step],
                         direction(band, add),
                         [scale](std::int16_t v) { return scaled(v, scale); });
}

std::uint8_t CalcBPFParallel(SEqCurve* curve, const SEqBand* band, std::uint8_t add) {
    if (contributesNothing(band) || band->gain == 0)
        return 1;
    const std::int16_t* shape =
        band->q < kBpfParallelQCount ? bpf_parallel_table[band->q] : nullptr;
    if (!shape)
        return 0;
    const float scale = static_cast<float>(magnitude(band->gain)) / 100.0f;
    return walkSymmetric(curve, band, shape, direction(band, add),
                         [scale](std::int16_t v) { return scaled(v, scale); });
}

std::uint8_t CalcNotch(SEqCurve* curve, const SEqBand* band, std::uint8_t add) {
    if (contributesNothing(band))
        return 1;
    const std::int16_t* shape = band->q < kNotchQCount ? notch_table[band->q] : nullptr;
    if (!shape)
        return 0;
    return walkSymmetric(curve, band, shape, add == 1, [](std::int16_t v) { return v; });
}

std::uint8_t CalcHPF(SEqCurve* curve, const SEqBand* band, std::uint8_t add) {
    return pass(curve, band, add, false);
}
std::uint8_t CalcLPF(SEqCurve* curve, const SEqBand* band, std::uint8_t add) {
    return pass(curve, band, add, true);
}
std::uint8_t CalcLShelf(SEqCurve* curve, const SEqBand* band, std::uint8_t add) {
    return shelf(curve, band, add, false);
}
std::uint8_t CalcHShelf(SEqCurve* curve, const SEqBand* band, std::uint8_t add) {
    return shelf(curve, band, add, true);
}

const EqResponseFunction EqFuncTbl[8] = {CalcThru,   CalcPEQ,    CalcHPF,   CalcLPF,
                                         CalcHShelf, CalcLShelf, CalcNotch, CalcBPFParallel};

std::uint8_t Calc_EQGain(SEqCurve* curve, const SEqBandList* list) {
    if (!validCurve(curve) || !list || list->count > kEqMaxBands)
        return 0;
    std::fill_n(curve->values, std::max(curve->count, 0), 0);
    // Runs of consecutive bands of one group; a later run of a group replaces an earlier one.
    Run groups[kEqMaxBands];
    for (int k = 0; k < list->count;) {
        int end = k + 1;
        while (end < list->count && list->bands[end].group == list->bands[k].group)
            ++end;
        if (list->bands[k].group < kEqMaxBands)
            groups[list->bands[k].group] = Run{k, end - k};
        k = end;
    }
    for (const Run& run : groups) {
        if (run.length == 0)
            return 1;
        if (run.length == 1) {
            const SEqBand& band = list->bands[run.first];
            if (band.type > 7)
                return 0;
            EqFuncTbl[band.type](curve, &band, 1);
        } else if (!addParallel(curve, list, run)) {
            return 0;
        }
    }
    return 1;
}

std::uint8_t Calc_QforGEQ(std::uint8_t bandCount, std::int32_t gain) {
    static constexpr std::int64_t kUpTo[] = {100, 350, 600, 850, 1600, 1700, 1800};
    const std::uint8_t base = bandCount == 7 ? 42 : bandCount == 15 ? 54 : 66;
    const std::int64_t g = magnitude(gain);
    int row = 0;
    while (row < 7 && g > kUpTo[row])
        ++row;
    return static_cast<std::uint8_t>(base + 2 * row);
}
