#pragma once

#include "addons/effects/toolkit/model/YOldPluginCore.h"

// The DSP core of the effects without meters: audio through unchanged. The editor never runs it
// (the instrument makes the sound), but the effect model carries a core as every effect does.
class ZlmPassThroughCore : public YOldPluginCore {
public:
    using YOldPluginCore::YOldPluginCore;

    void setSampleRate(double rate) override { sampleRate_ = rate; }
    void DoProcess(float** inputs, float** outputs, std::int64_t frames) override {
        for (std::int64_t i = 0; i < frames; ++i) {
            outputs[0][i] = inputs[0][i];
            outputs[1][i] = inputs[1][i];
        }
    }
    double sampleRate() const { return sampleRate_; }

private:
    double sampleRate_ = 44100.0;
};
