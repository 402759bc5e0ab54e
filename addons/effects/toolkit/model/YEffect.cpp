#include "addons/effects/toolkit/model/YEffect.h"

#include "addons/effects/toolkit/buffers/YMidiEvent.h"
#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/model/HPX_PropertyCodes.h"
#include "addons/effects/toolkit/model/YPluginCore.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

namespace {

template <typename T> bool writeOut(void* out, const T& value) {
    *static_cast<T*>(out) = value;
    return true;
}

} // namespace

void YEffect::DoDispose() {
    Dispose();
    SetPluginCore(nullptr);
    SetParameterStorage(nullptr);
    SetVuBuffer(nullptr);
    SetMidiEvent(nullptr);
}

void YEffect::DoSetPluginCore(YPluginCore* core) {
    if (core == core_) {
        return;
    }
    SetPluginCore(core);
    if (core == nullptr) {
        return;
    }
    core->SetVuBuffer(vuBuffer_);
    core->SetMidiEvent(midiEvent_);
    core->SetChannels(inputChannels_, outputChannels_);
    core->SetSampleRate(sampleRate_);
    core->SetBlockSize(blockSize_);
    core->SetBypass(bypass_);
    // Without a storage the core has no program to take; it keeps its own defaults.
    if (storage_ == nullptr) {
        return;
    }
    core->SetProgram(storage_->GetProgram());
    for (std::int64_t i = 0; i < storage_->GetNumParameters(); ++i) {
        core->SetParameter(i, storage_->GetZKitValue(i));
    }
}

void YEffect::DoSetParameterStorage(YJ5VParameterStorage* storage,
                                    const HPX_ParameterDefine* defines, const HPX_BankDefine* banks,
                                    std::int64_t programs, std::int64_t parameters) {
    if (storage == storage_) {
        return;
    }
    if (storage != nullptr) {
        storage->Create(defines, banks, programs, parameters);
        programValues_ = storage->ConstGetNormalizedValueList();
        currentValues_ = programValues_;
    }
    SetParameterStorage(storage);
    DoSetProgram(0);
}

bool YEffect::SetEffectProperty(std::int64_t, const void*) {
    return false;
}

bool YEffect::GetEffectProperty(std::int64_t code, void* out) {
    if (out == nullptr) {
        return false;
    }
    switch (code) {
    case EffectProperty_Effect:
        return writeOut<YEffect*>(out, this);
    case EffectProperty_PluginCore:
        return writeOut(out, core_);
    case EffectProperty_ParameterStorage:
        return writeOut(out, storage_);
    case EffectProperty_VuBuffer:
        return writeOut(out, vuBuffer_);
    case EffectProperty_MidiEvent:
        return writeOut(out, midiEvent_);
    case EffectProperty_SampleRate:
        return writeOut(out, sampleRate_);
    case EffectProperty_BlockSize:
        return writeOut(out, blockSize_);
    case EffectProperty_Bypass:
        return writeOut(out, bypass_);
    case EffectProperty_OutputLatency:
        return writeOut(out, outputLatency_);
    case EffectProperty_TimeInfo:
        GetTimeInfo(*static_cast<HPX_TimeInfo*>(out));
        return true;
    default:
        return false;
    }
}

bool YEffect::SetEditorProperty(std::int64_t code, const void* data) {
    return wrapper_ != nullptr && wrapper_->HPX_SetEditorProperty(code, data);
}

bool YEffect::GetEditorProperty(std::int64_t code, void* out) {
    return wrapper_ != nullptr && wrapper_->HPX_GetEditorProperty(code, out);
}

void YEffect::DoProcess(float** inputs, float** outputs, std::int64_t frames) {
    if (vuBuffer_ != nullptr) {
        vuBuffer_->SetOffsetFrame(outputLatency_);
    }
    if (midiEvent_ != nullptr) {
        midiEvent_->BeginProcess();
    }
    if (core_ != nullptr) {
        core_->DoProcess(inputs, outputs, frames);
    }
    if (vuBuffer_ != nullptr) {
        vuBuffer_->DecFrame(frames);
    }
    if (midiEvent_ != nullptr) {
        midiEvent_->EndProcess();
    }
}

void YEffect::SetChannels(std::int64_t inputs, std::int64_t outputs) {
    if (inputs == inputChannels_ && outputs == outputChannels_) {
        return;
    }
    if (core_ != nullptr) {
        core_->SetChannels(inputs, outputs);
    }
    inputChannels_ = inputs;
    outputChannels_ = outputs;
}

void YEffect::AddMidiEvent(int status, int data1, int data2, std::int64_t frame) {
    if (midiEvent_ != nullptr) {
        midiEvent_->AddEvent(status, data1, data2, frame);
    }
}

void YEffect::DoSetParameter(std::int64_t index, float value) {
    if (index >= 0 && index < static_cast<std::int64_t>(currentValues_.size())) {
        currentValues_[static_cast<std::size_t>(index)] = value;
    }
    SetParameter(index, value);
    if (storage_ == nullptr) {
        return;
    }
    if (index == 0) {
        programLoad_ = true;
        lastIndex_ = 0;
        return;
    }
    if (index == lastIndex_ + 1) {
        lastIndex_ = index;
        if (programLoad_ && index == storage_->GetNumParameters() - 1) {
            ProgramChange();
            programLoad_ = false;
        }
        return;
    }
    programLoad_ = false;
    lastIndex_ = index;
}

void YEffect::DoSetProgram(std::int64_t program) {
    if (core_ != nullptr) {
        core_->SetProgram(program);
    }
    if (storage_ != nullptr) {
        storage_->SetProgram(program);
        programValues_ = storage_->ConstGetNormalizedValueList();
        for (std::size_t i = 0; i < programValues_.size(); ++i) {
            DoSetParameter(static_cast<std::int64_t>(i), programValues_[i]);
        }
    }
    SetProgram(program);
}

void YEffect::SetSampleRate(double rate) {
    if (core_ != nullptr) {
        core_->SetSampleRate(rate);
    }
    sampleRate_ = rate;
    SetEditorProperty(EditorProperty_SampleRate, &sampleRate_);
}

void YEffect::SetBlockSize(std::int64_t frames) {
    if (core_ != nullptr) {
        core_->SetBlockSize(frames);
    }
    blockSize_ = frames;
    SetEditorProperty(EditorProperty_BlockSize, &blockSize_);
}

void YEffect::SetBypass(bool on) {
    if (core_ != nullptr) {
        core_->SetBypass(on);
    }
    bypass_ = on;
    SetEditorProperty(EditorProperty_Bypass, &bypass_);
}

void YEffect::StartProcess() {
    if (core_ != nullptr) {
        core_->StartProcess();
    }
    SetEditorProperty(EditorProperty_StartProcess, nullptr);
}

void YEffect::StopProcess() {
    if (core_ != nullptr) {
        core_->StopProcess();
    }
    SetEditorProperty(EditorProperty_StopProcess, nullptr);
}

std::int64_t YEffect::GetInitialDelayFrame() const {
    return core_ != nullptr ? core_->GetInitialDelayFrame() : 0;
}

std::int64_t YEffect::GetTailFrame() const {
    return core_ != nullptr ? core_->GetTailFrame() : 0;
}

void YEffect::ParameterInfoChanged(std::int64_t index) {
    if (wrapper_ != nullptr) {
        wrapper_->HPX_ParameterInfoChanged(index);
    }
    SetEditorProperty(EditorProperty_ParameterInfoChanged, &index);
}

HPX_TimeInfo& YEffect::GetTimeInfo(HPX_TimeInfo& info) {
    return wrapper_ != nullptr ? wrapper_->HPX_GetTimeInfo(info) : info;
}

void YEffect::SetPluginCore(YPluginCore* core) {
    if (core == core_) {
        return;
    }
    delete core_;
    core_ = core;
    SetEditorProperty(EditorProperty_PluginCore, core_);
}

void YEffect::SetParameterStorage(YJ5VParameterStorage* storage) {
    if (storage == storage_) {
        return;
    }
    delete storage_;
    storage_ = storage;
    SetEditorProperty(EditorProperty_ParameterStorage, storage_);
}

void YEffect::SetVuBuffer(YVuBuffer* buffer) {
    if (buffer == vuBuffer_) {
        return;
    }
    delete vuBuffer_;
    vuBuffer_ = buffer;
    SetEditorProperty(EditorProperty_VuBuffer, vuBuffer_);
    if (core_ != nullptr) {
        core_->SetVuBuffer(vuBuffer_);
    }
}

void YEffect::SetMidiEvent(YMidiEvent* buffer) {
    if (buffer == midiEvent_) {
        return;
    }
    delete midiEvent_;
    midiEvent_ = buffer;
    SetEditorProperty(EditorProperty_MidiEvent, midiEvent_);
    if (core_ != nullptr) {
        core_->SetMidiEvent(midiEvent_);
    }
}

YVuBuffer* YEffect::CreateVuBuffer(std::int64_t channels) {
    return new YVuBuffer(channels, 0.0f);
}

YMidiEvent* YEffect::CreateMidiEvent() {
    return new YMidiEvent;
}

float YEffect::GetParameter(std::int64_t index) {
    return storage_ != nullptr ? storage_->GetNormalizedValue(index) : 0.0f;
}

// Without a storage the core hears the value as it came: there is no range to convert it by.
void YEffect::SetParamNormalizedValue(std::int64_t index, float value) {
    if (storage_ != nullptr) {
        storage_->SetNormalizedValue(index, value);
    }
    if (core_ != nullptr) {
        core_->SetParameter(index, storage_ != nullptr ? storage_->GetZKitValue(index) : value);
    }
}

void YEffect::SetParamZKitValue(std::int64_t index, float zkit) {
    if (storage_ != nullptr) {
        storage_->SetZKitValue(index, zkit);
    }
    if (core_ != nullptr) {
        core_->SetParameter(index, zkit);
    }
}

void YEffect::SetParamBoolValue(std::int64_t index, bool on) {
    if (storage_ != nullptr) {
        storage_->SetBoolValue(index, on);
    }
    if (core_ != nullptr) {
        core_->SetParameter(index, on ? 1.0f : 0.0f);
    }
}

void YEffect::SetParamItemizedValue(std::int64_t index, std::int64_t item) {
    if (storage_ != nullptr) {
        storage_->SetItemizedValue(index, item);
    }
    if (core_ != nullptr) {
        core_->SetParameter(index, static_cast<float>(item));
    }
}
