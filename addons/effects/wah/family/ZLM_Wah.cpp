#include "addons/effects/wah/family/ZLM_Wah.h"

#include "addons/effects/toolkit/buffers/YOldMidiEvent_vst_rack_qx.h"
#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"

ZLM_Wah::ZLM_Wah(YEffect* effect, std::int64_t midiIndex)
    : YOldPluginCore(effect), midiIndex_(midiIndex), meter_(std::make_unique<MyVuMater>(44100.0)) {}

void ZLM_Wah::suspend() {
    meter_->clearVu();
    if (oldEffect() != nullptr)
        oldEffect()->resetVuValue(0, 0.0f);
}

void ZLM_Wah::setParameter(std::int64_t index, float value) {
    if (index != midiIndex_ || oldEffect() == nullptr)
        return;
    if (YOldMidiEvent_vst_rack_qx* midi = oldEffect()->GetMIDIEvent())
        midi->SetControlChangeNumber(static_cast<std::int16_t>(value));
}

void ZLM_Wah::DoProcess(float** inputs, float** outputs, std::int64_t frames) {
    YOldMidiEvent_vst_rack_qx* midi =
        oldEffect() != nullptr ? oldEffect()->GetMIDIEvent() : nullptr;
    meter_->setSampleframes(frames);
    for (std::int64_t i = 0; i < frames; ++i) {
        outputs[0][i] = inputs[0][i];
        outputs[1][i] = inputs[1][i];
        const double control =
            midi != nullptr ? static_cast<double>(midi->GetControlValue(i)) : 0.0;
        meter_->setValue(control / 127.0);
    }
    if (oldEffect() != nullptr)
        oldEffect()->setVuValue(0, static_cast<float>(meter_->level()));
}
