// The EQ frequency and Q scales of both series, in tenths of a hertz and hundredths, as their
// display texts give them ("1.0k" is 10000, "21.2" is 212, "0.53" is 53).
#include "appcs/effects/EqValueConversion.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace ContSrv_vst_rack_qx {

namespace {

// The older series' 61 EQ frequencies, 20 Hz to 20 kHz.
constexpr std::array<std::uint32_t, 61> olderFrequencies = {
    200,   220,   250,    280,    320,    360,    400,    450,    500,   560,   630,   700,   800,
    900,   1000,  1100,   1250,   1400,   1600,   1800,   2000,   2250,  2500,  2800,  3150,  3550,
    4000,  4500,  5000,   5600,   6300,   7000,   8000,   9000,   10000, 11000, 12000, 14000, 16000,
    18000, 20000, 22000,  25000,  28000,  32000,  36000,  40000,  45000, 50000, 56000, 63000, 70000,
    80000, 90000, 100000, 110000, 120000, 140000, 160000, 180000, 200000};

// One decade of the current series' frequency steps (about a twelfth of an octave).
constexpr std::array<std::uint32_t, 40> decadeSteps = {
    100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212,
    224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475,
    500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950};

// The current series' 137 EQ frequencies, 16.0 Hz to 40.0 kHz: the steps of four decades,
// starting at the ninth step of the first and ending at the twenty-fifth of the last.
constexpr std::size_t firstStep = 8;
constexpr std::size_t lastDecadeSteps = 25;
constexpr std::array<std::uint32_t, 137> currentFrequencies = [] {
    std::array<std::uint32_t, 137> table{};
    std::size_t n = 0;
    std::uint32_t scale = 1;
    for (std::size_t decade = 0; decade < 4; ++decade, scale *= 10) {
        const std::size_t from = decade == 0 ? firstStep : 0;
        const std::size_t to = decade == 3 ? lastDecadeSteps : decadeSteps.size();
        for (std::size_t i = from; i < to; ++i) {
            table[n++] = decadeSteps[i] * scale;
        }
    }
    return table;
}();
static_assert(currentFrequencies[72] == 10000, "1.00k is the 73rd frequency");
static_assert(currentFrequencies[136] == 400000, "the scale ends at 40.0k");

// The current series' 61 EQ Q values, 0.50 to 16.00.
constexpr std::array<std::uint32_t, 61> currentQs = {
    50,  53,  56,  59,  63,   67,   71,   75,   79,   84,   89,   94,   100, 106, 112, 119,
    126, 133, 141, 150, 159,  168,  178,  189,  200,  212,  224,  238,  252, 267, 283, 300,
    317, 336, 356, 378, 400,  424,  449,  476,  504,  534,  566,  599,  635, 673, 713, 755,
    800, 848, 898, 951, 1008, 1068, 1131, 1199, 1270, 1345, 1425, 1510, 1600};

// The first entry nearest to value; the search ends at an exact match.
std::uint16_t nearest(std::span<const std::uint32_t> table, std::uint32_t value) {
    std::size_t best = 0;
    std::uint32_t bestDistance = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::uint32_t distance = value > table[i] ? value - table[i] : table[i] - value;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) {
                break;
            }
        }
    }
    return static_cast<std::uint16_t>(best);
}

} // namespace

std::uint16_t ConvertParam_EQ_Freq_vst_rack_qx(unsigned int i) {
    if (i >= olderFrequencies.size()) {
        return 0;
    }
    return nearest(currentFrequencies, olderFrequencies[i]);
}

std::uint16_t ConvertParam_EQ_Gain_vst_rack_qx(unsigned int g) {
    const float gain = (static_cast<float>(g) - 64.0f) * 10.0f + 180.0f;
    // Held to what 16 bits hold: below, the value would wrap to the largest boost; above (an
    // older gain of 6,600 or more, which a damaged record gives), a cast has no defined result.
    return static_cast<std::uint16_t>(std::clamp(gain, 0.0f, 65535.0f));
}

std::uint16_t ConvertParam_EQ_Q_vst_rack_qx(unsigned int q) {
    return nearest(currentQs, q * 10);
}

} // namespace ContSrv_vst_rack_qx
