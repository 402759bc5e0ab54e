#pragma once

#include <array>

// The control groups the filter page shows for one filter type: the cutoff, the distance of
// the dual types, the resonance, the resonance's velocity sensitivity with the cutoff key
// follow, the high-pass cutoff and its key follow; and whether the resonance control stands
// for the band-pass width.
struct FilterLayout {
    bool cutoff;
    bool distance;
    bool resonance;
    bool resonanceSensitivityAndKeyFollow;
    bool highPass;
    bool highPassKeyFollow;
    bool width;
};

namespace filter_layout {

constexpr FilterLayout kResonant{true, false, true, true, false, false, false};
constexpr FilterLayout kBandWidth{true, false, true, true, false, false, true};
constexpr FilterLayout kLowPass12{true, false, true, true, true, true, false};
constexpr FilterLayout kLowPass6{true, false, false, true, true, true, false};
constexpr FilterLayout kDual{true, true, true, true, false, false, false};
constexpr FilterLayout kThrough{false, false, false, false, false, false, false};
constexpr FilterLayout kEverything{true, true, true, true, true, true, false};

// By filter type: LPF24D, LPF24A, LPF18, LPF18s, LPF12, LPF6, HPF24D, HPF12, BPF12D, BPFw,
// BPF6, BEF12, BEF6, DualLPF, DualHPF, DualBPF, DualBEF, LPF12+BPF6, thru.
constexpr std::array<FilterLayout, 19> kByType{
    kResonant, kResonant, kResonant,  kResonant, kLowPass12, kLowPass6, kResonant,
    kResonant, kResonant, kBandWidth, kResonant, kResonant,  kResonant, kDual,
    kDual,     kDual,     kDual,      kDual,     kThrough};

} // namespace filter_layout

// A drum key has one filter: cutoff, resonance and the high-pass cutoff.
constexpr FilterLayout kDrumKeyFilterLayout{true, false, true, false, true, false, false};

// A type the table does not know shows every control.
constexpr FilterLayout filterLayout(int type) {
    return type >= 0 && type < int(filter_layout::kByType.size()) ? filter_layout::kByType[type]
                                                                  : filter_layout::kEverything;
}
