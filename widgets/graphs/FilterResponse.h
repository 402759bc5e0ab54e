#pragma once

#include <cstdint>
#include <vector>

// The response of the instrument's filter types, from a digital model of its state-variable
// sections at 44100 Hz, one value per pixel column in dB times 512.
struct T_GAINGRAPH_AREA_J5V {
    // One per column; filled by Calc_EQGain_J5V.
    std::vector<std::int32_t> values;
    int count = 0;
    // The columns span these cutoff values.
    std::int16_t axisStart = -2;
    std::int16_t axisEnd = 258;
};

// The instrument's filter type ids; Thru (18) and unknown ids have a flat response.
enum EFilterType : int {
    kLpf24D = 0,
    kLpf24A = 1,
    kLpf18 = 2,
    kLpf18S = 3,
    kLpf12 = 4,
    kLpf6 = 5,
    kHpf24D = 6,
    kHpf12A = 7,
    kBpf12D = 8,
    kBpfw = 9,
    kBpf6 = 10,
    kBef12 = 11,
    kBef6 = 12,
    kDualLpf = 13,
    kDualHpf = 14,
    kDualBpf = 15,
    kDualBef = 16,
    kLpf12Bpf6 = 17,
    kThru = 18
};

namespace FilterResponse {

inline constexpr double kSampleRate = 44100;
inline constexpr double kPi = 3.1415926535;
// The damping at resonance 0.
inline constexpr double kQ0 = 1.9952623149688795;
inline constexpr double kMaxCutoffHz = 22050;

// The frequency of a cutoff value: 0.88355125 * 2^(5 * value / 128) Hz.
double frequencyOf(double cutoffValue);
// The cutoff value a column stands for.
int columnValue(const T_GAINGRAPH_AREA_J5V& area, int column);
// The damping of a resonance value.
double damping(int resonance);
// The second section's cutoff of the dual types (and Lpf18S, Bpfw), limited to 22050 Hz; for
// Bpfw the first section's cutoff moves down as the second one moves up (firstHz).
double secondCutoff(int type, int cutoff, int resonance, int distance, double& firstHz);

// Fills every column of the area (allocating nothing); true.
bool calculate(T_GAINGRAPH_AREA_J5V& area, int type, int cutoff, int resonance, int distance);

// Single terms of the same kind at w = fraction of the Nyquist frequency * pi, in dB (with the
// response's guards); GetAmplitude3 and the dual ones are sums of two sections.
double GetAmplitude1(double a, double b, double c, double d, double f);
double GetAmplitude2(double a, double b, double c, double d, double e, double g, double f);
double GetAmplitude3(double p0, double p1, double p2, double r0, double r1, double r2, double s0,
                     double s1, double s2, double t0, double t1, double t2, double f);
double GetAmplitudeLpf1(double a, double f);
double GetAmplitudeHpf1(double a, double f);
double GetAmplitudeLpf(double a, double b, double f);
double GetAmplitudeBpf(double a, double b, double f);
double GetAmplitudeHpf(double a, double b, double f);
double GetAmplitudeBef(double a, double b, double f);
double GetAmplitudePeekDip(double a, double b, double c, double f);
double GetAmplitudeBpf2(double a, double b, double c, double f);
double GetAmplitudeLsf(double a, double b, double c, double d, double f);
double GetAmplitudeHsf(double a, double b, double c, double d, double f);
double GetAmplitudeDualLpf(double a, double b, double c, double f);
double GetAmplitudeDualBpf(double a, double b, double c, double f);
double GetAmplitudeDualHpf(double a, double b, double c, double f);
double GetAmplitudeLpfBpf(double a, double b, double c, double f);

} // namespace FilterResponse
