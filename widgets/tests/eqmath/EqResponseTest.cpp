/*
 * Checks the equaliser curve functions against four kinds of reference: analogue prototypes
 * evaluated here, the stored shape tables, sums worked out by hand, and a second calculation from
 * scratch. Curves are in units of 1/512 dB, band gains in hundredths of a dB, and frequencies in
 * axis steps of which 80 make a decade. The helper Curve owns the output buffer and fills it with
 * a marker value, so a test can tell points written as 0 from points left alone. The graphic
 * equaliser tests carry one previous state through a series of calls, so the order of their steps
 * matters.
 */
#include "widgets/eqmath/EqResponse.h"
#include "widgets/eqmath/EqShapeTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <vector>

namespace {

using Complex = std::complex<double>;

// A curve of one point per axis unit, 0..254.
struct Curve {
    std::vector<std::int32_t> values;
    SEqCurve curve;
    // With the default arguments 255 points cover 0 to 254, so an index is also an axis position.
    // curve.values points into this object's own vector, so a copied Curve would still write to
    // the buffer of the first; pass the values on instead, as fullCurve() does.
    explicit Curve(int count = 255, std::uint16_t start = 0, std::uint16_t end = 254)
        : values(std::max(count, 1), 0x5a5a) {
        curve.values = values.data();
        curve.count = count;
        curve.startPos = start;
        curve.endPos = end;
    }
    std::int32_t operator[](int i) const { return values[i]; }
};

// Gain 1200 means 12 dB, and q is an index into the shapes, not the Q itself. Fields without a
// parameter here, such as enabled, bypass and withUnity, keep the defaults of SEqBand and are
// changed by the tests that need them.
SEqBand band(std::uint8_t type, std::int32_t gain, std::uint16_t freq, std::uint8_t q,
             std::uint8_t variant = 1, std::uint8_t group = 0) {
    SEqBand b;
    b.group = group;
    b.type = type;
    b.gain = gain;
    b.freq = freq;
    b.q = q;
    b.variant = variant;
    return b;
}

// Stores the bands in the order given and counts them on the way. The caller keeps their number
// within the array of the list.
SEqBandList listOf(std::initializer_list<SEqBand> bands, std::uint8_t mode = 0) {
    SEqBandList list;
    list.mode = mode;
    for (const SEqBand& b : bands)
        list.bands[list.count++] = b;
    return list;
}

// Q values by index, for peaking bands. The band's q is used directly: q 20 is Q 1.0.
const double kPeq[] = {0.10, 0.11, 0.12, 0.14, 0.16, 0.18, 0.20, 0.22, 0.25,
                       0.28, 0.32, 0.35, 0.40, 0.45, 0.50, 0.56, 0.63, 0.70,
                       0.80, 0.90, 1.0,  1.1,  1.2,  1.4,  1.6,  1.8,  2.0};
// Q values for the high-pass, low-pass and notch bands, whose q counts two per entry: q 40 is
// entry 20, q 20 is entry 10 and q 10 is entry 5.
const double kResonance[] = {0.10, 0.11, 0.125, 0.14, 0.16, 0.18, 0.20, 0.22, 0.25, 0.28, 0.32,
                             0.35, 0.40, 0.45,  0.50, 0.56, 0.63, 0.70, 0.80, 0.90, 1.0};

struct Prototype {
    const char* name;
    SEqBand band;
    bool inverted; // low-pass and high shelf: the frequency axis mirrored about the corner
    std::function<Complex(Complex)> h;
};

// Every band type against its prototype evaluated here: within one unit at every point of the
// curve (all lie within 240 units of the centre or corner at 127).
TEST(EqResponseTest, EachBandFollowsItsPrototypeWithinOneUnit) {
    const double a2 = std::pow(10.0, 12.0 / 20.0);
    const double g6 = std::pow(10.0, 6.0 / 20.0);
    // The wide shelf is two equal stages in a row, so each carries half of the 6 dB, a factor of
    // about 1.41.
    const double g6w = std::pow(10.0, 6.0 / 40.0);
    const double qPeq = kPeq[20], qHpf = kResonance[20], qLpf = kResonance[10],
                 qNotch = kResonance[5];
    // The cut is the boost with numerator and denominator exchanged. Low-pass and high shelf are
    // written as their high-pass and low-shelf counterparts and mirrored by the flag.
    const Prototype prototypes[] = {
        {"peaking 12 dB", band(kEqPeaking, 1200, 127, 20), false,
         [=](Complex s) { return (s * s + s * a2 / qPeq + 1.0) / (s * s + s / qPeq + 1.0); }},
        {"peaking -12 dB", band(kEqPeaking, -1200, 127, 20), false,
         [=](Complex s) { return (s * s + s / qPeq + 1.0) / (s * s + s * a2 / qPeq + 1.0); }},
        {"high-pass 1", band(kEqHighPass, 0, 127, 0, 0), false,
         [](Complex s) { return s / (s + 1.0); }},
        {"high-pass 2", band(kEqHighPass, 0, 127, 40, 1), false,
         [=](Complex s) { return s * s / (s * s + s / qHpf + 1.0); }},
        {"low-pass 2", band(kEqLowPass, 0, 127, 20, 1), true,
         [=](Complex s) { return s * s / (s * s + s / qLpf + 1.0); }},
        {"low shelf", band(kEqLowShelf, 600, 127, 0, 0), false,
         [=](Complex s) { return (s + g6) / (s + 1.0); }},
        {"high shelf wide", band(kEqHighShelf, 600, 127, 0, 1), true,
         [=](Complex s) { return ((s + g6w) / (s + 1.0)) * ((s + g6w) / (s + 1.0)); }},
        {"notch", band(kEqNotch, 0, 127, 10), false,
         [=](Complex s) { return (s * s + 1.0) / (s * s + s / qNotch + 1.0); }},
    };
    for (const Prototype& p : prototypes) {
        SCOPED_TRACE(p.name);
        Curve c;
        const SEqBandList list = listOf({p.band});
        ASSERT_EQ(Calc_EQGain(&c.curve, &list), 1);
        for (int j = 0; j <= 254; ++j) {
            const double d = p.inverted ? 127 - j : j - 127;
            // The prototype is normalised to its corner, so 80 steps above it, at point 207, it is
            // evaluated at ten times the corner frequency.
            const double mag = std::abs(p.h(Complex(0.0, std::pow(10.0, d / 80.0))));
            // The notch has magnitude 0 at its centre, whose logarithm is minus infinity; the
            // lower bound turns that into -32768, which is -64 dB.
            const double expected = std::max(-32768.0, std::round(512.0 * 20.0 * std::log10(mag)));
            ASSERT_NEAR(c[j], expected, 1.0) << "point " << j;
        }
    }
}

TEST(EqResponseTest, GainsAndShapesAsTheTablesHoldThem) {
    Curve up, down, one, shelf;
    // A cut has to be the exact negative of the boost, not merely close to it.
    const SEqBandList plus = listOf({band(kEqPeaking, 1200, 100, 7)});
    const SEqBandList minus = listOf({band(kEqPeaking, -1200, 100, 7)});
    ASSERT_EQ(Calc_EQGain(&up.curve, &plus), 1);
    ASSERT_EQ(Calc_EQGain(&down.curve, &minus), 1);
    for (int j = 0; j <= 254; ++j)
        EXPECT_EQ(up[j], -down[j]) << j;

    // Gain 100 draws the 1 dB shape as stored, gain 120 on a shelf the 1.5 dB shape unscaled.
    const SEqBandList peak = listOf({band(kEqPeaking, 100, 100, 7)});
    ASSERT_EQ(Calc_EQGain(&one.curve, &peak), 1);
    // The peaking table holds 32 gains for each q in steps of 1 dB, so q 7 at 1 dB is entry 7 * 32
    // + 0 and q 0 at 12 dB, used further down, is entry 11.
    const std::int16_t* shape = peq_table[7 * 32];
    for (int d = 0; d <= 100; ++d) {
        const int index = 240 - d;
        // A shape stores one side, up to the centre at index 240. Its second number is the first
        // index stored and the values follow from position 2; below that index the shape is 0. The
        // same value serves d steps to the left and to the right.
        const int stored = index >= shape[1] ? shape[2 + index - shape[1]] : 0;
        EXPECT_EQ(one[100 - d], stored) << d;
        if (100 + d <= 254)
            EXPECT_EQ(one[100 + d], stored) << d;
    }
    const SEqBandList low = listOf({band(kEqLowShelf, 120, 100, 0, 1)});
    ASSERT_EQ(Calc_EQGain(&shelf.curve, &low), 1);
    // The corner at 100 reads index 240, and point 0, a hundred steps lower, reads index 140.
    EXPECT_EQ(shelf[100], low_shelving2_table[2][2 + 240]);
    EXPECT_EQ(shelf[0], low_shelving2_table[2][2 + 140]);
    // 768 / 512 = 1.5 dB, the level of the shelf's flat part.
    EXPECT_EQ(low_shelving2_table[2][2], 768);

    // A band beyond the axis still raises the upper points its shape reaches.
    Curve beyond;
    const SEqBandList far = listOf({band(kEqPeaking, 1200, 280, 0)});
    ASSERT_EQ(Calc_EQGain(&beyond.curve, &far), 1);
    // The centre at 280 is 26 steps beyond the last point, so that point reads index 240 - 26.
    EXPECT_EQ(beyond[254], peq_table[11][2 + 240 - 26 - peq_table[11][1]]);
    EXPECT_GT(beyond[254], beyond[200]);
}

// These lists are accepted and give a flat curve: the result is 1 and the marker is replaced by 0
// at every point. The q and gain cases pick entries for which there is no shape.
TEST(EqResponseTest, EmptyListsEmptyShapesAndBandsThatContributeNothing) {
    struct Case {
        const char* name;
        SEqBandList list;
    };
    SEqBand disabled = band(kEqPeaking, 1200, 100, 7);
    disabled.enabled = 0;
    SEqBand bypassed = band(kEqPeaking, 1200, 100, 7);
    bypassed.bypass = 1;
    const Case cases[] = {
        {"no bands", listOf({})},
        {"first band not in group 0", listOf({band(kEqPeaking, 1200, 100, 7, 1, 1)})},
        {"gain 0", listOf({band(kEqPeaking, 0, 100, 7)})},
        {"disabled", listOf({disabled})},
        {"bypassed", listOf({bypassed})},
        {"notch q 113", listOf({band(kEqNotch, 0, 100, 113)})},
        {"band-pass q 89", listOf({band(kEqBandPassParallel, 600, 100, 89)})},
        {"peaking q 62", listOf({band(kEqPeaking, 600, 100, 62)})},
        {"peaking gain beyond 32 dB", listOf({band(kEqPeaking, 3201, 100, 7)})},
        {"high-pass variant 2", listOf({band(kEqHighPass, 0, 100, 7, 2)})},
        {"shelf beyond 35 dB", listOf({band(kEqLowShelf, 3501, 100, 0, 1)})},
        {"standard shelf beyond 18 dB", listOf({band(kEqLowShelf, 1801, 100, 0, 0)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Curve curve;
        EXPECT_EQ(Calc_EQGain(&curve.curve, &c.list), 1);
        EXPECT_TRUE(
            std::all_of(curve.values.begin(), curve.values.end(), [](int v) { return v == 0; }));
    }
    // The response functions themselves refuse an empty entry and write nothing.
    Curve direct;
    // Called directly, the response functions report 0 instead and leave the marker in place,
    // unlike Calc_EQGain, which clears the curve.
    const SEqBand notch = band(kEqNotch, 0, 100, 113),
                  bpf = band(kEqBandPassParallel, 600, 100, 89);
    EXPECT_EQ(CalcNotch(&direct.curve, &notch, 1), 0);
    EXPECT_EQ(CalcBPFParallel(&direct.curve, &bpf, 1), 0);
    EXPECT_TRUE(
        std::all_of(direct.values.begin(), direct.values.end(), [](int v) { return v == 0x5a5a; }));
}

TEST(EqResponseTest, ParallelGroupsSumLinearGains) {
    SEqBand a = band(kEqPeaking, 600, 100, 20), b = band(kEqPeaking, 600, 100, 20);
    // Without unity a band adds its linear gain less 1, so that bands in parallel do not each add
    // the direct signal again.
    b.withUnity = 0;
    Curve sum;
    const SEqBandList pair = listOf({a, b});
    ASSERT_EQ(Calc_EQGain(&sum.curve, &pair), 1);
    // The conversion counts 3072 units, 6 dB, as a factor of exactly 2. The sum 3 becomes log2(3)
    // * 3072 = 4869, where 20 * log10(3) * 512 would give about 4886.
    EXPECT_EQ(sum[100], 4869); // 2 + (2 - 1) = 3 at the common centre, about +9.5 dB

    // Two cuts without unity sum below zero: -128 dB, or by magnitude in mode 1; away from them
    // the sum is 0, which no mode turns into a level.
    SEqBand c = band(kEqPeaking, -1200, 100, 40), d = band(kEqPeaking, -1200, 100, 40);
    c.withUnity = d.withUnity = 0;
    Curve plain, magnitude;
    const SEqBandList cuts = listOf({c, d}, 0), byMagnitude = listOf({c, d}, 1);
    ASSERT_EQ(Calc_EQGain(&plain.curve, &cuts), 1);
    ASSERT_EQ(Calc_EQGain(&magnitude.curve, &byMagnitude), 1);
    EXPECT_EQ(plain[100], -65536);
    EXPECT_NEAR(magnitude[100], std::log10(1.5) * 3072.0 / 0.30103, 1.0);
    // Point 0 is out of reach of both shapes: each factor is 1, and 1 - 1 leaves a sum of 0, which
    // gives the floor in both modes.
    EXPECT_EQ(plain[0], -65536);
    EXPECT_EQ(magnitude[0], -65536);

    // A group after it adds in the dB domain, over the group's result.
    Curve series;
    const SEqBandList both = listOf({a, b, band(kEqPeaking, 100, 100, 7, 1, 1)});
    ASSERT_EQ(Calc_EQGain(&series.curve, &both), 1);
    // The second group is 1 dB at its centre, so its 512 units are simply added.
    EXPECT_EQ(series[100], 4869 + 512);
}

TEST(EqResponseTest, RecordsAndAxesThatWouldOverrunAreRefused) {
    // One point more than the longest curve accepted, the 571 at the end of this test. The marker
    // at point 0 shows that the refusal comes before any writing.
    Curve wide(572);
    const SEqBandList one = listOf({band(kEqPeaking, 1200, 100, 7)});
    EXPECT_EQ(Calc_EQGain(&wide.curve, &one), 0);
    EXPECT_EQ(wide[0], 0x5a5a);

    Curve curve;
    SEqBandList many = listOf({});
    // Only the count is raised, so the number itself has to be refused before the bands are read.
    many.count = 17;
    EXPECT_EQ(Calc_EQGain(&curve.curve, &many), 0);
    const SEqBandList badType = listOf({band(8, 0, 100, 7)});
    EXPECT_EQ(Calc_EQGain(&curve.curve, &badType), 0);

    // An axis without extent draws nothing (its step would divide by zero).
    Curve flat(255, 100, 100);
    EXPECT_EQ(Calc_EQGain(&flat.curve, &one), 1);
    EXPECT_TRUE(std::all_of(flat.values.begin(), flat.values.end(), [](int v) { return v == 0; }));
    const SEqBand peak = band(kEqPeaking, 1200, 100, 7);
    // For the same empty axis the response function reports 0 where Calc_EQGain reports 1 with a
    // flat curve.
    EXPECT_EQ(CalcPEQ(&flat.curve, &peak, 1), 0);

    // A curve of one point has every band's centre on it (its step is never used); the longest
    // curve fits the scratch.
    Curve single(1), longest(571);
    EXPECT_EQ(Calc_EQGain(&single.curve, &one), 1);
    // 12 dB * 512 = 6144, the full gain of the band at its centre.
    EXPECT_EQ(single[0], 6144);
    EXPECT_EQ(Calc_EQGain(&longest.curve, &one), 1);
}

TEST(EqResponseTest, GraphicBandShapesFollowTheGain) {
    struct Row {
        std::int32_t gain;
        std::uint8_t q7, q15, q31;
    };
    // The rows sit on both sides of two limits: 100 and 1800 still belong to the lower step, 101
    // and 1801 to the next, which is 2 higher. The sign of the gain does not matter, and gain 0
    // counts as the lowest step.
    const Row rows[] = {{100, 42, 54, 66},  {-100, 42, 54, 66}, {101, 44, 56, 68},
                        {1800, 54, 66, 78}, {1801, 56, 68, 80}, {0, 42, 54, 66}};
    for (const Row& r : rows) {
        EXPECT_EQ(Calc_QforGEQ(7, r.gain), r.q7) << r.gain;
        EXPECT_EQ(Calc_QforGEQ(15, r.gain), r.q15) << r.gain;
        EXPECT_EQ(Calc_QforGEQ(31, r.gain), r.q31) << r.gain;
        // A band count other than 7 or 15, here 0, gets the shapes for 31 bands.
        EXPECT_EQ(Calc_QforGEQ(0, r.gain), r.q31) << r.gain;
    }
}

SGEQData graphicState(std::uint8_t bands) {
    SGEQData s;
    s.bandCount = bands;
    // The gains repeat -6, -3, 0, 3 and 6 dB. All 31 are filled whatever the band count, so a test
    // can change the count and find gains in place.
    for (int i = 0; i < 31; ++i)
        s.bandGain[i] = (i % 5 - 2) * 300;
    s.hpfFreq = 20;
    s.lpfFreq = 230;
    s.notchCount = 2;
    s.notchFreq[0] = 60;
    s.notchQ[0] = 40;
    s.notchFreq[1] = 180;
    s.notchQ[1] = 80;
    return s;
}

// The reference for the partial updates: without a previous state the whole curve is calculated.
// It uses EXPECT because gtest's ASSERT macros need a function that returns void.
std::vector<std::int32_t> fullCurve(const SGEQData& state) {
    Curve c;
    EXPECT_EQ(Calc_GEQGain(&c.curve, nullptr, &state, 0), 1);
    return c.values;
}

TEST(EqResponseTest, TheGraphicEqualiserRedoesOnlyWhatChanged) {
    SGEQData current = graphicState(15), previous;
    Curve c;
    // The last argument 1 forces a full calculation. The call also stores the state in previous,
    // which is why the same state reports 0 next and leaves the curve as it was.
    ASSERT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 1), 1);
    EXPECT_EQ(c.values, fullCurve(current));
    const std::vector<std::int32_t> before = c.values;
    EXPECT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 0), 0);
    EXPECT_EQ(c.values, before);

    // One band: only the points its old and new shapes reach change, and the result is a full one.
    const std::int32_t oldGain = current.bandGain[4];
    current.bandGain[4] = 1250;
    ASSERT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 0), 1);
    EXPECT_EQ(c.values, fullCurve(current));
    Curve reach;
    // The marker would count as reached, so the buffer is cleared: afterwards a value other than 0
    // means that the shape touches that point.
    std::fill(reach.values.begin(), reach.values.end(), 0);
    SEqBand oldBand = band(kEqPeaking, oldGain, 80, Calc_QforGEQ(15, oldGain));
    SEqBand newBand = band(kEqPeaking, 1250, 80, Calc_QforGEQ(15, 1250));
    CalcPEQ(&reach.curve, &oldBand, 1);
    Curve reachNew;
    std::fill(reachNew.values.begin(), reachNew.values.end(), 0);
    CalcPEQ(&reachNew.curve, &newBand, 1);
    for (int j = 0; j <= 254; ++j)
        if (c[j] != before[j])
            EXPECT_TRUE(reach[j] != 0 || reachNew[j] != 0) << j;

    // The refresh mark alone reports a change.
    current.refreshMark = 1;
    // No gain or frequency differs from the previous state, yet the result is 1; the curve itself
    // has to stay equal to a full one.
    EXPECT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 0), 1);
    EXPECT_EQ(c.values, fullCurve(current));
}

// Each step takes something away or adds it while the same previous state and curve are carried
// on. Comparing with fullCurve() shows whether a contribution of the former state is still in the
// result.
TEST(EqResponseTest, AnotherBandCountOrFewerNotchesLeaveNothingBehind) {
    SGEQData current = graphicState(31), previous;
    Curve c;
    ASSERT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 1), 1);
    current.bandCount = 7;
    ASSERT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 0), 1);
    EXPECT_EQ(c.values, fullCurve(current));

    current.notchCount = 0;
    ASSERT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 0), 1);
    EXPECT_EQ(c.values, fullCurve(current));
    current.notchCount = 9; // at most four are read
    // Index 3 is the last of the four that are read, so this notch has to appear although the
    // count says 9.
    current.notchFreq[3] = 120;
    current.notchQ[3] = 20;
    ASSERT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 0), 1);
    EXPECT_EQ(c.values, fullCurve(current));
    // Going back to one notch must remove the others again, including the one just added at 120.
    current.notchCount = 1;
    ASSERT_EQ(Calc_GEQGain(&c.curve, &previous, &current, 0), 1);
    EXPECT_EQ(c.values, fullCurve(current));
}

} // namespace
