#pragma once

#include <cstdint>

class YEffect;
class YMidiEvent;
class YVuBuffer;

// The base of every DSP core. The effect and the buffers are the effect's; the core only uses
// them. In the editor a core receives parameters and programs and never processes audio.
class YPluginCore {
public:
    explicit YPluginCore(YEffect* effect) : effect_(effect) {}
    YPluginCore(const YPluginCore&) = delete;
    YPluginCore& operator=(const YPluginCore&) = delete;
    virtual ~YPluginCore() = default;

    virtual void SetVuBuffer(YVuBuffer* buffer) { vuBuffer_ = buffer; }
    virtual void SetMidiEvent(YMidiEvent* buffer) { midiEvent_ = buffer; }
    // The only way to Suspend and Resume.
    virtual void SetBypass(bool on);
    virtual void DoProcess(float** inputs, float** outputs, std::int64_t frames);
    virtual void SetParameter(std::int64_t index, float zkit);
    virtual void SetProgram(std::int64_t program);
    virtual void SetChannels(std::int64_t inputs, std::int64_t outputs);
    virtual void SetSampleRate(double rate);
    virtual void SetBlockSize(std::int64_t frames);
    virtual void StartProcess() {}
    virtual void StopProcess() {}
    virtual void Resume() {}
    virtual void Suspend() {}
    virtual std::int64_t GetInitialDelayFrame() const { return 0; }
    virtual std::int64_t GetTailFrame() const { return 0; }
    virtual bool GetDspCoef(std::int64_t index, std::int64_t count, double* coefficients);
    virtual bool GetDspAddr(std::int64_t index, std::int64_t count, void** addresses);

    YEffect* effect() const { return effect_; }
    YVuBuffer* vuBuffer() const { return vuBuffer_; }
    YMidiEvent* midiEvent() const { return midiEvent_; }

private:
    YEffect* effect_;
    YVuBuffer* vuBuffer_ = nullptr;
    YMidiEvent* midiEvent_ = nullptr;
};
