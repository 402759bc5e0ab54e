// The filter's high-order designs against the same designs made by scipy.signal (Debian's
// python3-scipy), and its equaliser designs against their analogue prototypes evaluated at the
// bilinear-warped frequency: power and phase at 64 frequencies each.
#include "addons/effects/toolkit/dsp/FILTER.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 44100.0;
constexpr int kFrequencies = 64;

std::vector<double> frequencies() {
    std::vector<double> out;
    for (int i = 0; i < kFrequencies; ++i) {
        // The steps are geometric, each about 1.112 times the last: i = 0 gives 25 Hz and i = 63
        // gives 20000 Hz. The top stays below half the rate, 22050 Hz, where the warping tangent
        // would have its pole.
        out.push_back(25.0 * std::pow(20000.0 / 25.0, i / double(kFrequencies - 1)));
    }
    return out;
}

// The angle between two phases, whatever turn each is given in.
double phaseDistance(double a, double b) {
    // The remainder brings the difference into -π to π. Phases 3.1 and -3.1 differ by 6.2, which
    // becomes 6.2 - 2π = -0.083, a distance of 0.083 across the wrap.
    return std::fabs(std::remainder(a - b, 2 * std::numbers::pi));
}

// One design told twice: the plain fields become a line of text for the reference script, and the
// function builds the same filter here. The two must agree, or the comparison is between different
// filters.
struct Design {
    const char* kind;
    const char* btype;
    std::int64_t order;
    double f1;
    // Used by the band designs only; low-pass and high-pass entries leave it at 0.
    double f2;
    // The ripple for cheby1 and the stop-band setting s for cheby2, in the same unit as the
    // filter's own argument; Butterworth entries pass 0.
    double value;
    std::function<void(FILTER&)> make;
};

// Twelve designs for each order from 1 to 8, 96 in all. The position in this list is what ties a
// design to its reference values later.
std::vector<Design> designs() {
    std::vector<Design> out;
    for (std::int64_t n = 1; n <= 8; ++n) {
        const double f = 1500, f1 = 500, f2 = 3000, ripple = 1.0, s = 400;
        // The functions capture by value because n and the constants are gone by the time they are
        // called; references would dangle.
        out.push_back(
            {"butter", "lowpass", n, f, 0, 0, [=](FILTER& x) { x.setCoefLPF(n, f, kRate); }});
        out.push_back(
            {"butter", "highpass", n, f, 0, 0, [=](FILTER& x) { x.setCoefHPF(n, f, kRate); }});
        // For the band designs n is the prototype's order, so the filter itself has order 2n, up
        // to 16.
        out.push_back({"butter", "bandpass", n, f1, f2, 0,
                       [=](FILTER& x) { x.setCoefBPF(n, f1, f2, kRate); }});
        out.push_back({"butter", "bandstop", n, f1, f2, 0,
                       [=](FILTER& x) { x.setCoefBEF(n, f1, f2, kRate); }});
        out.push_back({"cheby1", "lowpass", n, f, 0, ripple,
                       [=](FILTER& x) { x.setCoefLPFChev(n, f, ripple, kRate); }});
        out.push_back({"cheby1", "highpass", n, f, 0, ripple,
                       [=](FILTER& x) { x.setCoefHPFChev(n, f, ripple, kRate); }});
        out.push_back({"cheby1", "bandpass", n, f1, f2, ripple,
                       [=](FILTER& x) { x.setCoefBPFChev(n, f1, f2, ripple, kRate); }});
        out.push_back({"cheby1", "bandstop", n, f1, f2, ripple,
                       [=](FILTER& x) { x.setCoefBEFChev(n, f1, f2, ripple, kRate); }});
        out.push_back({"cheby2", "lowpass", n, f, 0, s,
                       [=](FILTER& x) { x.setCoefLPFIChev(n, f, s, kRate); }});
        out.push_back({"cheby2", "highpass", n, f, 0, s,
                       [=](FILTER& x) { x.setCoefHPFIChev(n, f, s, kRate); }});
        out.push_back({"cheby2", "bandpass", n, f1, f2, s,
                       [=](FILTER& x) { x.setCoefBPFIChev(n, f1, f2, s, kRate); }});
        out.push_back({"cheby2", "bandstop", n, f1, f2, s,
                       [=](FILTER& x) { x.setCoefBEFIChev(n, f1, f2, s, kRate); }});
    }
    return out;
}

// scipy's power and phase of every design at every frequency, in design order.
std::vector<std::pair<double, double>> scipyResponses(const std::vector<Design>& all) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // input.
    const auto input = std::filesystem::temp_directory_path() /
                       ("krqx_filter_designs_" + std::to_string(::getpid()) + ".txt");
    {
        // The stream lives in its own block so that it is flushed and closed before the script
        // opens the file.
        std::ofstream out(input);
        for (double f : frequencies()) {
            // With 17 digits a double survives the trip through text exactly. The default of 6
            // would make the script evaluate slightly different frequencies.
            out.precision(17);
            out << f << ' ';
        }
        out << '\n';
        for (const Design& d : all) {
            out << d.kind << ' ' << d.btype << ' ' << d.order << ' ' << d.f1 << ' ' << d.f2 << ' '
                << d.value << ' ' << kRate << '\n';
        }
    }
    // The script path is a macro that must expand to a string literal, as it is joined to its
    // neighbours at compile time. The Python warnings are switched off.
    const std::string command =
        "/usr/bin/python3 -W ignore " KRQX_FILTER_REFERENCE_SCRIPT " " + input.string();
    FILE* pipe = ::popen(command.c_str(), "r");
    std::vector<std::pair<double, double>> out;
    if (pipe != nullptr) {
        double power = 0;
        double phase = 0;
        // Reading stops at the end of the output or at the first text that is not a number. An
        // infinite power is still read, as %lf accepts inf.
        while (std::fscanf(pipe, "%lf %lf", &power, &phase) == 2) {
            out.emplace_back(power, phase);
        }
        ::pclose(pipe);
    }
    // The pipe's close above waits for the script to end, so the file is no longer being read.
    std::filesystem::remove(input);
    return out;
}

TEST(FilterReference, HighOrderDesignsAgreeWithScipy) {
    const std::vector<Design> all = designs();
    const auto reference = scipyResponses(all);
    // This has to abort the test, not just record a failure, because the loops below index the
    // reference without a bounds check. The full size is 96 * 64 = 6144 pairs.
    ASSERT_EQ(reference.size(), all.size() * kFrequencies)
        << "python3-scipy is needed: the test command's set-up installs it";
    const std::vector<double> fs = frequencies();
    std::size_t r = 0;
    for (const Design& d : all) {
        SCOPED_TRACE(std::string(d.kind) + " " + d.btype + " order " + std::to_string(d.order));
        FILTER filter;
        d.make(filter);
        for (double f : fs) {
            // The index advances before either branch is taken, so a skipped comparison does not
            // shift the pairs that follow. The loops must keep the script's order, designs outside
            // and frequencies inside.
            const auto [power, phase] = reference[r++];
            // Deep in a stop band both are rounding noise.
            if (power < -150) {
                // The limit is 10 dB looser than the condition, which leaves room for the two
                // computations to round differently.
                EXPECT_LT(filter.power(f, kRate), -140) << f;
                continue;
            }
            EXPECT_NEAR(filter.power(f, kRate), power, 1e-6) << f;
            // The phase of a response near zero says nothing.
            if (power > -80) {
                EXPECT_LT(phaseDistance(filter.phase(f, kRate), phase), 1e-6) << f;
            }
        }
    }
}

// An analogue second-order prototype (a2·s² + a1·s + a0) / (b2·s² + b1·s + b0) at the
// bilinear-warped frequency of f for a design at f0.
struct Prototype {
    double a2, a1, a0, b2, b1, b0;
    std::complex<double> at(double f, double f0) const {
        // Dividing by the warped design frequency puts f0 at s = j. There s² = -1 cancels the
        // constant term of a peak filter: with (v/q) over (1/q) what remains is the gain v.
        const std::complex<double> s(0.0, std::tan(std::numbers::pi * f / kRate) /
                                              std::tan(std::numbers::pi * f0 / kRate));
        return (a2 * s * s + a1 * s + a0) / (b2 * s * s + b1 * s + b0);
    }
};

TEST(FilterReference, EqualiserDesignsAreTheirAnaloguePrototypes) {
    const double f0 = 2000;
    const double q = 1.4;
    const double r2 = std::numbers::sqrt2;
    struct Case {
        const char* name;
        // Signed gain in dB, passed on to the design. The Q filters at the end of the table ignore
        // it and have 0.
        double gain;
        std::function<void(FILTER&, double)> make;
        // The prototype for V = 10^(|G|/20).
        std::function<Prototype(double)> prototype;
    };
    // For the shelves, form A keeps the boost's poles at f0 and moves its zeros, while form B
    // keeps the zeros and moves the poles; each cut is the inverse of the boost of its form. The
    // low shelf A boost (s + v) / (s + 1) has gain v at s = 0 and 1 at high frequencies. In the
    // calls with a selecting last argument, 0, 2 and 3 stand for form A and 1 for B, and leaving
    // it out also gives B.
    const std::vector<Case> cases = {
        {"peak boost", 9, [&](FILTER& x, double g) { x.setCoefPDFPQ(f0, kRate, g, q); },
         [&](double v) { return Prototype{1, v / q, 1, 1, 1 / q, 1}; }},
        {"peak cut", -9, [&](FILTER& x, double g) { x.setCoef(f0, kRate, g, q); },
         [&](double v) { return Prototype{1, 1 / q, 1, 1, v / q, 1}; }},
        {"fixed-cut peak boost", 6, [&](FILTER& x, double g) { x.setCoefPDFCQ(f0, kRate, g, q); },
         [&](double v) { return Prototype{1, 1 / q, 1, 1, 1 / (q * v), 1}; }},
        {"fixed-cut peak cut", -6, [&](FILTER& x, double g) { x.setCoefPDFCQ(f0, kRate, g, q); },
         [&](double v) { return Prototype{1, 1 / (q * v), 1, 1, 1 / q, 1}; }},
        {"low shelf A boost", 8, [&](FILTER& x, double g) { x.setCoefLOWS(f0, g, kRate, 0); },
         [](double v) { return Prototype{0, 1, v, 0, 1, 1}; }},
        {"low shelf A cut", -8, [&](FILTER& x, double g) { x.setCoefLOWS_A(f0, g, kRate); },
         [](double v) { return Prototype{0, 1, 1, 0, 1, v}; }},
        {"low shelf B boost", 8, [&](FILTER& x, double g) { x.setCoefLOWS(f0, g, kRate); },
         [](double v) { return Prototype{0, v, v, 0, v, 1}; }},
        {"low shelf B cut", -8, [&](FILTER& x, double g) { x.setCoefLOWS(f0, g, kRate, 1); },
         [](double v) { return Prototype{0, 1, 1 / v, 0, 1, 1}; }},
        {"high shelf A boost", 5, [&](FILTER& x, double g) { x.setCoefHIGS_A(f0, g, kRate); },
         [](double v) { return Prototype{0, v, 1, 0, 1, 1}; }},
        {"high shelf A cut", -5, [&](FILTER& x, double g) { x.setCoefHIGS(f0, g, kRate, 2); },
         [](double v) { return Prototype{0, 1 / v, 1 / v, 0, 1, 1 / v}; }},
        {"high shelf B boost", 5, [&](FILTER& x, double g) { x.setCoefHIGS(f0, g, kRate); },
         [](double v) { return Prototype{0, v, v, 0, 1, v}; }},
        {"high shelf B cut", -5, [&](FILTER& x, double g) { x.setCoefHIGS_B(f0, g, kRate); },
         [](double v) { return Prototype{0, 1, v, 0, v, v}; }},
        {"2nd low shelf A boost", 10,
         [&](FILTER& x, double g) { x.setCoefLOWS_2(f0, g, kRate, 0); },
         [&](double v) { return Prototype{1, r2 * std::sqrt(v), v, 1, r2, 1}; }},
        {"2nd low shelf A cut", -10, [&](FILTER& x, double g) { x.setCoefLOWS_2A(f0, g, kRate); },
         [&](double v) { return Prototype{1, r2, 1, 1, r2 * std::sqrt(v), v}; }},
        {"2nd low shelf B boost", 10, [&](FILTER& x, double g) { x.setCoefLOWS_2(f0, g, kRate); },
         [&](double v) { return Prototype{1, r2, 1, 1, r2 / std::sqrt(v), 1 / v}; }},
        {"2nd low shelf B cut", -10, [&](FILTER& x, double g) { x.setCoefLOWS_2B(f0, g, kRate); },
         [&](double v) { return Prototype{1, r2 / std::sqrt(v), 1 / v, 1, r2, 1}; }},
        {"2nd high shelf A boost", 7,
         [&](FILTER& x, double g) { x.setCoefHIGS_2(f0, g, kRate, 3); },
         [&](double v) { return Prototype{v, v * r2 / std::sqrt(v), 1, 1, r2, 1}; }},
        {"2nd high shelf A cut", -7, [&](FILTER& x, double g) { x.setCoefHIGS_2A(f0, g, kRate); },
         [&](double v) { return Prototype{1 / v, r2 / v, 1 / v, 1, r2 / std::sqrt(v), 1 / v}; }},
        {"2nd high shelf B boost", 7, [&](FILTER& x, double g) { x.setCoefHIGS_2(f0, g, kRate); },
         [&](double v) { return Prototype{v, v * r2, v, 1, r2 * std::sqrt(v), v}; }},
        {"2nd high shelf B cut", -7, [&](FILTER& x, double g) { x.setCoefHIGS_2B(f0, g, kRate); },
         [&](double v) { return Prototype{1 / v, r2 * std::sqrt(v) / v, 1, 1, r2, 1}; }},
        {"Q low-pass", 0, [&](FILTER& x, double) { x.setCoefLPFQfct(f0, q, kRate); },
         [&](double) { return Prototype{0, 0, 1, 1, 1 / q, 1}; }},
        {"Q band-pass", 0, [&](FILTER& x, double) { x.setCoefBPFQfct(f0, q, kRate); },
         [&](double) { return Prototype{0, 1, 0, 1, 1 / q, 1}; }},
        {"unit band-pass", 0, [&](FILTER& x, double) { x.setCoefBPF_Q(f0, q, kRate); },
         [&](double) { return Prototype{0, 1 / q, 0, 1, 1 / q, 1}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FILTER filter;
        c.make(filter, c.gain);
        // The magnitude is used for cuts too, so v is at least 1 and the prototype decides where
        // it divides. For -9 dB v is 2.818, and the peak cut gives (1/q) / (v/q) = 1/v at f0.
        const Prototype p = c.prototype(std::pow(10.0, std::fabs(c.gain) / 20.0));
        for (double f : frequencies()) {
            const std::complex<double> h = p.at(f, f0);
            // std::norm is the squared magnitude, hence the factor 10 where a plain magnitude
            // would need 20.
            EXPECT_NEAR(filter.power(f, kRate), 10 * std::log10(std::norm(h)), 1e-9) << f;
            EXPECT_LT(phaseDistance(filter.phase(f, kRate), std::arg(h)), 1e-9) << f;
        }
    }
}

} // namespace
