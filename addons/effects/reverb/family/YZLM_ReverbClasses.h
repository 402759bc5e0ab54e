#pragma once

#include <algorithm>
#include <cstdint>

#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"
#include "addons/effects/toolkit/model/YOldPluginCore.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The reverbs' effect and storage: the toolkit's, with no behaviour of their own.
class YZLM_ReverbEffect : public YOldEffect_vst_rack_qx {
public:
    using YOldEffect_vst_rack_qx::YOldEffect_vst_rack_qx;
};

class YZLM_ReverbStorage : public YJ5VParameterStorage {};

// The reverbs' DSP core: the editor never runs it; the effect model carries one, and it passes
// both channels through unchanged.
class ZLM_RevCore : public YOldPluginCore {
public:
    explicit ZLM_RevCore(YEffect* effect) : YOldPluginCore(effect) {}
    void setSampleRate(double rate) override { sampleRate_ = rate; }
    void DoProcess(float** inputs, float** outputs, std::int64_t frames) override {
        for (int c = 0; c < 2; ++c)
            std::copy(inputs[c], inputs[c] + std::max<std::int64_t>(frames, 0), outputs[c]);
    }
    double sampleRate() const { return sampleRate_; }

private:
    double sampleRate_ = 44100.0;
};

class ZLM_RevRoom : public ZLM_RevCore {
public:
    using ZLM_RevCore::ZLM_RevCore;
};

class ZLM_RevHall : public ZLM_RevCore {
public:
    using ZLM_RevCore::ZLM_RevCore;
};
