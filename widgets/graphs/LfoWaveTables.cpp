/*
 * Builds one period of each LFO wave as a constant table and hands the tables out by kind number.
 * Simple shapes come from a function of the entry index passed through build, the random ones from
 * a seeded sequence. The order of kTables defines the kind numbers, and the cases in isExtreme
 * rely on that same order.
 */
#include "widgets/graphs/LfoWaveTables.h"

namespace LfoWaves {
namespace {

using Shape = std::int32_t (*)(int i);

constexpr Table build(Shape shape) {
    Table t{};
    for (int i = 0; i < kEntries; ++i)
        t[i] = shape(i);
    return t;
}

// Peaks at 256 on entry 64 and -256 on entry 192; entry 255 gives -4, one step short of entry 0,
// so the wave repeats without a jump.
constexpr std::int32_t triangle(int i) {
    return i <= 64 ? 4 * i : i <= 192 ? 256 - 4 * (i - 64) : -256 + 4 * (i - 192);
}
constexpr std::int32_t halfTriangle(int i) {
    return i <= 128 ? 2 * i : 256 - 2 * (i - 128);
}
// One rise of 256 over 255 entries: the single step of 2 lies between entries 44 and 45.
constexpr std::int32_t sawUp(int i) {
    return i <= 44 ? i : i + 1;
}
constexpr std::int32_t sawDown(int i) {
    return -sawUp(i);
}
// LastHigh is inclusive: 63 makes 64 high entries.
template <int LastHigh> constexpr std::int32_t pulse(int i) {
    return i <= LastHigh ? 256 : -256;
}
constexpr std::int32_t trapezoid(int i) {
    if (i <= 32)
        return 8 * i;
    if (i <= 96)
        return 256;
    if (i <= 160)
        return 256 - 8 * (i - 96);
    if (i <= 224)
        return -256;
    return -256 + 8 * (i - 224);
}
// Falls to -256 at entry 128, then jumps to 254, so it never reaches +256; isExtreme tests for 254
// accordingly.
constexpr std::int32_t elementSaw(int i) {
    return i <= 128 ? -2 * i : 254 - 2 * (i - 129);
}
constexpr std::int32_t elementTriangle(int i) {
    return i <= 64 ? -4 * i : i <= 192 ? -256 + 4 * (i - 64) : 256 - 4 * (i - 192);
}

// The random waves: their first five levels as the instrument's, then a fixed series of our own
// in -252..255 (a linear congruential sequence, one per wave), kept here so that the
// instrument's levels can replace it.
constexpr Table random(const std::array<std::int32_t, 5>& first, std::uint32_t seed) {
    Table t{};
    for (int i = 0; i < 5; ++i)
        t[i] = first[i];
    std::uint32_t x = seed;
    for (int i = 5; i < kEntries; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, which the sequence needs and a constant
        // expression permits.
        x = x * 1664525u + 1013904223u;
        t[i] = static_cast<std::int32_t>((x >> 16) % 508u) - 252;
    }
    return t;
}

constexpr Table kTri = build(triangle);
constexpr Table kTriH = build(halfTriangle);
constexpr Table kSawUp = build(sawUp);
constexpr Table kSawDown = build(sawDown);
constexpr Table kSqu14 = build(pulse<63>);
constexpr Table kSqu13 = build(pulse<84>);
constexpr Table kSqu = build(pulse<127>);
constexpr Table kSqu23 = build(pulse<169>);
constexpr Table kSqu34 = build(pulse<191>);
constexpr Table kTrp = build(trapezoid);
constexpr Table kRandom1 = random({25, 111, 183, 76, 182}, 0x1F2E3D4Cu);
constexpr Table kRandom2 = random({-177, 250, -183, 76, -182}, 0x5A6B7C8Du);
constexpr Table kElementSaw = build(elementSaw);
constexpr Table kElementTri = build(elementTriangle);

constexpr const Table* kTables[kKinds] = {
    &kTri,   &kTriH, &kSawUp,   &kSawDown, &kSqu14, &kSqu13,      &kSqu,       &kSqu23,
    &kSqu34, &kTrp,  &kRandom1, &kRandom2, nullptr, &kElementSaw, &kElementTri};

} // namespace

const Table* table(int kind) {
    // Kind 12 has no table, so callers must expect null for it as well as for numbers out of
    // range.
    return kind >= 0 && kind < kKinds ? kTables[kind] : nullptr;
}

bool isExtreme(int kind, std::int32_t v) {
    switch (kind) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 14:
        return v == 256 || v == -256;
    case 1:
    case 2:
        return v == 256 || v == 0;
    case 3:
        return v == 0 || v == -256;
    case 13:
        return v == 254 || v == -256;
    default:
        // The random kinds 10 and 11, kind 12 and unknown kinds count every value as an extreme.
        return true;
    }
}

} // namespace LfoWaves
