/*
 * Runs samples through a cascade of second-order sections, then through a first-order one if the
 * order is odd, and computes the cascade's response at a frequency. One array holds five
 * coefficients per section, the other four past values: two inputs, then two outputs. Both are
 * sized by setOrder, and the loops here rely on evenOrder_ matching them.
 */
#include "addons/effects/toolkit/dsp/FILTER.h"

#include <complex>
#include <cstring>
#include <new>
#include <numbers>

#include "addons/effects/toolkit/dsp/FilterMemory.h"

namespace {

double* zeroedDoubles(std::int64_t count) {
    const auto bytes = static_cast<unsigned long>(count) * sizeof(double);
    auto* memory = static_cast<double*>(GetMem(bytes));
    if (memory != nullptr) {
        std::memset(memory, 0, bytes);
    }
    return memory;
}

void zero(double* values, std::int64_t count) {
    if (values != nullptr) {
        std::memset(values, 0, static_cast<std::size_t>(count) * sizeof(double));
    }
}

} // namespace

FILTER::FILTER() {
    setOrder(2);
}

FILTER::FILTER(std::int64_t order) {
    setOrder(order);
}

FILTER::~FILTER() {
    releaseArrays();
}

void FILTER::releaseArrays() {
    ReleaseMem(coef_);
    ReleaseMem(delay_);
    coef_ = nullptr;
    delay_ = nullptr;
}

// Order 5 gives evenOrder_ 4 and odd_ 1, so two sections with 10 coefficients and 8 delay values.
// Orders 0 and 1 need no arrays.
void FILTER::setOrder(std::int64_t order) {
    releaseArrays();
    order_ = order;
    evenOrder_ = (order / 2) * 2;
    odd_ = order % 2;
    if (order < 2) {
        return;
    }
    coef_ = zeroedDoubles(order / 2 * 5);
    delay_ = zeroedDoubles(evenOrder_ * 2);
    if (coef_ == nullptr || delay_ == nullptr) {
        // Without its arrays the filter must not claim the sections they would hold.
        releaseArrays();
        order_ = evenOrder_ = odd_ = 0;
        throw std::bad_alloc();
    }
}

void FILTER::adopt(std::int64_t order) {
    if (order == order_) {
        return;
    }
    // setOrder leaves the first-order values alone, so clear must follow to remove those of the
    // old order.
    setOrder(order);
    clear();
}

void FILTER::clear() {
    zero(coef_, sections() * 5);
    zero(delay_, evenOrder_ * 2);
    x1_ = y1_ = b0_ = b1_ = c1_ = 0.0;
}

void FILTER::clearDelay() {
    zero(delay_, evenOrder_ * 2);
    x1_ = y1_ = 0.0;
}

void FILTER::setDelay(double value) {
    for (std::int64_t i = 0; delay_ != nullptr && i < evenOrder_ * 2; ++i) {
        delay_[i] = value;
    }
    x1_ = y1_ = value;
}

double FILTER::cal(double x) {
    return cal(evenOrder_, x);
}

double FILTER::cal(std::int64_t n, double x) {
    // Rounds n down to whole sections and caps it at those present: n = 3 runs one section.
    // Skipped sections keep their delay values.
    const std::int64_t count = n < 2 ? 0 : (n / 2 < sections() ? n / 2 : sections());
    double y = x;
    for (std::int64_t i = 0; i < count; ++i) {
        const double* c = coef_ + 5 * i;
        double* d = delay_ + 4 * i;
        // Feedback is added, so c[3] and c[4] carry the opposite sign to a denominator written 1 +
        // a1·z⁻¹ + a2·z⁻².
        const double out = c[4] * d[3] + (c[3] * d[2] + (c[2] * d[1] + (c[1] * d[0] + c[0] * y)));
        // The older value is overwritten first; the other order would lose the previous sample.
        d[1] = d[0];
        d[0] = y;
        d[3] = d[2];
        d[2] = out;
        y = out;
    }
    if (odd_ != 0) {
        const double out = c1_ * y1_ + (b1_ * x1_ + b0_ * y);
        x1_ = y;
        y1_ = out;
        y = out;
    }
    return y;
}

namespace {

// The product of every section's response at the frequency.
std::complex<double> responseOf(const FILTER& filter, double f, double fs, bool& any) {
    // z1 is a delay of one sample at this frequency: at f = fs/4 it is -i, and z2 is -1.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * f / fs);
    const std::complex<double> z2 = z1 * z1;
    std::complex<double> h = 1.0;
    any = false;
    for (std::int64_t i = 0; i < filter.sections(); ++i) {
        const double* c = filter.sectionCoefficients(i);
        h *= (c[0] + c[1] * z1 + c[2] * z2) / (1.0 - c[3] * z1 - c[4] * z2);
        any = true;
    }
    if (filter.order() % 2 != 0) {
        h *= (filter.firstOrderB0() + filter.firstOrderB1() * z1) /
             (1.0 - filter.firstOrderC1() * z1);
        any = true;
    }
    return h;
}

} // namespace

double FILTER::power(double f, double fs) const {
    bool any = false;
    // std::norm is already the squared magnitude, hence the factor 10: a gain of 0.5 gives 0.25,
    // about -6 dB. Without sections the result is 0 dB.
    const double squared = std::norm(responseOf(*this, f, fs, any));
    return squared > 0.0 ? 10.0 * std::log10(squared) : -100.0;
}

double FILTER::phase(double f, double fs) const {
    bool any = false;
    const std::complex<double> h = responseOf(*this, f, fs, any);
    return any ? std::arg(h) : 0.0;
}

// Dividing by d makes the denominator's leading term 1. For 2 - z⁻¹ + 0.5·z⁻², pass d = 2, q1 = 1
// and q2 = -0.5, which stores 0.5 and -0.25.
void FILTER::setSection(std::int64_t i, double p0, double p1, double p2, double q1, double q2,
                        double d) {
    double* c = section(i);
    c[0] = p0 / d;
    c[1] = p1 / d;
    c[2] = p2 / d;
    c[3] = q1 / d;
    c[4] = q2 / d;
}

// Changes the section's gain equally at every frequency; the feedback terms, and so the poles,
// stay.
void FILTER::scaleNumerator(std::int64_t i, double factor) {
    double* c = section(i);
    c[0] *= factor;
    c[1] *= factor;
    c[2] *= factor;
}

// Leaves x1_ and y1_ alone, so the section can be retuned while running.
void FILTER::setFirstOrder(double b0, double b1, double c1) {
    b0_ = b0;
    b1_ = b1;
    c1_ = c1;
}
