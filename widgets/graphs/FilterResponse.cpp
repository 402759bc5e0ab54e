/*
 * Models resonant low-pass, high-pass, band-pass and notch filters and turns their response into
 * decibels, for a whole graph or at a single frequency. calculate derives the section coefficients
 * once, then for each column builds a Delay at that column's frequency and combines the ratios the
 * filter type needs. Sections in series add their dB values, while parallel ones are summed as
 * complex numbers first, because their phases matter. The GetAmplitude functions take ready
 * coefficients and share the same helpers.
 */
#include "widgets/graphs/FilterResponse.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace FilterResponse {

namespace {

using Complex = std::complex<double>;

// Powers of z^-1 at one frequency.
struct Delay {
    // z2 is initialised from z1, so z1 must stay declared first.
    Complex z1;
    Complex z2;
    explicit Delay(double w) : z1(std::polar(1.0, -w)), z2(z1 * z1) {}
    Complex poly(double c0, double c1, double c2) const { return c0 + c1 * z1 + c2 * z2; }
};

// A transfer function as its numerator and denominator, kept apart for the guards.
struct Ratio {
    Complex n;
    Complex d;
    Complex value() const { return n / d; }
};

// A two-pole state-variable section of coefficient a and damping b.
Complex section(const Delay& z, double a, double b) {
    // At w = 0 the terms sum to a * a, which gives lowPass a gain of 1 there. Where a = 2 * sin(w
    // / 2), the low, band and high pass each have the gain 1 / b, so damping 1 means 0 dB at the
    // cutoff and 0.5 about +6 dB.
    return z.poly(1, a * a + a * b - 2, 1 - a * b);
}
Ratio lowPass(const Delay& z, double a, double b) {
    return {a * a, section(z, a, b)};
}
Ratio bandPass(const Delay& z, double a, double b) {
    return {a * z.poly(1, -1, 0), section(z, a, b)};
}
Ratio highPass(const Delay& z, double a, double b) {
    return {z.poly(1, -2, 1), section(z, a, b)};
}
Ratio bandEliminate(const Delay& z, double a, double b) {
    // The numerator vanishes where a = 2 * sin(w / 2), which puts the notch right on the cutoff.
    return {z.poly(1, a * a - 2, 1), section(z, a, b)};
}
Ratio onePoleLow(const Delay& z, double a) {
    return {a, z.poly(1, -(1 - a), 0)};
}
Ratio onePoleHigh(const Delay& z, double a) {
    return {z.poly(1, -1, 0), z.poly(1, -(1 - a), 0)};
}

// 10 log10 |n/d|^2 with the guards that keep a vanishing section finite; twice that for a
// cascade of two equal sections.
double dB(const Ratio& r, double scale = 1) {
    const double below = std::norm(r.d);
    // The negated comparison sends a NaN into the guard as well as a zero.
    if (!(below > 0))
        return 20 * scale;
    const double ratio = std::norm(r.n) / below;
    if (!(ratio > 0))
        return -270 * scale;
    return 10 * scale * std::log10(ratio);
}
double cdB(Complex h) {
    const double power = std::norm(h);
    // Parallel sections can cancel out; the floor of -100 replaces the logarithm's minus infinity.
    return power > 0 ? 10 * std::log10(power) : -100;
}

double atFraction(double f) {
    return f * kPi;
}

} // namespace

double frequencyOf(double cutoffValue) {
    return 0.88355125 * std::pow(2.0, 5 * cutoffValue / 128);
}

int columnValue(const T_GAINGRAPH_AREA_J5V& area, int column) {
    // Floor after adding 0.5 rounds to the nearest value below zero too: column 0 of the default
    // axis gives floor(-1.5) = -2, where a bare cast would give -1.
    return static_cast<int>(
        std::floor(static_cast<double>(column) * (area.axisEnd - area.axisStart) / area.count +
                   area.axisStart + 0.5));
}

double damping(int resonance) {
    // Each step of resonance lowers the damping by 0.375 dB: 0 gives 10^(6 / 20) = 1.995, which is
    // kQ0, and 16 gives 1.
    return std::pow(10.0, (16 - resonance) * 0.375 / 20);
}

double secondCutoff(int type, int cutoff, int resonance, int distance, double& firstHz) {
    const double fc = frequencyOf(cutoff);
    firstHz = fc;
    double fc2;
    if (type == kLpf18S) {
        fc2 = fc * 9.877641899176583;
    } else if (type == kBpfw) {
        // Resonance sets the width here: 127 gives g = 4, a band from two octaves below the cutoff
        // to two above.
        const double g = std::pow(2.0, resonance * 2400.0 / 127 / 1200);
        fc2 = fc * g;
        firstHz = fc / g;
    } else {
        // A step is 75 cents and 128 means no distance; 255 is taken as a full 9600 cents where
        // the formula would give 9525.
        const double cents = distance == 255 ? 9600 : (distance - 128) * 75.0;
        // An octave is 25.6 cutoff values, and the shift is rounded to a whole value: distance 144
        // is 1200 cents, so 26 values up.
        fc2 = frequencyOf(cutoff + std::floor(cents / 1200 * 128 / 5 + 0.5));
    }
    // Above half the sample rate the sine in calculate would fall again and mirror the cutoff
    // downwards.
    return std::min(fc2, kMaxCutoffHz);
}

bool calculate(T_GAINGRAPH_AREA_J5V& area, int type, int cutoff, int resonance, int distance) {
    // Entries past the computed columns stay at 0.
    std::fill(area.values.begin(), area.values.end(), 0);
    double first = 0;
    const double fc2 = secondCutoff(type, cutoff, resonance, distance, first);
    // This coefficient makes a section's cutoff land on the requested frequency, since w / 2 = pi
    // * f / kSampleRate.
    const double k = 2 * std::sin(kPi * first / kSampleRate);
    const double k2 = 2 * std::sin(kPi * fc2 / kSampleRate);
    const double q = damping(resonance);
    // Bounds the writes by the vector's real size; the column spacing still follows count.
    const int columns = std::min(area.count, static_cast<int>(area.values.size()));
    for (int i = 0; i < columns; ++i) {
        const Delay z(2 * kPi * frequencyOf(columnValue(area, i)) / kSampleRate);
        double level = 0;
        switch (type) {
        case kLpf24D:
            level = dB(lowPass(z, k, q), 2);
            break;
        case kLpf24A:
            // Only the first section resonates; the second keeps the damping of resonance 0.
            level = dB(lowPass(z, k, q)) + dB(lowPass(z, k, kQ0));
            break;
        case kLpf18:
            level = dB(lowPass(z, k, q)) + dB(onePoleLow(z, k));
            break;
        case kLpf18S:
            level = dB(lowPass(z, k2, q)) + dB(onePoleLow(z, k));
            break;
        case kLpf12:
            level = dB(lowPass(z, k, q));
            break;
        case kLpf6:
            level = dB(onePoleLow(z, k));
            break;
        case kHpf24D:
            level = dB(highPass(z, k, q), 2);
            break;
        case kHpf12A:
            level = dB(highPass(z, k, q));
            break;
        case kBpf12D:
            level = dB(bandPass(z, k, q), 2);
            break;
        case kBpfw:
            // The high pass sits at the lower edge and the low pass at the upper one, both with
            // fixed damping, as resonance has already gone into the width.
            level = dB(highPass(z, k, kQ0)) + dB(lowPass(z, k2, kQ0));
            break;
        case kBpf6:
            level = dB(bandPass(z, k, q));
            break;
        case kBef12:
            level = dB(bandEliminate(z, k, q), 2);
            break;
        case kBef6:
            level = dB(bandEliminate(z, k, q));
            break;
        case kDualLpf:
            level = cdB(lowPass(z, k, q).value() + lowPass(z, k2, q).value());
            break;
        case kDualHpf:
            level = cdB(highPass(z, k, q).value() + highPass(z, k2, q).value());
            break;
        case kDualBpf:
            level = cdB(bandPass(z, k, q).value() + bandPass(z, k2, q).value());
            break;
        case kDualBef:
            // The notches run in series, unlike the other dual types: in a parallel sum each
            // section would fill the other's notch.
            level = dB(bandEliminate(z, k, q)) + dB(bandEliminate(z, k2, q));
            break;
        case kLpf12Bpf6:
            level = cdB(lowPass(z, k, q).value() + bandPass(z, k2, q).value());
            break;
        default:
            break;
        }
        // Types without a case keep level 0, a flat line. The fraction is cut towards zero, so
        // -100 dB is stored as -51200.
        area.values[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>(std::trunc(512 * level));
    }
    return true;
}

double GetAmplitude1(double a, double b, double c, double d, double f) {
    const Delay z(atFraction(f));
    return dB({z.poly(a, b, 0), z.poly(c, d, 0)});
}
double GetAmplitude2(double a, double b, double c, double d, double e, double g, double f) {
    const Delay z(atFraction(f));
    return dB({z.poly(a, b, c), z.poly(d, e, g)});
}
double GetAmplitude3(double p0, double p1, double p2, double r0, double r1, double r2, double s0,
                     double s1, double s2, double t0, double t1, double t2, double f) {
    const Delay z(atFraction(f));
    return cdB(z.poly(p0, p1, p2) / z.poly(r0, r1, r2) + z.poly(s0, s1, s2) / z.poly(t0, t1, t2));
}
double GetAmplitudeLpf1(double a, double f) {
    const Delay z(atFraction(f));
    return dB(onePoleLow(z, a));
}
double GetAmplitudeHpf1(double a, double f) {
    const Delay z(atFraction(f));
    return dB(onePoleHigh(z, a));
}
double GetAmplitudeLpf(double a, double b, double f) {
    const Delay z(atFraction(f));
    return dB(lowPass(z, a, b));
}
double GetAmplitudeBpf(double a, double b, double f) {
    const Delay z(atFraction(f));
    return dB(bandPass(z, a, b));
}
double GetAmplitudeHpf(double a, double b, double f) {
    const Delay z(atFraction(f));
    return dB(highPass(z, a, b));
}
double GetAmplitudeBef(double a, double b, double f) {
    const Delay z(atFraction(f));
    return dB(bandEliminate(z, a, b));
}
double GetAmplitudePeekDip(double a, double b, double c, double f) {
    const Delay z(atFraction(f));
    // Both sections share a, so only the dampings differ: the gain at the centre is c / b and
    // equal dampings give a flat 0 dB. With c = 2 * b the peak is about +6 dB.
    return dB({section(z, a, c), section(z, a, b)});
}
double GetAmplitudeBpf2(double a, double b, double c, double f) {
    const Delay z(atFraction(f));
    // c scales the band pass, so the peak gain is c / b rather than 1 / b.
    return dB({a * c * z.poly(1, -1, 0), section(z, a, b)});
}
double GetAmplitudeLsf(double a, double b, double c, double d, double f) {
    const Delay z(atFraction(f));
    // d is the linear gain at w = 0, where the ratio is d * a * a over a * a; c is the numerator's
    // damping.
    return dB({z.poly(1, d * a * a + c * a - 2, 1 - c * a), section(z, a, b)});
}
double GetAmplitudeHsf(double a, double b, double c, double d, double f) {
    // The roles are swapped against GetAmplitudeLsf: c scales the high-pass part and d is the
    // damping. At w = 0 the gain stays 1.
    const Delay z(atFraction(f));
    return dB({z.poly(c, a * a + a * d - 2 * c, c - a * d), section(z, a, b)});
}
double GetAmplitudeDualLpf(double a, double b, double c, double f) {
    const Delay z(atFraction(f));
    return cdB(lowPass(z, a, b).value() + lowPass(z, c, b).value());
}
double GetAmplitudeDualBpf(double a, double b, double c, double f) {
    const Delay z(atFraction(f));
    return cdB(bandPass(z, a, b).value() + bandPass(z, c, b).value());
}
double GetAmplitudeDualHpf(double a, double b, double c, double f) {
    const Delay z(atFraction(f));
    return cdB(highPass(z, a, b).value() + highPass(z, c, b).value());
}
double GetAmplitudeLpfBpf(double a, double b, double c, double f) {
    const Delay z(atFraction(f));
    return cdB(lowPass(z, a, b).value() + bandPass(z, c, b).value());
}

} // namespace FilterResponse
