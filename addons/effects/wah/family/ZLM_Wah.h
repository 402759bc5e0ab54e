#pragma once

#include <cstdint>
#include <memory>

#include "addons/effects/toolkit/dsp/MyVuMater.h"
#include "addons/effects/toolkit/model/YOldPluginCore.h"

// The wahs' DSP core. It passes audio through unchanged and meters the selected MIDI
// controller's value; the editor never runs it (its LED shows the instrument's meter), but the
// effect model carries it as every effect does.
class ZLM_Wah : public YOldPluginCore {
public:
    // midiIndex: the parameter that selects the controller.
    ZLM_Wah(YEffect* effect, std::int64_t midiIndex);

    void setSampleRate(double rate) override { sampleRate_ = rate; }
    void suspend() override;
    void resume() override {}
    void setParameter(std::int64_t index, float value) override;
    void DoProcess(float** inputs, float** outputs, std::int64_t frames) override;

    double sampleRate() const { return sampleRate_; }
    const MyVuMater& meter() const { return *meter_; }

private:
    std::int64_t midiIndex_;
    double sampleRate_ = 44100.0;
    std::unique_ptr<MyVuMater> meter_;
};
