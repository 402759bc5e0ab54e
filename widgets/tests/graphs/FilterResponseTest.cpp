// The filter types' responses against an independent model: the instrument's state-variable
// filter run sample by sample as its difference equations on an impulse, the spectrum of what
// comes out taken at the columns' frequencies. Cascaded types run their sections in series, the
// dual types 13 to 15 in parallel; type 17 mixes a delayed and an undelayed output, so it is
// checked against its transfer function.
#include "widgets/graphs/FilterResponse.h"
#include "widgets/graphs/CFilterEdit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace {

using Signal = std::vector<double>;
// 16384 samples, about 0.37 s at 44100 Hz. The spectrum is a finite sum, so a response has to die
// away within this length; a lower cutoff or a higher resonance in the table rings longer.
constexpr int kSamples = 1 << 14;
constexpr double kFs = 44100;
constexpr double kPi = 3.1415926535;

// The state-variable filter: low += k * band; high = x - low - q * band; band += k * high.
struct Svf {
    // All four outputs come from one run, each as long as the input.
    Signal low, band, high, notch;
};
Svf stateVariable(const Signal& x, double k, double q) {
    Svf out{Signal(x.size()), Signal(x.size()), Signal(x.size()), Signal(x.size())};
    double low = 0, band = 0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        // The order of these three updates is the filter. low takes the band of the previous
        // sample, high the new low but still the old band, and band the new high. On an impulse
        // the first low is therefore 0 and the second k * k: the low-pass lags by one sample.
        low += k * band;
        const double high = x[n] - low - q * band;
        band += k * high;
        out.low[n] = low;
        out.band[n] = band;
        out.high[n] = high;
        out.notch[n] = high + low;
    }
    return out;
}
// The assignment stores the state after its update: an impulse gives k, then k * (1 - k), and so
// on, and a constant input settles at its own level.
Signal onePole(const Signal& x, double k) {
    Signal y(x.size());
    double state = 0;
    for (std::size_t n = 0; n < x.size(); ++n)
        y[n] = state += k * (x[n] - state);
    return y;
}
// Both signals must have the same length; a's size governs the loop.
Signal sum(const Signal& a, const Signal& b) {
    Signal s(a.size());
    for (std::size_t n = 0; n < a.size(); ++n)
        s[n] = a[n] + b[n];
    return s;
}

// The argument reaches a quarter turn at 22050 Hz, where the coefficient peaks at about 2; callers
// keep hz at or below that.
double coefficient(double hz) {
    return 2 * std::sin(kPi * hz / kFs);
}
// 128 steps span five octaves, 25.6 steps to the octave: value 0 is about 0.88 Hz and value 128 is
// 32 times that, about 28.3 Hz. Values outside 0 to 255 are allowed, as the axis and the second
// cutoff need them.
double hzOf(double value) {
    return 0.88355125 * std::pow(2.0, 5 * value / 128);
}

struct Case {
    int type;
    int cutoff;
    int resonance;
    int distance;
};

// What the filter makes of an impulse, built from its sections.
Signal impulseResponse(const Case& c) {
    Signal impulse(kSamples, 0.0);
    impulse[0] = 1;
    const double fc = hzOf(c.cutoff);
    const double k = coefficient(fc);
    // Damping falls by 0.375 dB per resonance step: 6 dB (about 1.995) at 0, exactly 1 at 16, and
    // a small fraction at 127, where the peak is sharpest.
    const double q = std::pow(10.0, (16 - c.resonance) * 0.375 / 20);
    // The damping at resonance 0, for sections that the resonance leaves alone.
    const double q0 = std::pow(10.0, 16 * 0.375 / 20);
    // 75 cents per step from the centre 128. The top value is a special case: 127 * 75 would be
    // 9525, but 255 means the full 9600, mirroring distance 0.
    const double cents = c.distance == 255 ? 9600 : (c.distance - 128) * 75.0;
    // Cents become whole cutoff steps: distance 160 is 2400 cents, 51.2 steps, rounded to 51. The
    // cap at 22050 Hz keeps the sine in coefficient() on its rising quarter.
    const double k2 =
        coefficient(std::min(hzOf(c.cutoff + std::floor(cents / 1200 * 128 / 5 + 0.5)), 22050.0));
    const auto lp = [](const Signal& x, double a, double b) { return stateVariable(x, a, b).low; };
    const auto hp = [](const Signal& x, double a, double b) { return stateVariable(x, a, b).high; };
    const auto bp = [](const Signal& x, double a, double b) { return stateVariable(x, a, b).band; };
    const auto br = [](const Signal& x, double a, double b) {
        return stateVariable(x, a, b).notch;
    };
    switch (c.type) {
    case 0:
        return lp(lp(impulse, k, q), k, q);
    case 1:
        // Only the first section follows the resonance; the second keeps the fixed damping.
        return lp(lp(impulse, k, q), k, q0);
    case 2:
        return onePole(lp(impulse, k, q), k);
    case 3:
        return onePole(lp(impulse, coefficient(fc * 9.877641899176583), q), k);
    case 4:
        return lp(impulse, k, q);
    case 5:
        return onePole(impulse, k);
    case 6:
        return hp(hp(impulse, k, q), k, q);
    case 7:
        return hp(impulse, k, q);
    case 8:
        return bp(bp(impulse, k, q), k, q);
    case 9: {
        // Here the resonance sets the width instead of a peak: g runs from 1 at 0, both corners on
        // the cutoff, to 4 at 127, corners two octaves to either side.
        const double g = std::pow(2.0, c.resonance * 2.0 / 127);
        return lp(hp(impulse, coefficient(fc / g), q0), coefficient(fc * g), q0);
    }
    case 10:
        return bp(impulse, k, q);
    case 11:
        return br(br(impulse, k, q), k, q);
    case 12:
        return br(impulse, k, q);
    case 13:
        return sum(lp(impulse, k, q), lp(impulse, k2, q));
    case 14:
        return sum(hp(impulse, k, q), hp(impulse, k2, q));
    case 15:
        return sum(bp(impulse, k, q), bp(impulse, k2, q));
    case 16:
        return br(br(impulse, k, q), k2, q);
    default:
        // An untouched impulse has a flat 0 dB spectrum. Type 17 would land here too, which is why
        // it has a test of its own and no row in the table.
        return impulse;
    }
}

// Sums the transform directly, so hz need not fall on a bin. std::norm is the squared magnitude,
// hence 10 and not 20 before the logarithm; a total of zero gives minus infinity, which the
// caller's -150 test skips.
double spectrumDb(const Signal& h, double hz) {
    const double w = 2 * kPi * hz / kFs;
    std::complex<double> total = 0;
    for (std::size_t n = 0; n < h.size(); ++n)
        total += h[n] * std::polar(1.0, -w * static_cast<double>(n));
    return 10 * std::log10(std::norm(total));
}

// One column more than the width, so width 301 gives 302 values. The axis keeps its default ends.
T_GAINGRAPH_AREA_J5V columns(int width) {
    T_GAINGRAPH_AREA_J5V area;
    area.count = width + 1;
    area.values.assign(static_cast<std::size_t>(area.count), 0);
    return area;
}

TEST(FilterResponse, EveryTypeMatchesItsSectionsRunSampleBySample) {
    const Case cases[] = {
        {0, 200, 0, 128},   {0, 230, 90, 128},  {1, 210, 60, 128},  {2, 200, 30, 128},
        {3, 160, 20, 128},  {4, 220, 100, 128}, {5, 190, 0, 128},   {6, 200, 40, 128},
        {7, 230, 80, 128},  {8, 210, 50, 128},  {9, 200, 127, 128}, {9, 220, 0, 128},
        {10, 230, 64, 128}, {11, 200, 20, 128}, {12, 240, 70, 128}, {13, 200, 40, 160},
        {14, 220, 30, 100}, {15, 210, 60, 180}, {16, 200, 10, 150},
    };
    T_GAINGRAPH_AREA_J5V area = columns(301);
    for (const Case& c : cases) {
        ASSERT_TRUE(FilterResponse::calculate(area, c.type, c.cutoff, c.resonance, c.distance));
        const Signal h = impulseResponse(c);
        int compared = 0;
        // Every fifth column is enough, as each one costs a sum over all 16384 samples.
        for (int i = 0; i < area.count; i += 5) {
            const double expected = spectrumDb(h, hzOf(FilterResponse::columnValue(area, i)));
            // Far down in the stop band the sample-by-sample sum is rounding noise.
            if (expected < -150)
                continue;
            ++compared;
            // Values are fixed point, 512 to the dB; one unit is about 0.002 dB, well within the
            // tolerance.
            EXPECT_NEAR(area.values[static_cast<std::size_t>(i)] / 512.0, expected, 0.05)
                << "type " << c.type << " cutoff " << c.cutoff << " resonance " << c.resonance
                << " column " << i;
        }
        // Without this a type whose columns were all skipped as too quiet would pass unchecked.
        EXPECT_GT(compared, 20) << "type " << c.type;
    }
}

TEST(FilterResponse, Lpf12Bpf6AddsTheTwoSectionsTransferFunctions) {
    T_GAINGRAPH_AREA_J5V area = columns(301);
    const int cutoff = 200, resonance = 50, distance = 170;
    FilterResponse::calculate(area, 17, cutoff, resonance, distance);
    const double k = coefficient(hzOf(cutoff));
    // Distance 170 is 42 steps, 3150 cents, 67.2 cutoff steps, rounded to 67. That is neither the
    // special 255 nor near the cap, so the short form suffices.
    const double k2 =
        coefficient(hzOf(cutoff + std::floor((distance - 128) * 75.0 / 1200 * 128 / 5 + 0.5)));
    const double q = std::pow(10.0, (16 - resonance) * 0.375 / 20);
    for (int i = 0; i < area.count; i += 7) {
        const double w = 2 * kPi * hzOf(FilterResponse::columnValue(area, i)) / kFs;
        const std::complex<double> z1 = std::polar(1.0, -w);
        // Denominator of the state-variable filter's transfer function, shared by its outputs; z1
        // is a delay of one sample.
        const auto d = [&](double a) {
            return 1.0 + (a * a + a * q - 2) * z1 + (1 - a * q) * z1 * z1;
        };
        // The low-pass term has no z1 factor, whereas stateVariable()'s low output lags by one
        // sample. In a sum the phase counts, so the lag would change the magnitude here, while in
        // a series it would not.
        const std::complex<double> h = k * k / d(k) + k2 * (1.0 - z1) / d(k2);
        EXPECT_NEAR(area.values[static_cast<std::size_t>(i)] / 512.0, 10 * std::log10(std::norm(h)),
                    0.01)
            << i;
    }
}

TEST(FilterResponse, TheSecondCutoffFollowsTheDistanceAndTheResonanceOfBpfw) {
    double first = 0;
    const double fc = hzOf(100);
    EXPECT_DOUBLE_EQ(FilterResponse::secondCutoff(13, 100, 0, 128, first), fc);
    // 9600 cents are 204.8 steps, rounded to 205. Distance 0 gives -204.8, and the floor after
    // adding 0.5 makes it -205.
    EXPECT_DOUBLE_EQ(FilterResponse::secondCutoff(13, 100, 0, 255, first), hzOf(100 + 205));
    EXPECT_DOUBLE_EQ(FilterResponse::secondCutoff(13, 100, 0, 0, first), hzOf(100 - 205));
    EXPECT_DOUBLE_EQ(FilterResponse::secondCutoff(13, 255, 0, 255, first), 22050);
    EXPECT_DOUBLE_EQ(FilterResponse::secondCutoff(3, 100, 0, 128, first), fc * 9.877641899176583);
    // Bpfw at full resonance: corners two octaves either side of the cutoff.
    EXPECT_DOUBLE_EQ(FilterResponse::secondCutoff(9, 100, 127, 128, first), fc * 4);
    // first is an output argument, read here as the type 9 call just above left it.
    EXPECT_DOUBLE_EQ(first, fc / 4);
    EXPECT_DOUBLE_EQ(FilterResponse::damping(0), FilterResponse::kQ0);

    T_GAINGRAPH_AREA_J5V area = columns(301);
    // The axis reaches two steps beyond the cutoff's range of 0 to 255 at either end.
    EXPECT_EQ(FilterResponse::columnValue(area, 0), -2);
    EXPECT_EQ(FilterResponse::columnValue(area, area.count - 1), 257);
    // The columns start at zero, so a planted value is needed to show that the flat response is
    // really written.
    area.values[3] = 99;
    FilterResponse::calculate(area, 18, 100, 0, 128); // Thru: flat
    for (std::int32_t v : area.values)
        ASSERT_EQ(v, 0);
}

TEST(FilterResponse, ZeroDbLiesOnTheMiddleRowAndTheHeightSpans120Db) {
    const int h = 77;
    EXPECT_EQ(CFilterEdit::rowOf(0, h), h / 2);
    EXPECT_EQ(CFilterEdit::rowOf(512 * 60, h), 0);
    EXPECT_EQ(CFilterEdit::rowOf(-512 * 60, h), 76);
    // The -270 dB guard lies far below the graph, where the clip takes it away.
    EXPECT_EQ(static_cast<int>(std::trunc(512 * -270.0)), -138240);
    // About 38 rows stand for 60 dB, so -270 dB falls some 170 rows below the middle, past 2 * 77
    // = 154.
    EXPECT_GT(CFilterEdit::rowOf(-138240, h), h * 2);
}

TEST(FilterResponse, TheSectionTermsAgreeWithTheResponse) {
    const double k = coefficient(hzOf(210));
    const double q = FilterResponse::damping(40);
    // The section terms take the frequency as a fraction of half the sample rate.
    const double fraction = hzOf(180) / (kFs / 2);
    // A single column whose axis starts at 180, so the response is taken at the same frequency as
    // fraction.
    T_GAINGRAPH_AREA_J5V one;
    one.count = 1;
    one.values.assign(1, 0);
    one.axisStart = 180;
    one.axisEnd = 181;
    struct Term {
        int type;
        double dB;
    };
    const Term terms[] = {
        {4, FilterResponse::GetAmplitudeLpf(k, q, fraction)},
        {7, FilterResponse::GetAmplitudeHpf(k, q, fraction)},
        {10, FilterResponse::GetAmplitudeBpf(k, q, fraction)},
        {12, FilterResponse::GetAmplitudeBef(k, q, fraction)},
        {5, FilterResponse::GetAmplitudeLpf1(k, fraction)},
        {13, FilterResponse::GetAmplitudeDualLpf(k, q, k, fraction)},
    };
    for (const Term& t : terms) {
        FilterResponse::calculate(one, t.type, 210, 40, 128);
        EXPECT_NEAR(one.values[0] / 512.0, t.dB, 0.01) << t.type;
    }
    // Equal sections in the general forms.
    EXPECT_NEAR(
        FilterResponse::GetAmplitude2(k * k, 0, 0, 1, k * k + k * q - 2, 1 - k * q, fraction),
        FilterResponse::GetAmplitudeLpf(k, q, fraction), 1e-9);
    EXPECT_NEAR(FilterResponse::GetAmplitude1(k, 0, 1, k - 1, fraction),
                FilterResponse::GetAmplitudeLpf1(k, fraction), 1e-9);
    // Equal dampings above and below cancel, leaving 0 dB at any frequency.
    EXPECT_NEAR(FilterResponse::GetAmplitudePeekDip(k, q, q, fraction), 0, 1e-9);
}

} // namespace
