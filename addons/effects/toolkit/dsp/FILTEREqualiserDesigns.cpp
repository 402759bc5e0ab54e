// The peaking, shelving, Q-factor and one-pole designs, each a bilinear transform with the
// pre-warped K = tan(π·f/fs).
#include "addons/effects/toolkit/dsp/FILTER.h"

#include <cmath>
#include <numbers>

namespace {

// The bilinear transform bends the frequency axis, and this tangent cancels the bend at f, so a
// design meets its target there. It needs 0 < f < fs/2: f = fs/4 gives K = 1, and K grows without
// bound toward fs/2.
double warped(double f, double fs) {
    return std::tan(std::numbers::pi * f / fs);
}

// Drops the sign, so V is at least 1 and both +20 dB and -20 dB give 10; the callers choose boost
// or cut from the sign of gain.
double magnitudeOf(double gain) {
    return std::pow(10.0, std::fabs(gain) / 20.0);
}

// Here the sign counts: -20 dB gives 0.1.
double signedMagnitudeOf(double gain) {
    return std::pow(10.0, gain / 20.0);
}

} // namespace

namespace {

// The terms both peaking designs share: R± = 1 ± K/Q + K² and the middle 2(1 - K²).
struct PeakTerms {
    PeakTerms(double f, double fs, double gain, double q)
        : k(warped(f, fs)), v(magnitudeOf(gain)), rPlus(1 + k / q + k * k),
          rMinus(1 - k / q + k * k), mid(2 * (1 - k * k)) {}
    // k has to stay first: members are initialized in declaration order, and rPlus, rMinus and mid
    // read it.
    double k;
    double v;
    double rPlus;
    double rMinus;
    double mid;
};

} // namespace

// V·K/Q over K/Q makes the gain V at f and leaves it 1 at DC and fs/2; a cut swaps the two
// polynomials and gives 1/V. The boost's poles depend on Q alone, while the cut's also take in V.
void FILTER::setCoefPDFPQ(double f, double fs, double gain, double q) {
    // A NaN gain returns before adopt, so the previous design stays in force.
    if (std::isnan(gain)) {
        return;
    }
    adopt(2);
    const PeakTerms t(f, fs, gain, q);
    const double pPlus = 1 + t.v * t.k / q + t.k * t.k;
    const double pMinus = 1 - t.v * t.k / q + t.k * t.k;
    if (gain >= 0) {
        // Numerator first, then the feedback terms with their signs already turned, then the
        // common divisor.
        setSection(0, pPlus, -t.mid, pMinus, t.mid, -t.rMinus, t.rPlus);
    } else {
        setSection(0, t.rPlus, -t.mid, t.rMinus, t.mid, -pMinus, pPlus);
    }
}

// The reverse of setCoefPDFPQ: the boost's poles take in V, through K/(Q·V), and the cut's depend
// on Q alone.
void FILTER::setCoefPDFCQ(double f, double fs, double gain, double q) {
    if (std::isnan(gain)) {
        return;
    }
    adopt(2);
    const PeakTerms t(f, fs, gain, q);
    const double sPlus = 1 + t.k / (q * t.v) + t.k * t.k;
    const double sMinus = 1 - t.k / (q * t.v) + t.k * t.k;
    if (gain >= 0) {
        setSection(0, t.rPlus, -t.mid, t.rMinus, t.mid, -sMinus, sPlus);
    } else {
        setSection(0, sPlus, -t.mid, sMinus, t.mid, -t.rMinus, t.rPlus);
    }
}

// A first-order curve in a second-order section, so the z⁻² terms are 0. For a boost the DC sums
// are 2·V·K over 2·K, a gain of V, and at fs/2 both are 2. The slope lies above f.
void FILTER::setCoefLOWS_A(double f, double gain, double fs) {
    adopt(2);
    const double k = warped(f, fs);
    const double v = magnitudeOf(gain);
    if (gain >= 0) {
        setSection(0, 1 + v * k, -(1 - v * k), 0, 1 - k, 0, 1 + k);
    } else {
        setSection(0, 1 + k, -(1 - k), 0, 1 - v * k, 0, 1 + v * k);
    }
}

// The signed V is below 1 for a cut, so both branches give V at DC. The slope lies below f.
void FILTER::setCoefLOWS_B(double f, double gain, double fs) {
    adopt(2);
    const double k = warped(f, fs);
    const double v = signedMagnitudeOf(gain);
    if (gain >= 0) {
        setSection(0, v * (1 + k), -v * (1 - k), 0, v - k, 0, v + k);
    } else {
        setSection(0, 1 + v * k, -(1 - v * k), 0, 1 - k, 0, 1 + k);
    }
}

// Both branches give V at fs/2 and 1 at DC, with the slope below f.
void FILTER::setCoefHIGS_A(double f, double gain, double fs) {
    adopt(2);
    const double k = warped(f, fs);
    const double v = signedMagnitudeOf(gain);
    if (gain >= 0) {
        setSection(0, v + k, -(v - k), 0, 1 - k, 0, 1 + k);
    } else {
        setSection(0, v * (1 + k), -v * (1 - k), 0, 1 - v * k, 0, 1 + v * k);
    }
}

// The cut divides by V, which is at least 1 here, to reach 1/V at fs/2. The slope lies above f.
void FILTER::setCoefHIGS_B(double f, double gain, double fs) {
    adopt(2);
    const double k = warped(f, fs);
    const double v = magnitudeOf(gain);
    if (gain >= 0) {
        setSection(0, v * (1 + k), -v * (1 - k), 0, 1 - v * k, 0, 1 + v * k);
    } else {
        setSection(0, (1 + v * k) / v, -(1 - v * k) / v, 0, 1 - k, 0, 1 + k);
    }
}

// Only form 1 picks the B design; any other value gives A.
void FILTER::setCoefLOWS(double f, double gain, double fs, std::int16_t form) {
    form == 1 ? setCoefLOWS_B(f, gain, fs) : setCoefLOWS_A(f, gain, fs);
}

void FILTER::setCoefHIGS(double f, double gain, double fs, std::int16_t form) {
    form == 1 ? setCoefHIGS_B(f, gain, fs) : setCoefHIGS_A(f, gain, fs);
}

namespace {

// The terms of the second-order shelves: N± = 1 ± √2·K + K², L± = 1 ± √2·√V·K + V·K²,
// M± = 1 ± √2·K/√V + K²/V.
struct ShelfTerms {
    // V is at least 1 for a cut too, so its root and the divisions by it hold.
    ShelfTerms(double f, double gain, double fs) : k(warped(f, fs)), v(magnitudeOf(gain)) {
        const double r = std::numbers::sqrt2;
        const double sv = std::sqrt(v);
        nPlus = 1 + r * k + k * k;
        nMinus = 1 - r * k + k * k;
        lPlus = 1 + r * sv * k + v * k * k;
        lMinus = 1 - r * sv * k + v * k * k;
        mPlus = 1 + r * k / sv + k * k / v;
        mMinus = 1 - r * k / sv + k * k / v;
    }
    double k;
    double v;
    double nPlus, nMinus, lPlus, lMinus, mPlus, mMinus;
};

} // namespace

// L over N is 4·V·K² over 4·K² at DC, a gain of V, and 1 at fs/2. The slope runs upward from f.
void FILTER::setCoefLOWS_2A(double f, double gain, double fs) {
    adopt(2);
    const ShelfTerms t(f, gain, fs);
    const double kk = t.k * t.k;
    if (gain >= 0) {
        setSection(0, t.lPlus, -2 * (1 - t.v * kk), t.lMinus, 2 * (1 - kk), -t.nMinus, t.nPlus);
    } else {
        setSection(0, t.nPlus, -2 * (1 - kk), t.nMinus, 2 * (1 - t.v * kk), -t.lMinus, t.lPlus);
    }
}

// N over M gives the same end gains, but the slope runs from K/√V up to K, below f.
void FILTER::setCoefLOWS_2B(double f, double gain, double fs) {
    adopt(2);
    const ShelfTerms t(f, gain, fs);
    const double kk = t.k * t.k;
    if (gain >= 0) {
        setSection(0, t.nPlus, -2 * (1 - kk), t.nMinus, 2 * (1 - kk / t.v), -t.mMinus, t.mPlus);
    } else {
        setSection(0, t.mPlus, -2 * (1 - kk / t.v), t.mMinus, 2 * (1 - kk), -t.nMinus, t.nPlus);
    }
}

// The factor V moves the gain to the top: V·M over N is 1 at DC and V at fs/2.
void FILTER::setCoefHIGS_2A(double f, double gain, double fs) {
    adopt(2);
    const ShelfTerms t(f, gain, fs);
    const double kk = t.k * t.k;
    const double v = t.v;
    if (gain >= 0) {
        setSection(0, v * t.mPlus, -2 * v * (1 - kk / v), v * t.mMinus, 2 * (1 - kk), -t.nMinus,
                   t.nPlus);
    } else {
        setSection(0, t.nPlus / v, -2 * (1 - kk) / v, t.nMinus / v, 2 * (1 - kk / v), -t.mMinus,
                   t.mPlus);
    }
}

void FILTER::setCoefHIGS_2B(double f, double gain, double fs) {
    adopt(2);
    const ShelfTerms t(f, gain, fs);
    const double kk = t.k * t.k;
    const double v = t.v;
    if (gain >= 0) {
        setSection(0, v * t.nPlus, -2 * v * (1 - kk), v * t.nMinus, 2 * (1 - v * kk), -t.lMinus,
                   t.lPlus);
    } else {
        setSection(0, t.lPlus / v, -2 * (1 - v * kk) / v, t.lMinus / v, 2 * (1 - kk), -t.nMinus,
                   t.nPlus);
    }
}

void FILTER::setCoefLOWS_2(double f, double gain, double fs, std::int16_t form) {
    form == 1 ? setCoefLOWS_2B(f, gain, fs) : setCoefLOWS_2A(f, gain, fs);
}

void FILTER::setCoefHIGS_2(double f, double gain, double fs, std::int16_t form) {
    form == 1 ? setCoefHIGS_2B(f, gain, fs) : setCoefHIGS_2A(f, gain, fs);
}

// The gain is 1 at DC and Q at f, so Q = 0.707 means -3 dB there.
void FILTER::setCoefLPFQfct(double f, double q, double fs) {
    adopt(2);
    const double k = warped(f, fs);
    const double kk = k * k;
    setSection(0, kk, 2 * kk, kk, 2 * (1 - kk), -(1 - k / q + kk), 1 + k / q + kk);
}

// The peak at f has gain Q; setCoefBPF_Q divides the numerator by Q and so peaks at 1.
void FILTER::setCoefBPFQfct(double f, double q, double fs) {
    adopt(2);
    const double k = warped(f, fs);
    const double kk = k * k;
    setSection(0, k, 0, -k, 2 * (1 - kk), -(1 - k / q + kk), 1 + k / q + kk);
}

void FILTER::setCoefBPF_Q(double f, double q, double fs) {
    adopt(2);
    const double k = warped(f, fs);
    const double kk = k * k;
    setSection(0, k / q, 0, -k / q, 2 * (1 - kk), -(1 - k / q + kk), 1 + k / q + kk);
}

// f = 2 Hz at 44100 Hz gives a step k of about 0.000285.
void FILTER::setDcfLPF(double f, double fs) {
    setDcfLPF(1.0 - std::exp(-2.0 * std::numbers::pi * f / fs));
}

// Each output moves the fraction k toward the input, so DC keeps gain 1 and k = 1 does no
// smoothing.
void FILTER::setDcfLPF(double k) {
    adopt(1);
    setFirstOrder(k, 0.0, 1.0 - k);
}

void FILTER::setDcfHPF(double f, double fs) {
    setDcfHPF(1.0 - std::exp(-2.0 * std::numbers::pi * f / fs));
}

void FILTER::setDcfHPF(double k) {
    adopt(1);
    // d and -d cancel on a constant input, so DC is removed.
    const double d = 1.0 - k / 2.0;
    setFirstOrder(d, -d, d);
}
