#pragma once

#include <cstdint>

// The precomputed band shapes of the equaliser response, made at build time by
// tools/gen_eq_shape_tables.py. Every shape is a kind word (0 symmetric, 2 edge), a second word
// (the first stored index of a symmetric shape, the stored count of an edge shape), then values in
// 1/512 dB. Index 240 is the centre or corner; one index is a tenth of a decade over eight.
// A null entry is a shape the table does not have.

inline constexpr int kEqShapeCentre = 240;

inline constexpr int kPeqQCount = 62;
inline constexpr int kPeqGainSteps = 32;
inline constexpr int kHpfQCount = 89;
inline constexpr int kNotchQCount = 114;
inline constexpr int kBpfParallelQCount = 90;
inline constexpr int kLowShelvingSteps = 36;
inline constexpr int kLowShelving2Steps = 70;
inline constexpr int kPowDBtoLinCount = 1801;

extern const std::int16_t* const peq_table[kPeqQCount * kPeqGainSteps];
extern const std::int16_t* const hpf_table[2 * kHpfQCount];
extern const std::int16_t* const notch_table[kNotchQCount];
extern const std::int16_t* const bpf_parallel_table[kBpfParallelQCount];
extern const std::int16_t* const low_shelving_table[kLowShelvingSteps];
extern const std::int16_t* const low_shelving2_table[kLowShelving2Steps];

// Entry i is 2^(i / 600): hundredths of a dB to a linear gain, 6 dB counted as a doubling.
extern const float fPowDBtoLinForParallel[kPowDBtoLinCount];
