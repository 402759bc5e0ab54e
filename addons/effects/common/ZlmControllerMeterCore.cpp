/*
 * Copies two audio channels through unchanged while feeding the chosen MIDI controller's value to
 * the meters, then hands the meter levels to the effect once per block. setParameter picks the
 * controller on the same MIDI event object that DoProcess later reads sample by sample. Without an
 * effect the audio still passes and the meters take zero, but no level is handed on.
 */
#include "addons/effects/common/ZlmControllerMeterCore.h"

#include "addons/effects/toolkit/buffers/YOldMidiEvent_vst_rack_qx.h"
#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"

#include <algorithm>

// The count is clamped before any meter is made, so 0 becomes 1 and 5 becomes 2. Slots from
// meterCount_ up stay null, which is why the loops here stop there and not at kMaxMeters.
ZlmControllerMeterCore::ZlmControllerMeterCore(YEffect* effect, std::int64_t midiIndex,
                                               std::int64_t meters)
    : YOldPluginCore(effect), midiIndex_(midiIndex),
      meterCount_(std::clamp<std::int64_t>(meters, 1, kMaxMeters)) {
    for (std::int64_t i = 0; i < meterCount_; ++i)
        meters_[i] = std::make_unique<MyVuMater>(44100.0);
}

void ZlmControllerMeterCore::suspend() {
    for (std::int64_t i = 0; i < meterCount_; ++i) {
        meters_[i]->clearVu();
        if (oldEffect() != nullptr)
            oldEffect()->resetVuValue(i, 0.0f);
    }
}

void ZlmControllerMeterCore::setParameter(std::int64_t index, float value) {
    if (index != midiIndex_ || oldEffect() == nullptr)
        return;
    if (YOldMidiEvent_vst_rack_qx* midi = oldEffect()->GetMIDIEvent())
        midi->SetControlChangeNumber(static_cast<std::int16_t>(value));
}

void ZlmControllerMeterCore::DoProcess(float** inputs, float** outputs, std::int64_t frames) {
    YOldMidiEvent_vst_rack_qx* midi =
        oldEffect() != nullptr ? oldEffect()->GetMIDIEvent() : nullptr;
    for (std::int64_t m = 0; m < meterCount_; ++m)
        meters_[m]->setSampleframes(frames);
    for (std::int64_t i = 0; i < frames; ++i) {
        outputs[0][i] = inputs[0][i];
        outputs[1][i] = inputs[1][i];
        const double control =
            midi != nullptr ? static_cast<double>(midi->GetControlValue(i)) : 0.0;
        // Scales 0..127 to 0..1, so 64 gives about 0.504; both channels of a two-meter core get
        // the same value.
        for (std::int64_t m = 0; m < meterCount_; ++m)
            meters_[m]->setValue(control / 127.0);
    }
    if (oldEffect() == nullptr)
        return;
    for (std::int64_t m = 0; m < meterCount_; ++m)
        oldEffect()->setVuValue(m, static_cast<float>(meters_[m]->level()));
}
