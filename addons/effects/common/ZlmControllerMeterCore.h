#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "addons/effects/toolkit/dsp/MyVuMater.h"
#include "addons/effects/toolkit/model/YOldPluginCore.h"

// The DSP core of the effects with level meters (the wahs and the compressor). It passes audio
// through unchanged and meters the selected MIDI controller's value on one or two level
// channels; the editor never runs it (its meters show the instrument's), but the effect model
// carries it as every effect does.
class ZlmControllerMeterCore : public YOldPluginCore {
public:
    static constexpr std::int64_t kMaxMeters = 2;

    // midiIndex: the parameter that selects the controller; meters: 1 or 2.
    ZlmControllerMeterCore(YEffect* effect, std::int64_t midiIndex, std::int64_t meters);

    void setSampleRate(double rate) override { sampleRate_ = rate; }
    // Clears each meter and its level channel, in channel order.
    void suspend() override;
    void resume() override {}
    // Only the controller parameter, and only when the effect has a MIDI buffer.
    void setParameter(std::int64_t index, float value) override;
    void DoProcess(float** inputs, float** outputs, std::int64_t frames) override;

    double sampleRate() const { return sampleRate_; }
    std::int64_t meterCount() const { return meterCount_; }
    const MyVuMater& meter(std::int64_t channel) const { return *meters_[channel]; }

private:
    std::int64_t midiIndex_;
    std::int64_t meterCount_;
    double sampleRate_ = 44100.0;
    std::array<std::unique_ptr<MyVuMater>, kMaxMeters> meters_;
};
