#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What each byte of an older-series voice record must become in the current voice: the voice
// conversion's tables written out from the records' description, field by field, so that a
// converted voice is judged from the file's bytes and not from the converter that made it.
// Records are in the older voice editor's layout (948 bytes for a normal voice, 3915 read of a
// drum voice); a rack editor's records are brought into that layout first (fromRack...).
namespace console_test::older {

// How a parameter takes its value from the record.
enum class Src : std::uint8_t {
    Byte,       // byte at, plus extra
    Const,      // extra
    Pair,       // 7-bit pair at, at + 1 (high × 128 + low)
    Bit,        // bit extra of byte at
    NonZero,    // 1 when byte at is not 0
    Controller, // the controller destination table at byte at (low 7 bits)
    Knob,       // the knob function table at byte at
    ByteOr64,   // byte at, or 64 when it is 0
    FegTime,    // byte at, or 0 by the FEG level rule
};

struct Field {
    short index; // the parameter's index in its 8-bit block
    Src src;
    short at;
    short extra = 0;
};

// Voice common 8-bit block, normal voice (categories and name aside).
inline constexpr Field kNormalCommon[] = {
    {2, Src::Const, 0, 16},     {3, Src::Const, 0, 0},    {4, Src::Knob, 52},
    {5, Src::Byte, 53},         {6, Src::Const, 0, 64},   {7, Src::Byte, 73},
    {8, Src::Byte, 55},         {9, Src::Byte, 56},       {10, Src::Byte, 74},
    {11, Src::Byte, 57},        {12, Src::Byte, 58},      {13, Src::Byte, 59},
    {14, Src::Byte, 61},        {15, Src::Byte, 71},      {16, Src::Byte, 72},
    {17, Src::Byte, 62},        {18, Src::Byte, 63},      {19, Src::Const, 0, 1},
    {20, Src::Const, 0, 1},     {21, Src::Const, 0, 1},   {22, Src::Const, 0, 8},
    {23, Src::Byte, 83},        {24, Src::Byte, 84},      {25, Src::Byte, 85},
    {26, Src::Byte, 86},        {27, Src::Byte, 97},      {28, Src::Byte, 87},
    {29, Src::Byte, 88},        {30, Src::Byte, 89},      {31, Src::Byte, 90},
    {32, Src::Byte, 91},        {33, Src::Byte, 92},      {34, Src::Byte, 98},
    {35, Src::Byte, 93},        {36, Src::Byte, 94},      {39, Src::Byte, 244},
    {40, Src::Controller, 246}, {41, Src::Byte, 247},     {42, Src::Byte, 249},
    {43, Src::Controller, 251}, {44, Src::Byte, 252},     {45, Src::Byte, 254},
    {46, Src::Controller, 256}, {47, Src::Byte, 257},     {48, Src::Byte, 259},
    {49, Src::Controller, 261}, {50, Src::Byte, 262},     {51, Src::Byte, 264},
    {52, Src::Controller, 266}, {53, Src::Byte, 267},     {54, Src::Byte, 269},
    {55, Src::Controller, 271}, {56, Src::Byte, 272},     {57, Src::Byte, 274},
    {58, Src::Byte, 275},       {59, Src::Byte, 276},     {60, Src::Byte, 277},
    {61, Src::Byte, 278},       {62, Src::Byte, 279},     {63, Src::Byte, 280},
    {64, Src::Byte, 281},       {65, Src::Byte, 282},     {66, Src::Byte, 283},
    {67, Src::Const, 0, 0},     {68, Src::Byte, 284, 64}, {69, Src::Byte, 285},
    {70, Src::Byte, 287, 64},   {71, Src::Byte, 288},     {72, Src::Byte, 290, 64},
    {73, Src::Byte, 291},       {74, Src::Byte, 293},     {75, Src::Byte, 294},
    {76, Src::Byte, 295},       {77, Src::Byte, 296},     {78, Src::Byte, 297},
    {79, Src::Byte, 298},       {80, Src::Byte, 299},     {81, Src::Byte, 300},
    {82, Src::Byte, 301},       {83, Src::Byte, 302},     {84, Src::Byte, 303},
    {85, Src::Byte, 304},       {86, Src::Byte, 305},     {87, Src::Byte, 306},
    {88, Src::Byte, 307},       {89, Src::Byte, 308},     {90, Src::Byte, 309},
    {91, Src::Byte, 310},       {92, Src::Byte, 311},
};

// Voice common 8-bit block, drum voice. The parameters a drum voice does not set are not judged:
// they keep what the conversion before left.
inline constexpr Field kDrumCommon[] = {
    {2, Src::Const, 0, 12}, {3, Src::Const, 0, 4},      {4, Src::Knob, 52},
    {5, Src::Byte, 53},     {7, Src::Byte, 73},         {8, Src::Byte, 55},
    {15, Src::Byte, 71},    {16, Src::Byte, 72},        {17, Src::Byte, 69},
    {18, Src::Byte, 70},    {19, Src::Const, 0, 1},     {20, Src::Const, 0, 1},
    {21, Src::Const, 0, 1}, {22, Src::Const, 0, 73},    {23, Src::Byte, 82},
    {28, Src::Byte, 84},    {29, Src::Byte, 85},        {35, Src::Byte, 86},
    {36, Src::Byte, 87},    {37, Src::Byte, 91},        {38, Src::Byte, 92},
    {39, Src::Byte, 235},   {40, Src::Controller, 237}, {41, Src::Byte, 238},
    {42, Src::Byte, 240},   {43, Src::Controller, 242}, {44, Src::Byte, 243},
    {45, Src::Byte, 245},   {46, Src::Controller, 247}, {47, Src::Byte, 248},
    {48, Src::Byte, 250},   {49, Src::Controller, 252}, {50, Src::Byte, 253},
    {51, Src::Byte, 255},   {52, Src::Controller, 257}, {53, Src::Byte, 258},
    {54, Src::Byte, 260},   {55, Src::Controller, 262}, {56, Src::Byte, 263},
};

// Element 8-bit block of a normal voice's elements 1 to 4 (offsets in the 159-byte element;
// Element Group Number is the element's index and the wave number has its own rule).
inline constexpr Field kElement[] = {
    {1, Src::NonZero, 1},    {3, Src::Byte, 5},         {4, Src::Byte, 6},
    {5, Src::Byte, 7},       {6, Src::Byte, 8},         {7, Src::Byte, 9},
    {8, Src::Byte, 10},      {9, Src::Byte, 11},        {10, Src::Const, 0, 0},
    {11, Src::Byte, 12},     {12, Src::Byte, 13},       {13, Src::Byte, 14},
    {14, Src::Byte, 15},     {15, Src::Byte, 16},       {16, Src::Byte, 17},
    {17, Src::Byte, 18},     {18, Src::Byte, 19},       {19, Src::Byte, 20},
    {20, Src::Byte, 22},     {21, Src::Byte, 23},       {22, Src::Bit, 25, 0},
    {23, Src::Bit, 25, 1},   {24, Src::Bit, 25, 2},     {25, Src::Bit, 25, 3},
    {26, Src::Bit, 25, 4},   {27, Src::Bit, 25, 5},     {28, Src::Bit, 27, 0},
    {29, Src::Bit, 27, 1},   {30, Src::Bit, 27, 2},     {31, Src::Byte, 28, -5},
    {32, Src::Const, 0, 0},  {33, Src::Byte, 29},       {34, Src::Byte, 30},
    {35, Src::Const, 0, 0},  {36, Src::Byte, 31},       {37, Src::Byte, 33},
    {38, Src::Byte, 34},     {39, Src::Byte, 35},       {40, Src::Const, 0, 127},
    {41, Src::Byte, 36},     {42, Src::Byte, 37},       {43, Src::Byte, 38},
    {44, Src::Byte, 39},     {45, Src::Byte, 40},       {46, Src::Byte, 42},
    {47, Src::Byte, 43},     {48, Src::Byte, 57},       {49, Src::Byte, 58},
    {50, Src::Byte, 45},     {51, Src::Byte, 46},       {52, Src::Byte, 47},
    {53, Src::Byte, 48},     {54, Src::Pair, 49},       {55, Src::Pair, 51},
    {56, Src::Pair, 53},     {57, Src::Pair, 55},       {58, Src::Byte, 44},
    {59, Src::Byte, 59},     {60, Src::Byte, 60},       {61, Src::Byte, 61},
    {62, Src::Byte, 63},     {63, Src::Byte, 84},       {64, Src::Byte, 85},
    {65, Src::Byte, 88},     {66, Src::Byte, 64},       {67, Src::Byte, 65},
    {68, Src::Byte, 66},     {69, Src::Byte, 67},       {70, Src::Byte, 68},
    {71, Src::Pair, 69},     {72, Src::Pair, 71},       {73, Src::Pair, 73},
    {74, Src::Pair, 75},     {75, Src::Pair, 77},       {76, Src::Byte, 79},
    {77, Src::Byte, 80},     {78, Src::Byte, 81},       {79, Src::Byte, 82},
    {80, Src::Byte, 83},     {81, Src::Byte, 86},       {82, Src::Byte, 87},
    {83, Src::Byte, 89},     {84, Src::Pair, 90},       {85, Src::Byte, 92},
    {86, Src::Byte, 94},     {87, Src::Byte, 95},       {88, Src::Pair, 96},
    {89, Src::Pair, 99},     {90, Src::Pair, 101},      {91, Src::Byte, 103},
    {92, Src::FegTime, 104}, {93, Src::FegTime, 105},   {94, Src::FegTime, 106},
    {95, Src::Byte, 107},    {96, Src::Pair, 108},      {97, Src::Pair, 110},
    {98, Src::Pair, 112},    {99, Src::Pair, 114},      {100, Src::Pair, 116},
    {101, Src::Byte, 118},   {102, Src::Byte, 119},     {103, Src::Byte, 120},
    {104, Src::Byte, 121},   {105, Src::Byte, 122},     {106, Src::Byte, 137},
    {107, Src::Byte, 138},   {108, Src::Byte, 124},     {109, Src::Byte, 125},
    {110, Src::Byte, 126},   {111, Src::Byte, 127},     {112, Src::Pair, 128},
    {113, Src::Pair, 130},   {114, Src::Pair, 132},     {115, Src::Pair, 134},
    {116, Src::Byte, 123},   {117, Src::Byte, 136},     {118, Src::Byte, 139},
    {119, Src::Byte, 140},   {120, Src::Pair, 141},     {121, Src::ByteOr64, 143},
    {122, Src::Pair, 144},   {123, Src::ByteOr64, 146}, {124, Src::Byte, 147},
    {125, Src::Byte, 148},   {126, Src::Byte, 149},     {127, Src::Byte, 150},
    {128, Src::Byte, 151},   {129, Src::Byte, 152},     {130, Src::Byte, 153},
    {131, Src::Byte, 154},   {132, Src::Byte, 155},     {133, Src::Byte, 156},
    {134, Src::Byte, 157},   {135, Src::Byte, 158},
};

// Element 8-bit block of a drum key (offsets in the 50-byte key).
inline constexpr Field kDrumKey[] = {
    {0, Src::Byte, 0},        {1, Src::NonZero, 1}, {3, Src::Byte, 3},        {4, Src::Byte, 4},
    {5, Src::Byte, 5},        {6, Src::Byte, 11},   {7, Src::Byte, 12},       {8, Src::Byte, 13},
    {18, Src::Byte, 14},      {19, Src::Byte, 15},  {20, Src::Byte, 17},      {21, Src::Byte, 18},
    {33, Src::Byte, 19},      {34, Src::Byte, 20},  {37, Src::Byte, 22},      {38, Src::Byte, 23},
    {39, Src::Byte, 24},      {44, Src::Byte, 28},  {59, Src::Byte, 31},      {60, Src::Byte, 32},
    {61, Src::Byte, 33},      {84, Src::Pair, 35},  {85, Src::Byte, 37},      {86, Src::Byte, 38},
    {88, Src::Pair, 40},      {118, Src::Byte, 42}, {119, Src::Byte, 43},     {120, Src::Pair, 44},
    {121, Src::ByteOr64, 46}, {122, Src::Pair, 47}, {123, Src::ByteOr64, 49},
};

// Arpeggio part 8-bit block of a voice (offsets in the voice record).
inline constexpr Field kVoiceArpeggioPart[] = {
    {0, Src::Byte, 22},       {1, Src::Const, 0, 0},    {2, Src::Const, 0, 0},
    {3, Src::Const, 0, 1},    {4, Src::Byte, 23},       {5, Src::Byte, 24},
    {6, Src::Byte, 25},       {7, Src::Byte, 26},       {8, Src::Byte, 27},
    {9, Src::Byte, 28},       {10, Src::Byte, 29},      {11, Src::Byte, 30},
    {12, Src::Byte, 31},      {13, Src::Byte, 32, 1},   {14, Src::Byte, 33},
    {15, Src::Pair, 34},      {16, Src::Pair, 36},      {17, Src::Pair, 38},
    {18, Src::Const, 0, 64},  {19, Src::Const, 0, 64},  {20, Src::Const, 0, 64},
    {21, Src::Const, 0, 1},   {22, Src::Const, 0, 0},   {23, Src::Const, 0, 1},
    {24, Src::Const, 0, 1},   {25, Src::Const, 0, 64},  {26, Src::Const, 0, 128},
    {27, Src::Const, 0, 128}, {28, Src::Const, 0, 128}, {29, Src::Const, 0, 128},
    {30, Src::Const, 0, 128}, {31, Src::Const, 0, 128}, {32, Src::Const, 0, 128},
    {33, Src::Const, 0, 128}, {34, Src::Const, 0, 128}, {35, Src::Const, 0, 128},
};

// Arpeggio common 8-bit block of a voice: switched on, no synchro quantize, the offsets at
// their centre; Select follows the current type (currentArpeggioType).
inline constexpr Field kVoiceArpeggioCommon[] = {
    {0, Src::Const, 0, 1},   {1, Src::Const, 0, 0},   {2, Src::Const, 0, 128},
    {3, Src::Const, 0, 128}, {4, Src::Const, 0, 128}, {5, Src::Const, 0, 128},
};
inline constexpr short kArpeggioSelect = 6;

// The controller destinations of the older series as current ones.
inline int controllerNumber(int older) {
    if (older >= 1 && older <= 3)
        return older + 64;
    if (older >= 4 && older <= 35)
        return older - 3;
    if (older >= 36 && older <= 68)
        return older + 32;
    return older;
}

inline int knobFunction(int older) {
    static constexpr int kTable[] = {1, 0, 3, 2, 0, 3};
    return older >= 0 && older < 6 ? kTable[older] : 0;
}

// A 7-bit pair: high × 128 + low, as the bytes stand.
inline int pairAt(std::span<const unsigned char> r, int at) {
    return r[static_cast<std::size_t>(at)] * 128 + r[static_cast<std::size_t>(at) + 1];
}

// A wave number's pair, each byte's low 7 bits.
inline int wavePairAt(std::span<const unsigned char> r, int at) {
    return (r[static_cast<std::size_t>(at)] & 0x7F) * 128 +
           (r[static_cast<std::size_t>(at) + 1] & 0x7F);
}

// The FEG times a normal element's levels set to 0; index 92, 93 or 94.
inline bool fegTimeCleared(std::span<const unsigned char> e, int index) {
    const auto level = [&](int at) { return pairAt(e, at) & 0xFF; };
    const int h = level(108), a = level(110), d1 = level(112), d2 = level(114), r = level(116);
    if (e[103] != 0 || (h == a && a == d1 && d1 == d2 && d2 == r))
        return false;
    switch (index) {
    case 92:
        return h == a;
    case 93:
        return a == d1 && (h == a || a == 0);
    case 94:
        return d1 == d2 && ((h == a && h == d1) || (h != a && d1 == 0 && a != d1));
    default:
        return false;
    }
}

// The value a field gives before the parameter's range corrects it (cut to the block's 8 bits).
inline int fieldValue(std::span<const unsigned char> r, const Field& f) {
    const auto byte = [&](int at) { return static_cast<int>(r[static_cast<std::size_t>(at)]); };
    int value = 0;
    switch (f.src) {
    case Src::Byte:
        value = byte(f.at) + f.extra;
        break;
    case Src::Const:
        value = f.extra;
        break;
    case Src::Pair:
        value = pairAt(r, f.at);
        break;
    case Src::Bit:
        value = (byte(f.at) >> f.extra) & 1;
        break;
    case Src::NonZero:
        value = byte(f.at) != 0 ? 1 : 0;
        break;
    case Src::Controller:
        value = controllerNumber(byte(f.at) & 0x7F);
        break;
    case Src::Knob:
        value = knobFunction(byte(f.at));
        break;
    case Src::ByteOr64:
        value = byte(f.at) == 0 ? 64 : byte(f.at);
        break;
    case Src::FegTime:
        value = fegTimeCleared(r, f.index) ? 0 : byte(f.at);
        break;
    }
    return value & 0xFF;
}

// The older preset waves whose current numbers the description gives; the others are judged
// only where a rule settles them.
inline std::optional<int> presetWave(int older) {
    static constexpr int kKnown[][2] = {{0, 0},       {1, 24},      {2, 24},    {3, 26},
                                        {4, 32},      {5, 38},      {100, 132}, {500, 867},
                                        {1000, 1528}, {1500, 2176}, {1935, 24}};
    if (older > 1935)
        return 1;
    for (const auto& row : kKnown)
        if (row[0] == older)
            return row[1];
    return std::nullopt;
}

// A normal element's wave number (bank byte 1, number at 3-4).
inline std::optional<int> elementWave(std::span<const unsigned char> e) {
    const int number = wavePairAt(e, 3);
    return e[1] != 0 ? std::optional<int>(number + 1) : presetWave(number);
}

// A drum key's wave number (bank byte 1, number at 6-7).
inline std::optional<int> keyWave(std::span<const unsigned char> k) {
    const int number = wavePairAt(k, 6);
    if (k[1] == 1)
        return 1;
    return k[1] == 0 ? presetWave(number) : std::optional<int>(number + 1);
}

// The older voice categories (main, sub) as the current ones, by the description's table; the
// last row of a pair counts, and a pair it does not list becomes main 16, sub 0.
struct CategoryRow {
    unsigned char oldMain, oldSub, main, sub;
};
inline constexpr CategoryRow kCategories[] = {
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
inline constexpr int kCategoryMain = 12, kCategorySub = 13;

// The current (main, sub) of an older category pair.
inline std::pair<int, int> voiceCategory(int main, int sub) {
    std::pair<int, int> found{16, 0};
    for (const CategoryRow& row : kCategories)
        if (row.oldMain == main && row.oldSub == sub)
            found = {row.main, row.sub};
    return found;
}

// The voice name the record's first ten bytes give: trailing spaces and NULs (a byte whose bits
// but 0x20 are clear) dropped, each "/" and ":" made "_"; a name, it ends at its first NUL.
inline std::string voiceName(std::span<const unsigned char> r) {
    std::size_t length = 10;
    while (length > 0 && (r[length - 1] & 0xDF) == 0)
        --length;
    std::string name(reinterpret_cast<const char*>(r.data()), length);
    name.resize(std::char_traits<char>::length(name.c_str()));
    for (char& c : name)
        if (c == '/' || c == ':')
            c = '_';
    return name;
}

// A voice's arpeggio: the current type is the pair at 20, the five types the pairs from 42, the
// tempo the pair at 40.
inline constexpr int kCurrentArpeggioType = 20, kArpeggioTempo = 40, kArpeggioTypes = 42;

// Which of the five types is the current one; none when no type equals it (Select is then 0,
// and the first type becomes the current one).
inline std::optional<int> currentArpeggioType(std::span<const unsigned char> r) {
    for (int i = 0; i < 5; ++i)
        if (pairAt(r, kArpeggioTypes + 2 * i) == pairAt(r, kCurrentArpeggioType))
            return i;
    return std::nullopt;
}

// The current arpeggio type of assign type i (0 to 4), where the description settles it: an
// older preset type of the rows it gives, a user arpeggio (first byte 64 or 65) above the
// preset types kept, any other number above them 0.
inline std::optional<int> arpeggioType(std::span<const unsigned char> r, int i) {
    const int at =
        i == 0 && !currentArpeggioType(r) ? kCurrentArpeggioType : kArpeggioTypes + 2 * i;
    const int high = r[static_cast<std::size_t>(at)], low = r[static_cast<std::size_t>(at) + 1];
    const int number = ((high * 128) & 0x3F80) + (low & 0x7F);
    static constexpr int kKnown[][2] = {{0, 6126},   {1, 6127},    {2, 6129},
                                        {100, 5741}, {1000, 2932}, {1786, 6463}};
    if (number > 1786)
        return high == 64 || high == 65 ? number : 0;
    for (const auto& row : kKnown)
        if (row[0] == number)
            return row[1];
    return std::nullopt;
}

// The older effect types (MSB, LSB) as the current ones, with the method that converts their
// parameters, by the description's table; the first row of a type counts, and a type it does
// not list stays as it is, its parameters too.
struct EffectTypeRow {
    unsigned char oldMsb, oldLsb, msb, lsb, method;
};
inline constexpr EffectTypeRow kEffectTypes[] = {
    {1, 0, 1, 2, 0},     {1, 1, 1, 2, 0},     {1, 16, 1, 18, 0},   {1, 17, 1, 18, 0},
    {1, 18, 1, 18, 0},   {1, 32, 1, 48, 0},   {1, 33, 1, 48, 0},   {1, 48, 1, 32, 1},
    {1, 64, 1, 64, 0},   {1, 65, 1, 64, 0},   {1, 66, 1, 64, 0},   {1, 67, 1, 64, 0},
    {1, 2, 1, 1, 0},     {1, 19, 1, 17, 0},   {1, 49, 1, 32, 0},   {1, 8, 1, 0, 0},
    {1, 9, 1, 0, 0},     {1, 24, 1, 16, 0},   {1, 25, 1, 16, 0},   {1, 56, 1, 32, 1},
    {2, 0, 2, 80, 0},    {2, 16, 2, 64, 0},   {2, 24, 2, 72, 0},   {2, 32, 0, 0, 0},
    {2, 48, 2, 0, 0},    {2, 64, 2, 48, 0},   {2, 72, 2, 48, 1},   {2, 80, 2, 32, 0},
    {2, 88, 2, 40, 0},   {2, 96, 2, 16, 0},   {3, 0, 13, 80, 0},   {3, 1, 13, 80, 0},
    {3, 16, 0, 0, 0},    {3, 32, 0, 0, 0},    {4, 0, 0, 0, 0},     {4, 1, 0, 0, 0},
    {4, 2, 0, 0, 0},     {5, 0, 3, 16, 2},    {5, 1, 3, 16, 2},    {5, 2, 3, 16, 2},
    {5, 8, 3, 16, 2},    {5, 9, 3, 0, 2},     {5, 16, 3, 32, 0},   {5, 17, 3, 32, 0},
    {5, 18, 3, 32, 0},   {5, 24, 3, 32, 0},   {5, 32, 3, 48, 0},   {5, 48, 3, 64, 0},
    {6, 0, 4, 16, 1},    {6, 1, 4, 16, 1},    {6, 8, 4, 16, 1},    {6, 16, 4, 16, 0},
    {6, 32, 4, 0, 0},    {6, 33, 4, 0, 0},    {6, 34, 4, 0, 0},    {6, 80, 4, 32, 0},
    {6, 96, 4, 48, 0},   {7, 0, 5, 0, 1},     {7, 8, 5, 0, 1},     {7, 32, 5, 16, 0},
    {7, 33, 5, 16, 0},   {7, 48, 5, 0, 0},    {7, 49, 5, 0, 0},    {7, 80, 5, 32, 0},
    {7, 96, 5, 48, 0},   {8, 0, 6, 16, 0},    {8, 16, 6, 0, 1},    {8, 17, 6, 0, 0},
    {8, 80, 6, 32, 1},   {8, 81, 6, 32, 1},   {8, 82, 6, 32, 1},   {8, 83, 6, 32, 1},
    {8, 96, 6, 32, 1},   {8, 97, 6, 32, 1},   {8, 98, 6, 32, 1},   {8, 99, 6, 32, 1},
    {8, 112, 6, 32, 1},  {8, 113, 6, 32, 1},  {8, 114, 6, 32, 0},  {9, 0, 7, 32, 6},
    {9, 1, 7, 32, 0},    {9, 16, 7, 32, 0},   {9, 32, 7, 32, 6},   {9, 48, 7, 32, 7},
    {9, 49, 7, 16, 0},   {9, 64, 7, 48, 8},   {9, 65, 7, 48, 8},   {10, 0, 8, 16, 0},
    {10, 32, 0, 0, 0},   {10, 64, 7, 48, 9},  {10, 65, 7, 48, 9},  {10, 80, 8, 32, 1},
    {10, 81, 8, 32, 1},  {11, 0, 13, 64, 1},  {11, 1, 13, 64, 3},  {12, 0, 10, 0, 1},
    {12, 1, 10, 0, 1},   {12, 2, 10, 0, 1},   {12, 32, 10, 0, 0},  {12, 33, 10, 0, 0},
    {12, 16, 10, 16, 1}, {12, 17, 10, 16, 1}, {12, 18, 10, 16, 1}, {12, 48, 10, 16, 0},
    {12, 49, 10, 16, 0}, {12, 64, 10, 16, 1}, {12, 65, 10, 16, 1}, {13, 0, 11, 0, 0},
    {13, 16, 0, 0, 0},   {13, 32, 11, 16, 0}, {13, 48, 0, 0, 0},   {13, 80, 11, 32, 0},
    {14, 0, 0, 0, 0},    {14, 16, 12, 48, 0}, {14, 32, 12, 96, 0}, {14, 48, 0, 0, 0},
    {14, 64, 12, 64, 0}, {14, 80, 12, 80, 0}, {15, 0, 13, 0, 4},   {15, 1, 13, 0, 5},
    {15, 16, 13, 16, 0}, {15, 32, 0, 0, 0},   {15, 48, 0, 0, 0},   {15, 64, 13, 32, 0},
    {15, 80, 0, 0, 0},   {15, 96, 13, 48, 0}, {15, 112, 12, 0, 0}, {15, 113, 12, 16, 0},
    {15, 120, 12, 32, 0}};

inline const EffectTypeRow* effectTypeRow(int msb, int lsb) {
    for (const EffectTypeRow& row : kEffectTypes)
        if (row.oldMsb == msb && row.oldLsb == lsb)
            return &row;
    return nullptr;
}

inline std::pair<int, int> effectType(int msb, int lsb) {
    const EffectTypeRow* row = effectTypeRow(msb, lsb);
    return row ? std::pair<int, int>{row->msb, row->lsb} : std::pair<int, int>{msb, lsb};
}

// The older EQ frequencies (in tenths of a hertz) and the current ones: the current list runs
// from 16 Hz to 40 kHz by the same forty steps in every decade.
inline constexpr int kOlderEqFrequencies[] = {
    200,   220,   250,    280,    320,    360,    400,    450,    500,   560,   630,   700,   800,
    900,   1000,  1100,   1250,   1400,   1600,   1800,   2000,   2250,  2500,  2800,  3150,  3550,
    4000,  4500,  5000,   5600,   6300,   7000,   8000,   9000,   10000, 11000, 12000, 14000, 16000,
    18000, 20000, 22000,  25000,  28000,  32000,  36000,  40000,  45000, 50000, 56000, 63000, 70000,
    80000, 90000, 100000, 110000, 120000, 140000, 160000, 180000, 200000};
inline constexpr int kEqDecadeSteps[] = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170,
                                         180, 190, 200, 212, 224, 236, 250, 265, 280, 300,
                                         315, 335, 355, 375, 400, 425, 450, 475, 500, 530,
                                         560, 600, 630, 670, 710, 750, 800, 850, 900, 950};
inline std::vector<int> currentEqFrequencies() {
    std::vector<int> tenths;
    for (int decade : {1, 10, 100, 1000})
        for (int step : kEqDecadeSteps)
            if (step * decade >= 160 && step * decade <= 400000)
                tenths.push_back(step * decade);
    return tenths;
}

// The index of the list's entry nearest to value, the first of equally near ones.
inline int nearestIndex(const std::vector<int>& list, int value) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (std::abs(list[i] - value) < std::abs(list[best] - value))
            best = i;
    return static_cast<int>(best);
}

inline int eqFrequency(int older) {
    if (older < 0 || older >= static_cast<int>(std::size(kOlderEqFrequencies)))
        return 0;
    static const std::vector<int> current = currentEqFrequencies();
    return nearestIndex(current, kOlderEqFrequencies[older]);
}

// Gain 64 is flat, 180 in the current steps of a tenth. A gain below the current scale's
// lowest is its lowest: cut to 16 bits it would wrap and a cut would become the largest boost.
inline int eqGain(int older) {
    return std::clamp((older - 64) * 10 + 180, 0, 0xFFFF);
}

// The older Q in tenths as the index of the nearest current Q (in hundredths).
inline int eqQ(int older) {
    static const std::vector<int> current = {
        50,  53,  56,  59,  63,   67,   71,   75,   79,   84,   89,   94,   100, 106, 112, 119,
        126, 133, 141, 150, 159,  168,  178,  189,  200,  212,  224,  238,  252, 267, 283, 300,
        317, 336, 356, 378, 400,  424,  449,  476,  504,  534,  566,  599,  635, 673, 713, 755,
        800, 848, 898, 951, 1008, 1068, 1131, 1199, 1270, 1345, 1425, 1510, 1600};
    return nearestIndex(current, older * 10);
}

// The sixteen effect parameters of the older block at record offset at (its type bytes, then
// the parameters as pairs) as the method leaves them for the current type, whose preset 0
// gives the template values. Each as the pair it is stored in and read back from.
inline std::array<int, 16> effectParameters(std::span<const unsigned char> r, int at, int method,
                                            const std::array<int, 16>& templates) {
    // A method reads parameter n (from 1) as high × 128 OR low; a pair left as it stands is
    // read back as high × 128 + low; a write stores high = value >> 7 cut to 8 bits, low = its
    // low 7 bits.
    std::array<int, 16> p{}, out{};
    for (std::size_t n = 0; n < 16; ++n) {
        const int high = r[static_cast<std::size_t>(at) + 2 + 2 * n];
        const int low = r[static_cast<std::size_t>(at) + 3 + 2 * n];
        p[n] = (high * 128) | low;
        out[n] = high * 128 + low;
    }
    const auto old = [&](int n) { return p[static_cast<std::size_t>(n - 1)]; };
    const auto put = [&](int n, int value) {
        out[static_cast<std::size_t>(n - 1)] = ((value >> 7) & 0xFF) * 128 + (value & 0x7F);
    };
    const auto fromTemplate = [&](std::initializer_list<int> ns) {
        for (int n : ns)
            put(n, templates[static_cast<std::size_t>(n - 1)]);
    };
    const auto percent = [](int value) { return static_cast<int>(value / 127.0 * 100 + 0.5); };
    switch (method) {
    case 1:
        for (int n = 1; n <= 16; ++n)
            put(n, templates[static_cast<std::size_t>(n - 1)]);
        break;
    case 2:
        put(3, old(2)), put(4, old(3)), put(5, old(4)), fromTemplate({2});
        break;
    case 3:
        put(3, old(2)), put(2, old(3)), put(6, old(4)), put(4, old(5)), fromTemplate({5, 7, 8});
        break;
    case 4:
        put(1, eqFrequency(old(6))), put(2, eqGain(old(1))), put(6, eqQ(old(4)));
        put(7, eqFrequency(old(2))), put(8, eqGain(old(3)));
        put(12, eqFrequency(old(7))), put(13, eqGain(old(5)));
        fromTemplate({3, 4, 5, 9, 10, 11, 14});
        break;
    case 5:
        put(1, eqFrequency(old(1))), put(2, eqGain(old(2)));
        put(12, eqFrequency(old(3))), put(13, eqGain(old(4)));
        fromTemplate({3, 4, 5, 6, 7, 8, 9, 10, 11, 14});
        break;
    case 6:
        put(15, 0), fromTemplate({12, 13, 14});
        break;
    case 7:
        put(1, old(1)), put(4, old(3)), put(5, old(4)), put(10, old(10)), put(11, old(11));
        put(15, 0), fromTemplate({2, 3, 7, 8, 9, 12, 13, 14});
        break;
    case 8:
        put(1, percent(old(6))), put(6, old(1)), put(7, old(2)), put(8, old(3)), put(9, old(4));
        put(10, old(10)), fromTemplate({2, 3, 4, 5, 11, 12, 13});
        break;
    case 9:
        put(1, percent(old(4))), put(6, old(1)), put(7, old(1)), put(8, old(1)), put(9, old(2));
        put(10, old(10)), put(13, old(13)), fromTemplate({2, 3, 4, 5, 11, 12});
        break;
    default:
        break;
    }
    return out;
}

// Where a voice record's effect blocks begin (their type MSB, then LSB).
struct EffectPlaces {
    int reverb, chorus, insertionA, insertionB;
};
inline constexpr EffectPlaces kNormalEffects{103, 139, 176, 210};
inline constexpr EffectPlaces kDrumEffects{94, 130, 167, 201};
// Of an effect block's 16-bit leaf: the type MSB and LSB, the preset, the first of its sixteen
// parameters.
inline constexpr int kEffectTypeMsb = 0, kEffectTypeLsb = 1, kEffectPreset = 4,
                     kFirstEffectParameter = 5;

// Record sizes and places in the older voice editor's layout.
inline constexpr int kNormalRecordSize = 948;
inline constexpr int kDrumRecordSize = 3915;
inline constexpr int kFirstElement = 312, kElementSize = 159, kOlderElements = 4;
inline constexpr int kFirstKey = 265, kKeySize = 50, kKeys = 73;

// A rack editor's normal voice record (952 bytes) in the older voice editor's layout.
inline std::vector<unsigned char> fromRackNormal(std::span<const unsigned char> s) {
    std::vector<unsigned char> d(kNormalRecordSize, 0);
    std::copy(s.begin(), s.begin() + 312, d.begin());
    d[52] = 2;
    for (int e = 0; e < kOlderElements; ++e) {
        unsigned char* el = d.data() + kFirstElement + kElementSize * e;
        std::copy(s.begin() + 316 + kElementSize * e, s.begin() + 316 + kElementSize * (e + 1), el);
        el[1] = 0;
        el[2] = static_cast<unsigned char>(e);
        el[5] = el[6] = 1;
        el[7] = 0;
        el[19] = el[20] = 127;
        el[23] = 0;
    }
    return d;
}

// A rack editor's drum voice record (4138 bytes) in the older voice editor's layout, as much of
// it as the conversion reads.
inline std::vector<unsigned char> fromRackDrum(std::span<const unsigned char> s) {
    std::vector<unsigned char> d(kDrumRecordSize, 0);
    std::copy(s.begin(), s.begin() + 265, d.begin());
    d[52] = 2;
    for (int k = 0; k < kKeys; ++k) {
        unsigned char* key = d.data() + kFirstKey + kKeySize * k;
        std::copy(s.begin() + 269 + kKeySize * k, s.begin() + 269 + kKeySize * (k + 1), key);
        if (key[8] == 0 && key[9] == 0) {
            key[8] = 63;
            key[9] = 16;
        }
    }
    return d;
}

} // namespace console_test::older
