// The filter's designs and processing: the coefficients of known designs, the equaliser designs
// against their analogue prototypes at the bilinear-warped frequency, and the delay memory
// across redesigns.
#include "addons/effects/toolkit/dsp/FILTER.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

namespace {

constexpr double kRate = 44100.0;

TEST(FilterDesign, QFactorLowPassAndOnePoleCoefficients) {
    FILTER lowPass;
    lowPass.setCoefLPFQfct(1000, 0.707106781, kRate);
    // The order is three input coefficients, then two feedback ones that are added, not
    // subtracted. The gain at 0 Hz is therefore 4 * 0.0046040 / (1 - 1.7990964 + 0.8175124) = 1.
    const double* c = lowPass.sectionCoefficients(0);
    EXPECT_NEAR(c[0], 0.0046039985, 1e-9);
    EXPECT_NEAR(c[1], 0.0092079969, 1e-9);
    EXPECT_DOUBLE_EQ(c[2], c[0]);
    EXPECT_NEAR(c[3], 1.7990964094, 1e-9);
    EXPECT_NEAR(c[4], -0.8175124033, 1e-9);

    FILTER dc;
    // This design is a single pole at r = e^(-2π * 2 / 44100). Its b0 is 1 - r, so b0 and c1 add
    // up to 1 and a constant input settles at its own value.
    dc.setDcfLPF(2, kRate);
    EXPECT_EQ(dc.order(), 1);
    EXPECT_EQ(dc.sections(), 0);
    EXPECT_NEAR(dc.firstOrderB0(), 0.00028491112, 1e-12);
    EXPECT_NEAR(dc.firstOrderC1(), 0.99971508888, 1e-12);
    EXPECT_EQ(dc.firstOrderB1(), 0.0);
}

TEST(FilterDesign, ButterworthOrdersAndSectionOrder) {
    FILTER f;
    f.setCoefLPF(1, 1000, kRate);
    // K is the cutoff after the bilinear transform's frequency warping; the expected values below
    // are built from it.
    const double k = std::tan(std::numbers::pi * 1000 / kRate);
    EXPECT_EQ(f.sections(), 0);
    EXPECT_DOUBLE_EQ(f.firstOrderB0(), k / (1 + k));
    EXPECT_DOUBLE_EQ(f.firstOrderB1(), k / (1 + k));

    FILTER two;
    two.setCoefLPF(1000, kRate);
    FILTER explicitTwo;
    explicitTwo.setCoefLPF(2, 1000, kRate);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(two.sectionCoefficients(0)[i], explicitTwo.sectionCoefficients(0)[i]);
    }
    // The section's feedback gives back a = √2: c2 = -(1 - aK + K²) / (1 + aK + K²).
    const double d = 1 + std::numbers::sqrt2 * k + k * k;
    EXPECT_NEAR(two.sectionCoefficients(0)[4], -(1 - std::numbers::sqrt2 * k + k * k) / d, 1e-15);

    FILTER four;
    four.setCoefLPF(4, 1000, kRate);
    ASSERT_EQ(four.sections(), 2);
    for (int i = 0; i < 2; ++i) {
        // Pins which pole pair sits at which index: i = 0 has the weak damping 2 sin(π/8) = 0.765
        // and i = 1 the strong 2 sin(3π/8) = 1.848.
        const double a = 2 * std::sin((2 * i + 1) * std::numbers::pi / 8);
        const double di = 1 + a * k + k * k;
        EXPECT_NEAR(four.sectionCoefficients(i)[4], -(1 - a * k + k * k) / di, 1e-15) << i;
    }

    FILTER band;
    // A band design doubles the order of its low-pass prototype, so 3 becomes 6, in three
    // second-order sections.
    band.setCoefBPF(3, 500, 3000, kRate);
    EXPECT_EQ(band.order(), 6);
    EXPECT_EQ(band.sections(), 3);
}

TEST(FilterDesign, ChebyshevRippleAndOddOrderPhase) {
    FILTER f;
    f.setCoefLPFChev(2, 3000, 1.0, kRate);
    // An even-order Chebyshev response starts at the bottom of its ripple, so 0 Hz is already 1 dB
    // down, as is the band edge.
    EXPECT_NEAR(f.power(0.0, kRate), -1.0, 1e-9);
    EXPECT_NEAR(f.power(3000, kRate), -1.0, 1e-9);
    FILTER third;
    third.setCoefLPFChev(3, 3000, 1.0, kRate);
    // Order 3 combines a second-order and a first-order section, so this value needs the phase of
    // both.
    EXPECT_NEAR(third.phase(3000, kRate), -2.694, 1e-3);
    EXPECT_NEAR(third.power(3000, kRate), -1.0, 1e-9);
    // s = 400: 96 - 40 = 56 dB at the stop-band edge.
    FILTER inverse;
    inverse.setCoefLPFIChev(4, 3000, 400, kRate);
    EXPECT_NEAR(inverse.power(3000, kRate), -56.0, 1e-6);
    // The inverse type has its ripple in the stop band, so even at an even order 0 Hz stays at 0
    // dB.
    EXPECT_NEAR(inverse.power(0.0, kRate), 0.0, 1e-9);
}

TEST(FilterDesign, EmptyFilterAndNaNGain) {
    FILTER none(0);
    EXPECT_EQ(none.phase(1000, kRate), 0.0);
    EXPECT_EQ(none.cal(0.25), 0.25);
    FILTER peak;
    peak.setCoefPDFPQ(1000, kRate, 6.0, 1.0);
    const double before = peak.sectionCoefficients(0)[0];
    // A gain that is not a number must leave the previous design in place; otherwise NaN would
    // enter the feedback and stay in the delay memory.
    peak.setCoefPDFPQ(2000, kRate, std::nan(""), 2.0);
    EXPECT_EQ(peak.sectionCoefficients(0)[0], before);
    // A gain of 0 is the identity: numerator and denominator agree.
    peak.setCoefPDFPQ(1000, kRate, 0.0, 1.0);
    const double* c = peak.sectionCoefficients(0);
    // Feedback coefficients are stored with their sign turned, so equal polynomials show up as
    // opposite numbers.
    EXPECT_DOUBLE_EQ(c[1], -c[3]);
    EXPECT_DOUBLE_EQ(c[2], -c[4]);
    EXPECT_DOUBLE_EQ(c[0], 1.0);
}

TEST(FilterDesign, RedesignKeepsTheDelayAndAnOrderChangeClearsIt) {
    FILTER f;
    f.setCoefLPFQfct(1000, 0.7, kRate);
    for (double x : {1.0, 0.5, -0.25}) {
        f.cal(x);
    }
    const double y1 = f.sectionDelay(0)[2];
    ASSERT_NE(y1, 0.0);
    // Both designs have order 2, so the memory carries over and a running signal continues without
    // a restart. Slot 0 holds the last input, -0.25, and slot 2 the last output.
    f.setCoefPDFPQ(2000, kRate, 3.0, 1.0);
    EXPECT_EQ(f.sectionDelay(0)[0], -0.25);
    EXPECT_EQ(f.sectionDelay(0)[2], y1);
    // Going from order 2 to 3 changes the set of sections, and the old memory no longer fits them.
    f.setCoefLPF(3, 1000, kRate);
    EXPECT_EQ(f.order(), 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.sectionDelay(0)[i], 0.0);
    }
    EXPECT_EQ(f.firstOrderX1(), 0.0);
    f.setDelay(1.0);
    EXPECT_EQ(f.sectionDelay(0)[3], 1.0);
    EXPECT_EQ(f.firstOrderY1(), 1.0);
    f.clearDelay();
    EXPECT_EQ(f.sectionDelay(0)[3], 0.0);
    EXPECT_EQ(f.firstOrderY1(), 0.0);
}

TEST(FilterDesign, ProcessingFollowsTheDifferenceEquations) {
    // A third-order filter over a short input, against the equations evaluated here.
    FILTER f;
    f.setCoefHPFChev(3, 2000, 0.5, kRate);
    const double* c = f.sectionCoefficients(0);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, fx = 0, fy = 0;
    for (double x : {1.0, 0.0, -0.5, 0.25, 0.75, -1.0}) {
        // The second-order section's output s is the input of the first-order one. The older
        // values are shifted first below, since writing x1 before x2 would lose a sample.
        const double s = c[0] * x + c[1] * x1 + c[2] * x2 + c[3] * y1 + c[4] * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = s;
        const double out = f.firstOrderB0() * s + f.firstOrderB1() * fx + f.firstOrderC1() * fy;
        fx = s;
        fy = out;
        EXPECT_NEAR(f.cal(x), out, 1e-15);
    }
    // cal(n, x) with n = 0 runs only the first-order section.
    FILTER g;
    // The filter is new, so its first-order memory is zero and the output for an input of 1 is b0
    // alone.
    g.setCoefHPFChev(3, 2000, 0.5, kRate);
    EXPECT_DOUBLE_EQ(g.cal(0, 1.0), g.firstOrderB0());
}

} // namespace
