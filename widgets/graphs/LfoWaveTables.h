#pragma once

#include <array>
#include <cstdint>

// The LFO picture's fixed waves: 256 entries in -256..256 (0 the centre line) per wave kind.
// Kind 12, the user wave, is built from the step values and has no table here.
namespace LfoWaves {

inline constexpr int kEntries = 256;
inline constexpr int kKinds = 15;
inline constexpr int kUserWave = 12;
using Table = std::array<std::int32_t, kEntries>;

// The table of a fixed kind (0..11, 13, 14); null for the user wave and for any other kind.
const Table* table(int kind);

// Whether v is a level at which the kind's picture may draw a vertical edge: its extremes, or
// any level for the random and user waves.
bool isExtreme(int kind, std::int32_t v);

} // namespace LfoWaves
