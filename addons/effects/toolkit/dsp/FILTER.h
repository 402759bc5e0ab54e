#pragma once

#include <cstdint>

// The toolkit's digital IIR filter in double precision: a cascade of second-order sections
// and, for an odd order, one first-order section. It designs its coefficients (equalisers,
// shelves, Q-factor and one-pole filters; Butterworth, Chebyshev and inverse Chebyshev low-,
// high-, band-pass and band-stop filters of any order), filters one sample at a time without
// allocating, and reports its response at a frequency.
//
// A redesign of the same order keeps the delay memory (coefficients can change while the
// filter runs); a change of order restarts it from zero. The designers do not check their
// inputs: 0 < f < fs/2, positive Q and fs, orders of 0 or more.
class FILTER {
public:
    // Order 2, zeroed.
    FILTER();
    explicit FILTER(std::int64_t order);
    FILTER(const FILTER&) = delete;
    FILTER& operator=(const FILTER&) = delete;
    ~FILTER();

    // Allocates the zeroed arrays of the order; the first-order section is not touched. On a
    // failed allocation (std::bad_alloc) the filter is left of order 0.
    void setOrder(std::int64_t order);
    std::int64_t order() const { return order_; }
    std::int64_t sections() const { return evenOrder_ / 2; }

    // Both arrays and the first-order state and coefficients.
    void clear();
    // The delay memory and the first-order state.
    void clearDelay();
    void setDelay(double value);

    double cal(double x);
    double cal(int x) { return cal(static_cast<double>(x)); }
    // Through the first n / 2 second-order sections, then the first-order one when the order
    // is odd.
    double cal(std::int64_t n, double x);

    // 10·log10 |H|² at f, or -100 where |H|² is 0.
    double power(double f, double fs) const;
    // arg H at f in (-π, π]; 0 without sections.
    double phase(double f, double fs) const;

    // Peaking equalisers: boost and cut are exact inverses; a gain that is no number keeps
    // the coefficients.
    void setCoef(double f, double fs, double gain, double q) { setCoefPDFPQ(f, fs, gain, q); }
    void setCoefPDFPQ(double f, double fs, double gain, double q);
    // The bandwidth fixed on the cut side.
    void setCoefPDFCQ(double f, double fs, double gain, double q);
    // First-order shelves (in a second-order section); form 1 is B, any other form A.
    void setCoefLOWS(double f, double gain, double fs) { setCoefLOWS_B(f, gain, fs); }
    void setCoefLOWS_A(double f, double gain, double fs);
    void setCoefLOWS_B(double f, double gain, double fs);
    void setCoefLOWS(double f, double gain, double fs, std::int16_t form);
    void setCoefHIGS(double f, double gain, double fs) { setCoefHIGS_B(f, gain, fs); }
    void setCoefHIGS_A(double f, double gain, double fs);
    void setCoefHIGS_B(double f, double gain, double fs);
    void setCoefHIGS(double f, double gain, double fs, std::int16_t form);
    // Second-order shelves.
    void setCoefLOWS_2(double f, double gain, double fs) { setCoefLOWS_2B(f, gain, fs); }
    void setCoefLOWS_2A(double f, double gain, double fs);
    void setCoefLOWS_2B(double f, double gain, double fs);
    void setCoefLOWS_2(double f, double gain, double fs, std::int16_t form);
    void setCoefHIGS_2(double f, double gain, double fs) { setCoefHIGS_2B(f, gain, fs); }
    void setCoefHIGS_2A(double f, double gain, double fs);
    void setCoefHIGS_2B(double f, double gain, double fs);
    void setCoefHIGS_2(double f, double gain, double fs, std::int16_t form);
    // Second-order low-pass; band-pass of peak gain Q; band-pass of peak gain 1.
    void setCoefLPFQfct(double f, double q, double fs);
    void setCoefBPFQfct(double f, double q, double fs);
    void setCoefBPF_Q(double f, double q, double fs);
    // One-pole filters (order 1), from a frequency or from a coefficient k.
    void setDcfLPF(double f, double fs);
    void setDcfLPF(double k);
    void setDcfHPF(double f, double fs);
    void setDcfHPF(double k);

    // Butterworth of order 2, and of order n.
    void setCoefLPF(double f, double fs) { setCoefLPF(2, f, fs); }
    void setCoefHPF(double f, double fs) { setCoefHPF(2, f, fs); }
    void setCoefLPF(std::int64_t n, double f, double fs);
    void setCoefHPF(std::int64_t n, double f, double fs);
    // Chebyshev with a pass-band ripple in dB.
    void setCoefLPFChev(std::int64_t n, double f, double ripple, double fs);
    void setCoefHPFChev(std::int64_t n, double f, double ripple, double fs);
    // Inverse Chebyshev: the stop-band attenuation is 96 - s/10 dB.
    void setCoefLPFIChev(std::int64_t n, double f, double s, double fs);
    void setCoefHPFIChev(std::int64_t n, double f, double s, double fs);
    // Band-pass and band-stop of order 2n between f1 < f2.
    void setCoefBPF(std::int64_t n, double f1, double f2, double fs);
    void setCoefBEF(std::int64_t n, double f1, double f2, double fs);
    void setCoefBPFChev(std::int64_t n, double f1, double f2, double ripple, double fs);
    void setCoefBEFChev(std::int64_t n, double f1, double f2, double ripple, double fs);
    void setCoefBPFIChev(std::int64_t n, double f1, double f2, double s, double fs);
    void setCoefBEFIChev(std::int64_t n, double f1, double f2, double s, double fs);

    // Section builders: five coefficients b0, b1, b2, c1, c2 of the section 1/(s² + p·s + q)
    // forms after the bilinear transform.
    static void LpfCoefToZet(double p, double q, double* out);
    static void HpfCoefToZet(double p, double q, double* out);
    static void BpfCoefToZet(double p, double q, double* out);
    // Zeros at s² = -z.
    static void BefCoefToZet(double p, double q, double z, double* out);
    static void IChevLpfCoefToZet(double p, double q, double z, double* out) {
        BefCoefToZet(p, q, z, out);
    }
    static void IChevHpfCoefToZet(double p, double q, double z, double* out) {
        BefCoefToZet(p, q, z, out);
    }
    // One prototype pole pair s² + a·s + b as the two pairs of the band transform.
    static void BpfCoefTrans(double a, double b, double k1, double k2, double& p1, double& q1,
                             double& p2, double& q2);
    // The zero pair s² + z of a prototype as the band transform's two zeros.
    static void BuboCoefTrans(double k1, double k2, double z, double& z1, double& z2);

    // The coefficients of second-order section i (b0, b1, b2, c1, c2), and the first-order
    // section's; for the tests and the response.
    const double* sectionCoefficients(std::int64_t i) const { return coef_ + 5 * i; }
    const double* sectionDelay(std::int64_t i) const { return delay_ + 4 * i; }
    double firstOrderB0() const { return b0_; }
    double firstOrderB1() const { return b1_; }
    double firstOrderC1() const { return c1_; }
    double firstOrderX1() const { return x1_; }
    double firstOrderY1() const { return y1_; }

private:
    enum class Kind { Butterworth, Chebyshev, InverseChebyshev };
    struct Prototype;

    void releaseArrays();
    // The order a designer needs: a different one is set and everything cleared.
    void adopt(std::int64_t order);
    double* section(std::int64_t i) { return coef_ + 5 * i; }
    // Writes [p0, p1, p2 | q1, q2] / d into section i.
    void setSection(std::int64_t i, double p0, double p1, double p2, double q1, double q2,
                    double d);
    void scaleNumerator(std::int64_t i, double factor);
    void setFirstOrder(double b0, double b1, double c1);
    void designLowOrHigh(Kind kind, bool high, std::int64_t n, double f, double value, double fs);
    void designBand(Kind kind, bool stop, std::int64_t n, double f1, double f2, double value,
                    double fs);

    double* delay_ = nullptr;
    double* coef_ = nullptr;
    double x1_ = 0.0;
    double y1_ = 0.0;
    double b0_ = 0.0;
    double b1_ = 0.0;
    double c1_ = 0.0;
    std::int64_t evenOrder_ = 0;
    std::int64_t odd_ = 0;
    std::int64_t order_ = 0;
};
