#pragma once

#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/interfaces/YEffectWrapper.h"
#include "addons/effects/toolkit/storage/HPX_StorageRecords.h"

class YJ5VParameterStorage;
class YMidiEvent;
class YPluginCore;
class YVuBuffer;

// One effect block of the instrument as the toolkit models it. It owns its DSP core, parameter
// storage, VU buffer and MIDI buffer, reaches the host only through its wrapper and the toolkit
// editor only through editor properties. In the editor it processes no audio: it mirrors the
// instrument's values and lends its VU buffer to the meter.
//
// The owner calls DoDispose before deleting an effect; the destructor keeps the companions.
class YEffect {
public:
    explicit YEffect(YEffectWrapper* wrapper) : wrapper_(wrapper) {}
    YEffect(const YEffect&) = delete;
    YEffect& operator=(const YEffect&) = delete;
    virtual ~YEffect() = default;

    virtual YEffectWrapper* GetEffectWrapper() const { return wrapper_; }
    virtual void DoInitialize() { Initialize(); }
    // Dispose, then drops (and deletes) core, storage, VU buffer and MIDI buffer in this order.
    virtual void DoDispose();
    // Hands the core every setting and the current program's values.
    virtual void DoSetPluginCore(YPluginCore* core);
    // Builds the storage from the effect's tables, then loads program 0.
    virtual void DoSetParameterStorage(YJ5VParameterStorage* storage,
                                       const HPX_ParameterDefine* defines,
                                       const HPX_BankDefine* banks, std::int64_t programs,
                                       std::int64_t parameters);
    virtual void DoCreateVuBuffer(std::int64_t channels) { SetVuBuffer(CreateVuBuffer(channels)); }
    virtual void DoDisposeVuBuffer() { SetVuBuffer(nullptr); }
    virtual void DoCreateMidiEvent() { SetMidiEvent(CreateMidiEvent()); }
    virtual void DoDisposeMidiEvent() { SetMidiEvent(nullptr); }
    virtual bool SetEffectProperty(std::int64_t code, const void* data);
    // True when out was written; a missing companion is written as null.
    virtual bool GetEffectProperty(std::int64_t code, void* out);
    virtual bool SetEditorProperty(std::int64_t code, const void* data);
    virtual bool GetEditorProperty(std::int64_t code, void* out);
    virtual void DoProcess(float** inputs, float** outputs, std::int64_t frames);
    virtual void SetChannels(std::int64_t inputs, std::int64_t outputs);
    virtual void AddMidiEvent(int status, int data1, int data2, std::int64_t frame);
    // A run of calls for indexes 0, 1, ... N-1 in this order ends with one ProgramChange.
    virtual void DoSetParameter(std::int64_t index, float value);
    virtual float DoGetParameter(std::int64_t index) { return GetParameter(index); }
    // Loads a program: every parameter in index order, then the SetProgram hook.
    virtual void DoSetProgram(std::int64_t program);
    virtual void SetSampleRate(double rate);
    virtual void SetBlockSize(std::int64_t frames);
    virtual void SetBypass(bool on);
    virtual void SetOutputLatencyFrame(std::int64_t frames) { outputLatency_ = frames; }
    virtual void StartProcess();
    virtual void StopProcess();
    virtual void Idle() {}
    virtual std::int64_t GetInitialDelayFrame() const;
    virtual std::int64_t GetTailFrame() const;
    virtual void ParameterInfoChanged(std::int64_t index);
    virtual HPX_TimeInfo& GetTimeInfo(HPX_TimeInfo& info);
    virtual void Initialize() {}
    virtual void Dispose() {}
    // Each deletes the present companion, keeps the new one and tells the editor.
    virtual void SetPluginCore(YPluginCore* core);
    virtual void SetParameterStorage(YJ5VParameterStorage* storage);
    virtual void SetVuBuffer(YVuBuffer* buffer);
    virtual void SetMidiEvent(YMidiEvent* buffer);
    virtual YVuBuffer* CreateVuBuffer(std::int64_t channels);
    virtual YMidiEvent* CreateMidiEvent();
    virtual void SetParameter(std::int64_t index, float value) {
        SetParamNormalizedValue(index, value);
    }
    virtual float GetParameter(std::int64_t index);
    // Hooks at the end of a program load.
    virtual void SetProgram(std::int64_t) {}
    virtual void ProgramChange() {}
    virtual void SetParamNormalizedValue(std::int64_t index, float value);
    virtual void SetParamZKitValue(std::int64_t index, float zkit);
    virtual void SetParamBoolValue(std::int64_t index, bool on);
    virtual void SetParamItemizedValue(std::int64_t index, std::int64_t item);

    bool CanCreate() const { return true; }

    YPluginCore* pluginCore() const { return core_; }
    YJ5VParameterStorage* parameterStorage() const { return storage_; }
    YVuBuffer* vuBuffer() const { return vuBuffer_; }
    YMidiEvent* midiEvent() const { return midiEvent_; }
    std::int64_t outputLatency() const { return outputLatency_; }
    const std::vector<float>& programValues() const { return programValues_; }
    const std::vector<float>& currentValues() const { return currentValues_; }

private:
    YEffectWrapper* wrapper_;
    YPluginCore* core_ = nullptr;
    YJ5VParameterStorage* storage_ = nullptr;
    YVuBuffer* vuBuffer_ = nullptr;
    YMidiEvent* midiEvent_ = nullptr;
    std::vector<float> programValues_;
    std::vector<float> currentValues_;
    bool programLoad_ = false;
    std::int64_t lastIndex_ = 0;
    std::int64_t inputChannels_ = 1;
    std::int64_t outputChannels_ = 1;
    double sampleRate_ = 44100.0;
    std::int64_t blockSize_ = 1024;
    bool bypass_ = false;
    std::int64_t outputLatency_ = 0;
};
