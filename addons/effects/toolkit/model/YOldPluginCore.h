#pragma once

#include "addons/effects/toolkit/model/YPluginCore.h"

class YOldEffect_vst_rack_qx;

// The DSP cores of this system's effects: the toolkit's calls become the lower-case hooks that
// each effect's DSP class overrides.
class YOldPluginCore : public YPluginCore {
public:
    explicit YOldPluginCore(YEffect* effect);

    void DoProcess(float**, float**, std::int64_t) override {}
    void SetParameter(std::int64_t index, float zkit) override { setParameter(index, zkit); }
    void SetProgram(std::int64_t program) override { setProgram(program); }
    void SetSampleRate(double rate) override { setSampleRate(rate); }
    void SetBlockSize(std::int64_t frames) override { setBlockSize(frames); }
    void StartProcess() override {}
    void StopProcess() override {}
    void Resume() override { resume(); }
    void Suspend() override { suspend(); }

    virtual void setParameter(std::int64_t, float) {}
    virtual void setProgram(std::int64_t) {}
    virtual void setSampleRate(double) {}
    virtual void setBlockSize(std::int64_t) {}
    virtual void resume() {}
    virtual void suspend() {}

    // The effect when it is one of this system's effects, else null.
    YOldEffect_vst_rack_qx* oldEffect() const { return oldEffect_; }

private:
    YOldEffect_vst_rack_qx* oldEffect_;
};
