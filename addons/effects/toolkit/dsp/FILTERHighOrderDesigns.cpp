// Butterworth, Chebyshev and inverse Chebyshev designs of any order: analogue prototypes
// normalized to 1 rad/s, as pole pairs s² + a·s + b and, for an odd order, one real pole
// s + σ0, mapped through the bilinear transform with pre-warped frequencies.
#include "addons/effects/toolkit/dsp/FILTER.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

double warped(double f, double fs) {
    return std::tan(std::numbers::pi * f / fs);
}

} // namespace

// The prototype of order n: its pole pairs (for the inverse Chebyshev already the inverse
// pairs, with cos²θ of their zeros), the real pole and the ripple normalization of an even
// Chebyshev (1 otherwise).
struct FILTER::Prototype {
    struct Pair {
        double a;
        double b;
        // The Chebyshev pair an inverse pair comes from, and cos²θ of its zeros.
        double chebyshevA;
        double chebyshevB;
        double cos2;
    };

    // The meaning of value depends on kind: unread for Butterworth, the ripple in dB for
    // Chebyshev, and tenths of a dB taken off 96 for the inverse Chebyshev.
    Prototype(Kind kind, std::int64_t n, double value) {
        const double pi = std::numbers::pi;
        if (kind == Kind::Butterworth) {
            for (std::int64_t i = 0; i < n / 2; ++i) {
                // This gives a = √2 for n = 2, and about 0.765 and 1.848 for n = 4; n = 1 has no
                // pair, just the real pole. With b = 1 a pair is its own reciprocal.
                const double a = -2.0 * std::cos(static_cast<double>(n + 2 * i + 1) * pi /
                                                 (2.0 * static_cast<double>(n)));
                pairs.push_back({a, 1.0, a, 1.0, 0.0});
            }
            sigma0 = 1.0;
            return;
        }
        double sh = 0.0;
        double ch = 0.0;
        if (kind == Kind::Chebyshev) {
            // The ripple must be above 0, since ε = 0 makes 1/ε infinite. A ripple of 3 dB gives ε
            // ≈ 0.998.
            const double epsilon = std::sqrt(std::pow(10.0, value / 10.0) - 1.0);
            const double big = std::log(std::sqrt(1.0 / (epsilon * epsilon) + 1.0) + 1.0 / epsilon);
            sh = std::sinh(big / static_cast<double>(n));
            ch = std::cosh(big / static_cast<double>(n));
            if (n % 2 == 0) {
                // An even order has the bottom of its ripple where the sections are built to gain
                // 1, so its peaks would rise above 1. This factor brings them back: about 0.708
                // for 3 dB.
                normalization = 1.0 / std::sqrt(epsilon * epsilon + 1.0);
            }
            sigma0 = sh;
        } else {
            // A value of 0 asks for 96 dB in the stop band and 360 for 60 dB. It has to stay below
            // 960, or the attenuation is no longer positive.
            const double attenuation = 96.0 - value / 10.0;
            const double epsilon = std::sqrt(std::pow(10.0, attenuation / 10.0) - 1.0);
            const double big = std::log(std::sqrt(epsilon * epsilon + 1.0) + epsilon);
            sh = std::sinh(big / static_cast<double>(n));
            ch = std::cosh(big / static_cast<double>(n));
            sigma0 = 1.0 / sh;
        }
        // k runs through the odd numbers, one per pair: 1 and 3 for n = 4, just 1 for n = 3. θ
        // stays below π/2, so cos²θ is above 0 and the designs can divide by it.
        for (std::int64_t k = 1; k <= n - 1; k += 2) {
            const double theta = static_cast<double>(k) * pi / (2.0 * static_cast<double>(n));
            const double a = 2.0 * std::sin(theta) * sh;
            const double cosCh = std::cos(theta) * ch;
            const double sinSh = std::sin(theta) * sh;
            const double b = cosCh * cosCh + sinSh * sinSh;
            const double cos2 = std::cos(theta) * std::cos(theta);
            if (kind == Kind::Chebyshev) {
                pairs.push_back({a, b, a, b, cos2});
            } else {
                // Putting 1/s for s turns s² + a·s + b into s² + (a/b)·s + 1/b.
                pairs.push_back({a / b, 1.0 / b, a, b, cos2});
            }
        }
    }

    std::vector<Pair> pairs;
    double sigma0 = 1.0;
    double normalization = 1.0;
};

// Maps 1/(s² + p·s + q), with the warped frequency already inside p and q. The DC gain is 1/q;
// scaling is left to the caller.
void FILTER::LpfCoefToZet(double p, double q, double* out) {
    const double d = 1 + p + q;
    out[0] = 1 / d;
    out[1] = 2 / d;
    out[2] = 1 / d;
    out[3] = 2 * (1 - q) / d;
    out[4] = -(1 - p + q) / d;
}

void FILTER::HpfCoefToZet(double p, double q, double* out) {
    LpfCoefToZet(p, q, out);
    out[1] = -out[1];
}

// This is s/(s² + p·s + q): zeros at DC and fs/2, and a peak of 1/p that a scaling by p brings to
// 1.
void FILTER::BpfCoefToZet(double p, double q, double* out) {
    LpfCoefToZet(p, q, out);
    out[1] = 0;
    out[2] = -out[0];
}

// Maps (s² + z)/(s² + p·s + q), a notch at the warped frequency √z. With z = q the gain is 1 at DC
// and fs/2.
void FILTER::BefCoefToZet(double p, double q, double z, double* out) {
    const double d = 1 + p + q;
    out[0] = (1 + z) / d;
    out[1] = -2 * (1 - z) / d;
    out[2] = (1 + z) / d;
    out[3] = 2 * (1 - q) / d;
    out[4] = -(1 - p + q) / d;
}

// Puts (s² + k1·k2)/((k2 - k1)·s) for s in s² + a·s + b and splits the resulting quartic into two
// pairs. It needs 0 < k1 < k2 and 4·b > a²; every pair from Prototype meets the second,
// reciprocals included. Pair 1 lies above the centre and pair 2 below, with q1·q2 = (k1·k2)².
void FILTER::BpfCoefTrans(double a, double b, double k1, double k2, double& p1, double& q1,
                          double& p2, double& q2) {
    const double k0 = std::sqrt(k1 * k2);
    const double band = (k2 - k1) / k0;
    const double alpha = band * a / 2;
    const double beta = band * std::sqrt(4 * b - a * a) / 2;
    const double gamma = beta * beta + (4 - alpha * alpha);
    // δ is the imaginary part of the complex root in the quadratic formula. It is above 0 while α
    // and β are, which the divisions below need.
    const double delta =
        std::sqrt(std::sqrt(alpha * alpha * beta * beta + gamma * gamma / 4) + gamma / 2);
    const double r1 = alpha + alpha * beta / delta;
    const double r2 = alpha - alpha * beta / delta;
    p1 = k0 * r1;
    q1 = k0 * k0 * ((beta + delta) * (beta + delta) + r1 * r1) / 4;
    p2 = k0 * r2;
    q2 = k0 * k0 * ((beta - delta) * (beta - delta) + r2 * r2) / 4;
}

// Sends a zero at s² = -z through the same band transform. z1 and z2 are the squared frequencies
// of its two images, z1 the higher, and z1·z2 = (k1·k2)².
void FILTER::BuboCoefTrans(double k1, double k2, double z, double& z1, double& z2) {
    const double u = 2 * k1 * k2 / ((k2 - k1) * (k2 - k1));
    const double e = std::sqrt(2 * u + z);
    const double c = std::sqrt(z);
    const double f = (e + c) / 2;
    const double g = (e - c) / 2;
    z1 = f * k1 * k2 / g;
    z2 = g * k1 * k2 / f;
}

// A low-pass scales the prototype by K and a high-pass puts K/s for s. For the inverse Chebyshev,
// f is the edge of the stop band, not the -3 dB point. Example: a Butterworth low-pass with n = 3
// and f = fs/4 has K = a = b = 1, so the pair gives numerator 1, 2, 1, feedback 0 and -1 and
// divisor 3, and the real pole gives 0.5, 0.5 and 0.
void FILTER::designLowOrHigh(Kind kind, bool high, std::int64_t n, double f, double value,
                             double fs) {
    adopt(n);
    const Prototype prototype(kind, n, value);
    const double k = warped(f, fs);
    const double kk = k * k;
    std::int64_t i = 0;
    for (const Prototype::Pair& pair : prototype.pairs) {
        const double a = pair.a;
        const double b = pair.b;
        if (!high) {
            const double d = 1 + a * k + b * kk;
            const double q1 = 2 * (1 - b * kk);
            const double q2 = -(1 - a * k + b * kk);
            if (kind == Kind::InverseChebyshev) {
                // The notch lies above f, at K/cosθ, and the gain cos²θ·b makes DC come to 1.
                const double w = kk / pair.cos2;
                const double gain = pair.cos2 * b;
                setSection(i, gain * (1 + w), gain * -2 * (1 - w), gain * (1 + w), q1, q2, d);
            } else {
                setSection(i, b * kk, 2 * b * kk, b * kk, q1, q2, d);
            }
        } else {
            const double d = 1 + (a / b) * k + kk / b;
            const double q1 = 2 * (1 - kk / b);
            const double q2 = -(1 - (a / b) * k + kk / b);
            if (kind == Kind::InverseChebyshev) {
                // The notch is mirrored to K·cosθ, below f; the gain at fs/2 is 1 without scaling.
                const double w = kk * pair.cos2;
                setSection(i, 1 + w, -2 * (1 - w), 1 + w, q1, q2, d);
            } else {
                setSection(i, 1, -2, 1, q1, q2, d);
            }
        }
        ++i;
    }
    if (n % 2 != 0) {
        const double e = high ? k / prototype.sigma0 : prototype.sigma0 * k;
        if (high) {
            setFirstOrder(1 / (1 + e), -1 / (1 + e), (1 - e) / (1 + e));
        } else {
            setFirstOrder(e / (1 + e), e / (1 + e), (1 - e) / (1 + e));
        }
    }
    // Order 1 has no pair section to scale, and its factor is 1 anyway. Scaling one section is
    // enough because the gains of a cascade multiply.
    if (!prototype.pairs.empty()) {
        scaleNumerator(0, prototype.normalization);
    }
}

// Each prototype pair becomes two sections and the real pole one, so n = 3 fills sections 0 to 2
// with a filter of order 6. It needs 0 < f1 < f2 < fs/2.
void FILTER::designBand(Kind kind, bool stop, std::int64_t n, double f1, double f2, double value,
                        double fs) {
    adopt(2 * n);
    const Prototype prototype(kind, n, value);
    const double k1 = warped(f1, fs);
    const double k2 = warped(f2, fs);
    const double k12 = k1 * k2;
    std::int64_t i = 0;
    for (const Prototype::Pair& pair : prototype.pairs) {
        // The pair the band transform takes: the low-pass pair for a band-pass, its reciprocal
        // for a band-stop (which for the inverse Chebyshev is the Chebyshev pair itself).
        double a = pair.a;
        double b = pair.b;
        if (stop) {
            if (kind == Kind::InverseChebyshev) {
                a = pair.chebyshevA;
                b = pair.chebyshevB;
            } else {
                a = pair.a / pair.b;
                b = 1 / pair.b;
            }
        }
        double p1 = 0, q1 = 0, p2 = 0, q2 = 0;
        BpfCoefTrans(a, b, k1, k2, p1, q1, p2, q2);
        if (kind == Kind::InverseChebyshev) {
            double z1 = 0, z2 = 0;
            BuboCoefTrans(k1, k2, stop ? pair.cos2 : 1 / pair.cos2, z1, z2);
            // z1 and the poles p1, q1 both lie above the centre, z2 and p2, q2 below it, so
            // neighbours share a section.
            BefCoefToZet(p1, q1, z1, section(i));
            BefCoefToZet(p2, q2, z2, section(i + 1));
        } else if (stop) {
            BefCoefToZet(p1, q1, k12, section(i));
            BefCoefToZet(p2, q2, k12, section(i + 1));
        } else {
            BpfCoefToZet(p1, q1, section(i));
            BpfCoefToZet(p2, q2, section(i + 1));
        }
        if (!stop) {
            // Puts back the constant factor that the band transform leaves in the numerator, once
            // per two sections. A band-stop needs none: its two sections together have gain 1 at
            // DC and fs/2.
            scaleNumerator(i, kind == Kind::InverseChebyshev ? pair.cos2 * pair.b
                                                             : pair.b * (k2 - k1) * (k2 - k1));
        }
        i += 2;
    }
    if (n % 2 != 0) {
        if (stop) {
            BefCoefToZet((k2 - k1) / prototype.sigma0, k12, k12, section(i));
        } else {
            const double e = (k2 - k1) * prototype.sigma0;
            BpfCoefToZet(e, k12, section(i));
            // The section was built with p = e, so this sets the gain at the centre to 1.
            scaleNumerator(i, e);
        }
    }
    if (!prototype.pairs.empty()) {
        scaleNumerator(0, prototype.normalization);
    }
}

void FILTER::setCoefLPF(std::int64_t n, double f, double fs) {
    designLowOrHigh(Kind::Butterworth, false, n, f, 0.0, fs);
}
void FILTER::setCoefHPF(std::int64_t n, double f, double fs) {
    designLowOrHigh(Kind::Butterworth, true, n, f, 0.0, fs);
}
void FILTER::setCoefLPFChev(std::int64_t n, double f, double ripple, double fs) {
    designLowOrHigh(Kind::Chebyshev, false, n, f, ripple, fs);
}
void FILTER::setCoefHPFChev(std::int64_t n, double f, double ripple, double fs) {
    designLowOrHigh(Kind::Chebyshev, true, n, f, ripple, fs);
}
void FILTER::setCoefLPFIChev(std::int64_t n, double f, double s, double fs) {
    designLowOrHigh(Kind::InverseChebyshev, false, n, f, s, fs);
}
void FILTER::setCoefHPFIChev(std::int64_t n, double f, double s, double fs) {
    designLowOrHigh(Kind::InverseChebyshev, true, n, f, s, fs);
}
void FILTER::setCoefBPF(std::int64_t n, double f1, double f2, double fs) {
    designBand(Kind::Butterworth, false, n, f1, f2, 0.0, fs);
}
void FILTER::setCoefBEF(std::int64_t n, double f1, double f2, double fs) {
    designBand(Kind::Butterworth, true, n, f1, f2, 0.0, fs);
}
void FILTER::setCoefBPFChev(std::int64_t n, double f1, double f2, double ripple, double fs) {
    designBand(Kind::Chebyshev, false, n, f1, f2, ripple, fs);
}
void FILTER::setCoefBEFChev(std::int64_t n, double f1, double f2, double ripple, double fs) {
    designBand(Kind::Chebyshev, true, n, f1, f2, ripple, fs);
}
void FILTER::setCoefBPFIChev(std::int64_t n, double f1, double f2, double s, double fs) {
    designBand(Kind::InverseChebyshev, false, n, f1, f2, s, fs);
}
void FILTER::setCoefBEFIChev(std::int64_t n, double f1, double f2, double s, double fs) {
    designBand(Kind::InverseChebyshev, true, n, f1, f2, s, fs);
}
