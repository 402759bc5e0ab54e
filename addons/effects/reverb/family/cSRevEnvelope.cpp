/*
 * Turns fixed attack and decay curves into a decibel table, one value per millisecond, and reads
 * it back at display times. mSetSReverbParamAll picks the room or hall curves and fills the table,
 * so it has to run before mGetEnvelope, which reads the table's last entry and needs one to exist.
 * The setters for reverb time, room size and decay leave the table alone and recompute the factors
 * k1_ to k4_, which map display time to table time. mGetTimeEnvelope then samples the result,
 * shifted by the initial delay.
 */
#include "addons/effects/reverb/family/cSRevEnvelope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

constexpr AttackCurve RoomAttackCurve{2808, 8.55235f};
constexpr DecayCurve RoomReleaseCurve[] = {{24015, -0.000244f},
                                           {9051, -0.000323f},
                                           {2489, -0.00032f},
                                           {691, -0.000324f},
                                           {189, -0.000318f}};
constexpr AttackCurve HallAttackCurve{8199, 2.593975f};
constexpr DecayCurve HallReleaseCurve[] = {
    {21268, -8.585911e-05f}, {15086, -5.561609e-05f}, {12077, -3.675003e-05f},
    {10426, -2.859895e-05f}, {9299, -9.654691e-05f},  {6320, -0.0001023373f},
    {4197, -7.413425e-05f},  {3120, -0.000141996f},   {1768, -0.0001444703f},
    {992, -3.194689e-05f},   {873, -8.717215e-05f},   {616, -3.38471e-05f},
    {538, -6.976134e-05f},   {407, -6.090552e-05f},   {319, -2.296696e-05f},
    {291, -5.450054e-05f},   {234, -1.770651e-05f},   {218, -8.159232e-06f},
    {211, -2.620852e-05f}};

// One reverb type's curves, with the settings at which they apply unstretched. These settings
// equal the type's start parameters, so the start state yields k1_ = k3_ = 1 and k2_ = 0.
struct TypeCurves {
    AttackCurve attack;
    const DecayCurve* decay;
    std::int64_t rows;
    std::int16_t roomSize, reverbTime, decayValue;
};
constexpr TypeCurves kRoom{
    RoomAttackCurve, RoomReleaseCurve, std::size(RoomReleaseCurve), 19, 2, 26};
constexpr TypeCurves kHall{
    HallAttackCurve, HallReleaseCurve, std::size(HallReleaseCurve), 30, 26, 51};

// Every type other than 1 takes the hall curves.
const TypeCurves& curvesOf(std::int16_t type) {
    return type == 1 ? kRoom : kHall;
}

// Steps widen with the index: 0.3 to 5.0 s by 0.1, 5.5 to 10 by 0.5, 11 to 20 by 1, then 25 and
// 30.
std::array<float, 70> makeReverbTimes() {
    std::array<float, 70> t{};
    for (int i = 0; i < 70; ++i) {
        if (i < 48)
            t[i] = 0.3f + 0.1f * static_cast<float>(i);
        else if (i < 58)
            t[i] = 5.5f + 0.5f * static_cast<float>(i - 48);
        else if (i < 68)
            t[i] = 11.0f + static_cast<float>(i - 58);
        else
            t[i] = i == 68 ? 25.0f : 30.0f;
    }
    return t;
}

std::array<float, 128> makeInitialDelays() {
    std::array<float, 128> t{};
    for (int i = 0; i < 128; ++i)
        t[i] = static_cast<float>(std::round((0.1 + i * 199.9 / 127) * 10.0) / 10.0);
    return t;
}

const std::array<float, 70> kReverbTimes = makeReverbTimes();
const std::array<float, 128> kInitialDelays = makeInitialDelays();

// Fixing the types to int16_t lets callers pass plain int literals, which std::clamp would refuse
// beside an int16_t.
std::int16_t limit(std::int16_t v, std::int16_t low, std::int16_t high) {
    return std::clamp(v, low, high);
}

} // namespace

float cSRevEnvelope::mCalcBasicEnvelope(const AttackCurve& attack, const DecayCurve* decay,
                                        std::int64_t rows, std::int64_t i) {
    const auto s = static_cast<std::int64_t>(static_cast<double>(i) * 0.001 * 44100);
    double x;
    // Both branches meet at the end of the attack: for the room, 2808 * 8.55235 is about 24015,
    // the first decay row's amplitude.
    if (s > attack.length) {
        const std::int64_t d = s - attack.length;
        // Selects the 4000-sample row: d = 9000 gives row 2, 1000 samples in. Past the table the
        // last row's decay simply continues.
        const std::int64_t k =
            std::min<std::int64_t>(static_cast<std::int64_t>(d * 0.00025), rows - 1);
        x = static_cast<double>(decay[k].amplitude) *
            std::exp(static_cast<double>(d - 4000 * k) * decay[k].rate);
    } else {
        x = static_cast<double>(s) * attack.slope;
    }
    // Zero amplitude has no logarithm, so -100 marks silence; mGetEnvelope tests for exactly this
    // value.
    return x <= 0 ? -100.0f : static_cast<float>(20.0 * std::log10(x));
}

float cSRevEnvelope::GetActualReverbTime(std::int16_t type, std::int16_t roomSize,
                                         std::int16_t index) {
    // Each room size step above the base adds 3.5 %, each below takes off 3.5 %, rounded to
    // milliseconds: room size 20 at index 2 gives 0.5 * 1.035 = 0.5175, so 0.518 s.
    const int d = (type == 1 ? 19 : 30) - roomSize;
    const double factor = d >= 1 ? std::pow(0.965, d) : std::pow(1.035, -d);
    const double seconds = kReverbTimes[static_cast<std::size_t>(limit(index, 0, 69))] * factor;
    return static_cast<float>(std::trunc(seconds * 1000 + 0.5) / 1000);
}

void cSRevEnvelope::mSetSReverbParamAll(const SReverbParam* param) {
    param_ = *param;
    const TypeCurves& c = curvesOf(param_.type);
    // The table's length in milliseconds: a row of 4000 samples lasts 90.7 ms, so the room gets
    // 453.5 + 63.67, cut to 517 entries.
    const auto n = static_cast<std::int64_t>(static_cast<double>(c.rows) * 90.7 +
                                             static_cast<double>(c.attack.length) * 0.022675);
    attack_ = static_cast<float>(static_cast<double>(c.attack.length) * 0.022675);
    basic_.assign(static_cast<std::size_t>(std::max<std::int64_t>(n, 3)), 0.0f);
    for (std::size_t i = 1; i < basic_.size(); ++i)
        basic_[i] = mCalcBasicEnvelope(c.attack, c.decay, c.rows, static_cast<std::int64_t>(i));
    // Sample 0 would be silence at -100 dB and distort interpolation in the first millisecond, so
    // entry 0 continues the line through entries 1 and 2. This is why the table holds at least 3
    // entries.
    basic_[0] = basic_[1] - (basic_[2] - basic_[1]);
    lastRate_ = static_cast<float>(c.decay[c.rows - 1].rate * 0.001 * 44100);
    rt0_ = GetActualReverbTime(param_.type, c.roomSize, c.reverbTime) * 1000;
    q0_ = attack_ / rt0_;
    refDecay_ = c.decayValue;
    const float p = basic_[std::min(static_cast<std::size_t>(attack_), basic_.size() - 1)];
    peak_ = p == -100.0f ? 0.0f : std::pow(10.0f, p / 20);
    mCalcRatioForEnvelope();
}

// Solves for two straight lines that meet at the peak: display time k4_ maps to attack_, and rt
// maps to rt0_. With room decay 63, e * q0_ is about 0.65, so the cap of 0.4 puts the peak at 200
// ms of a 500 ms reverb time.
void cSRevEnvelope::mCalcRatioForEnvelope() {
    const float rt = GetActualReverbTime(param_.type, param_.roomSize, param_.reverbTime) * 1000;
    const float e = std::exp(static_cast<float>(param_.decay - refDecay_) * 0.044f);
    const float a = std::min(e * q0_, 0.4f);
    k1_ = (1 - q0_) * (rt0_ / rt) / (1 - a);
    k4_ = a * rt;
    k3_ = attack_ / k4_;
    k2_ = attack_ - k4_ * k1_;
}

void cSRevEnvelope::mSetReverbTimeParam(std::int16_t v) {
    param_.reverbTime = limit(v, 0, 69);
    mCalcRatioForEnvelope();
}

void cSRevEnvelope::mSetRoomSizeParam(std::int16_t v) {
    param_.roomSize = limit(v, 0, 31);
    mCalcRatioForEnvelope();
}

void cSRevEnvelope::mSetDecayParam(std::int16_t v) {
    param_.decay = limit(v, 0, 63);
    mCalcRatioForEnvelope();
}

// The delay only shifts the samples in mGetTimeEnvelope, so the factors need no update.
void cSRevEnvelope::mSetInitialDelayParam(std::int16_t v) {
    param_.initialDelay = limit(v, 0, 127);
    delay_ = kInitialDelays[static_cast<std::size_t>(param_.initialDelay)];
}

// Expects t >= 0, since t becomes a table index; mGetTimeEnvelope filters out earlier times.
float cSRevEnvelope::mGetEnvelope(float t) const {
    const float tb = t <= k4_ ? k3_ * t : k1_ * t + k2_;
    const auto n = static_cast<std::int64_t>(basic_.size());
    const auto i = static_cast<std::int64_t>(tb);
    float level;
    if (i >= n - 1) {
        // The factor 20 / ln 10 turns the exponential rate into decibels.
        level = (tb - static_cast<float>(n)) * lastRate_ * 8.685889638f + basic_.back();
    } else {
        const float f = tb - static_cast<float>(i);
        level = basic_[static_cast<std::size_t>(i)] * (1 - f) +
                basic_[static_cast<std::size_t>(i + 1)] * f;
    }
    if (t <= k4_) {
        const float amplitude = level == -100.0f ? 0.0f : std::pow(10.0f, level / 20);
        return peak_ > 0 ? amplitude / peak_ : 0.0f;
    }
    // Maps 30 dB to 0 and 90 dB to 1.
    return std::clamp((level - 30) / 60, 0.0f, 1.0f);
}

void cSRevEnvelope::mGetTimeEnvelope(float* out, float step, short count) const {
    if (count < 1)
        return;
    const float peak = k4_ + delay_;
    // Offsets the grid so that one sample falls exactly on the peak, which a coarse step could
    // otherwise miss. step must not be zero.
    const float o = peak - std::trunc(peak / step) * step;
    for (short j = 0; j < count; ++j) {
        const float t = static_cast<float>(j) * step - delay_ + o;
        out[j] = t < 0 ? 0.0f : mGetEnvelope(t);
    }
}
