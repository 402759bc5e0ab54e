#pragma once

#include <cstdint>
#include <vector>

// The reverb's parameters as the envelope calculator takes them.
struct SReverbParam {
    std::int16_t type = 0; // 1 room, 0 hall
    std::int16_t reverbTime = 0;
    std::int16_t initialDelay = 0;
    std::int16_t diffusion = 0;
    std::int16_t roomSize = 0;
    std::int16_t decay = 0;
    std::int16_t hpf = 0;
    std::int16_t lpf = 0;
    std::int16_t highRatio = 0;
    std::int16_t lowRatio = 0;
    std::int16_t lowFreq = 0;
    std::int16_t spare = 0;
};

inline constexpr SReverbParam kRoomStartParam{1, 2, 0, 9, 19, 26, 8, 50, 7, 10, 32, 64};
inline constexpr SReverbParam kHallStartParam{0, 26, 0, 10, 30, 51, 0, 43, 8, 12, 32, 64};

struct AttackCurve {
    std::int64_t length; // samples at 44100 Hz
    float slope;         // amplitude per sample
};
struct DecayCurve {
    std::int64_t amplitude; // at the row's start; each row covers 4000 samples
    float rate;             // per sample
};

// The reverb's amplitude envelope: a measured basic envelope of the reverb type (decibels, one
// value per millisecond), stretched in time to the reverb time, room size and decay and shifted
// right by the initial delay. Display values run 0..1: linear amplitude over the attack, a 60 dB
// scale over the decay. Only the parameters shape it, never audio.
class cSRevEnvelope {
public:
    void mSetSReverbParamAll(const SReverbParam* param);
    static float mCalcBasicEnvelope(const AttackCurve& attack, const DecayCurve* decay,
                                    std::int64_t rows, std::int64_t i);
    static float GetActualReverbTime(std::int16_t type, std::int16_t roomSize, std::int16_t index);
    void mCalcRatioForEnvelope();
    void mSetReverbTimeParam(std::int16_t v);
    void mSetRoomSizeParam(std::int16_t v);
    void mSetDecayParam(std::int16_t v);
    void mSetInitialDelayParam(std::int16_t v);
    float mGetEnvelope(float t) const;
    void mGetTimeEnvelope(float* out, float step, short count) const;

    const SReverbParam& param() const { return param_; }
    float k1() const { return k1_; }
    float k4() const { return k4_; }
    float delay() const { return delay_; }

private:
    SReverbParam param_;
    std::vector<float> basic_;
    float rt0_ = 0.0f;
    float delay_ = 0.0f;
    float attack_ = 0.0f;
    float lastRate_ = 0.0f;
    float q0_ = 0.0f;
    float peak_ = 0.0f; // the basic envelope's amplitude at the end of the attack
    float k1_ = 1.0f, k2_ = 0.0f, k3_ = 1.0f, k4_ = 0.0f;
    std::int16_t refDecay_ = 0;
};
