#include "widgets/eqmath/EqResponse.h"

#include <algorithm>

namespace {

inline constexpr int kMaxNotches = 4;

// The band record filled for each response call, and the state used when no previous one is given.
SEqBand sEQData;
SGEQData sGEQDummyData;

int bandsOf(std::uint8_t bandCount) {
    return bandCount == 7 ? 7 : bandCount == 15 ? 15 : 31;
}

void run(SEqCurve* curve, std::uint8_t type, std::uint16_t freq, std::int32_t gain, std::uint8_t q,
         std::uint8_t bypass, std::uint8_t add) {
    sEQData.type = type;
    sEQData.freq = freq;
    sEQData.gain = gain;
    sEQData.q = q;
    sEQData.bypass = bypass;
    EqFuncTbl[type](curve, &sEQData, add);
}

// One filter of the state: added in a full calculation, otherwise taken out with its old values
// and put in with the new ones when it changed. The previous state takes the current values.
struct Filter {
    std::uint8_t type;
    std::uint16_t& freq;
    std::int32_t& gain;
    std::uint8_t& q;
    std::uint8_t& bypass;
};

bool update(SEqCurve* curve, Filter before, std::uint16_t freq, std::int32_t gain, std::uint8_t q,
            std::uint8_t bypass, bool full) {
    const bool changed =
        before.freq != freq || before.gain != gain || before.q != q || before.bypass != bypass;
    if (!full && !changed)
        return false;
    if (!full)
        run(curve, before.type, before.freq, before.gain, before.q, before.bypass, 0);
    run(curve, before.type, freq, gain, q, bypass, 1);
    before.freq = freq;
    before.gain = gain;
    before.q = q;
    before.bypass = bypass;
    return true;
}

} // namespace

std::uint8_t Calc_GEQGain(SEqCurve* curve, SGEQData* previous, const SGEQData* current,
                          std::uint8_t full) {
    if (!curve || !current || curve->count > kEqMaxPoints || (curve->count > 0 && !curve->values))
        return 0;
    bool whole = full == 1;
    if (!previous) {
        sGEQDummyData = SGEQData{};
        previous = &sGEQDummyData;
        whole = true;
    }
    const int n = bandsOf(current->bandCount);
    // Another band count puts every band elsewhere: the old bands cannot be taken out one by one,
    // so the curve starts again from nothing.
    if (bandsOf(previous->bandCount) != n || previous->bandCount != current->bandCount) {
        whole = true;
        previous->bandCount = current->bandCount;
    }
    if (whole)
        std::fill_n(curve->values, std::max(curve->count, 0), 0);

    sEQData = SEqBand{};
    sEQData.group = 0;
    sEQData.enabled = 1;
    sEQData.variant = 0;
    bool changed = whole;
    const int spacing = n == 7 ? 32 : n == 15 ? 16 : 8;
    for (int i = 0; i < n; ++i) {
        std::uint16_t freq = static_cast<std::uint16_t>(spacing * (i + 1));
        std::uint8_t q = Calc_QforGEQ(static_cast<std::uint8_t>(n), previous->bandGain[i]);
        Filter band{kEqPeaking, freq, previous->bandGain[i], q, previous->bandBypass[i]};
        const std::int32_t gain = current->bandGain[i];
        changed |= update(curve, band, freq, gain, Calc_QforGEQ(static_cast<std::uint8_t>(n), gain),
                          current->bandBypass[i], whole);
    }
    std::int32_t noGain = 0;
    std::uint8_t noQ = 0;
    changed |=
        update(curve, Filter{kEqHighPass, previous->hpfFreq, noGain, noQ, previous->hpfBypass},
               current->hpfFreq, 0, 0, current->hpfBypass, whole);
    changed |=
        update(curve, Filter{kEqLowPass, previous->lpfFreq, noGain, noQ, previous->lpfBypass},
               current->lpfFreq, 0, 0, current->lpfBypass, whole);

    // Notches that left the count are taken out; at most four are ever read.
    const int notches = std::min<int>(current->notchCount, kMaxNotches);
    const int before = whole ? 0 : std::min<int>(previous->notchCount, kMaxNotches);
    for (int j = notches; j < before; ++j) {
        run(curve, kEqNotch, previous->notchFreq[j], 0, previous->notchQ[j],
            previous->notchBypass[j], 0);
        changed = true;
    }
    for (int j = 0; j < notches; ++j) {
        const bool wasIn = whole || j < before;
        Filter notch{kEqNotch, previous->notchFreq[j], noGain, previous->notchQ[j],
                     previous->notchBypass[j]};
        changed |= update(curve, notch, current->notchFreq[j], 0, current->notchQ[j],
                          current->notchBypass[j], !wasIn || whole);
    }
    previous->notchCount = current->notchCount;

    if (previous->refreshMark != current->refreshMark) {
        previous->refreshMark = current->refreshMark;
        changed = true;
    }
    return changed ? 1 : 0;
}
