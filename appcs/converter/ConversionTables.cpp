/*
 * Renumbers categories, controllers, knob functions, preset waves and preset arpeggios from the
 * older series to the current one, by constant tables and, for controllers, by range arithmetic.
 * The functions are plain lookups that share no changing state, so they can be called in any
 * order. An input outside a table gets a fixed fallback instead of an error, so a caller can't
 * tell a fallback from a mapped result of the same value.
 */
#include "appcs/converter/ConversionTables.h"

#include <algorithm>
#include <iterator>

namespace ContSrv_vst_rack_qx::ConversionTables {

namespace {

struct CategoryRow {
    std::uint8_t oldMain;
    std::uint8_t oldSub;
    std::uint8_t newMain;
    std::uint8_t newSub;
};

// Each older pair appears once, but targets may repeat: (16, 0) and (16, 1) both give (16, 0).
constexpr CategoryRow voiceCategories[] = {
    {1, 0, 0, 5},   {1, 1, 0, 0},   {1, 2, 0, 3},   {1, 3, 0, 2},   {2, 0, 1, 5},   {2, 1, 1, 0},
    {2, 2, 1, 2},   {2, 3, 1, 3},   {3, 0, 2, 5},   {3, 1, 2, 0},   {3, 2, 2, 2},   {3, 3, 2, 3},
    {4, 0, 3, 5},   {4, 1, 3, 0},   {4, 2, 3, 2},   {4, 3, 15, 1},  {5, 0, 4, 4},   {5, 1, 4, 0},
    {5, 2, 4, 1},   {5, 3, 4, 2},   {6, 0, 5, 5},   {6, 1, 5, 0},   {6, 2, 5, 1},   {6, 3, 5, 3},
    {7, 0, 6, 5},   {7, 1, 6, 0},   {7, 2, 6, 1},   {7, 3, 6, 3},   {8, 0, 7, 5},   {8, 1, 7, 0},
    {8, 2, 7, 1},   {8, 3, 7, 3},   {9, 0, 8, 5},   {9, 1, 8, 1},   {9, 2, 8, 0},   {10, 0, 9, 5},
    {10, 1, 9, 2},  {10, 2, 9, 1},  {10, 3, 9, 3},  {11, 0, 10, 5}, {11, 1, 10, 1}, {11, 2, 10, 0},
    {12, 0, 11, 5}, {12, 1, 11, 0}, {12, 2, 11, 1}, {12, 3, 11, 3}, {13, 0, 12, 4}, {13, 1, 12, 0},
    {13, 2, 12, 1}, {14, 0, 13, 5}, {14, 1, 13, 0}, {14, 2, 13, 2}, {15, 0, 14, 5}, {15, 1, 14, 0},
    {15, 2, 14, 3}, {16, 0, 16, 0}, {16, 1, 16, 0}, {16, 2, 14, 4},
};
static_assert(std::size(voiceCategories) == 58, "58 voice categories");

// pack(5, 11) is 5 + 11 × 256 = 2821. main must stay below 256, or it runs into sub.
constexpr std::uint16_t pack(unsigned int main, unsigned int sub) {
    return static_cast<std::uint16_t>(main | (sub << 8));
}
// Equals pack(16, 0), so callers split it into main 16 and sub 0 like a mapped result.
constexpr std::uint16_t unknownVoiceCategory = 16;

constexpr std::uint16_t performanceCategories[] = {
    pack(7, 0), pack(5, 0),  pack(5, 11), pack(5, 1),  pack(5, 7),  pack(5, 8),
    pack(5, 4), pack(5, 6),  pack(5, 5),  pack(5, 2),  pack(5, 10), pack(5, 2),
    pack(5, 9), pack(5, 11), pack(5, 3),  pack(5, 11), pack(7, 0),
};
static_assert(std::size(performanceCategories) == 17, "17 performance categories");

// Rows of a conversion table whose other entries are not known here. The instrument's full
// assignment is product data: these are the rows known, and every other older number takes
// the value the conversion gives a number it cannot map. Replace the rows with the full table
// when it is available.
struct KnownRow {
    std::uint16_t older;
    std::uint16_t current;
};

constexpr KnownRow knownPresetWaves[] = {
    {0, 0},     {1, 24},    {2, 24},      {3, 26},      {4, 32},    {5, 38},
    {100, 132}, {500, 867}, {1000, 1528}, {1500, 2176}, {1935, 24},
};
// An older preset wave the table cannot map plays wave 1.
constexpr std::uint16_t unmappedPresetWave = 1;

constexpr KnownRow knownPresetArpeggios[] = {
    {0, 6126}, {1, 6127}, {2, 6129}, {100, 5741}, {1000, 2932}, {1786, 6463},
};
// An older arpeggio the table cannot map becomes no arpeggio.
constexpr std::uint16_t unmappedArpeggio = 0;

template <std::size_t N>
std::uint16_t lookUp(const KnownRow (&rows)[N], unsigned int older, std::uint16_t unmapped) {
    // Only an exact match counts, with nothing interpolated between rows: wave 100 gives 132, wave
    // 101 the unmapped value.
    const auto* row = std::find_if(std::begin(rows), std::end(rows),
                                   [older](const KnownRow& r) { return r.older == older; });
    return row != std::end(rows) ? row->current : unmapped;
}

} // namespace

std::uint16_t voiceCategory(unsigned int main, unsigned int sub) {
    std::uint16_t result = unknownVoiceCategory;
    // The scan runs on after a match, so if a pair were entered twice the later row would win.
    for (const CategoryRow& row : voiceCategories) {
        if (row.oldMain == main && row.oldSub == sub) {
            result = pack(row.newMain, row.newSub);
        }
    }
    return result;
}

std::uint16_t performanceCategory(unsigned int category) {
    // Category 20 lies past the 17 entries and reads entry 0, which is pack(7, 0) = 7.
    return performanceCategories[category < std::size(performanceCategories) ? category : 0];
}

std::uint8_t controllerNumber(unsigned int older) {
    // The mask keeps results within 0 to 127. The tests below go upwards, each relying on the
    // earlier ones having returned.
    const unsigned int p = older & 0x7F;
    if (p == 0) {
        return 0;
    }
    // 1 to 3 become 65 to 67, 4 to 35 become 1 to 32, 36 to 68 become 68 to 100, and 69 to 127
    // keep their number.
    if (p <= 3) {
        return static_cast<std::uint8_t>(p + 64);
    }
    if (p <= 35) {
        return static_cast<std::uint8_t>(p - 3);
    }
    if (p <= 68) {
        return static_cast<std::uint8_t>(p + 32);
    }
    return static_cast<std::uint8_t>(p);
}

std::uint8_t knobFunction(unsigned int older) {
    // The older value is the index: 2 gives 3, while 6 or more gives 0.
    constexpr std::uint8_t functions[] = {1, 0, 3, 2, 0, 3};
    return older < std::size(functions) ? functions[older] : 0;
}

std::uint16_t waveConvertTable(unsigned int older) {
    return lookUp(knownPresetWaves, older, unmappedPresetWave);
}

std::uint16_t arpeggioConvertTable(unsigned int older) {
    return lookUp(knownPresetArpeggios, older, unmappedArpeggio);
}

} // namespace ContSrv_vst_rack_qx::ConversionTables
